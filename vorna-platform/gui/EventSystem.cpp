/*
 * Keeps the state of each held pointer and turns its presses, moves and releases into handler
 * calls on scene objects. `update` feeds in the frame's input; `pointerDown` creates a pointer's
 * entry, `pointerMove` updates it and `pointerUp` removes it, so moves and releases without a
 * press do nothing. Each of them casts for the topmost object anew, and `hover` compares that with
 * the object entered last. Pointers and the one shared selection live in function-local statics
 * until `reset`.
 */
#include "vorna-platform/gui/EventSystem.h"

#include <map>

#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/gui/Graphic.h"

namespace platform::gui {
namespace {

// A map's entries stay in place when others come or go, so a reference to one pointer's data
// survives another pointer's press during a handler.
std::map<int, PointerEventData>& pointers() {
    static std::map<int, PointerEventData> held;
    return held;
}

Ref<SceneObject>& selection() {
    static Ref<SceneObject> object;
    return object;
}

// An object is hit when its rectangle holds the point, no enabled filter objects, and at least one
// enabled graphic takes touches. The filters are asked for every component, as one after the
// graphic can still refuse.
bool isHit(const SceneObject& object, Vec2 position) {
    const Ref<RectTransform> place = object.getComponent<RectTransform>();
    if (!place || !place->containsScreenPoint(position)) return false;
    bool touchable = false;
    for (const Ref<Component>& component : object.components()) {
        const auto* filter = dynamic_cast<const TouchFilter*>(component.get());
        if (filter && component->enabled() && !filter->isRaycastLocationValid(position)) return false;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        touchable |= graphic && graphic->enabled() && graphic->raycastTarget;
    }
    return touchable;
}

/// Later siblings are drawn over earlier ones, and children over their parent.
void hitTest(const Ref<SceneObject>& object, Vec2 position, Ref<SceneObject>& top) {
    // An inactive object hides its whole subtree from touches.
    if (!object->activeSelf()) return;
    // The last hit in drawing order wins. Children are tested even when the parent is missed, so
    // they can be touched outside its rectangle.
    if (isHit(*object, position)) top = object;
    const std::vector<Ref<SceneObject>> children = object->children();
    for (const Ref<SceneObject>& child : children) hitTest(child, position, top);
}

// An object counts as within itself, and an empty one is within nothing.
bool isWithin(const Ref<SceneObject>& object, const Ref<SceneObject>& ancestor) {
    for (Ref<SceneObject> at = object; at; at = at->parent()) {
        if (at == ancestor) return true;
    }
    return false;
}

/// Exits every object that the pointer left and enters every one that it reached, as a pointer crosses a tree.
void hover(PointerEventData& event, const Ref<SceneObject>& now) {
    const Ref<SceneObject> before = event.pointerEnter;
    if (before == now) return;
    for (Ref<SceneObject> at = before; at; at = at->parent()) {
        // Stops at the first ancestor shared by both objects. Going from A to its sibling B exits
        // A and enters B, while their parent hears nothing. With `now` empty the exits run up to
        // the root.
        if (isWithin(now, at)) break;
        EventSystem::execute<PointerExitHandler>(at, [&](PointerExitHandler& h) { h.OnPointerExit(event); });
    }
    event.pointerEnter = now;
    for (Ref<SceneObject> at = now; at; at = at->parent()) {
        if (isWithin(before, at)) break;
        EventSystem::execute<PointerEnterHandler>(at, [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
    }
}

// A press over nothing that handles selection clears it. Pressing the selected object again calls
// `OnSelect` again.
void select(const Ref<SceneObject>& hit) {
    const Ref<SceneObject> target = EventSystem::handlerOf<SelectHandler>(hit);
    selection() = target;
    EventSystem::execute<SelectHandler>(target, [](SelectHandler& h) { h.OnSelect(); });
}

}  // namespace

Ref<SceneObject> EventSystem::raycast(Vec2 position) {
    Ref<SceneObject> top;
    const std::vector<Ref<SceneObject>> roots = Scene::roots();
    for (const Ref<SceneObject>& root : roots) hitTest(root, position, top);
    return top;
}

void EventSystem::pointerDown(int pointerId, Vec2 position) {
    // A second press without a release first ends the earlier one, so that its handlers still get
    // their up.
    if (pointers().contains(pointerId)) pointerUp(pointerId, position);
    PointerEventData& event = pointers()[pointerId];
    event.pointerId = pointerId;
    event.position = event.pressPosition = position;
    const Ref<SceneObject> hit = raycast(position);
    event.pointerCurrentRaycast = hit;
    hover(event, hit);
    Ref<SceneObject> press = executeHierarchy<PointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(event); });
    // An object that only handles clicks must be remembered as pressed too, or its release could
    // not click.
    if (!press) press = handlerOf<PointerClickHandler>(hit);
    event.pointerPress = press;
    event.eligibleForClick = true;
    // The drag's object is settled at the press, so the drag stays with it wherever the pointer
    // goes.
    event.pointerDrag = handlerOf<DragHandler>(hit);
    select(hit);
}

void EventSystem::pointerMove(int pointerId, Vec2 position) {
    const auto found = pointers().find(pointerId);
    if (found == pointers().end()) return;
    PointerEventData& event = found->second;
    event.delta = position - event.position;
    event.position = position;
    const Ref<SceneObject> hit = raycast(position);
    event.pointerCurrentRaycast = hit;
    hover(event, hit);
    if (!event.pointerDrag) return;
    // Measured from the press, not the last move: from (100, 100) to (106, 108) is 10 and starts a
    // drag at the default threshold. From then on `dragging` holds even if the pointer comes back,
    // and this same move also sends the first `OnDrag`.
    if (!event.dragging && (position - event.pressPosition).length() >= dragThreshold) {
        event.dragging = true;
        execute<BeginDragHandler>(event.pointerDrag, [&](auto& h) { h.OnBeginDrag(event); });
        // When one object takes both press and drag, it keeps its press and can still click at the
        // end.
        if (event.pointerPress != event.pointerDrag) {
            execute<PointerUpHandler>(event.pointerPress, [&](auto& h) { h.OnPointerUp(event); });
            event.eligibleForClick = false;
            event.pointerPress = nullptr;
        }
    }
    if (event.dragging) execute<DragHandler>(event.pointerDrag, [&](auto& h) { h.OnDrag(event); });
}

void EventSystem::pointerUp(int pointerId, Vec2 position) {
    const auto found = pointers().find(pointerId);
    if (found == pointers().end()) return;
    // Copied, as the entry is erased before the handlers run; one that asks `pointerPosition` for
    // this pointer already gets none.
    PointerEventData event = found->second;
    pointers().erase(found);
    event.delta = position - event.position;
    event.position = position;
    const Ref<SceneObject> hit = raycast(position);
    event.pointerCurrentRaycast = hit;
    execute<PointerUpHandler>(event.pointerPress, [&](auto& h) { h.OnPointerUp(event); });
    // A click needs the release to find the same object that took the press, looking up from what
    // lies under the pointer now. Sliding off a button before letting go gives an up but no click.
    if (event.eligibleForClick && event.pointerPress && handlerOf<PointerClickHandler>(hit) == event.pointerPress) {
        execute<PointerClickHandler>(event.pointerPress, [&](auto& h) { h.OnPointerClick(event); });
    }
    if (event.dragging) execute<EndDragHandler>(event.pointerDrag, [&](auto& h) { h.OnEndDrag(event); });
    // A lifted finger is over nothing, so it exits all that it had entered.
    if (pointerId != MousePointerId) hover(event, nullptr);
}

void EventSystem::update() {
    const float height = float(Screen::height());
    for (const InputEvent& input : Input::events()) {
        // Input has y down and the handlers y up: on a screen 800 high, 100 becomes 700.
        const Vec2 at{input.position.x, height - input.position.y};
        switch (input.type) {
            case InputEvent::Type::PointerDown: pointerDown(input.pointerId, at); break;
            case InputEvent::Type::PointerMove: pointerMove(input.pointerId, at); break;
            case InputEvent::Type::PointerUp:
            case InputEvent::Type::PointerCancel: pointerUp(input.pointerId, at); break;
            default: break;
        }
    }
    // Read after the events, so an object selected in this frame is already updated in it. One
    // that no longer exists is passed over.
    const Ref<SceneObject> chosen = selection();
    if (chosen && chosen->exists()) {
        execute<UpdateSelectedHandler>(chosen, [](UpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    }
}

// Drops the state silently: no handler gets an up, an exit or a drag's end.
void EventSystem::reset() {
    pointers().clear();
    selection() = nullptr;
}

std::optional<Vec2> EventSystem::pointerPosition(int pointerId) {
    const auto found = pointers().find(pointerId);
    if (found == pointers().end()) return std::nullopt;
    return found->second.position;
}

Ref<SceneObject> EventSystem::selected() { return selection(); }

}  // namespace platform::gui
