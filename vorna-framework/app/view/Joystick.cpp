/*
 * Turns a pointer drag or the W, A, S and D keys into a direction, reported as a start, a series
 * of angles and a stop. `setNode` measures the parts and registers the listeners, so it must come
 * first. A press claims the stick, a drag lets `onUpdate` follow that pointer each frame, and the
 * release resets everything. Both inputs end in `move` and `cancel`, which share `_isMoving`, so a
 * stop is reported only after a start.
 */
#include "vorna-framework/app/view/Joystick.h"

#include <cmath>

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/InputControls.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/MathUtils.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/ui/SKeyboardControl.h"

namespace Vorna {

using platform::Key;
using platform::Vec2;

namespace {

Vec2 localOf(const platform::SceneObject& object) { return {object.localPosition.x, object.localPosition.y}; }

// Leaves z alone, so the part keeps its depth.
void place(platform::SceneObject& object, Vec2 at) {
    object.localPosition.x = at.x;
    object.localPosition.y = at.y;
}

}  // namespace

void UIElement_joystick::init(const Ref<platform::SceneObject>& obj) {
    UIElement::init(obj);
    const auto& exports = obj->getComponent<UIElementComponent>()->exports;
    rect = make<UIObject>();
    chassis = make<UIImage>();
    thumb = make<UIImage>();
    const Ref<UIObject> parts[] = {rect, chassis, thumb};
    const char* names[] = {"rect", "chassis", "thumb"};
    // Parts are matched by index, so the exports must be in the order rect, chassis, thumb.
    for (size_t i = 0; i < 3; ++i) {
        parts[i]->init(exports.at(i).obj);
        parts[i]->name = names[i];
        registChild(parts[i]);
    }
}

void JoystickLogic::setNode(const Ref<UIElement_joystick>& node) {
    _rootTransform = node->transform();
    const platform::Vec3 world = node->gameObject()->position();
    _rootPos = {world.x, world.y};
    node->gameObject()->addComponent<JoystickComponent>()->logic = refOf(this);

    _chassis = node->getChild<UIImage>("chassis");
    _chassisTransform = _chassis->gameObject();
    _thumb = node->getChild<UIImage>("thumb");
    _thumbTransform = _thumb->gameObject();

    // Without a rect child the area is the root's size from 0,0. With one, its rect is shifted by
    // its local position into the root's coordinates.
    platform::Rect area{0, 0, _rootTransform->size().x, _rootTransform->size().y};
    if (const Ref<UIObject> rect = node->getChild("rect")) {
        area = rect->transform()->rect();
        const Vec2 at = localOf(*rect->gameObject());
        area.x += at.x;
        area.y += at.y;
    }
    const Vec2 chassisSize = _chassis->transform()->size();
    // These are the centres that keep the whole chassis inside the area. An area of {0, 0, 400,
    // 300} and a chassis of 200 by 200 give {100, 100, 200, 100}: x from 100 to 300, y from 100 to
    // 200.
    _chassisRange = {area.x + chassisSize.x / 2, area.y + chassisSize.y / 2, area.width - chassisSize.x,
                     area.height - chassisSize.y};
    // Negative means the chassis is larger than the area and no centre would fit.
    if (_chassisRange.width < 0 || _chassisRange.height < 0) Ctrl::throwError("资源位置出错");

    const Vec2 thumbSize = _thumb->transform()->size();
    // At this distance the thumb's edge meets the chassis's edge: sizes 200 and 80 give 100 - 40 =
    // 60.
    thumbRadius = std::max(chassisSize.x, chassisSize.y) / 2 - std::max(thumbSize.x, thumbSize.y) / 2;
    _chassisOriginPos = _chassisPos = localOf(*_chassisTransform);
    // Squared once, so that `onUpdate` can compare distances without a square root.
    _stopRadiusQ = _stopRadius * _stopRadius;
    // Called directly, because `hideAlpha` does nothing while `_showAlpha` is unset.
    setAlpha(false);
    onEnter();
}

void JoystickLogic::setAlpha(bool value) {
    _alphaColor.a = value ? 1 : freeAlpha;
    for (const Ref<UIImage>& image : {_chassis, _thumb}) {
        if (image && image->image()) image->image()->color = _alphaColor;
    }
}

void JoystickLogic::showAlpha() {
    if (_showAlpha) return;
    _showAlpha = true;
    setAlpha(true);
}

void JoystickLogic::hideAlpha() {
    if (!_showAlpha) return;
    _showAlpha = false;
    setAlpha(false);
}

void JoystickLogic::onEnter() {
    // Drops earlier registrations first, so entering twice does not make each key count twice.
    onExit();
    _updateIndex = TimeDriver::instance.setUpdate(bind(this, &JoystickLogic::onUpdate));
    if (GameC::keyboard) {
        _keyDownIndex = GameC::keyboard->addListener(KeyEventType::KeyDown, bind(this, &JoystickLogic::onKeyDown));
        _keyUpIndex = GameC::keyboard->addListener(KeyEventType::KeyUp, bind(this, &JoystickLogic::onKeyUp));
    }
}

void JoystickLogic::onExit() {
    if (_updateIndex != -1) TimeDriver::instance.clearUpdate(_updateIndex);
    if (GameC::keyboard) {
        if (_keyDownIndex != -1) GameC::keyboard->removeListener(KeyEventType::KeyDown, _keyDownIndex);
        if (_keyUpIndex != -1) GameC::keyboard->removeListener(KeyEventType::KeyUp, _keyUpIndex);
    }
    // -1 means not registered. It makes a second exit harmless, as when both `dispose` and the
    // component's destruction lead here.
    _updateIndex = _keyDownIndex = _keyUpIndex = -1;
}

void JoystickLogic::dispose() {
    if (!markDisposed()) return;
    onExit();
}

void JoystickLogic::OnPointerDown(const PointerEventData& event) {
    // The first pointer owns the stick; others are ignored until it is released.
    if (!_enabled || _touchID != -1) return;
    Ctrl::print("OnPointerDown", _touchID);
    _touchID = event.pointerId;
    showAlpha();
    if (!_isFreePosition) return;
    Vec2 centre = event.position - _rootPos;
    // A press near the border would push part of the chassis out of the area, so its centre is
    // held in range.
    MathUtils::makePosInRect(centre, _chassisRange);
    _chassisPos = centre;
    place(*_chassisTransform, centre);
}

void JoystickLogic::OnBeginDrag(const PointerEventData&) {
    if (!_enabled) return;
    // Until this is set `onUpdate` does nothing: a press alone shows the stick but reports no
    // direction.
    _dragStart = true;
    Ctrl::print("OnBeginDrag", _touchID);
}

void JoystickLogic::onUpdate() {
    if (!_dragStart) return;
    // The pointer is found by its id, which holds for the mouse and for every finger alike.
    const std::optional<Vec2> pointer = platform::gui::EventSystem::pointerPosition(_touchID);
    // With no position for the pointer, the last direction stays in force.
    if (!pointer) return;
    const Vec2 offset = *pointer - _rootPos - _chassisPos;
    // Inside the stop radius the movement ends but the drag does not, so moving out again starts
    // anew. For a radius of 10, an offset of (6, 7) gives 85 < 100 and cancels, while (6, 8) gives
    // 100 and moves.
    if (offset.x * offset.x + offset.y * offset.y < _stopRadiusQ) return cancel();
    move(offset);
}

// Only the direction of the offset counts, not its length. With a `thumbRadius` of 60, (3, 4) puts
// the thumb at (36, 48) and reports about 0.93 radians. An unchanged angle is skipped, except on a
// start, which is followed by a progress call even if the angle equals the last one.
void JoystickLogic::move(Vec2 offset) {
    const float angle = std::atan2(offset.y, offset.x);
    if (!_isMoving) {
        _isMoving = true;
        startFunc();
    } else if (angle == _lastValue) {
        return;
    }
    _lastValue = angle;
    place(*_thumbTransform, offset.normalized() * thumbRadius);
    progressFunc(angle);
}

void JoystickLogic::cancel() {
    if (!_isMoving) return;
    _isMoving = false;
    place(*_thumbTransform, {});
    stopFunc();
}

void JoystickLogic::OnPointerUp(const PointerEventData& event) {
    if (event.pointerId != _touchID) return;
    // The pointer is given up before `cancel`, so `stopFunc` already finds the stick free.
    _touchID = -1;
    _dragStart = false;
    cancel();
    hideAlpha();
    _chassisPos = _chassisOriginPos;
    place(*_chassisTransform, _chassisOriginPos);
}

bool JoystickLogic::isHeld(Key code) {
    return GameC::keyboard ? GameC::keyboard->isKeyDown(code) : SKeyboardControl::isKeyDown(code);
}

void JoystickLogic::onKeyDown(Key code) {
    if (!_enabled || !_canKeyboardOperate) return;
    switch (code) {
        case Key::A: _axisX = -1; break;
        case Key::D: _axisX = 1; break;
        case Key::S: _axisY = -1; break;
        case Key::W: _axisY = 1; break;
        default: return;
    }
    afterKey();
}

// The key pressed last wins, and its release falls back to the opposite key if that is still held.
// Hold A, then press D: the axis goes from -1 to 1. Releasing D returns it to -1, whereas
// releasing A first changes nothing, as the axis is no longer -1.
void JoystickLogic::onKeyUp(Key code) {
    if (!_enabled || !_canKeyboardOperate) return;
    switch (code) {
        case Key::A:
            if (_axisX == -1) _axisX = isHeld(Key::D) ? 1 : 0;
            break;
        case Key::D:
            if (_axisX == 1) _axisX = isHeld(Key::A) ? -1 : 0;
            break;
        case Key::S:
            if (_axisY == -1) _axisY = isHeld(Key::W) ? 1 : 0;
            break;
        case Key::W:
            if (_axisY == 1) _axisY = isHeld(Key::S) ? -1 : 0;
            break;
        default: return;
    }
    afterKey();
}

void JoystickLogic::afterKey() {
    // Keys take over from a drag; otherwise `onUpdate` would overwrite their direction in the next
    // frame.
    _dragStart = false;
    if (_axisX != 0 || _axisY != 0) {
        // W and D together give (1, 1), an angle of a quarter of pi, with the thumb no farther out
        // than for one key.
        move({float(_axisX), float(_axisY)});
        showAlpha();
    } else {
        cancel();
        hideAlpha();
    }
}

// The component holds its logic weakly, so events that come after the logic is gone are dropped.
void JoystickComponent::OnPointerDown(PointerEventData& event) {
    if (const Ref<JoystickLogic> own = logic.lock()) own->OnPointerDown(event);
}

void JoystickComponent::OnPointerUp(PointerEventData& event) {
    if (const Ref<JoystickLogic> own = logic.lock()) own->OnPointerUp(event);
}

void JoystickComponent::OnBeginDrag(PointerEventData& event) {
    if (const Ref<JoystickLogic> own = logic.lock()) own->OnBeginDrag(event);
}

void JoystickComponent::onDestroyed() {
    // Stops the frame update and key listeners, which could otherwise go on moving destroyed
    // objects.
    if (const Ref<JoystickLogic> own = logic.lock()) own->onExit();
}

}  // namespace Vorna
