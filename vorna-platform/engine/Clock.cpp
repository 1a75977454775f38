/*
 * Reads time from the machine until it is driven by hand, and from then on out of stored counters.
 * Tick count, seconds and frame times all derive from the elapsed microseconds, so holding that
 * one value still holds them together, while the date has its own source on each side of the
 * switch. `beginFrame` has to run once a frame, since it alone measures the frame's length. `Zone`
 * answers from a chosen zone, or else from the machine's.
 */
#include "vorna-platform/engine/Clock.h"

#include <date/tz.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>

namespace platform {

namespace {

using namespace std::chrono;

std::atomic<bool> manual = false;
std::atomic<int64_t> manualElapsedUs = 0;
/// The hand-driven date at an elapsed time of zero.
std::atomic<int64_t> manualEpochUs = 0;
std::atomic<int64_t> tickOffset = 0;
std::atomic<const date::time_zone*> chosenZone = nullptr;
// Negative until the first frame begins or the clock goes manual.
int64_t lastFrameUs = -1;
float frameSeconds = 0;

const date::time_zone* findZone(std::string_view name) {
    try {
        return date::locate_zone(std::string(name));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

int64_t offsetIn(const date::time_zone& zone, int64_t unixMs) {
    return milliseconds(zone.get_info(sys_time<milliseconds>(milliseconds(unixMs))).offset).count();
}

}  // namespace

int64_t Clock::nowMs() {
    if (manual) return (manualEpochUs + manualElapsedUs) / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::elapsedUs() {
    if (manual) return manualElapsedUs;
    // The boot clock also counts the time for which the machine slept, as the date does.
    const auto read = [] {
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        return int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
    };
    // Fixed by the first call, from which the count runs; a local static is initialised once even
    // when threads race to it.
    static const int64_t start = read();
    return read() - start;
}

int Clock::tickCount() { return static_cast<int>(elapsedUs() / 1000 + tickOffset); }
double Clock::secondsSinceStart() { return static_cast<double>(elapsedUs()) / 1e6; }
double Clock::frameStartSeconds() {
    return lastFrameUs < 0 ? secondsSinceStart() : static_cast<double>(lastFrameUs) / 1e6;
}
float Clock::deltaTime() { return frameSeconds; }

void Clock::setManual(int64_t unixMs) {
    // Rounding goes up, so elapsed time never steps back: 2.4 s becomes 3 s. `lastFrameUs` moves
    // along, which keeps the jump out of the next frame's length.
    if (!manual) {
        // Whole seconds, so that how long the start took does not shift the frames against the milliseconds.
        manualElapsedUs = (elapsedUs() / 1'000'000 + 1) * 1'000'000;
        lastFrameUs = manualElapsedUs;
    }
    // Makes epoch plus elapsed equal the wanted date: at 3 s elapsed, a date of 10,000 ms gives an
    // epoch of 7,000,000 us.
    manualEpochUs = unixMs * 1000 - manualElapsedUs;
    // Set last, so that a thread that sees the flag also sees the counters behind it.
    manual = true;
}

bool Clock::isManual() { return manual; }
void Clock::advanceMs(int64_t milliseconds) { advanceUs(milliseconds * 1000); }

void Clock::advanceUs(int64_t microseconds) {
    if (!manual) setManual(nowMs());
    manualElapsedUs += std::max<int64_t>(0, microseconds);
}

void Clock::setTickCount(int ticks) { tickOffset = ticks - elapsedUs() / 1000; }

void Clock::beginFrame() {
    const int64_t now = elapsedUs();
    frameSeconds = lastFrameUs < 0 ? 0 : std::min(static_cast<float>(now - lastFrameUs) / 1e6f, 1.f / 3);
    lastFrameUs = now;
}

int64_t Zone::offsetMs(int64_t unixMs) {
    if (const date::time_zone* zone = chosenZone) return offsetIn(*zone, unixMs);
    const time_t time = unixMs / 1000;
    tm local{};
    return localtime_r(&time, &local) ? int64_t{local.tm_gmtoff} * 1000 : 0;
}

std::optional<int64_t> Zone::standardOffsetMs(std::string_view name) {
    constexpr int64_t HalfYearMs = int64_t{183} * 86'400'000;
    const date::time_zone* zone = findZone(name);
    if (!zone) return std::nullopt;
    const int64_t now = Clock::nowMs();
    // Daylight saving adds to the offset, so the least of three samples over half a year is the
    // standard one: New York's -4 h and -5 h give -5 h.
    return std::min({offsetIn(*zone, now), offsetIn(*zone, now + HalfYearMs / 2), offsetIn(*zone, now + HalfYearMs)});
}

bool Zone::set(std::string_view name) {
    const date::time_zone* zone = findZone(name);
    if (zone) chosenZone = zone;
    return zone != nullptr;
}

}  // namespace platform
