#pragma once

#include <future>

#include "vorna-platform/io/Bytes.h"

namespace platform {

/// A texture's pixels on their way to the graphics card.
struct TextureStore {
    /// Has textures decoded on other threads once they are about to be drawn, for a host that shows them. Otherwise a
    /// texture is decoded on the thread that first draws it.
    static inline bool decodeAhead = false;
    /// Drawn at more texels a pixel than this, a picture needs its smaller levels to look smooth. Below it, sampling
    /// keeps to the full size anyway.
    static constexpr float MostTexelsAtFullSize = 1.6f;
    /// The names of dead textures, for the renderer to free.
    static std::vector<unsigned>& orphans();

    /// Starts decoding on another thread, if that waits. A texture that is to show soon is given the time.
    void prepare();
    /// Notes a draw of it at this many texels a screen pixel, along the axis where it shrinks most.
    void drawnAt(float texelsPerPixel) {
        prepare();
        shrunken |= texelsPerPixel > MostTexelsAtFullSize;
    }

    /// The picture as it was stored, until decoding starts.
    Bytes encoded;
    /// Gives red, green, blue and alpha, premultiplied. Raises `AssetError` for a damaged picture.
    std::future<Bytes> pixels;
    /// A glyph page has this instead: a byte of ink a pixel, with the rows that changed since the last upload.
    Bytes coverage;
    int dirtyTop = 0;
    int dirtyBottom = 0;
    /// The graphics card's name for it; 0 before the upload.
    unsigned handle = 0;
    /// How many levels of detail the graphics card holds.
    int levels = 0;
    /// Whether it has been drawn small enough to need its smaller levels.
    bool shrunken = false;
};

}  // namespace platform
