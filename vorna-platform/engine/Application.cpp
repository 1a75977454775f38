/*
 * Drives the program frame by frame and keeps its life-cycle state. Hooks and painters are
 * registered in lists by phase and layer; `step` runs the phases in a fixed order between the
 * engine's own updates, and `draw` runs the painters separately, so a frame can be stepped without
 * being drawn. Lists, counters and flags all live in the one `Loop` object, which has no lock.
 * `quit` merely sets a flag there, and it is up to the host to read it and call `shutDown`.
 */
#include "vorna-platform/engine/Application.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#include "vorna-platform/audio/AudioDevice.h"
#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/engine/Preferences.h"
#include "vorna-platform/engine/SceneObject.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/io/Transfer.h"
#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Font.h"

namespace platform {

namespace {

/// Unlike a `Signal`, it runs without allocating, and one hook's exception does not skip the others.
template <class... Args>
class HookList {
public:
    using Hook = Callback<void(Args...)>;

    void add(Hook hook) {
        if (std::ranges::find(_hooks, hook) == _hooks.end()) _hooks.push_back(std::move(hook));
    }

    // The hook's place is emptied, not erased, so the indices of a run under way do not shift. The
    // copy matters when `hook` refers to an element of this very list, which the replacement would
    // change midway.
    void remove(const Hook& hook) { std::ranges::replace(_hooks, Hook(hook), Hook()); }

    void run(Args... args) {
        std::erase_if(_hooks, [](const Hook& hook) { return hook.expired(); });
        // The count is taken before the first call, so a hook added during the run waits for the
        // next one. The second bound covers a nested run that has shrunk the list.
        for (size_t i = 0, count = _hooks.size(); i < count && i < _hooks.size(); ++i) {
            contain("a frame hook", [&] { _hooks[i](args...); });
        }
    }

private:
    std::vector<Hook> _hooks;
};

struct Loop {
    HookList<>& at(Phase phase) { return phases.at(static_cast<size_t>(phase)); }
    HookList<Canvas&>& at(DrawLayer layer) { return layers.at(static_cast<size_t>(layer)); }

    // The sizes come from the last enumerators, `Late` and `Overlay`. A value added after them
    // would make `at` throw until the size here is changed too.
    std::array<HookList<>, static_cast<size_t>(Phase::Late) + 1> phases;
    std::array<HookList<Canvas&>, static_cast<size_t>(DrawLayer::Overlay) + 1> layers;
    int64_t frames = 0;
    float fixedTimeOwed = 0;
    int pauses = 0;
    bool quitRequested = false;
    std::chrono::steady_clock::time_point hurriedUntil;
};

Loop& loop() {
    // Never deleted, so hooks can still be removed while static objects are being destroyed at
    // exit.
    static auto* const instance = new Loop;
    return *instance;
}

void runFixedSteps() {
    // The rest that is too short for a step is carried over: with a delta of 0.05 and a step of
    // 0.02, two steps run and 0.01 stays owed. A long frame runs as many steps as fit into it.
    for (loop().fixedTimeOwed += Clock::deltaTime(); loop().fixedTimeOwed >= Clock::fixedDeltaTime;) {
        loop().fixedTimeOwed -= Clock::fixedDeltaTime;
        Scene::fixedUpdate();
        loop().at(Phase::Fixed).run();
    }
}

/// A sixtieth of a second is no whole number of microseconds; every three frames add up exactly.
int64_t frameLengthUs(int64_t frame) { return frame % 3 == 2 ? 16666 : 16667; }

utsname systemNames() {
    // Zeroed first, so that the names are empty strings if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

void Application::addHook(Phase phase, Action hook) { loop().at(phase).add(std::move(hook)); }
void Application::removeHook(Phase phase, const Action& hook) { loop().at(phase).remove(hook); }

void Application::addPainter(DrawLayer layer, Callback<void(Canvas&)> painter) {
    loop().at(layer).add(std::move(painter));
}

void Application::removePainter(DrawLayer layer, const Callback<void(Canvas&)>& painter) {
    loop().at(layer).remove(painter);
}

void Application::step() {
    // Counted before anything runs, so hooks in the first frame already see a `frameCount` of 1.
    ++loop().frames;
    Clock::beginFrame();
    Input::beginFrame();
    Transfer::pump();
    loop().at(Phase::Io).run();
    runFixedSteps();
    Scene::update();
    loop().at(Phase::Scripts).run();
    loop().at(Phase::Ui).run();
    Scene::animate(Clock::deltaTime());
    loop().at(Phase::Animation).run();
    loop().at(Phase::Late).run();
    // Must stay last: objects disposed in any phase above are kept until here, because their own
    // handlers may still be running.
    Object::freeDisposed();
}

void Application::runFrames(int count) {
    if (!Clock::isManual()) Clock::setManual(Clock::nowMs());
    for (int i = 0; i < count; ++i) {
        // Waits before the clock moves, so work finished by other threads is ready when this frame
        // steps.
        onAwaitIdle();
        // `step` has not raised the count yet, so from 0 three frames advance by 16667 + 16667 +
        // 16666 = 50000 microseconds.
        Clock::advanceUs(frameLengthUs(frameCount()));
        step();
    }
}

void Application::draw(Canvas& canvas) {
    Font::trimAtlas();
    canvas.begin(Screen::width(), Screen::height(), Screen::designScale());
    for (auto& layer : loop().layers) {
        const Canvas::Scope scope(canvas);
        layer.run(canvas);
    }
}

int64_t Application::frameCount() { return loop().frames; }

void Application::setPaused(bool paused) {
    const bool before = isPaused();
    // Two pauses and two resumes count 1, 2, 1, 0, and just the first and the last change
    // `isPaused`. A surplus resume stays at 0, so the next pause still takes effect.
    loop().pauses = std::max(0, loop().pauses + (paused ? 1 : -1));
    if (before == isPaused()) return;
    AudioDevice::instance().setSuspended(paused);
    Scene::pause(paused);
    contain("a pause listener", [&] { onPause(paused); });
    // Comes after the components and listeners, so preferences that they set on being paused are
    // saved as well.
    if (paused) Preferences::save();
}

bool Application::isPaused() { return loop().pauses > 0; }

void Application::hurry() {
    // Measured in real time, so the limit also runs out while the frame clock is driven by hand.
    loop().hurriedUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(HurryLimitMs);
}

void Application::settle() { loop().hurriedUntil = {}; }
bool Application::isHurried() { return std::chrono::steady_clock::now() < loop().hurriedUntil; }

void Application::quit() { loop().quitRequested = true; }
bool Application::quitRequested() { return loop().quitRequested; }

// Components and listeners hear of the end while the scene objects still exist. Saving follows the
// clearing, so that preferences written during destruction are kept, and the last call lets go of
// disposed objects, as no further frame will.
void Application::shutDown() {
    Scene::quit();
    contain("a quit listener", [] { onQuit(); });
    Scene::clear();
    Preferences::save();
    Object::freeDisposed();
}

void Application::openUrl(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Console::error(fmt::format("not a web address: {}", url));
    } else if (urlOpener) {
        urlOpener(url);
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Console::error(fmt::format("cannot open {}: {}", url, SDL_GetError()));
    }
}

std::string Application::systemLanguage() {
    static constexpr std::pair<std::string_view, const char*> Languages[] = {
        {"zh", "Chinese"}, {"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"},     {"fr", "French"},
        {"de", "German"},  {"es", "Spanish"}, {"ru", "Russian"},  {"pt", "Portuguese"}, {"it", "Italian"}};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // An empty variable counts as unset, and the next one is tried.
        if (!locale || !*locale) continue;
        for (const auto& [code, name] : Languages) {
            if (std::string_view(locale).starts_with(code)) return name;
        }
        // The first variable that is set decides, even if its language is not listed: `LC_ALL=C`
        // with `LANG=de_DE.UTF-8` gives "Unknown", whereas that `LANG` alone gives "German".
        break;
    }
    return "Unknown";
}

std::string Application::platformName() {
    switch (platform) {
        case RuntimePlatform::MacEditor: return "MacEditor";
        case RuntimePlatform::MacPlayer: return "MacPlayer";
        case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor: return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::Android: return "Android";
        // A code without a case above is returned as its digits, so 17 gives "17".
        default: return std::to_string(platform);
    }
}

std::string Application::operatingSystem() {
    const utsname names = systemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Application::deviceModel() { return systemNames().machine; }
std::string Application::deviceName() { return systemNames().nodename; }

}  // namespace platform
