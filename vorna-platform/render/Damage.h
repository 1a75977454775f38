#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "vorna-platform/render/DrawList.h"

namespace platform {

/// Whole pixels, y down, from `left` and `top` up to but not including `right` and `bottom`.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool intersects(const PixelRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    void unite(const PixelRect& other);
    bool operator==(const PixelRect&) const = default;
};

/// Where a recorded picture shows otherwise than the one before it.
///
/// A pixel's colour follows from the triangles that cover it, in their order, each with its vertices, its texture and
/// the state of its draw call. Triangles that the two pictures share in the same order show alike; each of the others,
/// gone or new, damages its bounds. Whatever moves, changes, appears or goes on the screen is covered so, with nothing
/// for a view to mark. What the triangles do not say, a texture's pixels, is named by the texture's serial number: a
/// texture whose pixels change while they are drawn is to `forget` the last picture.
class Damage {
public:
    /// The triangles of the last `compare`, in drawing order, and their bounds.
    struct Triangle {
        uint64_t fingerprint;
        PixelRect bounds;
    };

    /// Takes `list` as the picture now, and gives the rectangles where it may differ from the last: everything the
    /// first time, after `forget`, and where the size or `state` changed. `state` stands for what else shows in
    /// every pixel, such as the background, and `shading` holds a number for each batch that stands for how it is
    /// shaded. Nothing when the pictures are alike.
    const std::vector<PixelRect>& compare(const DrawList& list, uint64_t state, std::span<const uint8_t> shading);
    void forget() { _known = false; }

    /// Of the picture of the last `compare`.
    const std::vector<Triangle>& triangles() const { return _now; }

private:
    void fingerprint(const DrawList& list, std::span<const uint8_t> shading);
    void match();
    void damage(const PixelRect& bounds);
    void collectRectangles(int width, int height);

    bool _known = false;
    int _width = 0;
    int _height = 0;
    uint64_t _state = 0;
    std::vector<Triangle> _last;
    std::vector<Triangle> _now;
    /// Open addressing on the fingerprints of `_last`: the first triangle of each, and for each the next with the same.
    std::vector<std::pair<uint64_t, uint32_t>> _lastIndex;
    std::vector<uint32_t> _lastNext;
    std::vector<std::pair<uint64_t, uint32_t>> _nowIndex;
    std::vector<uint32_t> _nowNext;
    /// Tiles of the screen that are damaged.
    std::vector<uint8_t> _tiles;
    int _columns = 0;
    int _rows = 0;
    std::vector<PixelRect> _rectangles;
};

}  // namespace platform
