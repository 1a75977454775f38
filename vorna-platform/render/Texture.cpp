#include "vorna-platform/render/Texture.h"

#include <SDL_surface.h>

#include <atomic>

#include "vorna-platform/render/Image.h"
#include "vorna-platform/render/TextureStore.h"

namespace platform {

namespace {

std::atomic<int64_t> totalPixels = 0;

Bytes premultiplied(Image image) {
    // Only the place of the alpha byte matters, and that is the same in both orders.
    constexpr auto Format = SDL_PIXELFORMAT_ARGB8888;
    uint8_t* pixels = image.pixels.data();
    SDL_PremultiplyAlpha(image.width, image.height, Format, pixels, image.width * 4, Format, pixels, image.width * 4);
    return std::move(image.pixels);
}

/// The encoded bytes go as soon as they are decoded, not with the texture.
auto decoding(Bytes encoded) {
    return [bytes = std::move(encoded)]() mutable { return premultiplied(Image::decode(Bytes(std::move(bytes)))); };
}

}  // namespace

std::vector<unsigned>& TextureStore::orphans() {
    static auto* const instance = new std::vector<unsigned>;
    return *instance;
}

void TextureStore::prepare() {
    if (encoded.empty()) return;
    pixels = std::async(std::launch::async, decoding(std::exchange(encoded, {})));
}

Ref<Texture> Texture::fromEncoded(Bytes encoded) {
    const auto [width, height] = Image::measure(encoded);
    auto texture = make<Texture>(width, height);
    TextureStore& store = *texture->_store;
    if (TextureStore::decodeAhead) {
        store.encoded = std::move(encoded);
    } else {
        store.pixels = std::async(std::launch::deferred, decoding(std::move(encoded)));
    }
    return texture;
}

Ref<Texture> Texture::decode(ByteSpan encoded) { return fromImage(Image::decode(encoded)); }

Ref<Texture> Texture::fromImage(Image image) {
    auto texture = make<Texture>(image.width, image.height);
    texture->_store->pixels = std::async(std::launch::deferred, premultiplied, std::move(image));
    return texture;
}

Ref<Texture> Texture::blank() { return fromImage(Image(1, 1)); }

Texture::Texture(int width, int height) : _width(width), _height(height), _store(std::make_unique<TextureStore>()) {
    totalPixels += int64_t{_width} * _height;
}

Texture::~Texture() {
    totalPixels -= int64_t{_width} * _height;
    if (_store->handle != 0) TextureStore::orphans().push_back(_store->handle);
}

int64_t Texture::totalBytes() { return totalPixels * 4; }

Rect Sprite::uv() const {
    const Vec2 size = texture->bounds().size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

}  // namespace platform
