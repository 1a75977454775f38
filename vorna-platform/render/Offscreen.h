#pragma once

#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Image.h"

namespace platform {

/// Renders with no window and no display. The first call sets up the graphics; it raises when that fails.
struct Offscreen {
    static Image render(const Canvas& canvas, Color background = Color::black());
    /// What the application's painters draw now.
    static Image renderScreen();
};

}  // namespace platform
