#pragma once

#include "vorna-platform/ui/Widget.h"

namespace platform {
struct InputEvent;
}

namespace platform::ui {

/// Turns the first finger's events into presses, drags, clicks and drops on widgets.
class Pointer {
public:
    static Pointer& instance();

    void take(const InputEvent& input);
    Vec2 position() const { return _position; }
    /// The press in progress will not end in a click.
    void cancelClick() { _mayClick = false; }

    void carry(std::string_view iconUrl, int value);
    bool isCarrying() const { return static_cast<bool>(_agent); }
    void stopCarrying();

private:
    /// A widget and all around it, from the inside out.
    using Chain = std::vector<Ref<Widget>>;

    Chain chainUnder() const;
    Event newEvent(const Chain& chain) const;
    void bubble(const Chain& chain, void (Widget::*reaction)(Event&), EventSignal Widget::*signal) const;
    void press();
    void move(Vec2 to);
    void offerDrag();
    void endPress();
    void lift(bool cancelled);
    void drop();
    void tellStage(EventSignal& signal) const;

    Chain _pressed;
    Ref<Widget> _dragger, _agent;
    Vec2 _position, _pressedAt;
    int _id = 0;
    bool _down = false, _mayClick = false, _offered = false;
};

}  // namespace platform::ui
