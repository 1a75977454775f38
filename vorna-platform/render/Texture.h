#pragma once

#include <functional>
#include <memory>

#include "vorna-platform/engine/Math.h"
#include "vorna-platform/io/Asset.h"

namespace platform {

struct Image;
struct TextureStore;

/// A picture that can be drawn. It reaches the graphics card only when a frame that shows it is rendered, so a game
/// that is never looked at decodes nothing. It stays drawable for as long as it is held, disposed or not.
class Texture : public Asset {
public:
    /// Reads only the size of a PNG for now. Raises `AssetError` when the bytes are no picture.
    static Ref<Texture> fromEncoded(Bytes encoded);
    /// Decodes at once, for bytes from outside. Raises `AssetError` when they are damaged.
    static Ref<Texture> decode(ByteSpan encoded);
    static Ref<Texture> fromImage(Image image);
    /// One transparent pixel.
    static Ref<Texture> blank();

    Texture(int width, int height);
    ~Texture() override;

    int width() const { return _width; }
    int height() const { return _height; }
    Rect bounds() const { return {0, 0, static_cast<float>(_width), static_cast<float>(_height)}; }
    /// What all existing textures would take on the graphics card, drawn at their full size.
    static int64_t totalBytes();

    /// For a picture from a file: its encoded bytes are read again from there whenever it is decoded, rather than
    /// kept in memory, so that it can let its pixels go while nothing shows it. `read` runs on any thread, and raises
    /// `AssetError` when the bytes are no longer there.
    void keepOnDisk(std::function<Bytes()> read);

    /// The renderer's side.
    TextureStore& store() const { return *_store; }

private:
    int _width;
    int _height;
    std::unique_ptr<TextureStore> _store;
};

/// A rectangle of a texture.
class Sprite : public Asset {
public:
    explicit Sprite(Ref<Texture> whole) : texture(std::move(whole)), rect(texture->bounds()) {}

    /// The rectangle as shares of the texture's size.
    Rect uv() const;

    Ref<Texture> texture;
    /// In the texture's pixels.
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
};

}  // namespace platform
