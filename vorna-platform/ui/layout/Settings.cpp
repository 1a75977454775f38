/*
 * Holds the table of attributes that widgets understand, and turns the text of an attribute into a
 * property value. A caller first looks up the rule for a name and a kind of widget with `find`,
 * then passes the text to `read`, which goes by the rule's syntax. Numbers, flags and choices end
 * up as numbers, words and addresses as text. Names of pictures, sounds and layouts are resolved
 * through `Names`, which the caller shares between calls so that the packages used gather there.
 * Malformed colours are reported through the element.
 */
#include "vorna-platform/ui/layout/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "vorna-platform/ui/layout/Placement.h"

namespace platform::ui::layout {
namespace {

// One bit for each kind, joined: a mask that `find` tests with a single "and". The value of each
// `Kind` has to be below the number of bits in an unsigned.
template <class... Kinds>
constexpr unsigned of(Kinds... kinds) {
    return ((1U << static_cast<unsigned>(kinds)) | ...);
}

constexpr unsigned Any = ~0U;
// Groups take only the rules marked `Any`, as they are in no other mask.
constexpr unsigned Drawn = Any & ~of(Kind::Group);
constexpr unsigned Pictures = of(Kind::Image, Kind::Loader, Kind::Loader3D);
constexpr unsigned Texts = of(Kind::Text, Kind::RichText, Kind::Input);
constexpr unsigned Bars = of(Kind::Progress, Kind::Slider);
constexpr unsigned Components = of(Kind::Component, Kind::List, Kind::Button, Kind::Label, Kind::Combo) | Bars;

using P = Property;
using enum AttributeRule::Syntax;
constexpr auto Once = AttributeRule::Use::Layout;
constexpr auto Pages = AttributeRule::Use::Pages;
constexpr auto Tweens = AttributeRule::Use::Tweens;

// `find` takes the first rule that matches both name and kind, so a name may occur twice, as "src"
// does, if the kinds differ. A rule without a `Use` is for layouts only. The order of the words in
// a choice matters, because the index of the word becomes the value: "y" in "none x y xy" is 2.
constexpr AttributeRule Rules[] = {
    {"x", P::X, Any, Number, Tweens},
    {"y", P::Y, Any, Number, Tweens},
    {"width", P::Width, Any, Number, Tweens},
    {"height", P::Height, Any, Number, Tweens},
    {"dx", P::OffsetX, Any, Number, Tweens},
    {"dy", P::OffsetY, Any, Number, Tweens},
    {"alpha", P::Alpha, Any, Number, Tweens},
    {"scale", P::Scale, Drawn, Pair, Tweens},
    {"rotation", P::Rotation, Drawn, Number, Tweens},
    {"pivot", P::Pivot, Drawn, Pair},
    {"origin", P::Origin, Any, Pair},
    {"motion", P::Motion, Drawn, AttributeRule::Syntax::Motion, Once, "none bob pulse spin blink sway"},
    {"visible", P::Visible, Any, Flag, Pages},
    {"touchable", P::Touchable, Any, Flag, Pages},
    {"grayed", P::Grayed, Any, Flag, Pages},
    {"enabled", P::Enabled, Any, Flag, Pages},
    {"data", P::Data, Any, Words},

    {"src", P::Source, of(Kind::Image, Kind::Loader3D), Picture, Pages},
    {"src", P::Source, of(Kind::Loader), Content, Pages},
    {"tint", P::Tint, Pictures, Color, Tweens},
    {"flip", P::Flip, Pictures, Choice, Pages, "none x y xy"},
    {"slice", P::Slice, Pictures, Sides},
    {"tile", P::Tile, Pictures, Flag},
    {"fit", P::Fit, Pictures, Choice, Once, "fill contain cover shrink none"},
    {"align", P::Align, Pictures | Texts | of(Kind::List), Choice, Once, "left center right"},
    {"valign", P::VAlign, Pictures | Texts | of(Kind::List), Choice, Once, "top middle bottom"},

    {"text", P::Text, Texts, Words, Pages},
    {"font", P::FontSize, Texts, Number, Pages},
    {"color", P::Color, Texts, Color, Tweens},
    {"outline", P::Outline, Texts, Stroke, Pages},
    {"leading", P::Leading, Texts, Number},
    {"markup", P::Markup, Texts, Flag},
    {"wrap", P::Wrap, Texts, Flag},
    {"shrink", P::Shrink, Texts, Flag},
    {"prompt", P::Prompt, of(Kind::Input), Words},
    {"limit", P::Limit, of(Kind::Input), Number},

    {"fill", P::Fill, of(Kind::Graph), Color, Tweens},
    {"line", P::Line, of(Kind::Graph), Stroke, Pages},
    {"radius", P::Radius, of(Kind::Graph), Number},

    {"opaque", P::Opaque, Components, Flag},
    {"clip", P::Clip, Components, Flag},
    {"scroll", P::Scroll, Components, Choice, Once, "none x y xy"},
    {"mask", P::Mask, Components, Words},
    {"hole", P::Hole, Components, Words},
    {"title", P::Title, Components, Words, Pages},
    {"icon", P::Icon, Components, Content, Pages},
    {"titleColor", P::TitleColor, Components, Color, Pages},
    {"titleFont", P::TitleFont, Components, Number},

    {"item", P::Item, of(Kind::List), Layout},
    {"flow", P::Flow, of(Kind::List), Choice, Once, "column row grid"},
    {"columns", P::Columns, of(Kind::List), Number},
    {"gap", P::Gap, of(Kind::List), Pair},
    {"padding", P::Padding, of(Kind::List), Sides},
    {"fold", P::Fold, of(Kind::List), Flag},
    {"spread", P::Spread, of(Kind::List), Flag},
    {"hug", P::Hug, of(Kind::List), Number},
    {"blank", P::Blank, of(Kind::List), Layout},

    {"sink", P::Sink, of(Kind::Button), Flag},
    {"sound", P::Sound, of(Kind::Button), Sound},
    {"mode", P::Mode, of(Kind::Button), Choice, Once, "push check radio"},
    {"selected", P::Selected, of(Kind::Button), Flag, Pages},
    {"value", P::Value, Bars, Number},
    {"max", P::Max, Bars, Number},
    {"reverse", P::Reverse, Bars, Flag},
    {"format", P::Format, Bars, Choice, Once, "none percent fraction value"},
    {"options", P::Options, of(Kind::Combo), Words},
};

Value readColor(const Element& element, std::string_view text, const Styles& styles) {
    if (text == "none") return {};
    // Without a slash this is the end of the text, so all of it is the colour.
    const size_t slash = std::min(text.find('/'), text.size());
    std::string hex(text.substr(0, slash));
    // A named colour is replaced once and then checked like a written one, so styles have to hold
    // "#rrggbb" or "#rrggbbaa".
    if (const std::string* named = styles.color(hex)) hex = *named;
    // Six digits mean an opaque colour.
    if (hex.size() == std::string_view("#rrggbb").size()) hex += "ff";
    uint32_t bits = 0;
    // Taken after the last change to `hex`, which may move its characters.
    const char* end = hex.data() + hex.size();
    // The length is checked first, so `hex[0]` exists. Parsing has to reach the end, or
    // "#12zz34ff" would pass as 0x12.
    if (hex.size() != std::string_view("#rrggbbaa").size() || hex[0] != '#' ||
        std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) {
        element.fail(fmt::format("unknown colour '{}'", text));
    }
    Value color;
    for (size_t channel = 0; channel < 4; ++channel) {
        // Red is in the top byte, so the shifts are 24, 16, 8 and 0.
        color.numbers[channel] = static_cast<float>((bits >> (24 - 8 * channel)) & 0xff) / 255;
    }
    // The percentage multiplies the alpha that is there: "#ff0000/50" gives 0.5, and
    // "#ff000080/50" about 0.25.
    if (slash < text.size()) color.numbers[3] *= element.toNumber(text.substr(slash + 1)) / 100;
    return color;
}

/// Splits "word" or "word,number".
std::pair<std::string_view, float> withNumber(const Element& element, std::string_view text, float otherwise) {
    const size_t comma = text.find(',');
    // The word is a view into `text`, so it must not outlive it.
    if (comma == std::string_view::npos) return {text, otherwise};
    return {text.substr(0, comma), element.toNumber(text.substr(comma + 1))};
}

std::string withLineBreaks(std::string text) {
    // Turns a written backslash and "n" into a real line break. The search goes on from the
    // replaced place, so each pair is handled once.
    for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

Value addressOf(const Element& element, std::string_view text, Names& names, int sorts) {
    // Empty text is not looked up; it gives an empty address, which lets an attribute be cleared.
    return {{}, text.empty() ? "" : names.find(element, text, sorts).address()};
}

}  // namespace

const AttributeRule* AttributeRule::find(std::string_view name, Kind kind) {
    const auto found = std::ranges::find_if(
        Rules, [&](const AttributeRule& rule) { return rule.name == name && (rule.kinds & of(kind)); });
    // Points into the constant table, so the rule stays valid and nobody has to free it.
    return found == std::end(Rules) ? nullptr : found;
}

Value AttributeRule::read(const Element& element, std::string_view text, Names& names) const {
    constexpr float DefaultStroke = 2;
    switch (syntax) {
        case Syntax::Number: return {{element.toNumber(text)}};
        case Syntax::Flag: return {{element.toFlag(text) ? 1.0f : 0.0f}};
        case Syntax::Choice: return {{static_cast<float>(element.toChoice(text, choices))}};
        case Syntax::Color: return readColor(element, text, names.library.styles);
        case Syntax::Words: return {{}, withLineBreaks(std::string(text))};
        case Syntax::Picture: return addressOf(element, text, names, Names::Picture);
        // Either sort will do here, so both bits are set.
        case Syntax::Content: return addressOf(element, text, names, Names::Picture | Names::Layout);
        case Syntax::Layout: return addressOf(element, text, names, Names::Layout);
        case Syntax::Sound: return addressOf(element, text, names, Names::Sound);
        case Syntax::Pair: {
            const auto [first, second] = Placement::pairOf(element, text);
            return {{first, second}};
        }
        case Syntax::Sides: {
            const auto [left, top, right, bottom] = Placement::insetsOf(element, text);
            return {{left, top, right, bottom}};
        }
        case Syntax::Stroke: {
            // The comma is split off before the colour is read, so "#000000/50,3" is a
            // half-transparent line of width 3. Without a number the width is 2, or 0 for "none".
            const auto [color, width] = withNumber(element, text, text == "none" ? 0 : DefaultStroke);
            Value stroke = readColor(element, color, names.library.styles);
            // Must follow `readColor`, which makes the whole value anew.
            stroke.numbers.back() = width;
            return stroke;
        }
        case Syntax::Motion: {
            // "bob,2" gives choice 1 and a period of 2; "bob" alone leaves the period at 0.
            const auto [motion, period] = withNumber(element, text, 0);
            return {{static_cast<float>(element.toChoice(motion, choices)), period}};
        }
    }
    // Every syntax returns above. A new one without a case would end here and read as an empty
    // value.
    return {};
}

}  // namespace platform::ui::layout
