/*
 * Plays the game with random input until the moves run out, or a new fault or a quit raises an
 * error. Choices come from one seeded source and go through the session, which runs the frames, so
 * the order of the draws shapes the whole course of play. A move returns its text, and the latest
 * texts go into the error message. Taps and drags first ask the inspector whether they would start
 * on a control that quits.
 */
#include "tools/drive/Monkey.h"

#include <fmt/format.h>

#include <deque>

#include "tools/drive/Inspector.h"
#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Screen.h"

namespace Vorna::drive {

using namespace platform;

namespace {

constexpr size_t MovesRemembered = 8;
constexpr int LongestPauseMs = 400;
constexpr int LongestWaitMs = 3000;

}  // namespace

void Monkey::play(int64_t moves) {
    // Faults from before the call are the baseline, so they do not stop play.
    const int faults = faultCount();
    std::deque<std::string> recent;
    for (int64_t count = 1; count <= moves; ++count) {
        recent.push_back(move());
        if (recent.size() > MovesRemembered) recent.pop_front();
        wait(LongestPauseMs);
        if (faultCount() == faults && !Application::quitRequested()) continue;
        throw Failure(fmt::format("{} at move {}, after: {}",
                                  Application::quitRequested() ? "the game quit" : "a fault", count,
                                  fmt::join(recent, "; ")));
    }
}

std::string Monkey::move() {
    const int percent = _random.range(0, 100);
    if (percent < 66) return tapControl();
    if (percent < 76) return tap(anyPoint());
    if (percent < 84) return drag();
    if (percent < 92) return wait(LongestWaitMs);
    _session.press(Key::Escape);
    return "key escape";
}

std::string Monkey::tapControl() {
    std::vector<Sighting> controls = Inspector::objects();
    std::erase_if(controls, [](const Sighting& object) { return !object.tappable; });
    if (controls.empty()) return wait(LongestWaitMs);
    // The integer range must leave out its upper end, as an index equal to the size would make
    // at() raise.
    const Sighting& control = controls.at(_random.range(0, static_cast<int>(controls.size())));
    return fmt::format("{} ({})", tap(control.rect.center()), control.path);
}

std::string Monkey::tap(Vec2 point) {
    if (Inspector::quitsAt(point)) return wait(LongestPauseMs);
    _session.tap(point);
    return fmt::format("tap {:.0f},{:.0f}", point.x, point.y);
}

std::string Monkey::drag() {
    const Vec2 from = anyPoint();
    const Vec2 to = anyPoint();
    if (Inspector::quitsAt(from)) return wait(LongestPauseMs);
    _session.drag(from, to);
    return fmt::format("drag {:.0f},{:.0f} {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
}

std::string Monkey::wait(int longestMs) {
    const int milliseconds = _random.range(0, longestMs);
    _session.wait(milliseconds);
    return fmt::format("wait {}", milliseconds);
}

Vec2 Monkey::anyPoint() {
    const Vec2 size = Screen::size() / Screen::designScale();
    // Braces evaluate from left to right, so x is drawn before y and a seed keeps giving the same
    // points.
    return {_random.range(0.f, size.x), _random.range(0.f, size.y)};
}

}  // namespace Vorna::drive
