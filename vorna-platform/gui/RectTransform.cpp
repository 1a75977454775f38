/*
 * Works out a rectangle from the parent's rectangle, the anchors, the pivot and the size delta.
 * The position is not stored here: it lives in the object's `localPosition`, and the anchored
 * position is its distance from `referencePoint`. Sizes are not cached, so each question climbs
 * the parents until none has a rectangle, where the screen's size stands in.
 */
#include "vorna-platform/gui/RectTransform.h"

#include "vorna-platform/engine/Screen.h"

namespace platform::gui {

Ref<RectTransform> RectTransform::of(const Ref<SceneObject>& object) {
    // The object must not be empty, since it is used without a test.
    if (Ref<RectTransform> own = object->getComponent<RectTransform>()) return own;
    return object->addComponent<RectTransform>();
}

Ref<RectTransform> RectTransform::parentOf(const SceneObject& object) {
    const Ref<SceneObject> parent = object.parent();
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    // Read under the old anchors and written back under the new ones. In a parent 200 wide with a
    // centred pivot, moving both x anchors from 0.5 to 0 shifts the reference from 0 to -100, so
    // an anchored x of 10 turns a local x of 10 into -90.
    const Vec2 position = anchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    setAnchoredPosition(position);
}

void RectTransform::setPivot(Vec2 pivot) {
    const Vec2 position = anchoredPosition();
    _pivot = pivot;
    setAnchoredPosition(position);
}

void RectTransform::setSizeDelta(Vec2 size) {
    const Vec2 position = anchoredPosition();
    _sizeDelta = size;
    setAnchoredPosition(position);
}

Vec2 RectTransform::anchoredPosition() const {
    const Ref<SceneObject> object = sceneObject();
    if (!object) return {};
    return Vec2{object->localPosition.x, object->localPosition.y} - referencePoint();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    const Ref<SceneObject> object = sceneObject();
    if (!object) return;
    const Vec2 local = referencePoint() + position;
    object->localPosition.x = local.x;
    object->localPosition.y = local.y;
}

Vec2 RectTransform::size() const {
    const Vec2 parent = parentSize();
    // The anchors' share of the parent plus the delta: for a parent 800 wide, anchors 0 to 1 and a
    // delta of -20 give 780, while equal anchors give the delta itself.
    return {parent.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parent.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vec2 extent = size();
    // The pivot is the origin of this space: a pivot of (0.5, 0) and a size of 100 by 40 give
    // {-50, 0, 100, 40}.
    return {-_pivot.x * extent.x, -_pivot.y * extent.y, extent.x, extent.y};
}

bool RectTransform::containsScreenPoint(Vec2 screen) const { return rect().contains(screenToLocal(screen)); }

Vec2 RectTransform::screenToLocal(Vec2 screen) const {
    const Ref<SceneObject> object = sceneObject();
    if (!object) return screen;
    const Vec3 local = object->inverseTransformPoint({screen.x, screen.y, 0});
    return {local.x, local.y};
}

Ref<Component> RectTransform::clone() const {
    const auto copy = make<RectTransform>();
    copy->_anchorMin = _anchorMin;
    copy->_anchorMax = _anchorMax;
    copy->_pivot = _pivot;
    copy->_sizeDelta = _sizeDelta;
    return copy;
}

Vec2 RectTransform::referencePoint() const {
    const Vec2 parent = parentSize();
    // The pivot picks a point between the anchors: anchors 0.2 and 0.6 with pivot 0.5 give 0.4. In
    // a parent 500 wide whose left edge is at -250, that is a local x of -50.
    const Vec2 at{mix(_anchorMin.x, _anchorMax.x, _pivot.x), mix(_anchorMin.y, _anchorMax.y, _pivot.y)};
    return parentOrigin() + Vec2{parent.x * at.x, parent.y * at.y};
}

Vec2 RectTransform::parentSize() const {
    const Ref<SceneObject> object = sceneObject();
    const Ref<RectTransform> parent = object ? parentOf(*object) : nullptr;
    return parent ? parent->size() : Screen::size();
}

Vec2 RectTransform::parentOrigin() const {
    const Ref<SceneObject> object = sceneObject();
    const Ref<RectTransform> parent = object ? parentOf(*object) : nullptr;
    // Without a parent rectangle the origin is zero, so positions count from the corner of the
    // screen.
    return parent ? parent->rect().position() : Vec2{};
}

}  // namespace platform::gui
