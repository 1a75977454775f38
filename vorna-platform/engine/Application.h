#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vorna-platform/base/Signal.h"

namespace platform {

class Canvas;

/// The steps of a frame, in the order in which they run.
enum class Phase {
    /// The frame's input events are in; transfers move on.
    Io,
    /// Runs once for each `Clock::fixedDeltaTime` that has passed, so not in every frame.
    Fixed,
    /// Components start and update; the framework's frame step is one of them.
    Scripts,
    /// The toolkit's input, tweens and transitions.
    Ui,
    /// Skeletons and particles.
    Animation,
    /// The toolkit's per-frame hooks and layout.
    Late,
};

/// What is drawn, from the bottom up.
enum class DrawLayer { Ui, Overlay };

/// The codes of the systems that a game can run on.
struct RuntimePlatform {
    static constexpr int MacEditor = 0;
    static constexpr int MacPlayer = 1;
    static constexpr int WindowsPlayer = 2;
    static constexpr int WindowsEditor = 7;
    static constexpr int IPhonePlayer = 8;
    static constexpr int Android = 11;
    static constexpr int WebPlayer = 17;
};

enum class Reachability { None = 0, Carrier = 1, LocalNetwork = 2 };

/// The running program: its frame, its life-cycle events and what it knows of the machine. A host (the window, the
/// driver or a test) calls `step` and `draw`; everybody else registers hooks. Main thread only.
struct Application {
    /// Hooks run in the order of adding, after the engine's own work of that phase. An equal hook is added once. An
    /// exception that leaves a hook is a fault, and the frame goes on.
    static void addHook(Phase phase, Action hook);
    static void removeHook(Phase phase, const Action& hook);
    /// A painter gets the canvas in screen pixels, y down. Many frames may pass undrawn, so it must change no state.
    static void addPainter(DrawLayer layer, Callback<void(Canvas&)> painter);
    static void removePainter(DrawLayer layer, const Callback<void(Canvas&)>& painter);

    /// Runs one frame at the clock's present time, then frees what was disposed in it.
    static void step();
    /// Runs frames of 1/60 s on the hand-driven clock, which it switches on if need be.
    static void runFrames(int count);
    /// Begins `canvas` at the screen's size and runs the painters.
    static void draw(Canvas& canvas);
    static int64_t frameCount();

    /// Tells components, then `onPause`. Pauses nest: only the first pause and the last resume are told.
    static void setPaused(bool paused);
    static bool isPaused();
    /// Until `settle`, the host begins each frame as soon as the one before has been shown, instead of at the frame
    /// rate. For a start-up whose every step waits for the frame after the one that ended the step before: it then
    /// takes a few milliseconds a step instead of a sixtieth of a second. Settles by itself after `HurryLimitMs`.
    static void hurry();
    static void settle();
    static bool isHurried();
    static constexpr int HurryLimitMs = 5000;
    /// Asks the host to end after this frame, and returns.
    static void quit();
    static bool quitRequested();
    /// The host's last call: tells components and `onQuit`, then destroys every scene object.
    static void shutDown();

    /// Opens an http(s) address in the browser, or hands it to `urlOpener` when that is set.
    static void openUrl(std::string_view url);

    /// "Chinese", "English", ... as the environment asks; "Unknown" for others.
    static std::string systemLanguage();
    /// The name of `platform` in `RuntimePlatform`.
    static std::string platformName();
    static std::string operatingSystem();
    static std::string deviceModel();
    static std::string deviceName();

    static inline Signal<bool> onPause;
    static inline Signal<> onQuit;
    static inline Signal<> onLowMemory;
    /// Raised before every frame on the hand-driven clock. A listener blocks until its threads have finished their
    /// work, so that runs repeat exactly.
    static inline Signal<> onAwaitIdle;
    static inline Callback<void(std::string_view)> urlOpener;

    static constexpr std::string_view productName = "Vorna";
    static constexpr std::string_view identifier = "org.vorna.game";
    static constexpr std::string_view version = "1.0.0";
    /// A desktop reports the desktop player, whatever its system; tests may set others.
    static inline int platform = RuntimePlatform::WindowsPlayer;
    static inline Reachability reachability = Reachability::LocalNetwork;
    static inline int targetFrameRate = 60;
    /// Whether frames go on while the window has no focus.
    static inline bool runInBackground = true;
};

}  // namespace platform
