/*
 * Turns a picture's bytes into bit maps, a bit for each texel, and answers questions about
 * rectangles by testing whole 64-bit words of them. `build` fills the four maps, and the queries
 * read them through spans of columns and rows that `columns` and `rows` clamp to the picture.
 * Until `build` succeeds the map is unknown, and a query then gives the answer that rules nothing
 * out: not opaque, not transparent, not uniform, or the whole rectangle as shown. Rectangles with
 * reversed or NaN edges get the same answers.
 */
#include "vorna-platform/render/TexelCells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform {

// Clears first, so that a size of zero or too few bytes leaves the map unknown rather than with
// the last picture's bits.
void TexelCells::build(std::span<const uint8_t> pixels, int width, int height) {
    clear();
    if (width <= 0 || height <= 0 || pixels.size() < size_t{4} * width * height) return;
    _width = width;
    _height = height;
    _columns = (width + Side - 1) / Side;
    _rows = (height + Side - 1) / Side;
    // Each row starts on a word of its own, which lets the queries step from row to row by
    // `_words`. 100 columns take 2 words, and column 70 is bit 6 of the second.
    _words = (_columns + 63) / 64;
    _notOpaque.assign(static_cast<size_t>(_words) * _rows, 0);
    _notTransparent.assign(_notOpaque.size(), 0);
    _differsRight.assign(_notOpaque.size(), 0);
    _differsBelow.assign(_notOpaque.size(), 0);
    static_assert(Side == 1, "a texel differs from its neighbours, not a cell");
    for (int y = 0; y < height; ++y) {
        const uint8_t* pixel = &pixels[size_t{4} * width * y];
        const size_t row = static_cast<size_t>(y / Side) * _words;
        for (int x = 0; x < width; ++x, pixel += 4) {
            const size_t word = row + static_cast<size_t>(x / Side / 64);
            const uint64_t bit = uint64_t{1} << (x / Side % 64);
            if (pixel[3] != 255) _notOpaque[word] |= bit;
            // The colour counts as well as the alpha, for a premultiplied texel with alpha 0 and
            // some colour left still adds light when it is blended.
            if ((pixel[0] | pixel[1] | pixel[2] | pixel[3]) != 0) _notTransparent[word] |= bit;
            // The last column has no neighbour to its right and the last row none below, so their
            // bits stay 0 and nothing is read past the pixels.
            if (x + 1 < width && std::memcmp(pixel, pixel + 4, 4) != 0) _differsRight[word] |= bit;
            if (y + 1 < height && std::memcmp(pixel, pixel + size_t{4} * width, 4) != 0) _differsBelow[word] |= bit;
        }
    }
}

/// The masks of the span's first and last words are the same in every row.
bool TexelCells::any(const uint64_t* bits, Span across, Span down) const {
    const int firstWord = across.first / 64, lastWord = across.last / 64;
    // For columns 5 to 70 the first mask drops bits 0 to 4 of word 0, and the last keeps bits 0 to
    // 6 of word 1. Both ends of a span are included.
    const uint64_t firstMask = ~uint64_t{0} << (across.first % 64);
    const uint64_t lastMask = ~uint64_t{0} >> (63 - across.last % 64);
    const uint64_t* line = bits + static_cast<size_t>(down.first) * _words;
    if (firstWord == lastWord) {
        const uint64_t mask = firstMask & lastMask;
        for (int row = down.first; row <= down.last; ++row, line += _words) {
            if ((line[firstWord] & mask) != 0) return true;
        }
        return false;
    }
    for (int row = down.first; row <= down.last; ++row, line += _words) {
        if ((line[firstWord] & firstMask) != 0 || (line[lastWord] & lastMask) != 0) return true;
        for (int word = firstWord + 1; word < lastWord; ++word) {
            if (line[word] != 0) return true;
        }
    }
    return false;
}

// Gathers the rows into one by OR. Whole words are taken, so bits outside the columns may be set
// too; `anyIn` masks them off. Words beyond the columns stay 0, so `anyIn` must ask only within
// `left` to `right`.
void TexelCells::notOpaqueAcross(float top, float bottom, float left, float right, std::vector<uint64_t>& bits) const {
    if (!known() || !(top <= bottom && left <= right)) {
        bits.assign(_words, ~uint64_t{0});
        return;
    }
    bits.assign(_words, 0);
    const Span down = rows(top, bottom), across = columns(left, right);
    const int firstWord = across.first / 64, lastWord = across.last / 64;
    for (int row = down.first; row <= down.last; ++row) {
        const uint64_t* line = &_notOpaque[static_cast<size_t>(row) * _words];
        for (int word = firstWord; word <= lastWord; ++word) bits[word] |= line[word];
    }
}

bool TexelCells::anyIn(const std::vector<uint64_t>& bits, float left, float right) const {
    if (!known() || !(left <= right)) return true;
    // The gathered bits are a single row, hence the span of row 0 alone.
    return any(bits.data(), columns(left, right), {0, 0});
}

std::array<float, 4> TexelCells::shownWithin(float left, float top, float right, float bottom) const {
    if (!known() || !(left <= right && top <= bottom)) return {left, top, right, bottom};
    const Span across = columns(left, right), down = rows(top, bottom);
    int firstColumn = _columns, lastColumn = -1, firstRow = _rows, lastRow = -1;
    for (int row = down.first; row <= down.last; ++row) {
        const uint64_t* line = &_notTransparent[static_cast<size_t>(row) * _words];
        for (int word = across.first / 64; word <= across.last / 64; ++word) {
            uint64_t bits = line[word];
            if (word == across.first / 64) bits &= ~uint64_t{0} << (across.first % 64);
            if (word == across.last / 64) bits &= ~uint64_t{0} >> (63 - across.last % 64);
            if (bits == 0) continue;
            firstRow = std::min(firstRow, row);
            // Rows are visited downwards, so the latest one with a bit is the last.
            lastRow = row;
            firstColumn = std::min(firstColumn, word * 64 + std::countr_zero(bits));
            lastColumn = std::max(lastColumn, word * 64 + 63 - std::countl_zero(bits));
        }
    }
    // Reversed infinities, so that joining these bounds to others by minimum and maximum changes
    // nothing.
    if (lastRow < 0) return {INFINITY, INFINITY, -INFINITY, -INFINITY};
    // The far edges lie one past the last cell: columns 3 to 5 give 3 to 6.
    return {static_cast<float>(firstColumn * Side), static_cast<float>(firstRow * Side),
            static_cast<float>((lastColumn + 1) * Side), static_cast<float>((lastRow + 1) * Side)};
}

bool TexelCells::opaque(float left, float top, float right, float bottom) const {
    if (!known() || !(left <= right && top <= bottom)) return false;
    return !any(_notOpaque.data(), columns(left, right), rows(top, bottom));
}

bool TexelCells::uniform(float left, float top, float right, float bottom) const {
    if (!known() || !(left <= right && top <= bottom)) return false;
    const Span across = columns(left, right), down = rows(top, bottom);
    // No texel differs from the next across, but for the last column, nor from the next down, but for the last row.
    if (across.last > across.first && any(_differsRight.data(), {across.first, across.last - 1}, down)) return false;
    // Neighbours that are equal in each step across and down make the whole rectangle equal. A
    // single row has no step down to test.
    return down.last == down.first || !any(_differsBelow.data(), across, {down.first, down.last - 1});
}

bool TexelCells::transparent(float left, float top, float right, float bottom) const {
    if (!known() || !(left <= right && top <= bottom)) return false;
    return !any(_notTransparent.data(), columns(left, right), rows(top, bottom));
}

}  // namespace platform
