#pragma once

#include "vorna-platform/base/Callback.h"
#include "vorna-platform/engine/Math.h"

namespace platform {
class Canvas;
}

namespace platform::sdk {

/// A window of the SDK's own. Until it is disposed it dims the game, is drawn above it and takes all its input.
/// Positions are design units, with the design area in the middle of the screen.
class Overlay : public Object {
public:
    using Painter = Callback<void(Canvas& canvas, float seconds)>;

    /// `onFrame` runs once a frame, when that frame's input is in.
    Overlay(Painter painter, Action onFrame) : _painter(std::move(painter)), _onFrame(std::move(onFrame)) {}
    void dispose() override;

    /// How long it has been on screen. Time in the background does not count.
    float seconds() const { return _seconds; }

    // Of this frame.
    bool backPressed() const;
    bool tapped(const Rect& area) const { return _tap && area.contains(*_tap); }
    bool tappedAnywhere() const { return _tap.has_value(); }

private:
    void onConstructed() override;
    void step();
    void paint(Canvas& canvas);

    Painter _painter;
    Action _onFrame;
    float _seconds = 0;
    /// Where the present press began; none for one that began before the overlay came up.
    std::optional<Vec2> _press;
    std::optional<Vec2> _tap;
};

}  // namespace platform::sdk
