#pragma once

#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Image.h"

namespace platform {

/// Renders with no window and no display. The first call sets up the graphics; it raises when that fails.
struct Offscreen {
    static Image render(const Canvas& canvas, Color background = Color::black());
    /// What the application's painters draw now.
    static Image renderScreen();
    /// The same, drawn as a window draws it: into a picture kept from the last call, where it changed since. Raises
    /// when that differs from drawing it all: in more than one pixel in `DifferingPixels` by more than `Tolerance`.
    /// `differing` gets the number of pixels that differ from it at all.
    static Image renderScreenKept(int* differing = nullptr);
    static constexpr int DifferingPixels = 2000;
    static constexpr int Tolerance = 2;
};

}  // namespace platform
