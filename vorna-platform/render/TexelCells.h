#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// A map of a picture's pixels: which texels are opaque, which wholly transparent, and which differ from the next to
/// their right and below, a bit each. It tells what a triangle that shows a part of the picture can change, and what
/// it hides.
class TexelCells {
public:
    /// From premultiplied red, green, blue and alpha, `width` by `height`, a row after the other.
    void build(std::span<const uint8_t> pixels, int width, int height);
    void clear() { *this = {}; }
    bool known() const { return _columns > 0; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// Whether every texel of the rectangle, in texels from the picture's top left corner, is opaque, or every byte of
    /// each is 0. Texels beyond the picture's edges are those at the edge, as the graphics card samples them.
    bool opaque(float left, float top, float right, float bottom) const;
    bool transparent(float left, float top, float right, float bottom) const;

    /// Whether every texel of the rectangle is the same, as `opaque` reads it: a picture that moves shows one colour
    /// there wherever within it it samples.
    bool uniform(float left, float top, float right, float bottom) const;

    /// Of the rows from `top` to `bottom`, the columns of cells in which some texel is not opaque, as bits for
    /// `anyIn` on columns from `left` to `right`: for many rectangles that share their rows.
    void notOpaqueAcross(float top, float bottom, float left, float right, std::vector<uint64_t>& bits) const;
    bool anyIn(const std::vector<uint64_t>& bits, float left, float right) const;
    /// The bounds, in texels, of the cells of the rectangle, which lies within the picture, in which some texel is not
    /// transparent; empty when there are none.
    std::array<float, 4> shownWithin(float left, float top, float right, float bottom) const;

    /// Squares of this many texels a side: each texel is its own, so that what a small picture shows, in a texture
    /// with others around it, ends where its texels do.
    static constexpr int Side = 1;

private:
    struct Span {
        int first;
        int last;
    };
    Span columns(float left, float right) const {
        return {cell(left, _width, _columns), cell(right, _width, _columns)};
    }
    Span rows(float top, float bottom) const { return {cell(top, _height, _rows), cell(bottom, _height, _rows)}; }
    /// The cell of a coordinate, those beyond the edges the cells at the edge.
    static int cell(float at, int size, int cells) {
        return std::clamp(static_cast<int>(std::floor(std::clamp(at, -1.0f, static_cast<float>(size)))) / Side, 0,
                          cells - 1);
    }
    /// Whether any cell of the span is set, in bits of a row of cells after the other.
    bool any(const uint64_t* bits, Span across, Span down) const;

    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    int _words = 0;
    std::vector<uint64_t> _notOpaque;
    std::vector<uint64_t> _notTransparent;
    std::vector<uint64_t> _differsRight;
    std::vector<uint64_t> _differsBelow;
};

}  // namespace platform
