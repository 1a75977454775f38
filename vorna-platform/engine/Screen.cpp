/*
 * Keeps one drawing-area size for the whole process, the design size until `setSize` replaces it.
 */
#include "vorna-platform/engine/Screen.h"

#include <algorithm>

namespace platform {

namespace {

int pixelWidth = Screen::DesignWidth;
int pixelHeight = Screen::DesignHeight;

}  // namespace

int Screen::width() { return pixelWidth; }
int Screen::height() { return pixelHeight; }
Vec2 Screen::size() { return {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)}; }
// At 1500 by 1334 pixels this is min(2, 1) = 1.
float Screen::designScale() { return std::min(size().x / DesignWidth, size().y / DesignHeight); }

void Screen::setSize(int width, int height) {
    // Zero or less becomes 1, which keeps `designScale` above zero.
    pixelWidth = std::max(1, width);
    pixelHeight = std::max(1, height);
}

}  // namespace platform
