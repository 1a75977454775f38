/*
 * Compares each picture with the one before and counts the pixels that were redrawn and those that
 * changed. `add` does the counting at once, from whatever its reader copies; `addFromWindow` feeds
 * it one frame late, through two pixel buffers used in turn. Both do nothing until `start`, and
 * the first picture after it serves only for comparison.
 */
#include "vorna-platform/engine/FrameChanges.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {

void FrameChanges::start() {
    _counting = true;
    _compared = false;
    _pending.reset();
    _counts = {};
}

// A picture whose copy is still under way is dropped uncounted. If window pictures were read, the
// GL context must be current here, for the buffers to be deleted.
FrameChanges::Counts FrameChanges::stop() {
    _counting = false;
    _last = {};
    _now = {};
    _covered = {};
    _pending.reset();
    if (_copies[0] != 0) glDeleteBuffers(2, _copies);
    _copies[0] = _copies[1] = 0;
    _copyBytes = 0;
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
    // The frame still counts, and `_last` still holds what shows.
    if (redrawn.empty()) return;
    _covered.assign(pixels, 0);
    for (const PixelRect& rect : redrawn) {
        // The right edge is held at or beyond the left, so a rectangle outside the picture fills
        // nothing: 12 to 15 in a width of 10 becomes 10 to 10.
        const int left = std::clamp(rect.left, 0, width), right = std::clamp(rect.right, left, width);
        for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, height); ++y) {
            std::fill_n(_covered.begin() + static_cast<ptrdiff_t>(y) * width + left, right - left, 1);
        }
    }
    // Two 10 by 10 rectangles that share 20 pixels add 180, not 200.
    _counts.redrawn += std::ranges::count(_covered, 1);
    _now.resize(pixels);
    read(_now.data());
    // Alpha is the window's own, and no part of what shows.
    constexpr uint32_t Colours = std::endian::native == std::endian::little ? 0x00ff'ffff : 0xffff'ff00;
    int64_t changed = 0;
    for (size_t at = 0; at < pixels; ++at) changed += ((_now[at] ^ _last[at]) & Colours) != 0;
    _counts.changed += changed;
    // This picture becomes the next one's reference without a copy.
    std::swap(_now, _last);
}

void FrameChanges::addFromWindow(std::span<const PixelRect> redrawn, int left, int bottom, int width, int height) {
    if (!_counting) return;
    const size_t bytes = size_t{4} * static_cast<size_t>(width) * static_cast<size_t>(height);
    // New storage discards the old contents, so the waiting frame goes too. A pending frame
    // therefore always has `bytes` bytes, which the `memcpy` below relies on.
    if (bytes != _copyBytes) {
        _pending.reset();
        if (_copies[0] == 0) glGenBuffers(2, _copies);
        for (const unsigned copy : _copies) {
            glBindBuffer(GL_PIXEL_PACK_BUFFER, copy);
            glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_READ);
        }
        _copyBytes = bytes;
    }
    // In the order that the window holds them, the fastest to read.
    GLint format = GL_RGBA, type = GL_UNSIGNED_BYTE;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &type);
    // The buffers are sized for four bytes a pixel, so another component type falls back to plain
    // bytes.
    if (type != GL_UNSIGNED_BYTE) format = GL_RGBA, type = GL_UNSIGNED_BYTE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, _copies[_next]);
    // With a pack buffer bound, the last argument is an offset into it, and the call need not wait
    // for the pixels.
    glReadPixels(left, bottom, width, height, static_cast<GLenum>(format), static_cast<GLenum>(type), nullptr);
    if (_pending) {
        // The other buffer was filled a call ago, so mapping it now seldom has to wait. If mapping
        // fails, that frame is left out of the counts.
        glBindBuffer(GL_PIXEL_PACK_BUFFER, _copies[1 - _next]);
        if (const void* pixels =
                glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT)) {
            add(_pending->redrawn, _pending->width, _pending->height,
                [&](uint32_t* into) { std::memcpy(into, pixels, bytes); });
            glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
        }
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    // The rectangles are copied, because the caller's span need not outlive this call.
    _pending = Pending{{redrawn.begin(), redrawn.end()}, width, height};
    _next = 1 - _next;
}

}  // namespace platform
