/*
 * Wraps scene objects as widgets and passes the platform's pointer and drag events on to
 * callbacks. An event reaches a behaviour component on the scene object, which runs the callbacks
 * that a widget has stored there through `getPointer` or `getDrag`. A container holds its children
 * strongly and each child points back weakly; the searches for a grid or a typed ancestor climb
 * those parent links. `init` has to come before the component getters, and `doDispose` runs the
 * widget's own `dispose` before it lets go of the scene object.
 */
#include "vorna-framework/engine/ui/UIObject.h"

#include <optional>

#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaSetting.h"

namespace VornaEngine {

using platform::SceneObject;
using platform::gui::RectTransform;

// The callbacks run from the plainest to the most detailed: no argument, then the position, then
// the whole event.
void PointerBehaviour::OnPointerClick(PointerEventData& event) {
    onClick();
    onClickPos(event.position);
    onTouchClick(event);
}

void PointerBehaviour::OnPointerDown(PointerEventData& event) {
    onDown();
    onTouchDown(event);
}

void PointerBehaviour::OnPointerUp(PointerEventData& event) {
    onUp();
    onTouchUp(event);
}

void PointerBehaviour::OnPointerEnter(PointerEventData& event) {
    onEnter();
    onTouchEnter(event);
}

void PointerBehaviour::OnPointerExit(PointerEventData& event) {
    onExit();
    onTouchExit(event);
}

void DragBehaviour::OnBeginDrag(PointerEventData& event) {
    onDragStart(event.position);
    onTouchDragStart(event);
}

// The delta is passed on only here; the start and the end of a drag report just a position.
void DragBehaviour::OnDrag(PointerEventData& event) {
    onDrag(event.delta, event.position);
    onTouchDrag(event);
}

void DragBehaviour::OnEndDrag(PointerEventData& event) {
    onDragEnd(event.position);
    onTouchDragEnd(event);
}

void UIObject::init(const Ref<SceneObject>& obj) {
    _gameObject = obj;
    _transform = RectTransform::of(obj);
}

// `dispose` goes first so that an override can still reach the scene object while it cleans up.
void UIObject::doDispose() {
    dispose();
    _gameObject = nullptr;
    _transform = nullptr;
}

void UIObject::setActive(bool isActive) {
    if (_gameObject) _gameObject->setActive(isActive);
}

// Looks for a component already on the object before adding one, so two widgets over the same
// scene object share one behaviour, and a callback set through one replaces that of the other.
// Needs `init` first, as `_gameObject` is used without a null test.
Ref<PointerBehaviour> UIObject::getPointer() {
    if (!_pointer) _pointer = _gameObject->getComponent<PointerBehaviour>();
    if (!_pointer) _pointer = _gameObject->addComponent<PointerBehaviour>();
    return _pointer;
}

Ref<DragBehaviour> UIObject::getDrag() {
    if (!_drag) _drag = _gameObject->getComponent<DragBehaviour>();
    if (!_drag) _drag = _gameObject->addComponent<DragBehaviour>();
    return _drag;
}

// The handler is stored even when no grid is found above; `bindGrid` then simply registers
// nothing.
void UIObject::gridClick(Callback<void(int)> action) {
    getPointer()->onGridClick = std::move(action);
    bindGrid();
}

// Climbs to the nearest slot, which may be this widget itself, and expects the slot's direct
// parent to be the grid. A button inside the slot that the grid numbers 3 is registered with index
// 3. The parent links must be in place by now, since a missing link ends the search silently and
// nothing retries it later.
void UIObject::bindGrid() {
    const Ref<UIObject> root = ViewUtils::getRootGrid(refOf(this));
    if (!root) return;
    const Ref<UIObject> owner = root->parent();
    auto* grid = owner ? dynamic_cast<IGridContainer*>(owner.get()) : nullptr;
    if (!grid) return;
    grid->setClickObject(refOf(this), grid->getGridIndex(root));
}

// The name is read once as the key, so it has to be set before this call; a later rename does not
// move the entry.
void UIContainer::registChild(const Ref<UIObject>& child) {
    _childrenDic.put(child->name, child);
    child->setParent(refOf(this));
}

Ref<UIObject> UIContainer::getChild(const std::string& name) const { return _childrenDic.get(name); }

void UIContainer::dispose() {
    // Lets the body run once only, so a repeated call does not dispose the children again.
    if (!markDisposed()) return;
    _childrenDic.forEach([](const std::string&, const Ref<UIObject>& child) { child->doDispose(); });
}

Ref<SceneObject> ViewUtils::GetRootCanvasTransform(const Ref<SceneObject>& transform) {
    for (Ref<SceneObject> at = transform; at; at = at->parent()) {
        if (at->getComponent<platform::gui::CanvasScaler>()) return at;
    }
    return nullptr;
}

Ref<UIObject> ViewUtils::getRootByType(const Ref<UIObject>& obj, std::initializer_list<int> types) {
    for (Ref<UIObject> at = obj ? obj->parent() : nullptr; at; at = at->parent()) {
        if (std::find(types.begin(), types.end(), at->type()) != types.end()) return at;
    }
    return nullptr;
}

Ref<UIObject> ViewUtils::getRootGrid(const Ref<UIObject>& obj) {
    for (Ref<UIObject> at = obj; at; at = at->parent()) {
        if (at->isGrid()) return at;
    }
    return nullptr;
}

void ViewUtils::doActionToChildren(const Ref<SceneObject>& tf, const Callback<void(const Ref<SceneObject>&)>& action,
                                   bool hasSelf) {
    if (!action || !tf) return;
    if (hasSelf) action(tf);
    // The list is copied before any child is visited, so an action that moves or removes children
    // does not disturb this loop.
    const std::vector<Ref<SceneObject>> children = tf->children();
    // Passes true whatever `hasSelf` was: the flag leaves out only the object at the top, never a
    // descendant.
    for (const Ref<SceneObject>& child : children) doActionToChildren(child, action, true);
}

void UIButton::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _button = obj->getComponent<platform::gui::Button>();
    // The label is optional; without it `_text` stays null, `setTextString` does nothing and
    // `getText` returns an empty string.
    if (const Ref<SceneObject> label = obj->find("Text")) _text = label->getComponent<platform::gui::Text>();
}

void UIButton::setTextString(const std::string& value) {
    if (_text) _text->text = value;
}

std::string UIButton::getText() const { return _text ? _text->text : std::string(); }

void UIButton::dispose() {
    if (!markDisposed()) return;
    // Stops the timers before `_longPress` is cleared, because the running interval calls it.
    stopLongPress();
    _button = nullptr;
    _text = nullptr;
    _longPress = nullptr;
    _click = nullptr;
}

void UIButton::click(Action action) {
    _click = std::move(action);
    // The pointer gets the handler rather than the action itself, so `interactable` is checked at
    // each click and not when the action is set.
    getPointer()->onClick = bind(this, &UIButton::onClickHandler);
    bindGrid();
}

void UIButton::onClickHandler() {
    if (_button && _button->sceneObject() && _button->interactable) _click();
}

// Takes over `onDown` and `onUp` of the shared pointer behaviour, so handlers placed there by
// other code are replaced, or removed when the action is null.
void UIButton::longPress(Action action) {
    _longPress = std::move(action);
    const Ref<PointerBehaviour> pointer = getPointer();
    if (_longPress) {
        pointer->onDown = bind(this, &UIButton::onLongDown);
        pointer->onUp = bind(this, &UIButton::onLongUp);
    } else {
        pointer->onDown = nullptr;
        pointer->onUp = nullptr;
        stopLongPress();
    }
}

void UIButton::onLongDown() {
    if (!_longPress) return;
    // Clears what an earlier press may have left, so that two presses without a release between
    // them do not leave two timers repeating.
    stopLongPress();
    _longPress();
    _longPressTimeOut = TimeDriver::instance.setTimeOut(
        guarded(this,
                [this] {
                    // The timeout has fired, so its id is forgotten before the interval takes
                    // over; `stopLongPress` then clears just the interval. The timeout does not
                    // run the action itself, it only starts the repeating.
                    _longPressTimeOut = -1;
                    _longPressInterval = TimeDriver::instance.setInterval(guarded(this, [this] { _longPress(); }),
                                                                          VornaSetting::buttonLongPressInterval);
                }),
        VornaSetting::buttonLongPressFirstDelay);
}

void UIButton::onLongUp() { stopLongPress(); }

// An id above zero marks a live timer and -1 marks none, which makes this harmless to call at any
// time, even twice.
void UIButton::stopLongPress() {
    if (_longPressInterval > 0) TimeDriver::instance.clearInterval(_longPressInterval);
    if (_longPressTimeOut > 0) TimeDriver::instance.clearInterval(_longPressTimeOut);
    _longPressInterval = _longPressTimeOut = -1;
}

const std::vector<Ref<platform::gui::Image>>& UIButton::m_buttonGraphics() {
    // Searched on the first call and kept, so images added to the button later do not show up in
    // the list.
    if (!_buttonGraphics) _buttonGraphics = gameObject()->getComponentsInChildren<platform::gui::Image>(true);
    return *_buttonGraphics;
}

void UIImage::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _image = obj->getComponent<platform::gui::Image>();
}

void UIImage::dispose() {
    if (!markDisposed()) return;
    _image = nullptr;
}

void UIImage::setSprite(const Ref<platform::Texture>& sprite) {
    if (_image) _image->texture = sprite;
}

void UIImage::setAlpha(float alpha) {
    if (_image) _image->color.a = alpha;
}

// Puts the action straight on the pointer, without the `interactable` check that a button's click
// goes through.
void UIImage::click(Action action) { getPointer()->onClick = std::move(action); }

}  // namespace VornaEngine
