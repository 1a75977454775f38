#pragma once

#include "vorna-framework/engine/ui/UIObject.h"

namespace Vorna {

/// The joystick's element: the area it may move in, the pad and the thumb, taken in that order from its exports.
class UIElement_joystick final : public UIElement {
public:
    Ref<UIObject> rect;
    Ref<UIImage> chassis;
    Ref<UIImage> thumb;

    void init(const Ref<platform::SceneObject>& obj) override;
};

/// A virtual joystick: the pad jumps to the touch inside its area, the thumb points along the drag, and W, A, S and D
/// steer too. It reports the start of a movement, each new direction as an angle in radians, and the stop.
class JoystickLogic final : public Object {
public:
    Action startFunc;
    Callback<void(float)> progressFunc;
    Action stopFunc;
    float freeAlpha = 0.3F;
    float thumbRadius = 0;

    /// Binds to a joystick element and starts.
    void setNode(const Ref<UIElement_joystick>& node);
    void setStopRadius(float value) { _stopRadius = value; }
    void setAlpha(bool value);
    void showAlpha();
    void hideAlpha();
    bool enabled() const { return _enabled; }
    void setEnabled(bool value) { _enabled = value; }
    void setCanKeyboardOperate(bool value) { _canKeyboardOperate = value; }
    void onEnter();
    void onExit();

    void OnPointerDown(const PointerEventData& event);
    void OnPointerUp(const PointerEventData& event);
    void OnBeginDrag(const PointerEventData& event);
    void onKeyDown(platform::Key code);
    void onKeyUp(platform::Key code);

    platform::Vec2 chassisPosition() const { return _chassisPos; }
    bool isMoving() const { return _isMoving; }
    void dispose() override;

private:
    void onUpdate();
    void move(platform::Vec2 offset);
    void cancel();
    void afterKey();
    static bool isHeld(platform::Key code);

    bool _isFreePosition = true;
    float _stopRadius = 5;
    float _stopRadiusQ = 25;
    Ref<platform::gui::RectTransform> _rootTransform;
    platform::Vec2 _rootPos;
    Ref<UIImage> _chassis;
    Ref<platform::SceneObject> _chassisTransform;
    Ref<UIImage> _thumb;
    Ref<platform::SceneObject> _thumbTransform;
    platform::Vec2 _chassisOriginPos;
    platform::Rect _chassisRange;
    platform::Vec2 _chassisPos;
    bool _enabled = true;
    bool _canKeyboardOperate = true;
    platform::Color _alphaColor{};
    int _touchID = -1;
    bool _showAlpha = false;
    bool _dragStart = false;
    bool _isMoving = false;
    float _lastValue = 0;
    int _axisX = 0;
    int _axisY = 0;
    int _updateIndex = -1;
    int _keyDownIndex = -1;
    int _keyUpIndex = -1;
};

/// Hands the pointer events of the joystick's object to its logic.
class JoystickComponent final : public platform::Component,
                                public platform::gui::PointerDownHandler,
                                public platform::gui::PointerUpHandler,
                                public platform::gui::BeginDragHandler,
                                public platform::gui::DragHandler {
public:
    Weak<JoystickLogic> logic;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData&) override {}

protected:
    void onDestroyed() override;
};

}  // namespace Vorna
