/*
 * Turns characters into metrics and glyph pictures through FreeType. Each font owns a FreeType
 * library, face and stroker, opened from bytes in memory or read from a file as needed, while the
 * pictures of all fonts share one atlas of coverage pages. A picture is looked up in the font's
 * own cache first, and only a miss is rasterized and packed into the atlas. Trimming the atlas
 * raises its generation, by which each font notices at its next lookup that its cached pictures
 * are void.
 */
#include "vorna-platform/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "vorna-platform/render/Texture.h"
#include "vorna-platform/render/TextureStore.h"
#include "vorna-platform/render/Utf8.h"

namespace platform {

namespace {

/// Blending is not linear in light, so strokes about a pixel wide would look faint with their true coverage.
uint8_t strengthened(uint8_t coverage) { return static_cast<uint8_t>(coverage + coverage * (255 - coverage) / 400); }

/// The pictures of all fonts' glyphs, in rows of like height on a few large pages.
class GlyphAtlas {
public:
    static GlyphAtlas& instance() {
        // Never deleted, so it is still there for whatever runs while the program's statics are
        // destroyed.
        static auto* const atlas = new GlyphAtlas;
        return *atlas;
    }

    /// The picture has an empty pixel all round, so that its edges blend smoothly.
    GlyphPicture add(const FT_BitmapGlyphRec& glyph) {
        const int width = static_cast<int>(glyph.bitmap.width) + 2;
        const int height = static_cast<int>(glyph.bitmap.rows) + 2;
        // A glyph without ink, or one too large for a page, gets a picture with a null page and
        // takes no room.
        if (width == 2 || height == 2 || std::max(width, height) > Side) return {};
        Shelf& shelf = shelfFor(width, height);
        TextureStore& store = shelf.page->store();
        for (int row = 0; row < height - 2; ++row) {
            const uint8_t* ink = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
            std::transform(ink, ink + glyph.bitmap.width,
                           &store.coverage[(shelf.top + row + 1) * Side + shelf.used + 1], strengthened);
        }
        // A `dirtyBottom` of 0 counts as no dirty rows yet, so `dirtyTop` is then set afresh;
        // otherwise the range grows to take in this picture.
        store.dirtyTop = store.dirtyBottom == 0 ? shelf.top : std::min(store.dirtyTop, shelf.top);
        store.dirtyBottom = std::max(store.dirtyBottom, shelf.top + height);
        const Rect source{float(shelf.used), float(shelf.top), float(width), float(height)};
        shelf.used += width;
        // The offset is one pixel further left and up than the ink, because `source` includes the
        // empty border.
        return {shelf.page, source, {float(glyph.left - 1), float(-glyph.top - 1)}};
    }

    // Drops every page at once, so any `GlyphPicture` handed out before must not be used after it.
    void trim() {
        if (_pages.size() <= MostPages) return;
        _pages.clear();
        _shelves.clear();
        ++_generation;
    }

    /// Changes when the pictures given so far become void.
    int generation() const { return _generation; }

private:
    static constexpr int Side = 2048;
    static constexpr size_t MostPages = 3;

    struct Shelf {
        const Texture* page;
        int top;
        int height;
        int used;
    };

    // Heights are rounded up to a multiple of 8, so that glyphs of nearly the same size share a
    // shelf: 17 becomes 24. The reference holds only until the next shelf is added, which may move
    // them all.
    Shelf& shelfFor(int width, int height) {
        height = (height + 7) / 8 * 8;
        for (Shelf& shelf : _shelves) {
            if (shelf.height == height && shelf.used + width <= Side) return shelf;
        }
        // New shelves go below the newest one, which is always on the last page. With no shelf
        // yet, starting at `Side` makes the check below open the first page.
        int top = _shelves.empty() ? Side : _shelves.back().top + _shelves.back().height;
        if (top + height > Side) {
            _pages.push_back(make<Texture>(Side, Side));
            _pages.back()->store().coverage.resize(size_t{Side} * Side);
            top = 0;
        }
        return _shelves.emplace_back(Shelf{_pages.back().get(), top, height, 0});
    }

    // Shelves and glyph pictures point to these pages without owning them.
    std::vector<Ref<Texture>> _pages;
    std::vector<Shelf> _shelves;
    int _generation = 0;
};

Ref<Font>& fallbackFont() {
    static auto* const instance = new Ref<Font>;
    return *instance;
}

}  // namespace

struct Font::Face {
    // The stroker goes before its library, which closes the face as well, and the file goes last
    // because the face may read from it. This also runs when `open` throws, since the font's
    // `_face` already owns the object by then.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
        if (source) std::fclose(source);
    }

    void open(FT_Open_Args arguments) {
        if (FT_Init_FreeType(&library) != 0 || FT_Stroker_New(library, &stroker) != 0 ||
            FT_Open_Face(library, &arguments, 0, &face) != 0 || !FT_IS_SCALABLE(face)) {
            throw AssetError("the font is damaged, or no TrueType font");
        }
    }

    /// FreeType's reader of the file part. A read of nothing is a seek, which answers 0 when it succeeds.
    static unsigned long readPart(FT_Stream stream, unsigned long at, unsigned char* into, unsigned long count) {
        const Face& f = *static_cast<const Face*>(stream->descriptor.pointer);
        if (count == 0) return at > stream->size ? 1 : 0;
        if (at >= stream->size) return 0;
        count = std::min(count, stream->size - at);
        // Offsets from FreeType count from the start of the part, and each read seeks anew, so
        // none relies on where the last one ended.
        if (std::fseek(f.source, static_cast<long>(f.start + at), SEEK_SET) != 0) return 0;
        return std::fread(into, 1, count, f.source);
    }

    // With 2048 units to the em, 1024 units at size 32 give 16 pixels.
    float scaled(long fontUnits, float size) const { return static_cast<float>(fontUnits) * size / face->units_per_EM; }

    GlyphPicture rasterize(char32_t character, int pixelSize, int outlineQuarters) const {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
            FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face->glyph, &glyph) != 0) {
            return {};
        }
        if (outlineQuarters > 0) {
            // The radius is in 64ths of a pixel, so a quarter is 16: three quarters give 48.
            FT_Stroker_Set(stroker, outlineQuarters * 16L, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Keeps the outer border only, and frees the glyph that it replaces, as the conversion
            // to a bitmap does below.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        }
        GlyphPicture picture;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            picture = GlyphAtlas::instance().add(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        FT_Done_Glyph(glyph);
        return picture;
    }

    // The face reads from these bytes as long as it is open, so they must stay unchanged.
    Bytes file;
    /// Or else the file that holds it, from `start` on.
    std::FILE* source = nullptr;
    size_t start = 0;
    // FreeType keeps a pointer to this, so it lives beside the face.
    FT_StreamRec stream{};
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<uint64_t, GlyphPicture> pictures;
    int atlasGeneration = 0;
};

Font::Font(Bytes file) : _face(std::make_unique<Face>()) {
    Face& f = *_face;
    f.file = std::move(file);
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_MEMORY;
    arguments.memory_base = f.file.data();
    arguments.memory_size = static_cast<FT_Long>(f.file.size());
    f.open(arguments);
}

Font::Font(const FilePart& part) : _face(std::make_unique<Face>()) {
    Face& f = *_face;
    f.source = std::fopen(part.path.c_str(), "rbe");
    if (!f.source) throw AssetError("the font's file cannot be read");
    f.start = part.offset;
    f.stream.size = part.length;
    f.stream.descriptor.pointer = &f;
    f.stream.read = &Face::readPart;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &f.stream;
    f.open(arguments);
}

Font::~Font() = default;

bool Font::hasGlyph(char32_t character) const { return FT_Get_Char_Index(_face->face, character) != 0; }

float Font::advance(char32_t character, float size) const {
    FT_Fixed units = 0;
    // Unscaled, so the advance comes in font units; a character that the font lacks gets the
    // advance of glyph 0.
    FT_Get_Advance(_face->face, FT_Get_Char_Index(_face->face, character), FT_LOAD_NO_SCALE, &units);
    return _face->scaled(units, size);
}

float Font::measure(std::string_view text, float size) const {
    float width = 0;
    while (!text.empty()) width += advance(takeCharacter(text), size);
    return width;
}

float Font::ascent(float size) const { return _face->scaled(_face->face->ascender, size); }
// FreeType gives the descender as negative below the baseline.
float Font::descent(float size) const { return _face->scaled(-_face->face->descender, size); }

const GlyphPicture& Font::picture(char32_t character, int pixelSize, int outlineQuarters) const {
    const int generation = GlyphAtlas::instance().generation();
    // The reference returned below therefore lasts until the first call after a trim.
    if (std::exchange(_face->atlasGeneration, generation) != generation) _face->pictures.clear();
    // The character takes the upper 32 bits, the size the next 16 and the outline the last 16, so
    // size and outline must each stay below 65536. Size 24 with outline 2 gives 1572866 in the
    // lower half.
    const uint64_t key = uint64_t{character} << 32 | static_cast<uint32_t>(pixelSize << 16 | outlineQuarters);
    const auto [entry, isNew] = _face->pictures.try_emplace(key);
    // An empty picture is kept too, so a glyph without ink or one that failed is not tried again
    // until the cache is cleared.
    if (isNew) entry->second = _face->rasterize(character, pixelSize, outlineQuarters);
    return entry->second;
}

void Font::trimAtlas() { GlyphAtlas::instance().trim(); }
Ref<Font> Font::fallback() { return fallbackFont(); }
void Font::setFallback(Ref<Font> font) { fallbackFont() = std::move(font); }

}  // namespace platform
