/*
 * Takes textures from encoded bytes or finished images to pixels ready for upload, and lets them
 * go again. `prepare` picks a size for the screen and starts a decoding, whose result waits in the
 * future `pixels`; `forget` undoes this, so that the next `prepare` starts afresh. Every store
 * enters itself in a shared, locked list, which `releaseUnshown` walks to find pictures to drop.
 * Names on the graphics card are not freed here but handed to `orphans`.
 */
#include "vorna-platform/render/Texture.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_set>

#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/render/Image.h"
#include "vorna-platform/render/TextureStore.h"

namespace platform {

namespace {

std::atomic<int64_t> totalPixels = 0;

struct Living {
    std::mutex mutex;
    std::unordered_set<TextureStore*> stores;
};

// Made with `new` and not destroyed, so that stores that die while the program's statics are torn
// down still find the list and its mutex.
Living& living() {
    static auto* const instance = new Living;
    return *instance;
}

/// Decoded at the size that the screen needs, shrunk as it is read, from the bytes in memory or else from those read
/// again. Whatever else holds the encoded bytes, the decoding lets go of them as soon as it has them in pixels.
auto decoding(std::shared_ptr<const Bytes> encoded, std::function<Bytes()> reread, int width, int height) {
    return [bytes = std::move(encoded), reread = std::move(reread), width, height]() mutable {
        if (!bytes) bytes = std::make_shared<const Bytes>(reread());
        return Image::decode(*std::exchange(bytes, {}), width, height, Image::Alpha::premultiplied).pixels;
    };
}

}  // namespace

std::vector<unsigned>& TextureStore::orphans() {
    static auto* const instance = new std::vector<unsigned>;
    return *instance;
}

TextureStore::TextureStore(int fullWidth, int fullHeight)
    : width(fullWidth), height(fullHeight), _fullWidth(fullWidth), _fullHeight(fullHeight) {
    const std::scoped_lock lock(living().mutex);
    living().stores.insert(this);
}

TextureStore::~TextureStore() {
    const std::scoped_lock lock(living().mutex);
    living().stores.erase(this);
}

float TextureStore::keptScale() const {
    if (int64_t{_fullWidth} * _fullHeight < SmallestToKeepSmaller) return 1;
    // Near the full size, shrinking would only blur.
    constexpr float Worthwhile = 0.9f;
    // A share of 0.6 is kept as it is, but 0.95 becomes 1.
    const float fits = Screen::designScale() / Screen::ArtDensity;
    return fits < Worthwhile ? fits : 1;
}

void TextureStore::prepare() {
    // Only the first call after `_undecoded` is set does anything, so `drawnAt` can call this at
    // each draw.
    if (!std::exchange(_undecoded, false)) return;
    scale = keptScale();
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fullWidth) * scale)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fullHeight) * scale)));
    auto bytes = reread ? nullptr : std::make_shared<const Bytes>(std::exchange(encoded, {}));
    // Shares the encoded bytes with the decoding, so it must come before they are moved into it.
    // At full size nothing is kept, and the bytes go once they are decoded.
    source = scale < 1 ? bytes : nullptr;
    pixels = std::async(decodeAhead ? std::launch::async : std::launch::deferred,
                        decoding(std::move(bytes), reread, width, height));
}

void TextureStore::forget() {
    // Waits for a decoding under way.
    pixels = {};
    // Has to follow the wait above. Without `reread` or `source` there would be nothing to decode
    // again, which `releaseUnshown` checks before it calls this.
    if (!reread && source) encoded = *std::exchange(source, {});
    if (handle != 0) orphans().push_back(std::exchange(handle, 0));
    cells.clear();
    levels = 0;
    _undecoded = true;
}

void TextureStore::reload() {
    forget();
    prepare();
}

int TextureStore::releaseUnshown(int64_t shownBeforeUs) {
    const std::scoped_lock lock(living().mutex);
    int released = 0;
    for (TextureStore* store : living().stores) {
        const bool canBeMadeAgain = store->reread || store->source;
        // A negative time means that no widget has shown it, and such a texture stays. So does one
        // shown exactly at `shownBeforeUs`.
        if (store->handle == 0 || store->_shownUs < 0 || store->_shownUs >= shownBeforeUs || !canBeMadeAgain) continue;
        store->forget();
        ++released;
    }
    return released;
}

Ref<Texture> Texture::fromEncoded(Bytes encoded) {
    const auto [width, height] = Image::measure(encoded);
    auto texture = make<Texture>(width, height);
    texture->_store->encoded = std::move(encoded);
    texture->_store->_undecoded = true;
    return texture;
}

void Texture::keepOnDisk(std::function<Bytes()> read) {
    _store->reread = std::move(read);
    _store->encoded = Bytes();
    _store->source = nullptr;
}

Ref<Texture> Texture::decode(ByteSpan encoded) { return fromImage(Image::decode(encoded)); }

Ref<Texture> Texture::fromImage(Image image) {
    auto texture = make<Texture>(image.width, image.height);
    // `_undecoded` stays false, so `prepare` leaves this future alone and the image keeps its full
    // size. The alpha is multiplied in on the thread that asks for the pixels.
    texture->_store->pixels = std::async(std::launch::deferred, [image = std::move(image)]() mutable {
        image.premultiply();
        return std::move(image.pixels);
    });
    return texture;
}

Ref<Texture> Texture::blank() { return fromImage(Image(1, 1)); }

Texture::Texture(int width, int height)
    : _width(width), _height(height), _store(std::make_unique<TextureStore>(width, height)) {
    totalPixels += int64_t{_width} * _height;
}

Texture::~Texture() {
    totalPixels -= int64_t{_width} * _height;
    // The store's own destructor drops no handle, so the name must be passed on here, while the
    // store still exists.
    if (_store->handle != 0) TextureStore::orphans().push_back(_store->handle);
}

int64_t Texture::totalBytes() { return totalPixels * 4; }

// A rectangle at (64, 0), 32 by 32, in a texture of 128 by 64 gives 0.5, 0, 0.25, 0.5.
Rect Sprite::uv() const {
    const Vec2 size = texture->bounds().size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

}  // namespace platform
