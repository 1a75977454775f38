/*
 * Packs drawings onto one texture and remembers where each went. The constructor derives a cache
 * key from the drawings; `addRenderingJobs` may then render them ahead on many threads, and
 * `build` either restores a finished atlas or calls `pack`. Packing renders each distinct drawing,
 * picks a width, arranges the pieces by a skyline, pastes them with their padding and encodes a
 * PNG. Places stay in the order of the drawings given, which callers use to match them up.
 */
#include "tools/content/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace content {

namespace {

using platform::Image;

/// Each picture is continued this far beyond its edges, so that filtering never reaches a neighbour.
constexpr int Padding = 2;

// A rendered drawing and its spot in the texture. The picture itself begins `Padding` pixels right
// of and below `x` and `y`.
struct Piece {
    int paddedWidth() const { return raster.image.width + 2 * Padding; }
    int paddedHeight() const { return raster.image.height + 2 * Padding; }

    Raster raster;
    bool tiled = false;
    /// Of the padding's top left corner.
    int x = 0;
    int y = 0;
};

/// Drops the pieces, tallest first, each into the lowest place of a strip. Returns the height that they fill.
int arrange(std::vector<Piece*> pieces, int width) {
    // A stable sort keeps pieces of equal height in their given order, so the same drawings give
    // the same layout.
    std::ranges::stable_sort(pieces, std::greater(), &Piece::paddedHeight);
    // The filled height of each column. In a strip 10 wide, a piece of 6 by 5 lands at (0, 0), one
    // of 4 by 3 beside it at (6, 0) and one of 4 by 2 on top of that at (6, 3), for a height of 5.
    std::vector<int> skyline(static_cast<size_t>(width));
    for (Piece* piece : pieces) {
        // Some position must fit, or this value would stay; `widthFor` sees to it by returning at
        // least the widest piece.
        piece->y = std::numeric_limits<int>::max();
        for (int x = 0; x + piece->paddedWidth() <= width; ++x) {
            const auto left = skyline.begin() + x;
            // When the column to the left is equally high, starting there gives a place at least
            // as low, so this one need not be tried.
            if (x > 0 && *left == left[-1]) continue;
            const int y = *std::max_element(left, left + piece->paddedWidth());
            // On a tie the leftmost place stays.
            if (y >= piece->y) continue;
            piece->x = x;
            piece->y = y;
        }
        std::fill_n(skyline.begin() + piece->x, piece->paddedWidth(), piece->y + piece->paddedHeight());
    }
    return std::ranges::max(skyline);
}

/// The width of a roughly square texture.
int widthFor(const std::vector<Piece*>& pieces) {
    double area = 0;
    // Starts at 1 so that the skyline has a column even when there are no pieces.
    int widest = 1;
    for (const Piece* piece : pieces) {
        area += static_cast<double>(piece->paddedWidth()) * piece->paddedHeight();
        widest = std::max(widest, piece->paddedWidth());
    }
    // A tenth is added to the area for gaps. Four padded pieces of 100 by 100 give the root of
    // 44000, cut to 209, so two fit side by side. A lone piece gets exactly its own width.
    return pieces.size() == 1 ? widest : std::max(widest, static_cast<int>(std::sqrt(area * 1.1)));
}

void paste(const Piece& piece, Image& texture) {
    const Image& image = piece.raster.image;
    // Maps a position in the padding to a pixel of the picture. With a length of 8, position -2
    // gives pixel 6 when tiled and pixel 0 otherwise. Adding `Padding * length` keeps the
    // remainder from being negative, even for a picture one pixel long.
    const auto within = [&](int at, int length) {
        return piece.tiled ? (at + Padding * length) % length : std::clamp(at, 0, length - 1);
    };
    for (int y = 0; y < piece.paddedHeight(); ++y) {
        const uint8_t* from = image.pixels.data() + ptrdiff_t{4} * within(y - Padding, image.height) * image.width;
        uint8_t* to = texture.pixels.data() + 4 * (static_cast<ptrdiff_t>(piece.y + y) * texture.width + piece.x);
        for (int x = 0; x < piece.paddedWidth(); ++x, to += 4) {
            std::memcpy(to, from + ptrdiff_t{4} * within(x - Padding, image.width), 4);
        }
    }
}

}  // namespace

Atlas::Atlas(std::vector<const Drawing*> drawings) : _drawings(std::move(drawings)) {
    Digest digest("atlas 1");
    // The order counts, since a cached entry holds its places by position only.
    for (const Drawing* drawing : _drawings) digest.add(drawing->key);
    _key = digest.finish();
}

void Atlas::addRenderingJobs(const Cache& cache, std::vector<Job>& jobs) const {
    if (cache.contains(_key)) return;
    for (const Drawing* drawing : _drawings) {
        jobs.push_back([&cache, drawing] {
            // Checked when the job runs, so a drawing queued twice can be skipped once its first
            // rendering is stored. The result is dropped here; `pack` asks for it again.
            if (!cache.contains(drawing->key)) rasterise(cache, *drawing);
        });
    }
}

void Atlas::build(const Cache& cache) {
    // An entry that `restore` turns down is handled like an absent one: the atlas is packed anew
    // and stored under the same key.
    if (const std::optional<Bytes> entry = cache.find(_key); entry && restore(*entry)) return;
    pack(cache);
    cache.store(_key, stored());
}

void Atlas::pack(const Cache& cache) {
    std::map<std::string, Piece> byKey;
    std::vector<Piece*> pieces;
    for (const Drawing* drawing : _drawings) {
        if (byKey.contains(drawing->key)) continue;
        // The pointer stays valid while more pieces are added, because a map does not move its
        // elements.
        pieces.push_back(&(byKey[drawing->key] = {rasterise(cache, *drawing), drawing->edges == Edges::Tiled}));
    }
    const int width = widthFor(pieces);
    // Without drawings the texture is a single pixel, as an image needs some height.
    const int height = std::max(1, arrange(pieces, width));
    if (std::max(width, height) > Image::MaxSide)
        throw Mistake(_drawings.front()->where + ": too large for one texture");

    Image texture(width, height);
    for (const Piece* piece : pieces) paste(*piece, texture);
    png = texture.encodePng();
    size = {static_cast<float>(width), static_cast<float>(height)};
    for (const Drawing* drawing : _drawings) {
        const Piece& piece = byKey.at(drawing->key);
        const Image& image = piece.raster.image;
        places.push_back({{static_cast<float>(piece.x + Padding), static_cast<float>(piece.y + Padding),
                           static_cast<float>(image.width), static_cast<float>(image.height)},
                          piece.raster.kept});
    }
}

// A cache entry is the size, the places and the PNG.
Bytes Atlas::stored() const {
    // Places are stored as raw memory, so `Place` must stay trivially copyable, and a change to
    // its layout calls for a different text at the start of the constructor's digest.
    const size_t table = places.size() * sizeof(Place);
    Bytes entry(sizeof size + table);
    std::memcpy(entry.data(), &size, sizeof size);
    std::copy_n(reinterpret_cast<const uint8_t*>(places.data()), table, entry.data() + sizeof size);
    entry.insert(entry.end(), png.begin(), png.end());
    return entry;
}

bool Atlas::restore(const Bytes& entry) {
    // The entry does not hold the number of places; it follows from the drawings, which the key
    // covers. An entry with no bytes left for the PNG is refused before any field is changed.
    const size_t table = _drawings.size() * sizeof(Place);
    if (entry.size() <= sizeof size + table) return false;
    places.resize(_drawings.size());
    std::memcpy(&size, entry.data(), sizeof size);
    std::copy_n(entry.data() + sizeof size, table, reinterpret_cast<uint8_t*>(places.data()));
    png.assign(entry.begin() + static_cast<ptrdiff_t>(sizeof size + table), entry.end());
    return true;
}

}  // namespace content
