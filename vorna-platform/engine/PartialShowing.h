#pragma once

#include <functional>

struct SDL_Window;

namespace platform {

/// Shows the rectangle of the window's back buffer from (`left`, `bottom`), its bottom left corner, in the window, and
/// leaves the buffer as it is.
using ShowPart = std::function<void(int left, int bottom, int width, int height)>;

/// The window system's way to do it for the window, whose context is current; none where the window system does not
/// say that it has one.
ShowPart findPartialShowing(SDL_Window* window);

}  // namespace platform
