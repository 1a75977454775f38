/*
 * Paints the built-in shapes as white pictures, side by side on one strip of square cells, and
 * finds a shape's cell by its name. Each shape is a formula for opacity, which `paintSheet`
 * evaluates pixel by pixel. The sheet is painted at the first call of `sheet` and kept from then
 * on, whereas `find` needs only the list.
 */
#include "vorna-platform/particles/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vorna-platform/render/Image.h"

namespace platform {

namespace {

constexpr int Cell = 128;

/// Opaque where `depth` is positive, with an edge about a pixel wide.
float solid(float depth) { return depth * Cell / 2; }
// Falls from 1 at no distance to 0 at a distance of 1, with 0.25 halfway. Without the lower bound,
// squaring would make it rise again further out.
float fade(float distance) { return std::pow(std::max(0.f, 1 - distance), 2.f); }

struct Shape {
    std::string_view name;
    /// For a point from -1 to 1 each way.
    float (*opacity)(Vec2);
};

// A shape's place in this list is its cell on the sheet, for `find` and `paintSheet` alike.
constexpr std::array<Shape, 10> All = {{
    {"glow", [](Vec2 p) { return fade(p.length()) * 1.3f; }},
    {"dot", [](Vec2 p) { return solid(1 - p.length()); }},
    {"square", [](Vec2 p) { return solid(1 - std::max(std::abs(p.x), std::abs(p.y))); }},
    {"ring", [](Vec2 p) { return fade(std::abs(p.length() - 0.84f) / 0.16f) * 1.6f; }},
    {"star", [](Vec2 p) { return (1 - std::sqrt(std::abs(p.x)) - std::sqrt(std::abs(p.y))) * 12 + fade(p.length()); }},
    {"streak", [](Vec2 p) { return fade(std::abs(p.y) / std::max(0.001f, 0.25f * (1 - p.x * p.x))) * 2; }},
    {"petal", [](Vec2 p) { return solid(0.5f * (1 - p.x * p.x) * (1 + 0.35f * p.x) - std::abs(p.y)); }},
    {"slash",
     [](Vec2 p) {
         // A disc less a larger one shifted to the left, which leaves a crescent: on the x axis it
         // runs from 0.68 to 1.
         return std::min(solid(1 - p.length()), ((p + Vec2{0.42f, 0}).length() - 1.1f) * 7);
     }},
    {"smoke", [](Vec2 p) { return (0.88f + 0.1f * std::sin(5 * std::atan2(p.y, p.x)) - p.length()) * 2.2f; }},
    {"rays", [](Vec2 p) { return (0.35f + std::sin(12 * std::atan2(p.y, p.x))) * fade(p.length()) * 3; }},
}};

Image paintSheet() {
    // The shapes keep clear of their cells' borders, so that none bleeds into the next.
    constexpr float Radius = Cell / 2.f - 4;
    Image image(Cell * static_cast<int>(All.size()), Cell);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Pixel centres run from -63.5 to 63.5 around the cell's middle, and `Radius` is 60.
            // Pixel 3 thus lands just outside -1 and stays unpainted, and pixel 4 just inside.
            const Vec2 point = Vec2{float(x % Cell) - (Cell - 1) / 2.f, float(y) - (Cell - 1) / 2.f} / Radius;
            const bool inside = std::abs(point.x) < 1 && std::abs(point.y) < 1;
            if (inside) image.set(x, y, Color::white().withAlpha(All.at(x / Cell).opacity(point)));
        }
    }
    return image;
}

}  // namespace

std::optional<Rect> Shapes::find(std::string_view name) {
    const auto shape = std::ranges::find(All, name, &Shape::name);
    if (shape == All.end()) return std::nullopt;
    return Rect{static_cast<float>((shape - All.begin()) * Cell), 0, Cell, Cell};
}

const Texture& Shapes::sheet() {
    // The pointer is never deleted, so the texture is not destroyed with the other statics at
    // exit.
    static const auto* const texture = new Ref<Texture>(Texture::fromImage(paintSheet()));
    return **texture;
}

}  // namespace platform
