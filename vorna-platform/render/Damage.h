#pragma once

#include <algorithm>
#include <array>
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
    /// The rectangle around both; an empty one adds nothing.
    void unite(const PixelRect& other) {
        if (other.empty()) return;
        if (empty()) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    bool operator==(const PixelRect&) const = default;
};

/// Where a recorded picture shows otherwise than the one before it.
///
/// A pixel's colour follows from the triangles that cover it, in their order, each with its vertices, its texture and
/// the state of its draw call. Triangles that the two pictures share in the same order show alike; each of the others,
/// gone or new, damages where it can change a pixel: not where it lies under an opaque rectangle drawn after it in its
/// own picture (which then hides it in both, or is itself new), nor where the part of its texture that it shows there
/// is wholly transparent. Whatever moves, changes, appears or goes on the screen is covered so, with nothing for a view
/// to mark. What the triangles do not say, a texture's pixels, is named by the texture's serial number: a texture
/// whose pixels change while they are drawn is to `forget` the last picture. It also says, square by square, up to
/// which triangle nothing changed, for the underlay that holds what lies under the changes.
class Damage {
public:
    /// The triangles of the last `compare`, in drawing order, and their bounds.
    struct Triangle {
        uint64_t fingerprint;
        PixelRect bounds;
        /// Its batch, and its first index in the list.
        uint32_t batch;
        uint32_t index;
    };

    /// Takes `list` as the picture now, and gives the rectangles where it may differ from the last: everything the
    /// first time, after `forget`, and where the size or `state` changed. `state` stands for what else shows in
    /// every pixel, such as the background, and `shading` holds a number for each batch that stands for how it is
    /// shaded. Nothing when the pictures are alike.
    const std::vector<PixelRect>& compare(const DrawList& list, uint64_t state, std::span<const uint8_t> shading);
    void forget() { _known = false; }

    /// Beside the picture, an underlay of the window's size holds, in squares of damage, the background and the
    /// triangles before a split of each square's own, under which nothing changed there since it was drawn. A
    /// rectangle of the last `compare` whose squares it holds up to one split is copied from it there, in place of the
    /// background and the triangles before the split, and drawn from the split on: `underlaySplit` gives the split,
    /// or 0 where it is drawn whole.
    uint32_t underlaySplit(size_t at) const { return static_cast<uint32_t>(_rectangleKinds[at] >> 32); }
    /// Where the underlay is to be drawn anew before the rectangles are drawn, from the background and the triangles
    /// before `underlayRedrawnSplit`: squares that are copied from it now and whose underlay was out of date.
    const std::vector<PixelRect>& underlayRedrawn() const { return _underlayRectangles; }
    uint32_t underlayRedrawnSplit(size_t at) const { return static_cast<uint32_t>(_underlayKinds[at] >> 32); }
    /// Whether the underlay holds any square.
    bool holdsUnderlay() const { return _holdsUnderlay; }

    /// Of the picture of the last `compare`.
    const std::vector<Triangle>& triangles() const { return _now; }

    /// In a rectangle of whole squares of damage, the first triangle that can show in each is at `first` or later
    /// (earlier ones lie under opaque rectangles there), and `covered` says whether such a rectangle covers all of it.
    struct Shown {
        uint32_t first = 0;
        bool covered = false;
    };
    Shown shown(const PixelRect& rect) const;

    /// Joins two rectangles into the one around both where that adds no more than `slack` pixels, and then any that
    /// it overlaps, until none can be joined. Those that are left do not overlap. Given `kinds`, one for each
    /// rectangle, only two of the same kind are joined, and `kinds` follows the rectangles.
    static void join(std::vector<PixelRect>& rects, int64_t slack, std::vector<uint64_t>* kinds = nullptr);

    /// Damage is gathered in squares of this many pixels a side, and redrawn as rectangles of the quarters of them
    /// that a change reaches.
    static constexpr int TileSide = 8;
    static constexpr int QuarterSide = TileSide / 2;

private:
    void fingerprint(const DrawList& list, std::span<const uint8_t> shading);
    /// For each square, one more than the first triangle of the last opaque rectangle that covers it, or 0.
    void findCovers(const DrawList& list, std::vector<uint32_t>& covers);
    void match(const DrawList& list);
    /// The triangle that one stands for in the other picture, between the same two triangles kept. When it is one of
    /// the two triangles of a rectangle, and its counterpart too, `whole` says so, and a shape gives the corners of
    /// each rectangle.
    struct Counterpart {
        const DrawList* list = nullptr;
        const Triangle* triangle = nullptr;
        bool whole = false;
        std::array<Vec2, 4> shape{};
        std::array<Vec2, 4> counterpartShape{};
        /// The pair's own number, under which what one of the two found alike is kept for the other.
        uint32_t stamp = 0;
    };
    /// The squares where the triangle, of `list` and in the picture whose covers are given, can change a pixel; it
    /// stands at `place` in the new picture, or would. What it changes under a cover changes the underlay all the same.
    /// With a `counterpart` it leaves alone the quarters that the two show alike.
    void damage(const DrawList& list, const Triangle& triangle, uint32_t ordinal, const std::vector<uint32_t>& covers,
                uint32_t place, Counterpart counterpart);
    /// Damages the new triangles not kept since the last kept one, and the gone ones from `from` up to `to`, which lie
    /// between the same two kept ones; the gone ones would stand at `place`. The one gone and the one new at the same
    /// place among them are counterparts when they show alike, as they do when only moved.
    void settle(const DrawList& list, uint32_t from, uint32_t to, uint32_t place);
    /// For each place in `list`, the last at or before it where no mask is open.
    void findOpenings(const DrawList& list);
    /// Which squares are drawn from the underlay, up to which split, and where that is to be drawn anew.
    void planUnderlay(bool same);
    /// Runs of the squares in each row that are marked and of one kind, and a run continues the rectangle above it
    /// that spans the same columns with the same kind.
    /// Given `quarters`, the runs are of the quarters of the squares that it marks.
    void collectRectangles(int width, int height, const std::vector<uint8_t>& tiles, const std::vector<uint64_t>& kinds,
                           std::vector<PixelRect>& rectangles, std::vector<uint64_t>& rectangleKinds,
                           const std::vector<uint8_t>* quarters = nullptr) const;
    void mergeRectangles();

    bool _known = false;
    int _width = 0;
    int _height = 0;
    uint64_t _state = 0;
    std::vector<Triangle> _last;
    std::vector<Triangle> _now;
    /// For each batch, what its draw call does beside its triangles, as its triangles' fingerprints take it.
    std::vector<uint64_t> _lastCalls;
    std::vector<uint64_t> _nowCalls;
    /// The new triangles not kept since the last one kept, and for each whether the gone one at its place is its
    /// counterpart, and the rectangles that each makes with the next.
    std::vector<uint32_t> _pending;
    struct Pairing {
        bool alike = false;
        bool whole = false;
        std::array<Vec2, 4> now{};
        std::array<Vec2, 4> old{};
    };
    std::vector<Pairing> _counterparts;
    /// For each square, the pair that last looked for quarters shown alike, the quarters that it tried and those that
    /// it found so.
    std::vector<uint32_t> _alikeStamps;
    std::vector<uint8_t> _alikeTested;
    std::vector<uint8_t> _alikeFound;
    uint32_t _alikeStamp = 0;
    /// The picture of the last `compare`, for the triangles that are gone from the next.
    DrawList _lastList;
    std::vector<uint32_t> _lastCovers;
    std::vector<uint32_t> _nowCovers;
    /// For each square, the last opaque rectangle that covers a part of it, as `_nowCovers` names it.
    struct PartCover {
        PixelRect part;
        uint32_t cover = 0;
    };
    std::vector<PartCover> _partCovers;
    /// Open addressing on the fingerprints of `_last`: the first triangle of each, and for each the next with the same.
    std::vector<std::pair<uint64_t, uint32_t>> _lastIndex;
    std::vector<uint32_t> _lastNext;
    std::vector<std::pair<uint64_t, uint32_t>> _nowIndex;
    std::vector<uint32_t> _nowNext;
    /// Columns of texels that are not all opaque, for a row of squares.
    std::vector<uint64_t> _band;
    /// Tiles of the screen that are damaged.
    std::vector<uint8_t> _tiles;
    /// For each square, the quarters of it that a change reaches: 1 the top left, 2 the top right, 4 the bottom left
    /// and 8 the bottom right.
    std::vector<uint8_t> _quarters;
    int _columns = 0;
    int _rows = 0;
    std::vector<PixelRect> _rectangles;
    /// For joining them: the rectangles in order, and for each the one that it was joined into.
    std::vector<uint32_t> _order;
    std::vector<uint32_t> _joinedInto;
    /// For each square, and then each rectangle: the cover of its squares, as `_nowCovers` names it, and above it
    /// the split up to which it is copied from the underlay.
    std::vector<uint64_t> _tileKinds;
    std::vector<uint64_t> _rectangleKinds;

    /// For each triangle of `_now`, the one of `_last` that it was matched with, and the other way round.
    std::vector<uint32_t> _matched;
    std::vector<uint32_t> _lastMatched;
    /// For each place in `_now`, the last at or before it where no mask is open.
    std::vector<uint32_t> _openings;
    /// For each square, the first place in the new picture where a triangle changes it, hidden or not.
    std::vector<uint32_t> _changedFrom;
    /// For each square, the split up to which the underlay holds it, in the picture of the last `compare`; 0 for none.
    std::vector<uint32_t> _underlaySplits;
    bool _holdsUnderlay = false;
    std::vector<uint8_t> _underlayStale;
    std::vector<PixelRect> _underlayRectangles;
    std::vector<uint64_t> _underlayKinds;
};

}  // namespace platform
