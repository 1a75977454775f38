/*
 * Draws labels, raw images and group fading, lays out label meshes, and limits the values of bars
 * and sliders. A label is read twice by separate code: `Text::draw` walks the UTF-8 text and
 * places glyphs by the font's advances, while `Text::buildMesh` walks UTF-16 units and places
 * plain boxes without a font. Both recognise tags through `tagLength`, so they agree on what is
 * markup. The bar and slider setters adjust a value and then pass it to `setValue`, which tells
 * listeners only of a real change.
 */
#include "vorna-platform/gui/Controls.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Font.h"
#include "vorna-platform/render/Utf8.h"

namespace platform::gui {

using namespace std::string_view_literals;

namespace {

/// As in the UI toolkit's markup.
constexpr float LargestSize = 400;

/// The tag that starts at `at`, if one does, and its length; in UTF-8 or UTF-16, as tags are ASCII.
template <class Char>
size_t tagLength(std::basic_string_view<Char> text, size_t at) {
    // `at` must lie within the text. A result of 0 means that the character is ordinary text.
    if (text[at] != Char('<')) return 0;
    const size_t close = text.find(Char('>'), at);
    if (close == std::basic_string_view<Char>::npos) return 0;
    const std::basic_string_view<Char> tag = text.substr(at + 1, close - at - 1);
    for (const std::string_view name : {"color", "/color", "size", "/size", "quad", "b", "/b", "i", "/i"}) {
        if (tag.size() < name.size() || !std::equal(name.begin(), name.end(), tag.begin())) continue;
        // The name must end here or be followed by `=` or a space, so `<b>` is a tag and `<bold>`
        // is text. `<size=30>` gives 9, both brackets included.
        if (tag.size() == name.size() || tag[name.size()] == Char('=') || tag[name.size()] == Char(' ')) {
            return close - at + 1;
        }
    }
    return 0;
}

/// The number after `key=` in a tag, or `fallback`.
template <class Char>
float tagNumber(std::basic_string_view<Char> tag, std::basic_string_view<Char> key, float fallback) {
    const size_t at = tag.find(key);
    if (at == std::basic_string_view<Char>::npos) return fallback;
    // Not by the C library's classes, which take no character beyond a byte.
    const auto numeral = [](Char c) { return (c >= Char('0') && c <= Char('9')) || c == Char('.'); };
    std::string digits;
    // Reading stops at the first other character: `size=30 width=2` gives 30 for `size=`. A minus
    // sign yields no digits and so the fallback.
    for (size_t i = at + key.size(); i < tag.size() && numeral(tag[i]); ++i) digits += static_cast<char>(tag[i]);
    return digits.empty() ? fallback : std::strtof(digits.c_str(), nullptr);
}

// Turns UTF-8 into UTF-16, so that mesh indices count the same units as the label's marked-up
// text.
std::u16string toUnits(const std::string& text) {
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // The mask keeps the lead byte's own bits: 5, 4 or 3 of them for 1, 2 or 3 following
        // bytes, each of which then adds 6.
        uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
        i += extra + 1;
        // Beyond 16 bits a character becomes two units: U+1F600 leaves 0xF600, which splits into
        // 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return units;
}

}  // namespace

std::vector<TextVertex> Text::buildMesh() const { return buildMesh(text); }

void Text::draw(Canvas& canvas) const {
    const Ref<Font> font = Font::fallback();
    const Ref<SceneObject> object = sceneObject();
    const Ref<RectTransform> place = object ? object->getComponent<RectTransform>() : nullptr;
    if (!font || !place || text.empty() || color.a <= 0) return;

    // The tags are those that the mesh leaves empty. One whose value cannot be read keeps the run as it was, and a
    // closing tag without its opening one changes nothing.
    std::vector<Color> colors{color};
    // Both stacks start with the label's own setting, and `close` never pops that entry, so
    // `back()` is always valid.
    std::vector<float> sizes{float(fontSize)};
    const auto close = [](auto& stack) {
        if (stack.size() > 1) stack.pop_back();
    };
    struct Line {
        size_t firstGlyph = 0;
        /// The largest size on the line.
        float size = 0;
    };
    std::vector<Line> lines(1);
    std::vector<PlacedGlyph> glyphs;
    float x = 0;
    for (std::string_view rest = text; !rest.empty();) {
        if (const size_t length = tagLength(rest, 0)) {
            const std::string_view tag = rest.substr(1, length - 2);
            if (tag.starts_with("color=")) {
                const std::optional<Color> chosen = Color::parse(tag.substr(6));
                // Alphas multiply: a tag's 0.5 in a label of 0.5 shows at 0.25. An unreadable
                // colour repeats the current one, so that its closing tag still has an entry of
                // its own to pop.
                colors.push_back(chosen ? chosen->withAlpha(chosen->a * color.a) : colors.back());
            } else if (tag.starts_with("color")) {
                colors.push_back(colors.back());
            } else if (tag.starts_with("/color")) {
                close(colors);
            } else if (tag.starts_with("size")) {
                const float size = tagNumber(tag, "size="sv, 0);
                sizes.push_back(size > 0 ? std::min(size, LargestSize) : sizes.back());
            } else if (tag.starts_with("/size")) {
                close(sizes);
            } else if (tag.starts_with("quad")) {
                // Room for the picture that is laid over the text.
                x += tagNumber(tag, "size="sv, sizes.back()) * tagNumber(tag, "width="sv, 1);
            }
            rest.remove_prefix(length);
            continue;
        }
        const char32_t character = takeCharacter(rest);
        // Done before the newline test, so an empty line still gets the height of the current
        // size.
        lines.back().size = std::max(lines.back().size, sizes.back());
        if (character == U'\n') {
            // The new line begins at the next glyph's index; a newline itself adds no glyph. Only
            // newlines break lines here, not the rectangle's width.
            lines.push_back({glyphs.size(), 0});
            x = 0;
            continue;
        }
        glyphs.push_back({character, {x, 0}, sizes.back(), colors.back()});
        x += font->advance(character, sizes.back());
    }

    // Lines run down from the rectangle's top left, each as tall as its largest characters.
    float top = 0;
    // Heights need a second pass, as a line's largest size is known only at its end. Lines of size
    // 20 and 40 put baselines at 17 and 24 + 34 = 58.
    for (size_t row = 0; row < lines.size(); ++row) {
        const float size = lines[row].size;
        const size_t end = row + 1 < lines.size() ? lines[row + 1].firstGlyph : glyphs.size();
        for (size_t i = lines[row].firstGlyph; i < end; ++i) glyphs[i].pen.y = top + 0.85F * size;
        top += 1.2F * size;
    }
    // The canvas writes with y down, while the built-in UI places with y up.
    const Rect box = place->rect();
    // The scope keeps the flip and the shift from reaching whatever is drawn after this label.
    const Canvas::Scope scope(canvas);
    canvas.translate({box.x, box.bottom()});
    canvas.scale({1, -1});
    canvas.drawGlyphs(*font, glyphs);
}

std::vector<TextVertex> Text::buildMesh(const std::string& markup) const {
    const Ref<SceneObject> object = sceneObject();
    // Without a rectangle the label gets one of a single line's height, so wide that lines do not
    // wrap.
    const Rect box = object && object->getComponent<RectTransform>() ? object->getComponent<RectTransform>()->rect()
                                                                     : Rect{0, -float(fontSize), 1e9F, float(fontSize)};
    const std::u16string units = toUnits(markup);
    const float size = float(fontSize);
    std::vector<TextVertex> mesh;
    Vec2 pen{box.x, box.bottom()};
    // Adds one unit's four vertices and moves the pen on. With a width of 50 and size 20, a third
    // wide character would end at 60, so it starts a row 24 lower. A character wider than the
    // rectangle stays at the row's start, as `pen.x > box.x` fails there, and an empty box never
    // wraps.
    const auto quad = [&](float width, float height) {
        if (width > 0 && pen.x + width > box.right() && pen.x > box.x) pen = {box.x, pen.y - size * 1.2F};
        const Vec2 top = pen;
        for (const Vec2 corner : {top, top + Vec2{width, 0}, top + Vec2{width, -height}, top + Vec2{0, -height}}) {
            mesh.push_back({corner, {}, color});
        }
        pen.x += width;
    };
    for (size_t i = 0; i < units.size();) {
        if (const size_t length = tagLength(std::u16string_view(units), i)) {
            const std::u16string_view tag(units.data() + i, length);
            const bool isQuad = tag.starts_with(u"<quad");
            const float quadSize = tagNumber(tag, u"size="sv, size);
            quad(isQuad ? quadSize * tagNumber(tag, u"width="sv, 1) : 0, isQuad ? quadSize : 0);
            // One box for each remaining unit of the tag keeps unit n at vertex 4n: in `a<b>c` the
            // `c` is unit 4 and starts at vertex 16.
            for (size_t k = 1; k < length; ++k) quad(0, 0);
            i += length;
            continue;
        }
        if (units[i] == u'\n') {
            // The newline gets its empty box too, before the pen moves down, to keep that count.
            quad(0, 0);
            pen = {box.x, pen.y - size * 1.2F};
        } else {
            quad(units[i] < 0x80 ? size / 2 : size, size);
        }
        ++i;
    }
    return mesh;
}

// Fields of this class are copied one by one, so a new one must be added here as well.
Ref<Component> Text::clone() const {
    const auto twin = make<Text>();
    copyTo(*twin);
    twin->text = text;
    twin->fontSize = fontSize;
    return twin;
}

void RawImage::setNativeSize() {
    // One texel becomes one unit of the rectangle. Without a texture the size stays.
    if (texture) RectTransform::of(sceneObject())->setSizeDelta({float(texture->width()), float(texture->height())});
}

void RawImage::draw(Canvas& canvas) const {
    const Ref<SceneObject> object = sceneObject();
    const Ref<RectTransform> place = object ? object->getComponent<RectTransform>() : nullptr;
    if (!place || !texture || color.a <= 0) return;
    canvas.drawImage(*texture, {0, 0, float(texture->width()), float(texture->height())}, place->rect(), color);
}

Ref<Component> RawImage::clone() const {
    const auto twin = make<RawImage>();
    copyTo(*twin);
    twin->texture = texture;
    return twin;
}

// Only multiplies the canvas's alpha, so nested groups combine: 0.5 within 0.5 gives 0.25.
void CanvasGroup::draw(Canvas& canvas) const { canvas.multiplyAlpha(alpha); }

Ref<Component> CanvasGroup::clone() const {
    const auto twin = make<CanvasGroup>();
    twin->alpha = alpha;
    return twin;
}

void Scrollbar::setBarValue(float value) {
    value = std::clamp(value, 0.0F, 1.0F);
    // Steps count the stops, both ends included: 5 steps stop at quarters, so 0.4 becomes
    // round(1.6) / 4 = 0.5. One step would divide by zero, so it counts as no snapping. Moves
    // within one step leave the value equal, and listeners hear nothing.
    if (numberOfSteps > 1) {
        const float steps = float(numberOfSteps - 1);
        value = std::round(value * steps) / steps;
    }
    setValue(value);
}

// `std::clamp` requires `minValue` to be no greater than `maxValue`.
void Slider::setSliderValue(float value) { setValue(std::clamp(value, minValue, maxValue)); }

}  // namespace platform::gui
