#include "vorna-platform/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>
#include <utility>

#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"

namespace platform {

namespace {

/// Beyond its corners, what a triangle may touch.
constexpr int BoundsMargin = 1;
constexpr uint32_t None = UINT32_MAX;
/// How far, in pixels, the graphics card may move a corner as it puts it on its grid of places within a pixel.
constexpr float EdgeSnap = 1.0f / 64;
/// The most levels of detail that a picture has.
constexpr int CoarsestLevels = 3;
/// How far beyond where a pixel's middle maps to the texels that the graphics card blends at the full size reach: the
/// four whose middles lie within a texel of it each meet the span of half a texel to either side, and a sixteenth more
/// is for rounding.
constexpr float FullSizeReach = 0.5f + 1.0f / 16;
/// How much of the texels that a pixel spans the renderer's shader gives the graphics card to choose a level by, as
/// it leans towards the finer level; and how far before half a level the next may be taken, for rounding.
constexpr float SampledScale = 0.75f;
constexpr float LevelRounding = 1.0f / 16;

uint64_t mix(uint64_t hash, uint64_t word) {
    hash ^= word + 0x9E3779B97F4A7C15 + (hash << 6) + (hash >> 2);
    hash *= 0xFF51AFD7ED558CCD;
    return hash ^ (hash >> 32);
}

uint64_t mixBytes(uint64_t hash, const void* bytes, size_t size) {
    const auto* at = static_cast<const uint8_t*>(bytes);
    for (; size >= 8; size -= 8, at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, at, 8);
        hash = mix(hash, word);
    }
    uint64_t rest = 0;
    std::memcpy(&rest, at, size);
    return mix(hash, rest);
}

/// A slot for every fingerprint, with room to spare, and the next triangle of the same for each.
void buildIndex(const std::vector<Damage::Triangle>& triangles, std::vector<std::pair<uint64_t, uint32_t>>& index,
                std::vector<uint32_t>& next) {
    const size_t slots = std::bit_ceil(std::max<size_t>(16, triangles.size() * 2));
    index.assign(slots, {0, None});
    next.assign(triangles.size(), None);
    std::vector<uint32_t> lastOfSlot(slots, None);
    for (uint32_t at = 0; at < triangles.size(); ++at) {
        const uint64_t fingerprint = triangles[at].fingerprint;
        size_t slot = fingerprint & (slots - 1);
        while (index[slot].second != None && index[slot].first != fingerprint) slot = (slot + 1) & (slots - 1);
        if (index[slot].second == None) {
            index[slot] = {fingerprint, at};
        } else {
            next[lastOfSlot[slot]] = at;
        }
        lastOfSlot[slot] = at;
    }
}

/// The first triangle at or after `from` with the fingerprint.
uint32_t findFrom(const std::vector<std::pair<uint64_t, uint32_t>>& index, const std::vector<uint32_t>& next,
                  uint64_t fingerprint, uint32_t from) {
    const size_t mask = index.size() - 1;
    size_t slot = fingerprint & mask;
    while (index[slot].second != None && index[slot].first != fingerprint) slot = (slot + 1) & mask;
    uint32_t at = index[slot].second;
    while (at != None && at < from) at = next[at];
    return at;
}

/// From a point of the screen to the texels of a triangle's texture, as the graphics card interpolates them:
/// u = u0 + ux x + uy y, and v so.
struct TexelMap {
    float u0, ux, uy, v0, vx, vy;

    /// The bounds of what the rectangle of the screen maps to, or with `middles` what the middles of its pixels map
    /// to, where the graphics card samples them.
    std::array<float, 4> of(const PixelRect& rect, bool middles = false) const {
        const float inset = middles ? 0.5f : 0;
        std::array<float, 4> bounds{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const float x : {static_cast<float>(rect.left) + inset, static_cast<float>(rect.right) - inset}) {
            for (const float y : {static_cast<float>(rect.top) + inset, static_cast<float>(rect.bottom) - inset}) {
                const float u = u0 + ux * x + uy * y;
                const float v = v0 + vx * x + vy * y;
                bounds = {std::min(bounds[0], u), std::min(bounds[1], v), std::max(bounds[2], u),
                          std::max(bounds[3], v)};
            }
        }
        return bounds;
    }
};

std::optional<TexelMap> texelMap(const Vertex& a, const Vertex& b, const Vertex& c, const TexelCells& cells) {
    const float e1x = b.position.x - a.position.x, e1y = b.position.y - a.position.y;
    const float e2x = c.position.x - a.position.x, e2y = c.position.y - a.position.y;
    const float determinant = e1x * e2y - e2x * e1y;
    if (!(std::abs(determinant) > 1e-3f)) return std::nullopt;
    const auto gradient = [&](float at, float atB, float atC) {
        const float d1 = atB - at, d2 = atC - at;
        return std::pair{(d1 * e2y - d2 * e1y) / determinant, (e1x * d2 - e2x * d1) / determinant};
    };
    const auto width = static_cast<float>(cells.width()), height = static_cast<float>(cells.height());
    const auto [ux, uy] = gradient(a.uv.x * width, b.uv.x * width, c.uv.x * width);
    const auto [vx, vy] = gradient(a.uv.y * height, b.uv.y * height, c.uv.y * height);
    return TexelMap{a.uv.x * width - ux * a.position.x - uy * a.position.y,  ux, uy,
                    a.uv.y * height - vx * a.position.x - vy * a.position.y, vx, vy};
}

/// Whether the map takes a corner to its own texels, within `close` of a texel.
bool takesTo(const TexelMap& map, const TexelCells& cells, const Vertex& corner, float close) {
    const float u = map.u0 + map.ux * corner.position.x + map.uy * corner.position.y;
    const float v = map.v0 + map.vx * corner.position.x + map.vy * corner.position.y;
    return std::abs(u - corner.uv.x * static_cast<float>(cells.width())) <= close &&
           std::abs(v - corner.uv.y * static_cast<float>(cells.height())) <= close;
}

/// How far beyond what a part of the screen maps to the texels reach that the graphics card blends, in texels of the
/// full size: a picture that it samples at its full size alone blends half a texel around (`FullSizeReach`); one that
/// it may sample at a smaller level blends in two texels of the coarsest such level, each the average of a square of
/// the full size, and one more for rounding. It takes the nearest level to where a pixel's step spans as many texels
/// as the shader gives it: the shader measures the longer of the steps across and down as this does.
float sampledReach(const TextureStore& store, const TexelMap& map) {
    const float texelsPerPixel = SampledScale * std::max(std::hypot(map.ux, map.vx), std::hypot(map.uy, map.vy));
    // One drawn small gets its smaller levels when it is next bound, after the damage is known.
    const int levels = store.shrunken ? CoarsestLevels : store.levels;
    // The nearest level is sampled: the next from half a level on, and a little before for rounding.
    int level = 0;
    while (level + 1 < levels && std::log2(texelsPerPixel) > static_cast<float>(level) + 0.5f - LevelRounding) ++level;
    return level == 0 ? FullSizeReach : static_cast<float>((2 << level) + 1);
}

/// The texture's map, where the triangle shows one texture that is on the graphics card.
const TextureStore* mappedTexture(const Batch& batch, const Vertex& a, const Vertex& b, const Vertex& c) {
    if (a.slot == Vertex::NoTexture || a.slot != b.slot || a.slot != c.slot || a.slot >= batch.textureCount) {
        return nullptr;
    }
    const TextureStore& store = batch.textures[a.slot]->store();
    return store.handle != 0 && store.cells.known() ? &store : nullptr;
}

/// Of a triangle's bounds, those of the part where the texels that it samples are not all transparent: the texels
/// that show within what it samples, mapped back to the screen. All of the bounds where those reach the picture's
/// edges, beyond which the graphics card samples the edge.
PixelRect shownPart(const TextureStore& texture, const TexelMap& map, const std::array<float, 4>& sampled, float reach,
                    const PixelRect& bounds) {
    const TexelCells& cells = texture.cells;
    const float width = static_cast<float>(cells.width()), height = static_cast<float>(cells.height());
    if (sampled[0] < 0 || sampled[1] < 0 || sampled[2] > width || sampled[3] > height) return bounds;
    const auto [left, top, right, bottom] = cells.shownWithin(sampled[0], sampled[1], sampled[2], sampled[3]);
    if (left > right) return {};
    const float determinant = map.ux * map.vy - map.uy * map.vx;
    if (!(std::abs(determinant) > 1e-9f)) return bounds;
    float screenLeft = INFINITY, screenTop = INFINITY, screenRight = -INFINITY, screenBottom = -INFINITY;
    for (const float u : {left - reach, right + reach}) {
        for (const float v : {top - reach, bottom + reach}) {
            const float x = (map.vy * (u - map.u0) - map.uy * (v - map.v0)) / determinant;
            const float y = (map.ux * (v - map.v0) - map.vx * (u - map.u0)) / determinant;
            screenLeft = std::min(screenLeft, x);
            screenRight = std::max(screenRight, x);
            screenTop = std::min(screenTop, y);
            screenBottom = std::max(screenBottom, y);
        }
    }
    const auto clamp = [](float at, int low, int high) {
        return static_cast<int>(std::clamp(at, static_cast<float>(low), static_cast<float>(high)));
    };
    return {clamp(std::floor(screenLeft) - 1, bounds.left, bounds.right),
            clamp(std::floor(screenTop) - 1, bounds.top, bounds.bottom),
            clamp(std::ceil(screenRight) + 1, bounds.left, bounds.right),
            clamp(std::ceil(screenBottom) + 1, bounds.top, bounds.bottom)};
}

/// Of the columns of `side` pixels from `first` to `last`, those that the triangle reaches between the rows of pixels
/// from `from` up to `to`: the span of its part there and `BoundsMargin` around it, as `bounds` spans its corners.
/// Squares beside it in its bounds that it does not reach it leaves as they are, though the texels that it would
/// sample there were it wider show.
std::pair<int, int> columnsReached(Vec2 a, Vec2 b, Vec2 c, int from, int to, int side, int first, int last) {
    const auto top = static_cast<float>(from - BoundsMargin);
    const auto bottom = static_cast<float>(to + BoundsMargin);
    float left = INFINITY, right = -INFINITY;
    const auto take = [&](float x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    const std::array<Vec2, 3> corners{a, b, c};
    for (size_t at = 0; at < 3; ++at) {
        const Vec2 from = corners[at], to = corners[(at + 1) % 3];
        if (!std::isfinite(from.x) || !std::isfinite(from.y)) return {first, last};
        if (from.y >= top && from.y <= bottom) take(from.x);
        // Where the side crosses the row's top and bottom.
        for (const float y : {top, bottom}) {
            if ((from.y < y && to.y > y) || (from.y > y && to.y < y)) {
                take(from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y)));
            }
        }
    }
    if (left > right) return {first, first - 1};
    const int reachedLeft = static_cast<int>(std::floor(left)) - BoundsMargin;
    const int reachedRight = static_cast<int>(std::ceil(right)) + BoundsMargin;
    if (reachedRight <= first * side) return {first, first - 1};
    return {std::max(first, reachedLeft / side), std::min(last, std::max(0, reachedRight - 1) / side)};
}

/// Whether two rectangles within a square, together, cover all of it: what the one leaves of it, the columns beside
/// it and the rows above and below it, lies within the other.
bool fillTogether(const PixelRect& square, const PixelRect& one, const PixelRect& other) {
    const auto inOther = [&](const PixelRect& piece) {
        return piece.empty() || (other.left <= piece.left && piece.right <= other.right && other.top <= piece.top &&
                                 piece.bottom <= other.bottom);
    };
    const int left = std::max(square.left, one.left), right = std::min(square.right, one.right);
    return inOther({square.left, square.top, one.left, square.bottom}) &&
           inOther({one.right, square.top, square.right, square.bottom}) &&
           inOther({left, square.top, right, one.top}) && inOther({left, one.bottom, right, square.bottom});
}

/// An opaque rectangle that two triangles of the batch fill wholly: where it lies, whatever was drawn before shows no
/// more. Blending a pixel of alpha 1 gives that pixel, whatever was under it. `texture` is the texture that it shows
/// where only a part of that is opaque.
struct OpaqueQuad {
    PixelRect inner;
    const TextureStore* texture = nullptr;
    TexelMap map{};
};

std::optional<OpaqueQuad> opaqueQuad(const DrawList& list, const Batch& batch, size_t firstIndex) {
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    const Vertex* corners[6];
    for (size_t at = 0; at < 6; ++at) {
        const Vertex& vertex = list.vertices[list.indices[firstIndex + at]];
        if (vertex.color[3] != 255 || vertex.additive != 0 || (at != 0 && vertex.slot != corners[0]->slot)) {
            return std::nullopt;
        }
        corners[at] = &vertex;
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    // Each triangle has three corners of the rectangle, and each leaves out the corner opposite the other's.
    int missing[2] = {};
    for (int triangle = 0; triangle < 2; ++triangle) {
        int found = 0;
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vec2 at = corners[3 * triangle + corner]->position;
            if ((at.x != left && at.x != right) || (at.y != top && at.y != bottom)) return std::nullopt;
            found |= 1 << ((at.x == right ? 1 : 0) + (at.y == bottom ? 2 : 0));
        }
        if (std::popcount(static_cast<unsigned>(found)) != 3) return std::nullopt;
        missing[triangle] = std::countr_zero(static_cast<unsigned>(~found & 15));
    }
    if ((missing[0] ^ missing[1]) != 3) return std::nullopt;
    // The pixels whose middles lie inside, as the graphics card fills them, but for those that lie so close to an
    // edge that where it puts the corners could leave them out.
    const auto firstPixel = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f + EdgeSnap)); };
    const auto endPixel = [](float edge) { return static_cast<int>(std::floor(edge - 0.5f - EdgeSnap)) + 1; };
    OpaqueQuad quad{PixelRect{firstPixel(left), firstPixel(top), endPixel(right), endPixel(bottom)}};
    if (corners[0]->slot == Vertex::NoTexture) return quad;
    const TextureStore* store = mappedTexture(batch, *corners[0], *corners[1], *corners[2]);
    if (!store) return std::nullopt;
    if (store->opaque) return quad;
    const std::optional<TexelMap> map = texelMap(*corners[0], *corners[1], *corners[2], store->cells);
    if (!map) return std::nullopt;
    // Both triangles are to show the texture alike.
    for (size_t at = 3; at < 6; ++at) {
        if (!takesTo(*map, store->cells, *corners[at], 0.05f)) return std::nullopt;
    }
    quad.texture = store;
    quad.map = *map;
    return quad;
}

/// The inside of a convex shape, each of its sides moved in so far that the graphics card fills the pixels whose
/// middles lie there wherever on its grid it puts the corners: where a x + b y + c > 0 for every side.
struct Inside {
    std::array<std::array<float, 3>, 4> sides{};
    size_t count = 0;

    /// Of the corners in their order around it; of a shape with no area, nowhere.
    explicit Inside(std::span<const Vec2> corners) {
        float area = 0;
        for (size_t at = 0; at < corners.size(); ++at) {
            const Vec2 from = corners[at], to = corners[(at + 1) % corners.size()];
            area += from.x * to.y - to.x * from.y;
        }
        if (!(std::abs(area) > 1e-3f) || corners.size() > sides.size()) return;
        const float sign = area > 0 ? 1.0f : -1.0f;
        for (size_t at = 0; at < corners.size(); ++at) {
            const Vec2 from = corners[at], to = corners[(at + 1) % corners.size()];
            const float dx = to.x - from.x, dy = to.y - from.y;
            sides[count++] = {-sign * dy, sign * dx,
                              sign * (dy * from.x - dx * from.y) - 2 * EdgeSnap * std::hypot(dx, dy)};
        }
    }

    /// Whether the middles of all the pixels of the rectangle lie inside: for each side, that of the corner nearest it.
    bool fills(const PixelRect& rect) const {
        if (count == 0) return false;
        for (size_t at = 0; at < count; ++at) {
            const auto [a, b, c] = sides[at];
            const float x = a > 0 ? static_cast<float>(rect.left) + 0.5f : static_cast<float>(rect.right) - 0.5f;
            const float y = b > 0 ? static_cast<float>(rect.top) + 0.5f : static_cast<float>(rect.bottom) - 0.5f;
            if (!(a * x + b * y + c > 0)) return false;
        }
        return true;
    }
};

/// The corners of the parallelogram that two triangles of a batch make together, sharing two corners and showing
/// their texture alike, in their order around it; none when they do not.
std::optional<std::array<Vec2, 4>> together(const DrawList& list, const Damage::Triangle& one,
                                            const Damage::Triangle& other) {
    if (one.batch != other.batch) return std::nullopt;
    const uint32_t* first = &list.indices[one.index];
    const uint32_t* second = &list.indices[other.index];
    const auto in = [](const uint32_t* corners, uint32_t index) {
        return corners[0] == index || corners[1] == index || corners[2] == index;
    };
    int own = -1, shared = 0;
    for (int corner = 0; corner < 3; ++corner) in(second, first[corner]) ? ++shared : own = corner;
    int opposite = -1;
    for (int corner = 0; corner < 3; ++corner) {
        if (!in(first, second[corner])) opposite = corner;
    }
    if (shared != 2 || own < 0 || opposite < 0) return std::nullopt;
    const Vec2 r = list.vertices[first[own]].position, q = list.vertices[second[opposite]].position;
    const Vec2 s1 = list.vertices[first[(own + 1) % 3]].position, s2 = list.vertices[first[(own + 2) % 3]].position;
    constexpr float Close = 1e-2f;
    if (!(std::abs(r.x + q.x - s1.x - s2.x) < Close && std::abs(r.y + q.y - s1.y - s2.y) < Close)) return std::nullopt;
    // Both show the texture by one map.
    const Batch& batch = list.batches[one.batch];
    const Vertex& a = list.vertices[first[0]];
    if (a.slot != Vertex::NoTexture) {
        const TextureStore* store = mappedTexture(batch, a, list.vertices[first[1]], list.vertices[first[2]]);
        const std::optional<TexelMap> map =
            store ? texelMap(a, list.vertices[first[1]], list.vertices[first[2]], store->cells) : std::nullopt;
        if (!map || !takesTo(*map, store->cells, list.vertices[second[opposite]], 0.01f)) return std::nullopt;
    }
    return std::array<Vec2, 4>{r, s1, q, s2};
}

/// Whether two triangles, each of its own picture, show the same texels of one texture, or none, in one colour and
/// with the same draw call: where both fill a part of the screen and all they sample there is one colour, they show
/// it alike, wherever each lies.
bool showAlike(const DrawList& one, const Damage::Triangle& first, uint64_t firstCall, const DrawList& other,
               const Damage::Triangle& second, uint64_t secondCall) {
    if (firstCall != secondCall || one.batches[first.batch].stencil.action != StencilUse::Action::Paint) return false;
    const Batch& firstBatch = one.batches[first.batch];
    const Batch& secondBatch = other.batches[second.batch];
    const Vertex& model = one.vertices[one.indices[first.index]];
    for (size_t corner = 0; corner < 3; ++corner) {
        const Vertex& a = one.vertices[one.indices[first.index + corner]];
        const Vertex& b = other.vertices[other.indices[second.index + corner]];
        for (const Vertex* vertex : {&a, &b}) {
            if (vertex->color != model.color || vertex->grayed != model.grayed || vertex->additive != model.additive ||
                (vertex->slot == Vertex::NoTexture) != (model.slot == Vertex::NoTexture)) {
                return false;
            }
        }
        if (a.uv.x != b.uv.x || a.uv.y != b.uv.y) return false;
        if (a.slot == Vertex::NoTexture) continue;
        if (a.slot >= firstBatch.textureCount || b.slot >= secondBatch.textureCount ||
            &firstBatch.textures[a.slot]->store() != &secondBatch.textures[b.slot]->store()) {
            return false;
        }
    }
    return true;
}

}  // namespace

const std::vector<PixelRect>& Damage::compare(const DrawList& list, uint64_t state, std::span<const uint8_t> shading) {
    std::swap(_last, _now);
    std::swap(_lastIndex, _nowIndex);
    std::swap(_lastNext, _nowNext);
    std::swap(_lastCovers, _nowCovers);
    std::swap(_lastCalls, _nowCalls);
    fingerprint(list, shading);
    buildIndex(_now, _nowIndex, _nowNext);

    const bool same = _known && list.width == _width && list.height == _height && state == _state;
    _known = true;
    _width = list.width;
    _height = list.height;
    _state = state;
    _columns = (list.width + TileSide - 1) / TileSide;
    _rows = (list.height + TileSide - 1) / TileSide;
    findCovers(list, _nowCovers);
    findOpenings(list);
    const size_t tiles = static_cast<size_t>(_columns) * _rows;
    _tiles.assign(tiles, same ? 0 : 1);
    _quarters.assign(tiles, same ? 0 : 15);
    _changedFrom.assign(tiles, same ? None : 0);
    if (_alikeStamps.size() != tiles) {
        _alikeStamps.assign(tiles, 0);
        _alikeTested.assign(tiles, 0);
        _alikeFound.assign(tiles, 0);
        _alikeStamp = 0;
    }
    _matched.assign(_now.size(), None);
    _lastMatched.assign(_last.size(), None);
    if (same) match(list);
    planUnderlay(same);
    collectRectangles(list.width, list.height, _tiles, _tileKinds, _rectangles, _rectangleKinds, &_quarters);
    mergeRectangles();
    collectRectangles(list.width, list.height, _underlayStale, _tileKinds, _underlayRectangles, _underlayKinds);
    _lastList = list;
    return _rectangles;
}

/// A place between two triangles where no mask is open, nor opened by the one before it: what is drawn from there on
/// counts masks from none.
void Damage::findOpenings(const DrawList& list) {
    _openings.assign(_now.size() + 1, 0);
    const auto closed = [&](uint32_t place) {
        if (place == 0) return true;
        const StencilUse& before = list.batches[_now[place - 1].batch].stencil;
        if (before.depth != 0 ||
            (before.action != StencilUse::Action::Paint && before.action != StencilUse::Action::Reset)) {
            return false;
        }
        if (place == _now.size()) return true;
        const StencilUse& after = list.batches[_now[place].batch].stencil;
        return after.depth == 0 &&
               (after.action == StencilUse::Action::Paint || after.action == StencilUse::Action::Raise);
    };
    uint32_t last = 0;
    for (uint32_t place = 0; place <= _now.size(); ++place) {
        if (closed(place)) last = place;
        _openings[place] = last;
    }
}

/// A square is copied from the underlay where it is damaged and the underlay holds it up to a split: from the last
/// picture if nothing changed it before the split, else drawn anew, up to the last place before the first triangle
/// that changed it now where no mask is open, if that leaves enough of the picture under the split. So one that
/// changes low in the picture in every frame is drawn from that place on, and its underlay is not drawn twice. What
/// an opaque rectangle from the split on covers is drawn from that rectangle, as before.
void Damage::planUnderlay(bool same) {
    // Less than two rectangles under the split would spare less than the copy costs.
    constexpr uint32_t FewestUnder = 4;
    const size_t tiles = _tiles.size();
    if (!same || _underlaySplits.size() != tiles) _underlaySplits.assign(tiles, 0);
    _tileKinds.resize(tiles);
    _underlayStale.assign(tiles, 0);
    _holdsUnderlay = false;
    // A split lies after a triangle that did not change, which the next picture will match if it stays.
    if (same) {
        uint32_t last = 0;
        for (uint32_t place = 0; place < _openings.size(); ++place) {
            if (_openings[place] == place && (place == 0 || _matched[place - 1] != None)) last = place;
            _openings[place] = last;
        }
    }
    for (size_t tile = 0; tile < tiles; ++tile) {
        uint32_t split = _underlaySplits[tile];
        if (split != 0) {
            const uint32_t now = _lastMatched[split - 1];
            split = now != None && _changedFrom[tile] > now ? now + 1 : 0;
        }
        const uint32_t cover = _nowCovers[tile];
        if (split == 0 && _tiles[tile] && same) {
            const uint32_t opening = _openings[std::min<size_t>(_changedFrom[tile], _now.size())];
            if (opening >= (cover == 0 ? 0 : cover - 1) + FewestUnder) {
                split = opening;
                _underlayStale[tile] = 1;
            }
        }
        _underlaySplits[tile] = split;
        _holdsUnderlay = _holdsUnderlay || split != 0;
        const bool copied = _tiles[tile] && split != 0 && (cover == 0 || cover + 1 <= split);
        _tileKinds[tile] = cover | (copied ? static_cast<uint64_t>(split) << 32 : 0);
    }
}

void Damage::fingerprint(const DrawList& list, std::span<const uint8_t> shading) {
    _now.clear();
    _now.reserve(list.indices.size() / 3);
    _nowCalls.clear();
    for (size_t batchAt = 0; batchAt < list.batches.size(); ++batchAt) {
        const Batch& batch = list.batches[batchAt];
        uint64_t call = mix(static_cast<uint64_t>(batch.stencil.action), static_cast<uint64_t>(batch.stencil.depth));
        call = mix(call, batchAt < shading.size() ? shading[batchAt] : 0);
        if (batch.matrix != Batch::NoMatrix) {
            const ColorMatrix& matrix = list.matrices.at(batch.matrix);
            call = mixBytes(call, matrix.data(), sizeof matrix);
        }
        _nowCalls.push_back(call);
        for (size_t at = batch.firstIndex; at + 2 < batch.firstIndex + batch.indexCount; at += 3) {
            uint64_t hash = call;
            float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
            for (size_t corner = 0; corner < 3; ++corner) {
                Vertex vertex = list.vertices[list.indices[at + corner]];
                left = std::min(left, vertex.position.x);
                right = std::max(right, vertex.position.x);
                top = std::min(top, vertex.position.y);
                bottom = std::max(bottom, vertex.position.y);
                // The slot stands for a texture only within its batch; the texture's serial says which it is, and
                // its generation which of its pixels.
                const TextureStore* store =
                    vertex.slot == Vertex::NoTexture ? nullptr : &batch.textures[vertex.slot]->store();
                const uint64_t texture = store ? mix(store->serial, store->generation) : 0;
                vertex.slot = 0;
                vertex.padding = 0;
                hash = mix(mixBytes(hash, &vertex, sizeof vertex), texture);
            }
            // Degenerate or outside the picture, it shows nothing.
            const PixelRect bounds{std::clamp(static_cast<int>(std::floor(left)) - BoundsMargin, 0, list.width),
                                   std::clamp(static_cast<int>(std::floor(top)) - BoundsMargin, 0, list.height),
                                   std::clamp(static_cast<int>(std::ceil(right)) + BoundsMargin, 0, list.width),
                                   std::clamp(static_cast<int>(std::ceil(bottom)) + BoundsMargin, 0, list.height)};
            _now.push_back({hash, bounds, static_cast<uint32_t>(batchAt), static_cast<uint32_t>(at)});
        }
    }
}

void Damage::findCovers(const DrawList& list, std::vector<uint32_t>& covers) {
    covers.assign(static_cast<size_t>(_columns) * _rows, 0);
    _partCovers.assign(covers.size(), {});
    uint32_t ordinal = 0;
    for (const Batch& batch : list.batches) {
        const size_t end = batch.firstIndex + batch.indexCount;
        const bool plain = batch.stencil == StencilUse{} && batch.matrix == Batch::NoMatrix;
        for (size_t at = batch.firstIndex; at + 2 < end; at += 3, ++ordinal) {
            if (!plain || at + 5 >= end) continue;
            const std::optional<OpaqueQuad> quad = opaqueQuad(list, batch, at);
            if (!quad) continue;
            // The squares that lie wholly inside, those at the picture's edges as far as they reach.
            const PixelRect& inner = quad->inner;
            const int firstColumn = std::max(0, (inner.left + TileSide - 1) / TileSide);
            const int lastColumn = inner.right >= list.width ? _columns : std::max(0, inner.right) / TileSide;
            const int firstRow = std::max(0, (inner.top + TileSide - 1) / TileSide);
            const int lastRow = inner.bottom >= list.height ? _rows : std::max(0, inner.bottom) / TileSide;
            // A picture drawn upright: the texels of a row of squares are those of its rows.
            const bool upright = quad->texture && std::abs(quad->map.uy) < 1e-6f && std::abs(quad->map.vx) < 1e-6f;
            const float reach = quad->texture ? sampledReach(*quad->texture, quad->map) : 0;
            // The texels across a column of squares, where the middles of its pixels map to, and as far as the
            // graphics card reaches beyond them.
            const auto across = [&](int column) {
                const float left = quad->map.u0 + quad->map.ux * (static_cast<float>(column * TileSide) + 0.5f);
                const float right =
                    quad->map.u0 +
                    quad->map.ux * (static_cast<float>(std::min(list.width, (column + 1) * TileSide)) - 0.5f);
                return std::pair{std::min(left, right) - reach, std::max(left, right) + reach};
            };
            // The band holds the texels of all the columns, which follow each other one way or the other.
            std::pair<float, float> band{};
            if (upright && firstColumn < lastColumn) {
                const auto [firstLeft, firstRight] = across(firstColumn);
                const auto [lastLeft, lastRight] = across(lastColumn - 1);
                band = {std::min(firstLeft, lastLeft), std::max(firstRight, lastRight)};
            }
            for (int row = firstRow; row < lastRow && firstColumn < lastColumn; ++row) {
                if (upright) {
                    // Where the middles of the row's pixels map to.
                    const float top = quad->map.v0 + quad->map.vy * (static_cast<float>(row * TileSide) + 0.5f);
                    const float bottom =
                        quad->map.v0 +
                        quad->map.vy * (static_cast<float>(std::min(list.height, (row + 1) * TileSide)) - 0.5f);
                    quad->texture->cells.notOpaqueAcross(std::min(top, bottom) - reach, std::max(top, bottom) + reach,
                                                         band.first, band.second, _band);
                }
                for (int column = firstColumn; column < lastColumn; ++column) {
                    if (upright) {
                        const auto [left, right] = across(column);
                        if (quad->texture->cells.anyIn(_band, left, right)) continue;
                    } else if (quad->texture) {
                        const PixelRect tile{column * TileSide, row * TileSide,
                                             std::min(list.width, (column + 1) * TileSide),
                                             std::min(list.height, (row + 1) * TileSide)};
                        const auto [left, top, right, bottom] = quad->map.of(tile, true);
                        if (!quad->texture->cells.opaque(left - reach, top - reach, right + reach, bottom + reach)) {
                            continue;
                        }
                    }
                    covers[static_cast<size_t>(row) * _columns + column] = ordinal + 1;
                }
            }
            // The squares that it covers in part, which it covers together with the last rectangle over another part
            // of each, such as the slices of a framed picture.
            const PixelRect within{std::max(0, inner.left), std::max(0, inner.top), std::min(list.width, inner.right),
                                   std::min(list.height, inner.bottom)};
            if (within.empty()) continue;
            const int partLastColumn = (within.right - 1) / TileSide, partLastRow = (within.bottom - 1) / TileSide;
            for (int row = within.top / TileSide; row <= partLastRow; ++row) {
                for (int column = within.left / TileSide; column <= partLastColumn; ++column) {
                    if (firstRow <= row && row < lastRow && firstColumn <= column && column < lastColumn) {
                        column = std::max(column, lastColumn - 1);
                        continue;
                    }
                    const PixelRect square{column * TileSide, row * TileSide,
                                           std::min(list.width, (column + 1) * TileSide),
                                           std::min(list.height, (row + 1) * TileSide)};
                    const PixelRect part{std::max(square.left, within.left), std::max(square.top, within.top),
                                         std::min(square.right, within.right), std::min(square.bottom, within.bottom)};
                    if (quad->texture) {
                        const auto [left, top, right, bottom] = quad->map.of(part, true);
                        if (!quad->texture->cells.opaque(left - reach, top - reach, right + reach, bottom + reach)) {
                            continue;
                        }
                    }
                    const size_t at = static_cast<size_t>(row) * _columns + column;
                    PartCover& before = _partCovers[at];
                    if (before.cover != 0 && fillTogether(square, before.part, part)) {
                        covers[at] = std::max(covers[at], before.cover);
                    }
                    before = {part, ordinal + 1};
                }
            }
        }
    }
}

/// Walks both pictures in order. A triangle of the new one that comes next in the old is kept; one that comes later
/// there is kept if the next triangles agree as well, and those passed over are gone. The triangles kept are in the
/// same order in both, so wherever only they lie the pictures agree.
void Damage::match(const DrawList& list) {
    const auto count = static_cast<uint32_t>(_last.size());
    uint32_t old = 0;
    _pending.clear();
    for (uint32_t at = 0; at < _now.size(); ++at) {
        const uint64_t fingerprint = _now[at].fingerprint;
        if (old < count && _last[old].fingerprint == fingerprint) {
            settle(list, old, old, at);
            _lastMatched[old] = at;
            _matched[at] = old++;
            continue;
        }
        const uint32_t found = old < count ? findFrom(_lastIndex, _lastNext, fingerprint, old) : None;
        const bool agrees = found != None && (found + 1 == count || at + 1 == _now.size() ||
                                              _last[found + 1].fingerprint == _now[at + 1].fingerprint);
        if (!agrees) {
            _pending.push_back(at);
            continue;
        }
        settle(list, old, found, at);
        old = found;
        _lastMatched[old] = at;
        _matched[at] = old++;
    }
    settle(list, old, count, static_cast<uint32_t>(_now.size()));
}

/// Each new one and the gone one at its place among them, one after the other: the first place where a square
/// changes is the least of those found, in whatever order.
void Damage::settle(const DrawList& list, uint32_t from, uint32_t to, uint32_t place) {
    const size_t count = _pending.size();
    _counterparts.assign(count, {});
    if (to - from == count) {
        for (size_t at = 0; at < count; ++at) {
            const Triangle& now = _now[_pending[at]];
            const Triangle& old = _last[from + at];
            _counterparts[at].alike = showAlike(list, now, _nowCalls[now.batch], _lastList, old, _lastCalls[old.batch]);
        }
        // The two triangles of a rectangle, each with its counterpart, fill it together, one on either side of the
        // line between them.
        for (size_t at = 0; at + 1 < count; ++at) {
            if (!_counterparts[at].alike || !_counterparts[at + 1].alike) continue;
            const auto now = together(list, _now[_pending[at]], _now[_pending[at + 1]]);
            const auto old = now ? together(_lastList, _last[from + at], _last[from + at + 1]) : std::nullopt;
            if (!old) continue;
            _counterparts[at].now = _counterparts[at + 1].now = *now;
            _counterparts[at].old = _counterparts[at + 1].old = *old;
            _counterparts[at].whole = _counterparts[at + 1].whole = true;
            ++at;
        }
    }
    // Each with its counterpart, which then finds what the first found alike.
    for (size_t at = 0; at < std::max<size_t>(count, to - from); ++at) {
        const Pairing& pairing = at < count ? _counterparts[at] : Pairing{};
        uint32_t stamp = 0;
        if (pairing.alike && ++_alikeStamp == 0) {
            std::ranges::fill(_alikeStamps, 0);
            _alikeStamp = 1;
        }
        if (pairing.alike) stamp = _alikeStamp;
        if (at < count) {
            const uint32_t now = _pending[at];
            damage(list, _now[now], now, _nowCovers, now,
                   pairing.alike
                       ? Counterpart{&_lastList, &_last[from + at], pairing.whole, pairing.now, pairing.old, stamp}
                       : Counterpart{});
        }
        if (at < to - from) {
            const auto old = static_cast<uint32_t>(from + at);
            damage(_lastList, _last[old], old, _lastCovers, place,
                   pairing.alike
                       ? Counterpart{&list, &_now[_pending[at]], pairing.whole, pairing.old, pairing.now, stamp}
                       : Counterpart{});
        }
    }
    _pending.clear();
}

/// A square where the triangle lies is left alone if an opaque rectangle drawn after it in its picture covers the
/// square: that rectangle, if the other picture has it as well, hides the triangle there in both, and if it has not, it
/// damages the square itself. So is a square where the texels that the triangle samples there are all transparent,
/// which leave every pixel as it was; a triangle with no colour at all leaves them all. A triangle that counts masks
/// changes what later triangles show, and damages every square that it reaches.
void Damage::damage(const DrawList& list, const Triangle& triangle, uint32_t ordinal,
                    const std::vector<uint32_t>& covers, uint32_t place, Counterpart counterpart) {
    const PixelRect& bounds = triangle.bounds;
    if (bounds.empty()) return;
    const Batch& batch = list.batches[triangle.batch];
    const Vertex& a = list.vertices[list.indices[triangle.index]];
    const Vertex& b = list.vertices[list.indices[triangle.index + 1]];
    const Vertex& c = list.vertices[list.indices[triangle.index + 2]];
    if (a.color[3] == 0 && b.color[3] == 0 && c.color[3] == 0) return;
    const bool paints = batch.stencil.action == StencilUse::Action::Paint;
    // A colour matrix can give a transparent texel a colour only by what it adds to the alpha.
    const bool keepsTransparent = batch.matrix == Batch::NoMatrix || list.matrices.at(batch.matrix)[19] <= 0;
    const TextureStore* texture = paints && keepsTransparent ? mappedTexture(batch, a, b, c) : nullptr;
    const std::optional<TexelMap> map = texture ? texelMap(a, b, c, texture->cells) : std::nullopt;
    std::array<float, 4> sampled{};
    float reach = 0;
    if (map) {
        const auto width = static_cast<float>(texture->cells.width());
        const auto height = static_cast<float>(texture->cells.height());
        const auto texelX = [&](const Vertex& corner) { return corner.uv.x * width; };
        const auto texelY = [&](const Vertex& corner) { return corner.uv.y * height; };
        reach = sampledReach(*texture, *map);
        sampled = {
            std::min({texelX(a), texelX(b), texelX(c)}) - reach, std::min({texelY(a), texelY(b), texelY(c)}) - reach,
            std::max({texelX(a), texelX(b), texelX(c)}) + reach, std::max({texelY(a), texelY(b), texelY(c)}) + reach};
    }
    const PixelRect reached = map ? shownPart(*texture, *map, sampled, reach, bounds) : bounds;
    if (reached.empty()) return;
    // Whether what it samples in a part of a square, around where the middles of the part's pixels map to and within
    // its own corners' texels, is all transparent, or with `opaque`, all opaque.
    const auto allIn = [&](const PixelRect& square, bool opaque) {
        const PixelRect part{std::max(bounds.left, square.left), std::max(bounds.top, square.top),
                             std::min(bounds.right, square.right), std::min(bounds.bottom, square.bottom)};
        if (part.empty()) return !opaque;
        const auto [left, top, right, bottom] = map->of(part, true);
        const float fromLeft = std::max(left - reach, sampled[0]), fromTop = std::max(top - reach, sampled[1]);
        const float toRight = std::min(right + reach, sampled[2]);
        const float toBottom = std::min(bottom + reach, sampled[3]);
        if (fromLeft > toRight || fromTop > toBottom) return !opaque;
        return opaque ? texture->cells.opaque(fromLeft, fromTop, toRight, toBottom)
                      : texture->cells.transparent(fromLeft, fromTop, toRight, toBottom);
    };
    // Where it and its counterpart both fill a part of the screen, and sample one colour there wherever they lie.
    std::optional<TexelMap> ownMap, counterpartMap;
    const TextureStore* shared = nullptr;
    float sharedReach = 0;
    const Vertex* other[3] = {};
    if (counterpart.triangle) {
        const DrawList& otherList = *counterpart.list;
        for (size_t corner = 0; corner < 3; ++corner) {
            other[corner] = &otherList.vertices[otherList.indices[counterpart.triangle->index + corner]];
        }
        if (a.slot != Vertex::NoTexture) {
            shared = mappedTexture(batch, a, b, c);
            ownMap = shared ? texelMap(a, b, c, shared->cells) : std::nullopt;
            counterpartMap = shared ? texelMap(*other[0], *other[1], *other[2], shared->cells) : std::nullopt;
            if (!ownMap || !counterpartMap) {
                counterpart = {};
            } else {
                sharedReach = std::max(sampledReach(*shared, *ownMap), sampledReach(*shared, *counterpartMap));
            }
        }
    }
    const std::array<Vec2, 3> own{a.position, b.position, c.position};
    const std::array<Vec2, 3> theirs{other[0] ? other[0]->position : Vec2{}, other[1] ? other[1]->position : Vec2{},
                                     other[2] ? other[2]->position : Vec2{}};
    const auto inside = [&](std::span<const Vec2> corners) {
        return Inside(counterpart.triangle ? corners : std::span<const Vec2>());
    };
    const Inside ownInside = counterpart.whole ? inside(counterpart.shape) : inside(own);
    const Inside theirInside = counterpart.whole ? inside(counterpart.counterpartShape) : inside(theirs);
    // Whether the two show the part alike, and if not, whether both fill it.
    enum class Likeness { Alike, Unfilled, Differing };
    const auto alike = [&](const PixelRect& part) {
        if (!ownInside.fills(part) || !theirInside.fills(part)) return Likeness::Unfilled;
        if (!shared) return Likeness::Alike;
        const auto [left, top, right, bottom] = ownMap->of(part, true);
        const auto [otherLeft, otherTop, otherRight, otherBottom] = counterpartMap->of(part, true);
        return shared->cells.uniform(std::min(left, otherLeft) - sharedReach, std::min(top, otherTop) - sharedReach,
                                     std::max(right, otherRight) + sharedReach,
                                     std::max(bottom, otherBottom) + sharedReach)
                   ? Likeness::Alike
                   : Likeness::Differing;
    };
    // A pair that shows nothing alike in the first parts that both fill, such as a turning picture whose every texel
    // differs from the next, is weighed no further.
    constexpr int HopelessAfter = 64;
    bool weighing = counterpart.triangle != nullptr, found = false;
    int unlike = 0;
    constexpr int Half = QuarterSide;
    const int lastColumn = (reached.right - 1) / TileSide, lastRow = (reached.bottom - 1) / TileSide;
    for (int row = reached.top / TileSide; row <= lastRow; ++row) {
        const int rowTop = row * TileSide;
        // The columns of quarters that it reaches in the upper and the lower half of the row, and so the squares.
        const int firstQuarter = reached.left / Half, lastQuarter = 2 * lastColumn + 1;
        const std::array<std::pair<int, int>, 2> halves{
            columnsReached(a.position, b.position, c.position, rowTop, rowTop + Half, Half, firstQuarter, lastQuarter),
            columnsReached(a.position, b.position, c.position, rowTop + Half, rowTop + TileSide, Half, firstQuarter,
                           lastQuarter)};
        const bool upper = halves[0].first <= halves[0].second, lower = halves[1].first <= halves[1].second;
        if (!upper && !lower) continue;
        const int fromColumn =
            std::min(upper ? halves[0].first : lastQuarter, lower ? halves[1].first : lastQuarter) / 2;
        const int toColumn =
            std::max(upper ? halves[0].second : firstQuarter, lower ? halves[1].second : firstQuarter) / 2;
        for (int column = fromColumn; column <= toColumn; ++column) {
            const size_t tile = static_cast<size_t>(row) * _columns + column;
            uint8_t quarters = 0;
            for (int half = 0; half < 2; ++half) {
                for (int side = 0; side < 2; ++side) {
                    const int at = 2 * column + side;
                    const PixelRect quarter{at * Half, rowTop + half * Half, (at + 1) * Half,
                                            rowTop + (half + 1) * Half};
                    if (halves[half].first <= at && at <= halves[half].second && quarter.intersects(reached)) {
                        quarters |= static_cast<uint8_t>(1 << (2 * half + side));
                    }
                }
            }
            uint8_t shown = paints && ordinal + 1 < covers[tile] ? 0 : quarters & ~_quarters[tile];
            // Whether it changes the square before any other triangle found so far.
            const bool under = place < _changedFrom[tile];
            if (shown == 0 && !under) continue;
            const PixelRect square{column * TileSide, rowTop, (column + 1) * TileSide, rowTop + TileSide};
            if (map && allIn(square, false)) continue;
            // Where all it samples in the square is opaque, so is what it samples in each quarter. What it samples
            // wholly transparent it leaves as it was.
            if (map && shown != 0 && (std::popcount(shown) == 1 || !allIn(square, true))) {
                for (int bit = 0; bit < 4; ++bit) {
                    if ((shown >> bit & 1) == 0) continue;
                    const int left = square.left + (bit & 1) * Half, top = rowTop + (bit >> 1) * Half;
                    if (!allIn({left, top, left + Half, top + Half}, false)) continue;
                    shown &= static_cast<uint8_t>(~(1 << bit));
                    quarters &= static_cast<uint8_t>(~(1 << bit));
                }
            }
            // Of what it would redraw, what it shows alike with its counterpart; where it changes nothing at all, it
            // does not change the underlay either.
            if (weighing && shown != 0) {
                if (_alikeStamps[tile] != counterpart.stamp) {
                    _alikeStamps[tile] = counterpart.stamp;
                    _alikeTested[tile] = _alikeFound[tile] = 0;
                }
                const auto untested = static_cast<uint8_t>(shown & ~_alikeTested[tile]);
                const auto tried = [&](Likeness likeness) {
                    found = found || likeness == Likeness::Alike;
                    if (likeness == Likeness::Differing) weighing = found || ++unlike < HopelessAfter;
                    return likeness == Likeness::Alike;
                };
                if (std::popcount(untested) > 1 && tried(alike(square))) {
                    _alikeTested[tile] = _alikeFound[tile] = 15;
                } else {
                    for (int bit = 0; bit < 4 && weighing; ++bit) {
                        if ((untested >> bit & 1) == 0) continue;
                        const int left = square.left + (bit & 1) * Half, top = rowTop + (bit >> 1) * Half;
                        _alikeTested[tile] |= static_cast<uint8_t>(1 << bit);
                        if (tried(alike({left, top, left + Half, top + Half}))) {
                            _alikeFound[tile] |= static_cast<uint8_t>(1 << bit);
                        }
                    }
                }
                const auto same = static_cast<uint8_t>(shown & _alikeFound[tile]);
                shown &= static_cast<uint8_t>(~same);
                quarters &= static_cast<uint8_t>(~same);
            }
            if (quarters == 0) continue;
            if (shown != 0) {
                _tiles[tile] = 1;
                _quarters[tile] |= shown;
            }
            if (under) _changedFrom[tile] = place;
        }
    }
}

/// Each rectangle costs something beside its pixels (a clear, and the copy that shows it): two that share a whole side
/// are drawn as the one around both when the same opaque rectangle covers both, or nothing does, so that neither draws
/// in its squares what lies under the other's cover. The runs do not overlap, so a rectangle around two that add more
/// than they are always takes in pixels of neither: sorted so that those that can be joined follow each other, those
/// side by side and then those one above the other are joined in a walk each, until none can be.
void Damage::mergeRectangles() {
    std::vector<PixelRect>& rects = _rectangles;
    std::vector<uint64_t>& kinds = _rectangleKinds;
    for (bool joined = true; joined;) {
        joined = false;
        for (const bool across : {true, false}) {
            _order.resize(rects.size());
            for (uint32_t at = 0; at < _order.size(); ++at) _order[at] = at;
            // Of two beside each other, the sides that they share and where each begins along them.
            const auto key = [&](uint32_t at) {
                const PixelRect& rect = rects[at];
                return across ? std::tuple{kinds[at], rect.top, rect.bottom, rect.left}
                              : std::tuple{kinds[at], rect.left, rect.right, rect.top};
            };
            std::ranges::sort(_order, [&](uint32_t one, uint32_t other) { return key(one) < key(other); });
            _joinedInto.assign(rects.size(), None);
            for (size_t at = 1, into = 0; at < _order.size(); ++at) {
                PixelRect& first = rects[_order[into]];
                const PixelRect& next = rects[_order[at]];
                const bool beside =
                    kinds[_order[into]] == kinds[_order[at]] &&
                    (across ? first.top == next.top && first.bottom == next.bottom && first.right == next.left
                            : first.left == next.left && first.right == next.right && first.bottom == next.top);
                if (!beside) {
                    into = at;
                    continue;
                }
                (across ? first.right : first.bottom) = across ? next.right : next.bottom;
                _joinedInto[_order[at]] = _order[into];
                joined = true;
            }
            size_t kept = 0;
            for (size_t at = 0; at < rects.size(); ++at) {
                if (_joinedInto[at] != None) continue;
                rects[kept] = rects[at];
                kinds[kept++] = kinds[at];
            }
            rects.resize(kept);
            kinds.resize(kept);
        }
    }
}

/// A rectangle that grew is compared again with all the others.
void Damage::join(std::vector<PixelRect>& rects, int64_t slack, std::vector<uint64_t>* kinds) {
    const auto erase = [&](size_t at) {
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(at));
        if (kinds) kinds->erase(kinds->begin() + static_cast<ptrdiff_t>(at));
    };
    const auto area = [](const PixelRect& rect) {
        return static_cast<int64_t>(rect.right - rect.left) * (rect.bottom - rect.top);
    };
    // What the rectangle at `grown` overlaps goes into it; where it is then.
    const auto absorb = [&](size_t grown) {
        for (size_t other = 0; other < rects.size();) {
            if (other == grown || !rects[other].intersects(rects[grown])) {
                ++other;
                continue;
            }
            rects[grown].unite(rects[other]);
            erase(other);
            if (other < grown) --grown;
            other = 0;
        }
        return grown;
    };
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t first = 0; first < rects.size(); ++first) {
            for (size_t second = first + 1; second < rects.size();) {
                if (kinds && (*kinds)[first] != (*kinds)[second]) {
                    ++second;
                    continue;
                }
                PixelRect around = rects[first];
                around.unite(rects[second]);
                if (area(around) - area(rects[first]) - area(rects[second]) > slack) {
                    ++second;
                    continue;
                }
                rects[first] = around;
                erase(second);
                first = absorb(first);
                merged = true;
                second = first + 1;
            }
        }
    }
}

Damage::Shown Damage::shown(const PixelRect& rect) const {
    if (rect.empty() || _nowCovers.empty()) return {};
    Shown shown{UINT32_MAX, true};
    const int lastColumn = (rect.right - 1) / TileSide, lastRow = (rect.bottom - 1) / TileSide;
    for (int row = rect.top / TileSide; row <= lastRow; ++row) {
        for (int column = rect.left / TileSide; column <= lastColumn; ++column) {
            const uint32_t cover = _nowCovers[static_cast<size_t>(row) * _columns + column];
            if (cover == 0) return {};
            shown.first = std::min(shown.first, cover - 1);
        }
    }
    return shown;
}

/// Each rectangle then leaves out what lies under its cover, and draws from the underlay or not as all its squares do.
void Damage::collectRectangles(int width, int height, const std::vector<uint8_t>& tiles,
                               const std::vector<uint64_t>& kinds, std::vector<PixelRect>& rectangles,
                               std::vector<uint64_t>& rectangleKinds, const std::vector<uint8_t>* quarters) const {
    rectangles.clear();
    rectangleKinds.clear();
    std::vector<size_t> open;
    std::vector<size_t> stillOpen;
    const int split = quarters ? 2 : 1, side = TileSide / split;
    const int columns = _columns * split, rows = _rows * split;
    // Whether the square or the quarter at a column of the row is marked, and the kind of its square.
    const auto marked = [&](int row, int column) {
        const size_t tile = static_cast<size_t>(row / split) * _columns + column / split;
        return tiles[tile] && (!quarters || ((*quarters)[tile] >> (row % 2 * 2 + column % 2) & 1) != 0);
    };
    const auto kindAt = [&](int row, int column) {
        return kinds[static_cast<size_t>(row / split) * _columns + column / split];
    };
    for (int row = 0; row < rows; ++row) {
        const int top = row * side, bottom = std::min(height, top + side);
        if (top >= height) break;
        stillOpen.clear();
        for (int column = 0; column < columns;) {
            if (!marked(row, column) || column * side >= width) {
                ++column;
                continue;
            }
            const uint64_t kind = kindAt(row, column);
            int end = column;
            while (end < columns && end * side < width && marked(row, end) && kindAt(row, end) == kind) ++end;
            const PixelRect run{column * side, top, std::min(width, end * side), bottom};
            const auto above = std::ranges::find_if(open, [&](size_t rect) {
                return rectangles[rect].left == run.left && rectangles[rect].right == run.right &&
                       rectangleKinds[rect] == kind;
            });
            if (above != open.end()) {
                rectangles[*above].bottom = bottom;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(rectangles.size());
                rectangles.push_back(run);
                rectangleKinds.push_back(kind);
            }
            column = end;
        }
        std::swap(open, stillOpen);
    }
}

}  // namespace platform
