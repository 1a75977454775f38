/*
 * Turns marked-up text into letters that each carry a size, colour and link, breaks them into
 * lines, and places those in a box. The constructor does all the work in a fixed order: measure
 * the letters, break lines at ever smaller scales until they fit, cut with an ellipsis if that
 * applies, then place. Advances and line widths stay unscaled throughout, while the total size,
 * cells and glyphs have the scale applied. Advances and cells run parallel to the letters, so one
 * index serves for all three, and the later queries and drawing only read them.
 */
#include "vorna-platform/ui/TextLayout.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

#include "vorna-platform/render/Font.h"

namespace platform::ui {
namespace {

// In font sizes. Lines are set around the square of a Chinese character, whatever the face's own metrics.
constexpr float LineHeight = 1.25f, BaselineBelowMiddle = 0.36f;
// Shrinking stops before the next step would fall below `SmallestScale`, so the least scale
// reached is 0.95^17, about 0.418. `Slack` keeps rounding in the sums of advances from counting as
// overflow.
constexpr float SmallestScale = 0.4f, ShrinkStep = 0.95f, Slack = 0.01f;
constexpr int LargestFont = 400;

// These may not begin a line.
constexpr std::u32string_view Closing = U"，。、；：！？）》〉】〕」』”’…—～·％℃,.;:!?)]}%";
// These may not end a line.
constexpr std::u32string_view Opening = U"（《〈【〔「『“‘([{";

bool isAmong(std::u32string_view set, char32_t character) { return set.find(character) != std::u32string_view::npos; }

// Digits and ASCII punctuation count too, so a run such as "3.14" or "don't" holds together as one
// word.
bool isLatin(char32_t character) { return character > U' ' && character < 0x250; }

// A break is never allowed before a blank, only after it, so blanks stay at the end of the line
// they follow. Between "a" and "b" there is none, between "a" and "中" there is.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || isAmong(Closing, after) || isAmong(Opening, before)) return false;
    return !isLatin(before) || !isLatin(after);
}

/// Keeps the nesting of the three tags while a text is read.
class MarkupReader {
public:
    MarkupReader(StyledText& text, float size, Color color) : _text(text), _sizes{size}, _colors{color} {}

    /// False when what stands between the brackets is no tag.
    bool takeTag(std::string_view tag) {
        // Without '=' the name is the whole tag, and only a closing tag can match.
        const size_t equals = std::min(tag.find('='), tag.size());
        std::string name(tag.substr(0, equals));
        for (char& letter : name)
            letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        if (equals == tag.size()) {
            return name == "/color"  ? close(_colors)
                   : name == "/size" ? close(_sizes)
                                     : name == "/url" && close(_links);
        }
        const std::string_view value = tag.substr(equals + 1);
        if (name == "color") {
            // A colour that does not parse repeats the current one. Something must be pushed
            // regardless, or the closing tag would pop the style of an outer tag.
            _colors.push_back(Color::parse(value).value_or(_colors.back()));
        } else if (name == "size") {
            // `from_chars` leaves the 0 in place when it finds no number or one too large for an
            // int, and the current size is then repeated. "12px" gives 12, and "900" is held to
            // 400.
            int size = 0;
            std::from_chars(value.data(), value.data() + value.size(), size);
            _sizes.push_back(size > 0 ? static_cast<float>(std::min(size, LargestFont)) : _sizes.back());
        } else if (name == "url") {
            // The index is taken before the address is appended, so the first link is 0.
            _links.push_back(static_cast<int>(_text.links.size()));
            _text.links.emplace_back(value);
        } else {
            return false;
        }
        return true;
    }

    void add(char32_t character) { _text.letters.push_back({character, _sizes.back(), _colors.back(), _links.back()}); }

private:
    // The bottom entry is the default look and must stay, since `add` reads `back()` unchecked. A
    // stray closing tag is therefore swallowed without effect rather than shown.
    static bool close(auto& stack) {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    StyledText& _text;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
    std::vector<int> _links{StyledText::NoLink};
};

}  // namespace

std::u32string decodeText(std::string_view utf8) {
    // The blanks complete a sequence that is cut short at the end, on which the library would raise.
    constexpr std::string_view Padding = "   ";
    const std::string padded = std::string(utf8).append(Padding);
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    std::u32string characters;
    // The three blanks are intact at the end of `valid` and are left out here. The unchecked
    // conversion relies on the replacement above having made the bytes well formed.
    utf8::unchecked::utf8to32(valid.begin(), valid.end() - Padding.size(), std::back_inserter(characters));
    return characters;
}

std::string encodeText(std::u32string_view characters) {
    std::string utf8;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(utf8));
    return utf8;
}

StyledText StyledText::parse(std::string_view text, bool markup, float size, Color color) {
    StyledText styled;
    MarkupReader reader(styled, size, color);
    const std::u32string characters = decodeText(text);
    for (size_t i = 0; i < characters.size(); ++i) {
        // Looks for the nearest bracket of either kind. In "[a[url=x]" the first '[' meets another
        // '[' and stays plain text, while the second still opens a tag.
        const size_t close =
            markup && characters[i] == U'[' ? characters.find_first_of(U"[]", i + 1) : std::u32string::npos;
        if (close != std::u32string::npos && characters[close] == U']' &&
            reader.takeTag(encodeText(std::u32string_view(characters).substr(i + 1, close - i - 1)))) {
            i = close;
        } else if (characters[i] != U'\r') {
            // A '\r' before '\n' adds nothing, as the '\n' follows by itself. For a '\r' at the
            // very end, `i + 1` reads the string's terminating zero, which is allowed, and the
            // '\r' becomes a '\n'.
            reader.add(characters[i] == U'\t' ? U' ' : characters[i]);
        } else if (characters[i + 1] != U'\n') {
            reader.add(U'\n');
        }
    }
    return styled;
}

std::string StyledText::plain() const {
    std::u32string characters;
    for (const Letter& letter : letters) characters += letter.character;
    return encodeText(characters);
}

TextLayout::TextLayout(StyledText text, const Box& box, const Font* font) : _text(std::move(text)), _font(font) {
    measure();
    const bool wraps = box.wraps && !hasX(box.grows);
    for (;; _scale *= ShrinkStep) {
        // The box is widened instead of the letters being narrowed: at scale 0.95 a box of 200
        // takes lines of about 210 unscaled. Each smaller scale can thus break the lines
        // differently.
        breakLines(wraps ? box.size.x / _scale : std::numeric_limits<float>::max(), box.leading);
        const bool tooWide = !hasX(box.grows) && _size.x > box.size.x + Slack;
        // A single line is never shrunk for its height alone.
        const bool tooTall = !hasY(box.grows) && _lines.size() > 1 && _size.y > box.size.y + Slack;
        if (!box.shrinks || !(tooWide || tooTall) || _scale * ShrinkStep < SmallestScale) break;
    }
    // Only text that may not shrink comes here, so the scale is still 1 and the box width compares
    // directly with unscaled line widths.
    if (!wraps && !box.shrinks && !hasX(box.grows) && _size.x > box.size.x + Slack) {
        cutWithEllipsis(box.size.x);
        // The cut has replaced the letters, so the old line indices no longer hold.
        breakLines(std::numeric_limits<float>::max(), box.leading);
    }
    place(box);
}

// Must run again whenever the letters change, to keep one advance for each. Without a font, at
// size 20, "a" takes 10 and "中" takes 20.
void TextLayout::measure() {
    _advances.clear();
    for (const StyledText::Letter& letter : _text.letters) {
        const float assumed = letter.character < 0x250 ? letter.size / 2 : letter.size;
        _advances.push_back(letter.character == U'\n' ? 0
                            : _font                   ? _font->advance(letter.character, letter.size)
                                                      : assumed);
    }
}

void TextLayout::cutWithEllipsis(float maxWidth) {
    constexpr char32_t Ellipsis = U'\u2026';
    std::vector<StyledText::Letter> kept;
    for (const Line& line : _lines) {
        if (line.width <= maxWidth + Slack) {
            kept.insert(kept.end(), _text.letters.begin() + line.begin, _text.letters.begin() + line.end);
            continue;
        }
        StyledText::Letter mark = _text.letters[line.begin];
        mark.character = Ellipsis;
        // With a width of 100 and an ellipsis of 20, 80 remain, which four letters of 20 fill
        // exactly.
        const float room = maxWidth - (_font ? _font->advance(Ellipsis, mark.size) : mark.size);
        float pen = 0;
        size_t end = line.begin;
        for (; end < line.end && _text.letters[end].character != U'\n' && pen + _advances[end] <= room; ++end) {
            pen += _advances[end];
            // The ellipsis copies the last letter kept, link included, so a shortened link can be
            // clicked up to its end.
            mark = _text.letters[end];
        }
        mark.character = Ellipsis;
        kept.insert(kept.end(), _text.letters.begin() + line.begin, _text.letters.begin() + end);
        kept.push_back(mark);
        // The line end is kept, or the next line would run on behind the ellipsis.
        if (line.end > line.begin && _text.letters[line.end - 1].character == U'\n')
            kept.push_back(_text.letters[line.end - 1]);
    }
    _text.letters = std::move(kept);
    measure();
}

/// The end of the longest line from `begin` that fits and may be broken there.
size_t TextLayout::lineEnd(size_t begin, float maxWidth) const {
    const auto& letters = _text.letters;
    size_t lastBreak = begin;
    float width = 0;
    for (size_t i = begin; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        // The '\n' belongs to the line it ends.
        if (character == U'\n') return i + 1;
        if (i > begin && mayBreakBetween(letters[i - 1].character, character)) lastBreak = i;
        width += _advances[i];
        // Blanks may hang over the edge. The first letter is accepted however wide it is, so each
        // line holds at least one and `breakLines` comes to an end.
        if (width <= maxWidth + Slack || character == U' ' || i == begin) continue;
        // With advances of 10 and a width of 40, "ab cd" overflows at "d" and goes back to the
        // break before "c".
        if (lastBreak > begin) return lastBreak;
        // A word longer than the line is cut, but closing punctuation rather overhangs.
        if (!isAmong(Closing, character)) return i;
    }
    return letters.size();
}

void TextLayout::breakLines(float maxWidth, float leading) {
    _lines.clear();
    _size = {};
    for (size_t begin = 0; begin < _text.letters.size(); begin = _lines.back().end) {
        Line line{begin, lineEnd(begin, maxWidth)};
        float pen = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            pen += _advances[i];
            // Blanks count only once something visible follows, so those at the end do not disturb
            // alignment.
            if (_text.letters[i].character > U' ') line.width = pen;
            line.fontSize = std::max(line.fontSize, _text.letters[i].size);
        }
        // Leading goes between lines only: two lines of size 20 with a leading of 4 take 25 + 4 +
        // 25 = 54.
        _size = {std::max(_size.x, line.width), _size.y + line.fontSize * LineHeight + (_lines.empty() ? 0 : leading)};
        _lines.push_back(line);
    }
    _size = _size * _scale;
}

void TextLayout::place(const Box& box) {
    // On an axis that grows, the room equals the text, so nothing is left over to shift the block.
    const Vec2 room{hasX(box.grows) ? _size.x : box.size.x, hasY(box.grows) ? _size.y : box.size.y};
    float top = (room.y - _size.y) * shareBefore(box.valign);
    for (const Line& line : _lines) {
        const float height = line.fontSize * LineHeight * _scale;
        // At size 20 and scale 1 the line is 25 high and the baseline lies 12.5 + 7.2 = 19.7 below
        // its top.
        const float baseline = top + height / 2 + line.fontSize * BaselineBelowMiddle * _scale;
        float left = (room.x - line.width * _scale) * shareBefore(box.align);
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledText::Letter& letter = _text.letters[i];
            // Blanks and line ends get a cell as well, though no glyph, because `linkAt` and
            // `draw` look up letters by cell index.
            _cells.push_back({left, top, _advances[i] * _scale, height});
            if (letter.character > U' ')
                _glyphs.push_back({letter.character, {left, baseline}, letter.size * _scale, letter.color});
            left = _cells.back().right();
        }
        top += height + box.leading * _scale;
    }
}

// Includes the blanks and the '\n' that end the line; an index out of range raises.
std::string TextLayout::lineText(int line) const {
    std::u32string characters;
    for (size_t i = _lines.at(line).begin; i < _lines.at(line).end; ++i) characters += _text.letters[i].character;
    return encodeText(characters);
}

std::string TextLayout::linkAt(Vec2 point) const {
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (_text.letters[i].link != StyledText::NoLink && _cells[i].contains(point))
            return _text.links.at(_text.letters[i].link);
    }
    return {};
}

void TextLayout::draw(Canvas& canvas, const TextOutline& outline) const {
    constexpr float UnderlineWidth = 1.5f;
    if (!_font || _glyphs.empty()) return;
    canvas.drawGlyphs(*_font, _glyphs, outline);
    // The underline follows the cells, not the glyphs, so it runs on under blanks inside a link.
    // Its width does not shrink with the text.
    for (size_t i = 0; !_text.links.empty() && i < _cells.size(); ++i) {
        if (_text.letters[i].link == StyledText::NoLink) continue;
        canvas.fillRect({_cells[i].x, _cells[i].bottom() - UnderlineWidth, _cells[i].width, UnderlineWidth},
                        _text.letters[i].color);
    }
}

}  // namespace platform::ui
