#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vorna-platform/engine/Math.h"
#include "vorna-platform/engine/Presenting.h"
#include "vorna-platform/engine/WindowSystem.h"
#include "vorna-platform/render/Canvas.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

/// The desktop host of the application: a resizable window that keeps the game upright, with sound and real input.
class Window {
public:
    /// Without a size, the tallest of the design's shape that fits the display. Raises an error of one line, which says
    /// what to do, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, std::optional<Vec2> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Runs frames until the window is closed, SIGINT or SIGTERM comes or the application asks to quit; then shuts the
    /// application down.
    void run();

    /// Draws every frame whole, straight into the window, as a window without a kept picture would: the yardstick of
    /// what drawing costs.
    bool drawsEveryFrameWhole = false;
    /// Keeps the picture in a frame buffer of its own and copies all of it to the window each frame that changed,
    /// whatever else the window system offers: what a window system without those means does.
    bool copiesWholePicture = false;
    /// Whether the renderer draws on the processor. Unset, what the renderer calls itself says; set, the window is
    /// shown as it would be on such a renderer, or on a graphics card (as a test does on a machine without one). The
    /// environment variable `VORNA_SOFTWARE_RENDERER`, 1 or 0, sets it as well.
    std::optional<bool> rendersInSoftware;

    /// How the window's frames are shown, decided by what the renderer is and what the window system offers, once
    /// the settings above are made.
    Presenting presenting();

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void setMinimized(bool minimized);
    void fitScreen();
    void followTextInput();
    const PresentingChoice& choice();
    /// Whether the window was swapped, so that the display's refresh sets the pace.
    bool present();
    bool presentInPlace(bool whole, bool resized);
    bool presentSwapping(bool whole);
    /// The rectangles of the picture, in the window's back buffer, as the window system takes them.
    WindowRects inWindow(std::span<const PixelRect> rects);
    Vec2 toScreen(int x, int y) const;

    SDL_Window* _window = nullptr;
    WindowSystem _system;
    std::string _rendererName;
    std::optional<PresentingChoice> _choice;
    /// Whether a swap waits for the display's refresh, which then paces the frames: on a graphics card that keeps the
    /// swap interval, at a refresh rate no faster than the frame rate.
    bool _refreshPaces = false;
    float _refreshRate = 0;
    SwapHistory _swaps;
    /// Frames that showed anything anew.
    int64_t _framesShown = 0;
    std::vector<PixelRect> _stale;
    std::vector<int> _rects;
    /// What was redrawn, in fewer rectangles.
    std::vector<PixelRect> _shownParts;
    Canvas _canvas;
    /// The bars beside, and above and below, the game's screen, in pixels.
    int _marginX = 0;
    int _marginY = 0;
    /// Pixels for each of the window system's points.
    float _density = 1;
    std::optional<Rect> _textArea;
    bool _minimized = false;
    bool _focused = true;
    /// Whether the window must be shown again though nothing in it changed, and the bars and the window's size in
    /// pixels when it last showed.
    bool _exposed = true;
    std::array<int, 4> _shownShape{-1, -1, -1, -1};
};

}  // namespace platform
