#include "vorna-platform/gui/Controls.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/render/Font.h"

namespace platform::gui {

namespace {

/// The tag that starts at `at`, if one does, and its length; in UTF-8 or UTF-16, as tags are ASCII.
template <class Char>
size_t tagLength(std::basic_string_view<Char> text, size_t at) {
    if (text[at] != Char('<')) return 0;
    const size_t close = text.find(Char('>'), at);
    if (close == std::basic_string_view<Char>::npos) return 0;
    const std::basic_string_view<Char> tag = text.substr(at + 1, close - at - 1);
    for (const std::string_view name : {"color", "/color", "size", "/size", "quad", "b", "/b", "i", "/i"}) {
        if (tag.size() < name.size() || !std::equal(name.begin(), name.end(), tag.begin())) continue;
        if (tag.size() == name.size() || tag[name.size()] == Char('=') || tag[name.size()] == Char(' ')) {
            return close - at + 1;
        }
    }
    return 0;
}

/// The number after `key=` in a tag, or `fallback`.
float tagNumber(std::u16string_view tag, std::u16string_view key, float fallback) {
    const size_t at = tag.find(key);
    if (at == std::u16string_view::npos) return fallback;
    std::string digits;
    for (size_t i = at + key.size(); i < tag.size() && (std::isdigit(tag[i]) || tag[i] == u'.'); ++i) {
        digits += static_cast<char>(tag[i]);
    }
    return digits.empty() ? fallback : std::strtof(digits.c_str(), nullptr);
}

std::u16string toUnits(const std::string& text) {
    std::u16string units;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
        i += extra + 1;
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
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size();) {
        if (const size_t length = tagLength(std::string_view(text), i)) {
            i += length;
        } else if (text[i] == '\n') {
            lines.emplace_back();
            ++i;
        } else {
            lines.back() += text[i++];
        }
    }
    const Rect box = place->rect();
    const float size = float(fontSize);
    for (size_t row = 0; row < lines.size(); ++row) {
        // The canvas writes with y down, while the built-in UI places with y up.
        const Canvas::Scope scope(canvas);
        canvas.translate({box.x, box.bottom() - size * (0.85F + 1.2F * float(row))});
        canvas.scale({1, -1});
        canvas.drawText(*font, lines[row], {0, 0}, size, color);
    }
}

std::vector<TextVertex> Text::buildMesh(const std::string& markup) const {
    const Ref<SceneObject> object = sceneObject();
    const Rect box = object && object->getComponent<RectTransform>() ? object->getComponent<RectTransform>()->rect()
                                                                     : Rect{0, -float(fontSize), 1e9F, float(fontSize)};
    const std::u16string units = toUnits(markup);
    const float size = float(fontSize);
    std::vector<TextVertex> mesh;
    Vec2 pen{box.x, box.bottom()};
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
            const float quadSize = tagNumber(tag, u"size=", size);
            quad(isQuad ? quadSize * tagNumber(tag, u"width=", 1) : 0, isQuad ? quadSize : 0);
            for (size_t k = 1; k < length; ++k) quad(0, 0);
            i += length;
            continue;
        }
        if (units[i] == u'\n') {
            quad(0, 0);
            pen = {box.x, pen.y - size * 1.2F};
        } else {
            quad(units[i] < 0x80 ? size / 2 : size, size);
        }
        ++i;
    }
    return mesh;
}

Ref<Component> Text::clone() const {
    const auto twin = make<Text>();
    copyTo(*twin);
    twin->text = text;
    twin->fontSize = fontSize;
    return twin;
}

void RawImage::setNativeSize() {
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

void CanvasGroup::draw(Canvas& canvas) const { canvas.multiplyAlpha(alpha); }

Ref<Component> CanvasGroup::clone() const {
    const auto twin = make<CanvasGroup>();
    twin->alpha = alpha;
    return twin;
}

void Scrollbar::setBarValue(float value) {
    value = std::clamp(value, 0.0F, 1.0F);
    if (numberOfSteps > 1) {
        const float steps = float(numberOfSteps - 1);
        value = std::round(value * steps) / steps;
    }
    setValue(value);
}

void Slider::setSliderValue(float value) { setValue(std::clamp(value, minValue, maxValue)); }

}  // namespace platform::gui
