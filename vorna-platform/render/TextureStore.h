#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <memory>

#include "vorna-platform/io/Bytes.h"
#include "vorna-platform/render/TexelCells.h"

namespace platform {

/// A texture's pixels on their way to the graphics card.
struct TextureStore {
    /// Has textures decoded on other threads once they are about to be drawn, for a host that shows them. Otherwise a
    /// texture is decoded on the thread that first draws it.
    static inline bool decodeAhead = false;
    /// Drawn at more texels a pixel than this, a picture needs its smaller levels to look smooth. Below it, sampling
    /// keeps to the full size anyway.
    static constexpr float MostTexelsAtFullSize = 1.6f;
    /// A picture from a bundle is kept smaller than its size where the screen shows fewer pixels a design unit than
    /// the artwork has. Once the screen needs this much more of it, it is made again at the size that it then needs.
    static constexpr float Outgrown = 1.2f;
    /// Pictures of fewer pixels than this are always kept whole: it would save little.
    static constexpr int64_t SmallestToKeepSmaller = 256 * 256;
    /// The names of dead textures, for the renderer to free.
    static std::vector<unsigned>& orphans();
    /// Counts the textures made so far.
    static inline std::atomic<uint64_t> made{0};

    /// Lets the pictures go from the graphics card that were last shown before `shownBeforeUs` and can be made again
    /// from their encoded bytes; they are decoded again when they are next drawn. How many went.
    static int releaseUnshown(int64_t shownBeforeUs);

    explicit TextureStore(int fullWidth, int fullHeight);
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// Starts decoding, on another thread if that waits, at the size that the screen needs. A texture that is to show
    /// soon is given the time.
    void prepare();
    /// Notes a draw of it at this many of its pixels a screen pixel, along the axis where it shrinks most.
    void drawnAt(float texelsPerPixel) {
        prepare();
        shrunken |= texelsPerPixel * scale > MostTexelsAtFullSize;
    }
    /// Whether the screen has grown past what is kept of it. `reload` then starts again from the picture.
    bool outgrown() const { return (source || reread) && keptScale() > scale * Outgrown; }
    void reload();
    /// Notes that a widget that shows shows it, at this time of `Clock::elapsedUs`.
    void shownAt(int64_t us) { _shownUs = us; }

    /// The picture as it was stored, until decoding starts.
    Bytes encoded;
    /// The same, for a picture that is kept smaller than its size.
    std::shared_ptr<const Bytes> source;
    /// Reads the picture as it was stored again, where it is kept on disk in place of `encoded` and `source`.
    std::function<Bytes()> reread;
    /// Gives red, green, blue and alpha, premultiplied, `width` by `height`. Raises `AssetError` for a damaged
    /// picture.
    std::future<Bytes> pixels;
    /// The texels kept on the graphics card, and their share of the picture's size.
    int width;
    int height;
    float scale = 1;
    /// A glyph page has this instead: a byte of ink a pixel, with the rows that changed since the last upload.
    Bytes coverage;
    int dirtyTop = 0;
    int dirtyBottom = 0;
    /// No other texture has had it; a picture that the renderer keeps tells its textures apart by it.
    const uint64_t serial = ++made;
    /// Counts the times that its pixels on the graphics card change while it is drawn: given smaller levels, or made
    /// again at another size.
    uint64_t generation = 0;
    /// Whether every pixel is opaque, once it is on the graphics card.
    bool opaque = false;
    /// Where it is opaque and where transparent, while it is on the graphics card; unknown for a glyph page.
    TexelCells cells;
    /// The graphics card's name for it; 0 before the upload.
    unsigned handle = 0;
    /// How many levels of detail the graphics card holds.
    int levels = 0;
    /// Whether it has been drawn small enough to need its smaller levels.
    bool shrunken = false;

private:
    friend class Texture;

    /// The share of its size to keep, on the screen as it is now.
    float keptScale() const;
    /// Drops the pixels on the graphics card, to be decoded again from the picture at the next `prepare`.
    void forget();

    /// Whether `prepare` has a picture to decode.
    bool _undecoded = false;
    /// When a shown widget last showed it; never, for one that no widget shows.
    int64_t _shownUs = -1;

    int _fullWidth;
    int _fullHeight;
};

}  // namespace platform
