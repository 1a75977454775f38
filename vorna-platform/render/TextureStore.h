#pragma once

#include <future>

#include "vorna-platform/io/Bytes.h"

namespace platform {

/// A texture's pixels on their way to the graphics card.
struct TextureStore {
    /// Has new textures decoded on other threads right away, for a host that is sure to show them.
    static inline bool decodeAhead = false;
    /// The names of dead textures, for the renderer to free.
    static std::vector<unsigned>& orphans();

    /// Gives red, green, blue and alpha, premultiplied. Raises `AssetError` for a damaged picture.
    std::future<Bytes> pixels;
    /// A glyph page has this instead: a byte of ink a pixel, with the rows that changed since the last upload.
    Bytes coverage;
    int dirtyTop = 0;
    int dirtyBottom = 0;
    /// The graphics card's name for it; 0 before the upload.
    unsigned handle = 0;
};

}  // namespace platform
