#pragma once

#include <map>
#include <string>

#include "vorna-platform/engine/Input.h"

namespace Vorna::drive {

/// The running game on a hand-driven clock, and the player's hands. Places are in design units. Nothing runs once the
/// game has asked to quit.
class Session {
public:
    /// The main thread's time for the frames of a stretch of play.
    struct Timing {
        int64_t frames = 0;
        int64_t medianUs = 0;
        int64_t slowUs = 0;
    };

    void frame();
    void wait(double milliseconds);
    void away(double seconds);
    void tap(platform::Vec2 point);
    void drag(platform::Vec2 from, platform::Vec2 to);
    void press(platform::Key key);
    void type(std::string text);

    /// Since the last call. The slow frame is the 99th of a hundred.
    Timing takeTiming();

private:
    void pointer(platform::InputEvent::Type type, platform::Vec2 point);

    /// How many frames took each number of microseconds.
    std::map<int64_t, int64_t> _frameTimes;
};

}  // namespace Vorna::drive
