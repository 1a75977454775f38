/*
 * Drives the game one frame at a time and feeds it input. Waits, taps, drags, keys and text share
 * one single-frame step, which lets background work settle, runs the frame and counts its
 * processor time in a histogram. Asking for the timing reads that histogram and empties it.
 */
#include "tools/drive/Session.h"

#include <cmath>
#include <ctime>

#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/io/Transfer.h"

namespace Vorna::drive {

using namespace platform;
using Type = InputEvent::Type;

namespace {

constexpr int FramesPerSecond = 60;
constexpr int TransferBudgetMs = 2000;
constexpr int DragFrames = 12;
/// The finger rests before it lifts, so that a list stays where it was dragged to.
constexpr int RestFrames = 12;

int64_t threadTimeUs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return int64_t{time.tv_sec} * 1'000'000 + time.tv_nsec / 1000;
}

}  // namespace

void Session::frame() {
    if (Application::quitRequested()) return;
    VornaEngine::ThreadControl::waitUntilIdle();
    Transfer::awaitNetwork(TransferBudgetMs);
    // Measured from after the two waits, so that they stay out of the frame's figure.
    const int64_t start = threadTimeUs();
    Application::runFrames(1);
    ++_frameTimes[threadTimeUs() - start];
}

void Session::wait(double milliseconds) {
    // Rounds up to whole frames: 400 ms is 24 frames, 1 ms is one, and 0 ms is none.
    const int64_t frames = toLong(std::ceil(milliseconds * FramesPerSecond / 1000));
    for (int64_t i = 0; i < frames && !Application::quitRequested(); ++i) frame();
}

void Session::away(double seconds) {
    Application::setPaused(true);
    VornaEngine::ThreadControl::waitUntilIdle();
    // The clock jumps while the game is paused and no frame runs, so the whole absence has passed
    // before the single frame that follows.
    Clock::advanceMs(toLong(seconds * 1000));
    Application::setPaused(false);
    frame();
}

void Session::pointer(Type type, Vec2 point) {
    Input::post({type, point * Screen::designScale()});
    frame();
}

void Session::tap(Vec2 point) {
    pointer(Type::PointerDown, point);
    pointer(Type::PointerUp, point);
}

void Session::drag(Vec2 from, Vec2 to) {
    pointer(Type::PointerDown, from);
    for (int step = 1; step <= DragFrames; ++step) {
        // The fractions run from 1/12 to 12/12, so the pointer is already at the end point when it
        // rests.
        pointer(Type::PointerMove, mix(from, to, static_cast<float>(step) / DragFrames));
    }
    for (int step = 0; step < RestFrames; ++step) frame();
    pointer(Type::PointerUp, to);
}

void Session::press(Key key) {
    for (const Type type : {Type::KeyDown, Type::KeyUp}) {
        Input::post({.type = type, .key = key});
        frame();
    }
}

void Session::type(std::string text) {
    Input::post({.type = Type::Text, .text = std::move(text)});
    frame();
}

Session::Timing Session::takeTiming() {
    Timing timing;
    for (const auto& [microseconds, count] : _frameTimes) timing.frames += count;
    int64_t faster = 0;
    for (const auto& [microseconds, count] : std::exchange(_frameTimes, {})) {
        // The map goes from fast to slow, and each test keeps the last time that passes. Of 100
        // frames with different times, the median is the 50th, with 49 faster, and the slow one is
        // the 99th. Without frames both stay 0.
        if (faster * 100 < timing.frames * 50) timing.medianUs = microseconds;
        if (faster * 100 < timing.frames * 99) timing.slowUs = microseconds;
        faster += count;
    }
    return timing;
}

}  // namespace Vorna::drive
