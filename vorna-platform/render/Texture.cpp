#include "vorna-platform/render/Texture.h"

#include <atomic>
#include <cmath>

#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/render/Image.h"
#include "vorna-platform/render/TextureStore.h"

namespace platform {

namespace {

std::atomic<int64_t> totalPixels = 0;

/// Decoded at the size that the screen needs, shrunk as it is read. Whatever else holds the encoded bytes, the
/// decoding lets go of them as soon as it has them in pixels.
auto decoding(std::shared_ptr<const Bytes> encoded, int width, int height) {
    return [bytes = std::move(encoded), width, height]() mutable {
        return Image::decode(*std::exchange(bytes, {}), width, height, Image::Alpha::premultiplied).pixels;
    };
}

}  // namespace

std::vector<unsigned>& TextureStore::orphans() {
    static auto* const instance = new std::vector<unsigned>;
    return *instance;
}

float TextureStore::keptScale() const {
    if (int64_t{_fullWidth} * _fullHeight < SmallestToKeepSmaller) return 1;
    // Near the full size, shrinking would only blur.
    constexpr float Worthwhile = 0.9f;
    const float fits = Screen::designScale() / Screen::ArtDensity;
    return fits < Worthwhile ? fits : 1;
}

void TextureStore::prepare() {
    if (encoded.empty()) return;
    scale = keptScale();
    width = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fullWidth) * scale)));
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fullHeight) * scale)));
    auto bytes = std::make_shared<const Bytes>(std::exchange(encoded, {}));
    source = scale < 1 ? bytes : nullptr;
    pixels =
        std::async(decodeAhead ? std::launch::async : std::launch::deferred, decoding(std::move(bytes), width, height));
}

void TextureStore::reload() {
    // Waits for a decoding under way.
    pixels = {};
    encoded = *std::exchange(source, {});
    if (handle != 0) orphans().push_back(std::exchange(handle, 0));
    levels = 0;
    prepare();
}

Ref<Texture> Texture::fromEncoded(Bytes encoded) {
    const auto [width, height] = Image::measure(encoded);
    auto texture = make<Texture>(width, height);
    texture->_store->encoded = std::move(encoded);
    return texture;
}

Ref<Texture> Texture::decode(ByteSpan encoded) { return fromImage(Image::decode(encoded)); }

Ref<Texture> Texture::fromImage(Image image) {
    auto texture = make<Texture>(image.width, image.height);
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
    if (_store->handle != 0) TextureStore::orphans().push_back(_store->handle);
}

int64_t Texture::totalBytes() { return totalPixels * 4; }

Rect Sprite::uv() const {
    const Vec2 size = texture->bounds().size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

}  // namespace platform
