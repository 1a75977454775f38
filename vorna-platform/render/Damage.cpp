#include "vorna-platform/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"

namespace platform {

namespace {

/// Damage is gathered in squares of this many pixels a side, and redrawn as rectangles of them.
constexpr int TileSide = 16;
/// Beyond its corners, what a triangle may touch.
constexpr int BoundsMargin = 1;
constexpr uint32_t None = UINT32_MAX;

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

}  // namespace

void PixelRect::unite(const PixelRect& other) {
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

const std::vector<PixelRect>& Damage::compare(const DrawList& list, uint64_t state, std::span<const uint8_t> shading) {
    std::swap(_last, _now);
    std::swap(_lastIndex, _nowIndex);
    std::swap(_lastNext, _nowNext);
    fingerprint(list, shading);
    buildIndex(_now, _nowIndex, _nowNext);

    const bool same = _known && list.width == _width && list.height == _height && state == _state;
    _known = true;
    _width = list.width;
    _height = list.height;
    _state = state;
    _columns = (list.width + TileSide - 1) / TileSide;
    _rows = (list.height + TileSide - 1) / TileSide;
    _tiles.assign(static_cast<size_t>(_columns) * _rows, same ? 0 : 1);
    if (same) match();
    collectRectangles(list.width, list.height);
    return _rectangles;
}

void Damage::fingerprint(const DrawList& list, std::span<const uint8_t> shading) {
    _now.clear();
    _now.reserve(list.indices.size() / 3);
    for (size_t batchAt = 0; batchAt < list.batches.size(); ++batchAt) {
        const Batch& batch = list.batches[batchAt];
        uint64_t call = mix(static_cast<uint64_t>(batch.stencil.action), static_cast<uint64_t>(batch.stencil.depth));
        call = mix(call, batchAt < shading.size() ? shading[batchAt] : 0);
        if (batch.matrix != Batch::NoMatrix) {
            const ColorMatrix& matrix = list.matrices.at(batch.matrix);
            call = mixBytes(call, matrix.data(), sizeof matrix);
        }
        for (size_t at = batch.firstIndex; at + 2 < batch.firstIndex + batch.indexCount; at += 3) {
            uint64_t hash = call;
            float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
            for (size_t corner = 0; corner < 3; ++corner) {
                Vertex vertex = list.vertices[list.indices[at + corner]];
                left = std::min(left, vertex.position.x);
                right = std::max(right, vertex.position.x);
                top = std::min(top, vertex.position.y);
                bottom = std::max(bottom, vertex.position.y);
                // The slot stands for a texture only within its batch; the texture's serial says which it is.
                const uint64_t texture =
                    vertex.slot == Vertex::NoTexture ? 0 : batch.textures[vertex.slot]->store().serial;
                vertex.slot = 0;
                vertex.padding = 0;
                hash = mix(mixBytes(hash, &vertex, sizeof vertex), texture);
            }
            // Degenerate or outside the picture, it shows nothing.
            const PixelRect bounds{std::clamp(static_cast<int>(std::floor(left)) - BoundsMargin, 0, list.width),
                                   std::clamp(static_cast<int>(std::floor(top)) - BoundsMargin, 0, list.height),
                                   std::clamp(static_cast<int>(std::ceil(right)) + BoundsMargin, 0, list.width),
                                   std::clamp(static_cast<int>(std::ceil(bottom)) + BoundsMargin, 0, list.height)};
            _now.push_back({hash, bounds});
        }
    }
}

/// Walks both pictures in order. A triangle of the new one that comes next in the old is kept; one that comes later
/// there is kept if the next triangles agree as well, and those passed over are gone. The triangles kept are in the
/// same order in both, so wherever only they lie the pictures agree.
void Damage::match() {
    const auto count = static_cast<uint32_t>(_last.size());
    uint32_t old = 0;
    for (uint32_t at = 0; at < _now.size(); ++at) {
        const uint64_t fingerprint = _now[at].fingerprint;
        if (old < count && _last[old].fingerprint == fingerprint) {
            ++old;
            continue;
        }
        const uint32_t found = old < count ? findFrom(_lastIndex, _lastNext, fingerprint, old) : None;
        const bool agrees = found != None && (found + 1 == count || at + 1 == _now.size() ||
                                              _last[found + 1].fingerprint == _now[at + 1].fingerprint);
        if (!agrees) {
            damage(_now[at].bounds);
            continue;
        }
        for (; old < found; ++old) damage(_last[old].bounds);
        ++old;
    }
    for (; old < count; ++old) damage(_last[old].bounds);
}

void Damage::damage(const PixelRect& bounds) {
    if (bounds.empty()) return;
    const int lastColumn = (bounds.right - 1) / TileSide, lastRow = (bounds.bottom - 1) / TileSide;
    for (int row = bounds.top / TileSide; row <= lastRow; ++row) {
        uint8_t* const line = &_tiles[static_cast<size_t>(row) * _columns];
        std::fill(line + bounds.left / TileSide, line + lastColumn + 1, uint8_t{1});
    }
}

/// Runs of damaged tiles in each row, and a run continues the rectangle above it that spans the same columns.
void Damage::collectRectangles(int width, int height) {
    _rectangles.clear();
    std::vector<size_t> open;
    for (int row = 0; row < _rows; ++row) {
        const int top = row * TileSide, bottom = std::min(height, top + TileSide);
        std::vector<size_t> stillOpen;
        for (int column = 0; column < _columns;) {
            if (!_tiles[static_cast<size_t>(row) * _columns + column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < _columns && _tiles[static_cast<size_t>(row) * _columns + end]) ++end;
            const PixelRect run{column * TileSide, top, std::min(width, end * TileSide), bottom};
            const auto above = std::ranges::find_if(open, [&](size_t rect) {
                return _rectangles[rect].left == run.left && _rectangles[rect].right == run.right;
            });
            if (above != open.end()) {
                _rectangles[*above].bottom = bottom;
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(_rectangles.size());
                _rectangles.push_back(run);
            }
            column = end;
        }
        open = std::move(stillOpen);
    }
}

}  // namespace platform
