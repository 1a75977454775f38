/*
 * Turns an SVG drawing into straight-alpha pixels and the rectangle of the design that they cover.
 * The drawing's key is looked up in the cache first; on a miss, or when the entry cannot be
 * unpacked, the drawing is rendered through librsvg and cairo, cut to its box, freed of
 * premultiplied alpha and stored. Boxes are counted in surface pixels, while the kept rectangle is
 * in design units, so the drawing step converts between the two.
 */
#include "tools/content/Raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "vorna-platform/engine/Screen.h"

namespace content {

namespace {

using platform::Image;

/// Pixels a design unit: sharp on a dense display, and still smooth at half that size.
constexpr float Density = platform::Screen::ArtDensity;
constexpr float LongestSide = 4000;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Right and bottom lie one past the last pixel, so right - left is the width.
struct PixelBox {
    int left, top, right, bottom;
};

/// What a cache entry holds before its compressed pixels.
struct StoredHead {
    int width, height;
    platform::Rect kept;
};

Surface render(const Drawing& drawing, int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface.get()), cairo_destroy);
    // Stretches the design over the whole surface. The two factors can differ slightly, because
    // each side was rounded up to whole pixels by itself.
    cairo_scale(painter.get(), width / static_cast<double>(drawing.size.x),
                height / static_cast<double>(drawing.size.y));

    GError* error = nullptr;
    const RsvgRectangle viewport{0, 0, drawing.size.x, drawing.size.y};
    const auto* markup = reinterpret_cast<const guint8*>(drawing.svg.data());
    if (RsvgHandle* document = rsvg_handle_new_from_data(markup, drawing.svg.size(), &error)) {
        rsvg_handle_render_document(document, painter.get(), &viewport, &error);
        g_object_unref(document);
    }
    // Set by whichever of the two calls failed, since rendering is tried only when parsing gave a
    // document. The text is copied before the error that owns it is freed.
    if (error) {
        const std::string message = drawing.where + ": " + error->message;
        g_error_free(error);
        throw Mistake(message);
    }
    // Cairo may hold back drawing; the pixels are read straight from memory after this.
    cairo_surface_flush(surface.get());
    return surface;
}

const uint32_t* rowOf(const Surface& surface, int y) {
    // The stride is in bytes and may exceed four times the width, so it is applied before the cast
    // to whole pixels.
    const ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()) + y * stride);
}

/// The box round everything visible, and one clear pixel more, which keeps the edges smooth when the picture turns.
PixelBox inkedBox(const Surface& surface, int width, int height) {
    // Starts inside out, so that the first visible pixel sets every side. One pixel at (5, 3) of a
    // 10 by 10 surface gives {5, 3, 6, 4}, and {4, 2, 7, 5} with the margin. The margin stops at
    // the surface's edges.
    PixelBox box{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = rowOf(surface, y);
        for (int x = 0; x < width; ++x) {
            if (row[x] >> 24) box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    // Nothing is visible: one clear pixel stands for the picture, so that the image still has a
    // width and a height.
    if (box.right == 0) return {0, 0, 1, 1};
    return {std::max(0, box.left - 1), std::max(0, box.top - 1), std::min(width, box.right + 1),
            std::min(height, box.bottom + 1)};
}

/// The pixels of the box, with their alpha divided out.
Image straightPixels(const Surface& surface, const PixelBox& box) {
    Image image;
    image.width = box.right - box.left;
    image.height = box.bottom - box.top;
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    uint8_t* out = image.pixels.data();
    for (int y = box.top; y < box.bottom; ++y) {
        const uint32_t* row = rowOf(surface, y);
        for (int x = box.left; x < box.right; ++x) {
            // Alpha 0 and 255 both leave a remainder of 0 below and copy the value, which also
            // avoids dividing by zero. Otherwise the division is rounded: alpha 128 with a stored
            // 64 gives (64 * 255 + 64) / 128 = 128. The shifts put out red, green and blue, and
            // alpha follows.
            const uint32_t alpha = row[x] >> 24;
            for (const int shift : {16, 8, 0}) {
                const uint32_t value = row[x] >> shift & 0xFF;
                *out++ = static_cast<uint8_t>(alpha % 255 ? std::min(255u, (value * 255 + alpha / 2) / alpha) : value);
            }
            *out++ = static_cast<uint8_t>(alpha);
        }
    }
    return image;
}

Raster draw(const Drawing& drawing) {
    // A large design gets fewer pixels a unit instead of a huge surface: 8000 by 2000 units has a
    // density of at most 0.5, thus at most 4000 by 1000 pixels.
    const float density = std::min(Density, LongestSide / std::max(drawing.size.x, drawing.size.y));
    const int width = static_cast<int>(std::ceil(drawing.size.x * density));
    const int height = static_cast<int>(std::ceil(drawing.size.y * density));
    const Surface surface = render(drawing, width, height);
    const PixelBox box =
        drawing.edges == Edges::Trimmed ? inkedBox(surface, width, height) : PixelBox{0, 0, width, height};
    // Divides by the real width, not by the density, since rounding up has changed the scale a
    // little.
    const auto across = [&](int pixels) {
        return static_cast<float>(pixels) * drawing.size.x / static_cast<float>(width);
    };
    const auto down = [&](int pixels) {
        return static_cast<float>(pixels) * drawing.size.y / static_cast<float>(height);
    };
    return {straightPixels(surface, box),
            {across(box.left), down(box.top), across(box.right - box.left), down(box.bottom - box.top)}};
}

// The head is copied as raw memory, so a change to StoredHead needs a new recipe text in Drawing's
// key; otherwise entries of the old layout would still be found.
Bytes pack(const Raster& raster) {
    const StoredHead head{raster.image.width, raster.image.height, raster.kept};
    // Goes in as the room available and comes back as the bytes used, to which the entry is then
    // cut.
    uLongf length = compressBound(raster.image.pixels.size());
    Bytes stored(sizeof head + length);
    std::memcpy(stored.data(), &head, sizeof head);
    compress2(stored.data() + sizeof head, &length, raster.image.pixels.data(), raster.image.pixels.size(),
              Z_BEST_SPEED);
    stored.resize(sizeof head + length);
    return stored;
}

/// None for an entry that is damaged.
std::optional<Raster> unpack(const Bytes& stored) {
    StoredHead head{};
    if (stored.size() < sizeof head) return std::nullopt;
    std::memcpy(&head, stored.data(), sizeof head);
    // Checked before the image is allocated, since a damaged head could ask for any size.
    if (std::min(head.width, head.height) < 1 || std::max(head.width, head.height) > Image::MaxSide)
        return std::nullopt;
    Raster raster{Image(head.width, head.height), head.kept};
    uLongf length = raster.image.pixels.size();
    const int result =
        uncompress(raster.image.pixels.data(), &length, stored.data() + sizeof head, stored.size() - sizeof head);
    return result == Z_OK ? std::optional(std::move(raster)) : std::nullopt;
}

}  // namespace

// The key is built from the members, because the parameters have been moved from by then. It
// therefore relies on svg and edges being declared before key. The size test is written as a
// negation so that it refuses NaN too.
Drawing::Drawing(std::string markup, platform::Vec2 designSize, Edges itsEdges, std::string origin)
    : svg(std::move(markup)),
      size(designSize),
      edges(itsEdges),
      where(std::move(origin)),
      key(Digest("raster 1").add(svg).add(std::to_string(static_cast<int>(edges))).finish()) {
    if (!(size.x >= 1 && size.y >= 1)) throw Mistake(where + ": a picture needs a width and a height");
}

// An entry that does not unpack is treated like a miss, and storing the new raster under the same
// key replaces it.
Raster rasterise(const Cache& cache, const Drawing& drawing) {
    if (const std::optional<Bytes> stored = cache.find(drawing.key)) {
        if (std::optional<Raster> raster = unpack(*stored)) return std::move(*raster);
    }
    Raster raster = draw(drawing);
    cache.store(drawing.key, pack(raster));
    return raster;
}

}  // namespace content
