#pragma once

#include "tools/content/Workshop.h"
#include "vorna-platform/render/Image.h"

namespace content {

/// What lies beyond a picture's edges, which decides how it is cut and padded.
enum class Edges {
    /// Nothing: its transparent border is trimmed away.
    Trimmed,
    /// More of the same, as for a nine-slice picture or a particle: it is kept whole.
    Kept,
    /// Its opposite side: it is kept whole and repeats.
    Tiled,
};

/// An SVG document with its size in design units.
struct Drawing {
    Drawing(std::string markup, platform::Vec2 designSize, Edges itsEdges, std::string origin);

    std::string svg;
    platform::Vec2 size;
    Edges edges;
    /// Its "file:line".
    std::string where;
    /// Equal for drawings that give equal pixels.
    std::string key;
};

struct Raster {
    platform::Image image;
    /// The part of the drawing that the image shows, in design units.
    platform::Rect kept;
};

/// Renders the drawing, or takes it from the cache.
Raster rasterise(const Cache& cache, const Drawing& drawing);

}  // namespace content
