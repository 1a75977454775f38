#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// A map of a picture's pixels: which texels are opaque, and which wholly transparent, a bit each. It tells what a
/// triangle that shows a part of the picture can change, and what it hides.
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

    /// Of the rows from `top` to `bottom`, the columns of cells in which some texel is not opaque, as bits for
    /// `anyIn`: for many rectangles that share their rows.
    void notOpaqueAcross(float top, float bottom, std::vector<uint64_t>& bits) const;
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
    Span columns(float left, float right) const;
    Span rows(float top, float bottom) const;
    static bool anySet(const uint64_t* line, Span across);
    /// Whether any cell of the span is set, in bits of a row of cells after the other.
    bool any(const std::vector<uint64_t>& bits, Span across, Span down) const;

    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    int _words = 0;
    std::vector<uint64_t> _notOpaque;
    std::vector<uint64_t> _notTransparent;
};

}  // namespace platform
