#include "vorna-platform/engine/FrameChanges.h"

#include <algorithm>
#include <bit>

namespace platform {

void FrameChanges::start() {
    _counting = true;
    _compared = false;
    _counts = {};
}

FrameChanges::Counts FrameChanges::stop() {
    _counting = false;
    _last = {};
    _now = {};
    _covered = {};
    return _counts;
}

void FrameChanges::add(std::span<const PixelRect> redrawn, int width, int height,
                       const std::function<void(uint32_t*)>& read) {
    if (!_counting) return;
    const auto pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (!_compared || width != _width || height != _height) {
        // The first picture, or one of another size: what follows is compared with it.
        _last.resize(pixels);
        read(_last.data());
        _width = width;
        _height = height;
        _compared = true;
        return;
    }
    ++_counts.frames;
    _counts.pixels = static_cast<int64_t>(pixels);
    if (redrawn.empty()) return;
    _covered.assign(pixels, 0);
    for (const PixelRect& rect : redrawn) {
        const int left = std::clamp(rect.left, 0, width), right = std::clamp(rect.right, left, width);
        for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, height); ++y) {
            std::fill_n(_covered.begin() + static_cast<ptrdiff_t>(y) * width + left, right - left, 1);
        }
    }
    _counts.redrawn += std::ranges::count(_covered, 1);
    _now.resize(pixels);
    read(_now.data());
    // Alpha is the window's own, and no part of what shows.
    constexpr uint32_t Colours = std::endian::native == std::endian::little ? 0x00ff'ffff : 0xffff'ff00;
    int64_t changed = 0;
    for (size_t at = 0; at < pixels; ++at) changed += ((_now[at] ^ _last[at]) & Colours) != 0;
    _counts.changed += changed;
    std::swap(_now, _last);
}

}  // namespace platform
