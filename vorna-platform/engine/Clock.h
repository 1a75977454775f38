#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

/// Every reading of time. It follows the machine until `setManual`, and then moves only by `advance`. The readings are
/// safe on any thread.
struct Clock {
    /// Milliseconds since 1970, UTC.
    static int64_t nowMs();
    /// Microseconds since the program began; never goes back.
    static int64_t elapsedUs();
    /// A millisecond counter that wraps; take differences on the low 32 bits.
    static int tickCount();
    static double secondsSinceStart();
    /// `secondsSinceStart` as it was when this frame began; the same for everything that happens in the frame.
    static double frameStartSeconds();

    /// Seconds between the last frame and this one; at most 1/3, so animations do not leap after a stall.
    static float deltaTime();
    static constexpr float fixedDeltaTime = 0.02f;

    /// Stops the clock and sets its date. Elapsed time keeps its value.
    static void setManual(int64_t unixMs);
    static bool isManual();
    static void advanceMs(int64_t milliseconds);
    static void advanceUs(int64_t microseconds);
    /// Sets what `tickCount` reads now, to bring its wrap near.
    static void setTickCount(int ticks);

    /// Begins a frame: takes `deltaTime`.
    static void beginFrame();
};

/// The local time zone: the machine's, unless one is set.
struct Zone {
    /// Local time minus UTC at that moment.
    static int64_t offsetMs(int64_t unixMs);
    /// A named zone's present offset without daylight saving; none for an unknown name.
    static std::optional<int64_t> standardOffsetMs(std::string_view name);
    /// Takes a name such as "Asia/Shanghai". False when it is unknown.
    static bool set(std::string_view name);
};

}  // namespace platform
