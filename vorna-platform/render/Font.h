#pragma once

#include <memory>
#include <string>

#include "vorna-platform/engine/Math.h"
#include "vorna-platform/io/Asset.h"

namespace platform {

/// A glyph's picture in the shared atlas, in pixels.
struct GlyphPicture {
    /// Null for a glyph without ink.
    const class Texture* page = nullptr;
    Rect source;
    /// From the pen on the baseline to the picture's top left corner, y down.
    Vec2 offset;
};

/// A TrueType face. Sizes are the height of the em square. Metrics scale exactly with the size and do not depend on
/// the window, so a layout is the same everywhere.
class Font : public Asset {
public:
    /// A stretch of a file.
    struct FilePart {
        std::string path;
        size_t offset = 0;
        size_t length = 0;
    };

    /// Raises `AssetError` when the bytes are no font.
    explicit Font(Bytes file);
    /// Reads the font from the file as its glyphs are needed, so that it is not held whole. Raises `AssetError` when
    /// the file cannot be read or holds no font.
    explicit Font(const FilePart& part);
    ~Font() override;

    bool hasGlyph(char32_t character) const;
    float advance(char32_t character, float size) const;
    /// The advances of UTF-8 text, added up.
    float measure(std::string_view text, float size) const;
    /// From the baseline up to the top of a line, and down to its bottom; both positive.
    float ascent(float size) const;
    float descent(float size) const;
    float lineHeight(float size) const { return ascent(size) + descent(size); }

    /// For the canvas: the glyph at a pixel size, grown all round by `outlineQuarters` quarter pixels.
    const GlyphPicture& picture(char32_t character, int pixelSize, int outlineQuarters) const;
    /// Empties the atlas when it has grown too large. Called between frames.
    static void trimAtlas();

    /// The font of whatever names none; empty until the game has loaded one.
    static Ref<Font> fallback();
    static void setFallback(Ref<Font> font);

private:
    struct Face;
    std::unique_ptr<Face> _face;
};

}  // namespace platform
