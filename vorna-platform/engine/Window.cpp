#include "vorna-platform/engine/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "vorna-platform/audio/AudioDevice.h"
#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/FrameChanges.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/engine/Presenting.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/engine/WindowSystem.h"
#include "vorna-platform/render/Renderer.h"
#include "vorna-platform/render/TextureStore.h"

namespace platform {

namespace {

using Type = InputEvent::Type;

constexpr float WidestShape = static_cast<float>(Screen::DesignWidth) / Screen::DesignHeight;
constexpr float NarrowestShape = 750.f / 1750;
constexpr int SmallestHeight = 400;
constexpr int RoomForTitleBar = 48;
constexpr int IdleWaitMs = 100;
constexpr Color BarColor = Color::rgb(0x1c1410);
/// Blocks from this size on are mapped on their own, and go back to the system when freed.
constexpr int LargeBlock = 1 << 20;

volatile std::sig_atomic_t quitSignalled = 0;
volatile std::sig_atomic_t framesAsked = 0;
volatile std::sig_atomic_t changesAsked = 0;

/// Counted between two SIGUSR2, and then logged.
FrameChanges frameChanges;

void toggleFrameChanges() {
    if (!frameChanges.counting()) return frameChanges.start();
    const FrameChanges::Counts counts = frameChanges.stop();
    fmt::print(stderr, "frame changes: frames {} redrawn {} changed {} pixels {}\n", counts.frames, counts.redrawn,
               counts.changed, counts.pixels);
}

/// The frame's redrawn pixels, and its picture, read back, where they are counted: from the window's own back buffer,
/// with its bottom left corner at (`left`, `bottom`), where it keeps the picture, or else from the renderer's.
void countFrameChanges(bool inWindow, int left, int bottom) {
    if (!frameChanges.counting()) return;
    Renderer& renderer = Renderer::instance();
    const int width = Screen::width(), height = Screen::height();
    if (inWindow) return frameChanges.addFromWindow(renderer.redrawn(), left, bottom, width, height);
    frameChanges.add(renderer.redrawn(), width, height, [&](uint32_t* into) {
        const Image picture = renderer.keptImage(BarColor);
        std::memcpy(into, picture.pixels.data(), std::min(picture.pixels.size(), size_t{4} * width * height));
    });
}

void startVideo() {
    // Left to itself, the library would fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(
            "there is no display: start the game on a desktop, or use vorna-drive, which needs none");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(part, 8);
    }
}

Vec2 tallestSize() {
    SDL_Rect usable{0, 0, Screen::DesignWidth, Screen::DesignHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const float height = std::min(static_cast<float>(usable.h - RoomForTitleBar), usable.w / WidestShape);
    return {height * WidestShape, height};
}

Key keyOf(SDL_Keycode code) {
    // clang-format off
    static constexpr std::pair<SDL_Keycode, Key> Named[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_BACKQUOTE, Key::BackQuote}, {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::KeypadEnter}, {SDLK_KP_0, Key::Keypad0},
        {SDLK_LCTRL, Key::LeftControl}, {SDLK_LGUI, Key::LeftCommand}, {SDLK_LSHIFT, Key::LeftShift},
        {SDLK_LALT, Key::LeftAlt}, {SDLK_RCTRL, Key::RightControl}, {SDLK_RGUI, Key::RightCommand},
        {SDLK_RSHIFT, Key::RightShift}, {SDLK_RALT, Key::RightAlt},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab}, {SDLK_SPACE, Key::Space},
        {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}};
    // clang-format on
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Alpha0, code - SDLK_0);
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return after(Key::Keypad1, code - SDLK_KP_1);
    for (const auto& [named, key] : Named) {
        if (named == code) return key;
    }
    return Key::None;
}

/// Holds the frame rate by sleeping, or by the display's refresh where a swap waited for it. After a stall it goes on
/// from now, and does not hurry to catch up.
class FramePacer {
public:
    void awaitNextFrame(bool swappedAtRefresh) {
        const bool hurried = Application::isHurried();
        // Waiting for the display's refresh would pace hurried frames all the same.
        if (std::exchange(_hurried, hurried) != hurried) SDL_GL_SetSwapInterval(hurried ? 0 : 1);
        const auto now = std::chrono::steady_clock::now();
        if (hurried) {
            // Workers that the frame waits for still get the processor.
            std::this_thread::yield();
            _due = _started = now;
            return;
        }
        const std::chrono::nanoseconds period(1'000'000'000 / std::max(1, Application::targetFrameRate));
        // Sleeping as well would miss a refresh now and then, where the two clocks drift apart. A window system that
        // did not wait after all still runs no more than twice the frame rate.
        _due = swappedAtRefresh ? std::max(now, _started + period / 2) : std::max(_due + period, now - period);
        std::this_thread::sleep_until(_due);
        _started = std::chrono::steady_clock::now();
    }

private:
    std::chrono::steady_clock::time_point _due = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _started = _due;
    bool _hurried = false;
};

/// How much faster than the frame rate a display may refresh and still pace the frames.
constexpr float RefreshAboveFrameRate = 1.2f;

/// Pictures pass through buffers of megabytes, decoded on other threads. After the first such buffer is freed, the C
/// library would take later ones from its pools instead of mapping each, and keep what they freed there for good:
/// measured, a hundred megabytes once the main screen had loaded. The room kept at the top of the heap spares a frame
/// from giving memory back and taking it again.
void returnLargeBlocks() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_TRIM_THRESHOLD, 32 * LargeBlock);
#endif
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2> size) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = 1; });
    // For a measure of what a frame costs: the log gets the count of frames so far.
    std::signal(SIGUSR1, [](int) { framesAsked = 1; });
    // For a measure of how much of what is redrawn changes: the first starts a count, the next logs it.
    std::signal(SIGUSR2, [](int) { changesAsked = 1; });
    startVideo();
    const Vec2 points = size ? *size : tallestSize();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, toInt(points.x + 0.5f),
                               toInt(points.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window || !SDL_GL_CreateContext(_window)) {
        throw std::runtime_error(fmt::format(
            "cannot draw with OpenGL ES 3 ({}): install libgl1-mesa-dri or your card's driver", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(_window, toInt(SmallestHeight * NarrowestShape), SmallestHeight);
    const bool keepsInterval = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
    _system = findWindowSystem(_window);
    const auto* const rendererName = glGetString(GL_RENDERER);
    _rendererName = rendererName ? reinterpret_cast<const char*>(rendererName) : "";
    if (const char* const software = SDL_getenv("VORNA_SOFTWARE_RENDERER"); software && *software) {
        rendersInSoftware = std::string_view(software) != "0";
    }
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(_window, &mode) == 0) _refreshRate = static_cast<float>(mode.refresh_rate);
    _refreshPaces = keepsInterval && !isSoftwareRenderer(_rendererName);
    SDL_StopTextInput();
    fitScreen();
    AudioDevice::instance().open();
    returnLargeBlocks();
    TextureStore::decodeAhead = true;
}

Window::~Window() {
    AudioDevice::instance().close();
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::run() {
    choice();
    FramePacer pacer;
    while (!Application::quitRequested() && !quitSignalled) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (framesAsked) {
            framesAsked = 0;
            fmt::print(stderr, "frames: {}, shown: {}\n", Application::frameCount(), _framesShown);
        }
        if (changesAsked) {
            changesAsked = 0;
            toggleFrameChanges();
        }
        if (_minimized || (!_focused && !Application::runInBackground)) {
            SDL_WaitEventTimeout(nullptr, IdleWaitMs);
            continue;
        }
        fitScreen();
        Application::step();
        followTextInput();
        const bool swapped = present();
        if (!drawsEveryFrameWhole) {
            const Presenting way = choice().way;
            countFrameChanges(way == Presenting::ShowParts || way == Presenting::SwapInPlace, _marginX, _marginY);
        }
        pacer.awaitNextFrame(swapped && _refreshPaces && _refreshRate > 0 &&
                             _refreshRate <= static_cast<float>(Application::targetFrameRate) * RefreshAboveFrameRate);
    }
    Application::shutDown();
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::quit();
        case SDL_APP_LOWMEMORY: return Application::onLowMemory();
        case SDL_WINDOWEVENT: return handleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION: return Input::post({Type::PointerMove, toScreen(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Input::post(
                {event.button.state ? Type::PointerDown : Type::PointerUp, toScreen(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL:
            return Input::post({.type = Type::Wheel,
                                .position = toScreen(event.wheel.mouseX, event.wheel.mouseY),
                                .wheel = event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Input::post({.type = event.key.state ? Type::KeyDown : Type::KeyUp,
                                .key = keyOf(event.key.keysym.sym),
                                .repeat = event.key.repeat != 0});
        case SDL_TEXTINPUT: return Input::post({.type = Type::Text, .text = event.text.text});
        case SDL_TEXTEDITING: return Input::post({.type = Type::Composition, .text = event.edit.text});
        default: return;
    }
}

void Window::handleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED || kind == SDL_WINDOWEVENT_HIDDEN) setMinimized(true);
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED || kind == SDL_WINDOWEVENT_SHOWN) {
        setMinimized(false);
    }
    if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED) _exposed = true;
    if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
        _focused = kind == SDL_WINDOWEVENT_FOCUS_GAINED;
    }
}

void Window::setMinimized(bool minimized) {
    if (std::exchange(_minimized, minimized) != minimized) Application::setPaused(minimized);
}

void Window::fitScreen() {
    int width = 0, height = 0, widthInPoints = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    SDL_GetWindowSize(_window, &widthInPoints, nullptr);
    _density = static_cast<float>(width) / static_cast<float>(std::max(1, widthInPoints));
    Screen::setSize(std::min(width, toInt(static_cast<float>(height) * WidestShape + 0.5f)),
                    std::min(height, toInt(static_cast<float>(width) / NarrowestShape)));
    _marginX = (width - Screen::width()) / 2;
    _marginY = (height - Screen::height()) / 2;
}

Vec2 Window::toScreen(int x, int y) const {
    return Vec2{float(x), float(y)} * _density - Vec2{float(_marginX), float(_marginY)};
}

void Window::followTextInput() {
    const std::optional<Rect> area = Input::textInputArea();
    if (area == _textArea) return;
    if (area) {
        if (!_textArea) SDL_StartTextInput();
        const Vec2 corner = (area->position() - toScreen(0, 0)) / _density;
        const SDL_Rect rect{toInt(corner.x), toInt(corner.y), toInt(area->width / _density),
                            toInt(area->height / _density)};
        SDL_SetTextInputRect(&rect);
    } else {
        SDL_StopTextInput();
    }
    _textArea = area;
}

Presenting Window::presenting() { return choice().way; }

const PresentingChoice& Window::choice() {
    if (_choice) return *_choice;
    const bool software = rendersInSoftware.value_or(isSoftwareRenderer(_rendererName));
    _choice = choosePresenting({software, _system.interface, _system.extensions, _system.canPreserve});
    if (copiesWholePicture) _choice = PresentingChoice{};
    // Without the back buffer's age, the surface is to keep its back buffer through a swap.
    const bool keepsBackBuffer =
        _choice->way == Presenting::SwapInPlace || (_choice->way == Presenting::SwapDamaged && !_choice->asksBufferAge);
    if (keepsBackBuffer && !(_system.preserve && _system.preserve())) {
        _choice = choosePresenting({software, _system.interface, _system.extensions, false});
    }
    if (_choice->way == Presenting::ShowParts || (_choice->swapsDamage && _system.onWayland)) _refreshPaces = false;
    const std::string_view actsAs = !rendersInSoftware ? ""
                                    : software         ? " (as in software)"
                                                       : " (as on a graphics card)";
    fmt::print(stderr, "drawn by {}{}, {}\n", _rendererName, actsAs, nameOf(_choice->way));
    return *_choice;
}

/// The kept picture gets only what changed, and a frame in which nothing did shows nothing new: the window still shows
/// the last one, unless the window system has lost it, or the window's size or the bars around the game have changed.
bool Window::present() {
    Application::draw(_canvas);
    Renderer& renderer = Renderer::instance();
    if (drawsEveryFrameWhole) {
        renderer.render(_canvas.drawList(), BarColor, _marginX, _marginY);
        SDL_GL_SwapWindow(_window);
        ++_framesShown;
        return true;
    }
    std::array<int, 4> shape{_marginX, _marginY, 0, 0};
    SDL_GL_GetDrawableSize(_window, &shape[2], &shape[3]);
    const bool resized = shape[2] != _shownShape[2] || shape[3] != _shownShape[3];
    const bool whole = _exposed || shape != _shownShape;
    _exposed = false;
    _shownShape = shape;
    const Presenting way = choice().way;
    if (way == Presenting::ShowParts || way == Presenting::SwapInPlace) return presentInPlace(whole, resized);
    return presentSwapping(whole);
}

/// The picture is kept aside and the back buffer brought up to date from it: all of it, or only where it differs,
/// where the window system says which picture the back buffer holds. A frame that changed nothing is not swapped.
bool Window::presentSwapping(bool whole) {
    Renderer& renderer = Renderer::instance();
    const PresentingChoice& how = *_choice;
    if (!renderer.renderKept(_canvas.drawList(), BarColor) && !whole) return false;
    const std::span<const PixelRect> changed = renderer.redrawn();
    std::optional<std::vector<PixelRect>> stale;
    if (how.way == Presenting::SwapDamaged && !whole) {
        // A surface that keeps its back buffer holds the picture that it showed last.
        stale = _swaps.staleIn(how.asksBufferAge ? _system.bufferAge() : 1);
    }
    if (stale) {
        _stale = std::move(*stale);
        for (const PixelRect& rect : changed) {
            if (std::ranges::find(_stale, rect) == _stale.end()) _stale.push_back(rect);
        }
    }
    const std::array<int, 4> everything{0, 0, _shownShape[2], _shownShape[3]};
    if (how.setsDamageRegion) _system.setDamageRegion(stale ? inWindow(_stale) : WindowRects(everything));
    if (stale) {
        renderer.showKeptParts(_marginX, _marginY, _stale);
    } else {
        if (_marginX != 0 || _marginY != 0) {
            glClearColor(BarColor.r, BarColor.g, BarColor.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        renderer.showKept(_marginX, _marginY);
    }
    if (how.swapsDamage) {
        _system.swapWithDamage(whole ? WindowRects(everything) : inWindow(changed));
    } else {
        SDL_GL_SwapWindow(_window);
    }
    _swaps.swapped(changed, whole);
    ++_framesShown;
    return true;
}

WindowRects Window::inWindow(std::span<const PixelRect> rects) {
    const int screenHeight = _canvas.drawList().height;
    _rects.clear();
    for (const PixelRect& rect : rects) {
        _rects.insert(_rects.end(), {_marginX + rect.left, _marginY + screenHeight - rect.bottom,
                                     rect.right - rect.left, rect.bottom - rect.top});
    }
    return _rects;
}

/// The window's back buffer is the kept picture: what changed is drawn into it and only that is shown, or it is
/// swapped, where the surface keeps it through a swap. Where the window system has lost the window, or it has a new
/// size, all of it is drawn and shown again.
bool Window::presentInPlace(bool whole, bool resized) {
    Renderer& renderer = Renderer::instance();
    // The window system gives the buffers of a window its new size at a swap: until then they keep the old one.
    if (resized) SDL_GL_SwapWindow(_window);
    if (whole) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(BarColor.r, BarColor.g, BarColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        renderer.forgetKept();
    }
    renderer.keepInWindow(_marginX, _marginY);
    if (!renderer.renderKept(_canvas.drawList(), BarColor) && !whole) return false;
    ++_framesShown;
    const std::array<int, 4> everything{0, 0, _shownShape[2], _shownShape[3]};
    // Each part that the window system is given costs it a call that waits for it, as much as copying many pixels:
    // parts that lie close together are given as the one around them.
    constexpr int64_t ShownSlack = 128 * 256;
    _shownParts.assign(renderer.redrawn().begin(), renderer.redrawn().end());
    Damage::join(_shownParts, ShownSlack);
    const WindowRects rects = whole ? WindowRects(everything) : inWindow(_shownParts);
    if (_choice->way == Presenting::SwapInPlace) {
        if (_choice->swapsDamage) {
            _system.swapWithDamage(rects);
        } else {
            SDL_GL_SwapWindow(_window);
        }
        return true;
    }
    for (size_t at = 0; at + 3 < rects.size(); at += 4) {
        _system.showPart(rects[at], rects[at + 1], rects[at + 2], rects[at + 3]);
    }
    return false;
}

}  // namespace platform
