#pragma once

#include <string>

#include "vorna-platform/engine/Math.h"
#include "vorna-platform/io/Bytes.h"

namespace platform {

/// Pixels in memory: red, green, blue and straight alpha, a byte each, the top row first.
struct Image {
    static constexpr int MaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color fill = Color::clear());

    enum class Alpha { straight, premultiplied };

    /// Reads PNG or JPEG. Raises `AssetError` when the bytes are neither, or damaged.
    static Image decode(ByteSpan encoded);
    /// The same, at most this large on each side, as `shrunk` gives it. A PNG is shrunk a row at a time as it is read,
    /// so that the picture at its own size is never held.
    static Image decode(ByteSpan encoded, int mostWidth, int mostHeight, Alpha alpha = Alpha::straight);
    /// The width and height that `decode` would give, read from the header alone.
    static std::pair<int, int> measure(ByteSpan encoded);
    Bytes encodePng() const;
    /// At most as large on each side: each pixel the average of the area that it covers. The channels are averaged
    /// alone, which is right where alpha is premultiplied or there is none.
    Image shrunk(int newWidth, int newHeight) const;
    /// Multiplies each colour by its alpha.
    void premultiply();
    /// Makes the folders. False when the file could not be written.
    bool savePng(const std::string& path) const;

    Color at(int x, int y) const;
    void set(int x, int y, Color color);

    int width = 0;
    int height = 0;
    Bytes pixels;
};

}  // namespace platform
