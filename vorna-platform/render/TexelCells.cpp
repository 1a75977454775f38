#include "vorna-platform/render/TexelCells.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {

/// Whether any bit of the span is set in a row of cells, 64 a word.
bool TexelCells::anySet(const uint64_t* line, Span across) {
    const int firstWord = across.first / 64, lastWord = across.last / 64;
    for (int word = firstWord; word <= lastWord; ++word) {
        uint64_t mask = ~uint64_t{0};
        if (word == firstWord) mask &= ~uint64_t{0} << (across.first % 64);
        if (word == lastWord) mask &= ~uint64_t{0} >> (63 - across.last % 64);
        if ((line[word] & mask) != 0) return true;
    }
    return false;
}

void TexelCells::build(std::span<const uint8_t> pixels, int width, int height) {
    clear();
    if (width <= 0 || height <= 0 || pixels.size() < size_t{4} * width * height) return;
    _width = width;
    _height = height;
    _columns = (width + Side - 1) / Side;
    _rows = (height + Side - 1) / Side;
    _words = (_columns + 63) / 64;
    _notOpaque.assign(static_cast<size_t>(_words) * _rows, 0);
    _notTransparent.assign(_notOpaque.size(), 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* pixel = &pixels[size_t{4} * width * y];
        const size_t row = static_cast<size_t>(y / Side) * _words;
        for (int x = 0; x < width; ++x, pixel += 4) {
            const size_t word = row + static_cast<size_t>(x / Side / 64);
            const uint64_t bit = uint64_t{1} << (x / Side % 64);
            if (pixel[3] != 255) _notOpaque[word] |= bit;
            if ((pixel[0] | pixel[1] | pixel[2] | pixel[3]) != 0) _notTransparent[word] |= bit;
        }
    }
}

TexelCells::Span TexelCells::columns(float left, float right) const {
    const auto cell = [&](float x) {
        return std::clamp(static_cast<int>(std::floor(std::clamp(x, -1.0f, static_cast<float>(_width)))) / Side, 0,
                          _columns - 1);
    };
    return {cell(left), cell(right)};
}

TexelCells::Span TexelCells::rows(float top, float bottom) const {
    const auto cell = [&](float y) {
        return std::clamp(static_cast<int>(std::floor(std::clamp(y, -1.0f, static_cast<float>(_height)))) / Side, 0,
                          _rows - 1);
    };
    return {cell(top), cell(bottom)};
}

bool TexelCells::any(const std::vector<uint64_t>& bits, Span across, Span down) const {
    for (int row = down.first; row <= down.last; ++row) {
        if (anySet(&bits[static_cast<size_t>(row) * _words], across)) return true;
    }
    return false;
}

void TexelCells::notOpaqueAcross(float top, float bottom, std::vector<uint64_t>& bits) const {
    bits.assign(_words, 0);
    if (!known() || !(top <= bottom)) {
        bits.assign(_words, ~uint64_t{0});
        return;
    }
    const Span down = rows(top, bottom);
    for (int row = down.first; row <= down.last; ++row) {
        const uint64_t* line = &_notOpaque[static_cast<size_t>(row) * _words];
        for (int word = 0; word < _words; ++word) bits[word] |= line[word];
    }
}

bool TexelCells::anyIn(const std::vector<uint64_t>& bits, float left, float right) const {
    if (!known() || !(left <= right)) return true;
    return anySet(bits.data(), columns(left, right));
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
            lastRow = row;
            firstColumn = std::min(firstColumn, word * 64 + std::countr_zero(bits));
            lastColumn = std::max(lastColumn, word * 64 + 63 - std::countl_zero(bits));
        }
    }
    if (lastRow < 0) return {INFINITY, INFINITY, -INFINITY, -INFINITY};
    return {static_cast<float>(firstColumn * Side), static_cast<float>(firstRow * Side),
            static_cast<float>((lastColumn + 1) * Side), static_cast<float>((lastRow + 1) * Side)};
}

bool TexelCells::opaque(float left, float top, float right, float bottom) const {
    if (!known() || !(left <= right && top <= bottom)) return false;
    return !any(_notOpaque, columns(left, right), rows(top, bottom));
}

bool TexelCells::transparent(float left, float top, float right, float bottom) const {
    if (!known() || !(left <= right && top <= bottom)) return false;
    return !any(_notTransparent, columns(left, right), rows(top, bottom));
}

}  // namespace platform
