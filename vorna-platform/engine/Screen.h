#pragma once

#include "vorna-platform/engine/Math.h"

namespace platform {

/// The size in pixels of the area that the game draws on. It changes only between frames.
struct Screen {
    static constexpr int DesignWidth = 750;
    static constexpr int DesignHeight = 1334;
    /// Pixels of the artwork a design unit: sharp on a dense display. On a screen of fewer pixels a design unit a large
    /// picture is kept only at the size that the screen can show.
    static constexpr float ArtDensity = 1.5f;

    static int width();
    static int height();
    static Vec2 size();
    /// Pixels a design unit: the largest scale at which the design size fits.
    static float designScale();
    static void setSize(int width, int height);
};

}  // namespace platform
