#pragma once

#include <functional>
#include <span>
#include <string>

#include "vorna-platform/engine/Presenting.h"

struct SDL_Window;

namespace platform {

/// Rectangles of a window's back buffer, four numbers each: left, bottom (both from the bottom left corner), width
/// and height.
using WindowRects = std::span<const int>;

/// What the window system offers for showing a window whose context is current. Each means is empty where it lacks.
struct WindowSystem {
    PresentingFacts::Interface interface = PresentingFacts::Interface::None;
    /// What it lists, separated by spaces.
    std::string extensions;
    /// Whether the window's surface can keep its back buffer through a swap.
    bool canPreserve = false;
    /// On Wayland SDL waits for the refresh itself at its own swap, and not at `swapWithDamage`.
    bool onWayland = false;

    /// Shows the rectangle of the window's back buffer from (`left`, `bottom`), its bottom left corner, in the window,
    /// and leaves the buffer as it is.
    std::function<void(int left, int bottom, int width, int height)> showPart;
    /// Asks the surface to keep its back buffer through a swap; false when it will not.
    std::function<bool()> preserve;
    /// How many swaps ago the back buffer was shown, 0 when that is not known.
    std::function<int()> bufferAge;
    /// Tells, before anything is drawn into the back buffer, where this frame changes it.
    std::function<void(WindowRects)> setDamageRegion;
    /// Swaps, showing only the rectangles anew.
    std::function<void(WindowRects)> swapWithDamage;
};

WindowSystem findWindowSystem(SDL_Window* window);

}  // namespace platform
