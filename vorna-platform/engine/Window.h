#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "vorna-platform/engine/Math.h"
#include "vorna-platform/engine/PartialShowing.h"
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
    /// even where the window system can show a part of the window's own: what a window system without that does.
    bool copiesWholePicture = false;

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(int kind);
    void setMinimized(bool minimized);
    void fitScreen();
    void followTextInput();
    void present();
    void presentInPlace(bool whole, bool resized);
    Vec2 toScreen(int x, int y) const;

    SDL_Window* _window = nullptr;
    /// Shows a part of the window's back buffer and leaves it as it is, where the window system can.
    ShowPart _showPart;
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
