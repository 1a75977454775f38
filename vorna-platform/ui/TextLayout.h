#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/ui/Property.h"

namespace platform::ui {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeText(std::string_view utf8);
std::string encodeText(std::u32string_view characters);

/// Characters with their looks, as bracket markup gives them.
struct StyledText {
    static constexpr int NoLink = -1;

    struct Letter {
        char32_t character = 0;
        float size = 0;
        Color color;
        int link = NoLink;
    };

    /// A bracket that opens no known tag is plain text. Every line end becomes one '\n'.
    static StyledText parse(std::string_view text, bool markup, float size, Color color);
    std::string plain() const;

    std::vector<Letter> letters;
    std::vector<std::string> links;
};

/// Text broken into lines and placed in a box.
class TextLayout {
public:
    struct Box {
        /// On an axis that `grows` the text decides instead.
        Vec2 size;
        Axes grows = Axes::None;
        Align align = Align::Left;
        VAlign valign = VAlign::Middle;
        float leading = 0;
        /// Text that may do neither, and is too wide, ends each line that is with an ellipsis.
        bool wraps = true, shrinks = true;
    };

    /// Without a font it assumes square characters, and Latin letters half as wide.
    TextLayout(StyledText text, const Box& box, const Font* font);

    /// What the lines take up.
    Vec2 size() const { return _size; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    std::string lineText(int line) const;
    /// 1 unless it had to shrink.
    float scale() const { return _scale; }
    /// The room of each letter.
    const std::vector<Rect>& cells() const { return _cells; }
    /// Empty when there is none at that point.
    std::string linkAt(Vec2 point) const;
    void draw(Canvas& canvas, const TextOutline& outline) const;

    const Font* font() const { return _font; }

private:
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0, fontSize = 0;
    };

    void measure();
    /// Ends each line that is wider than that with an ellipsis, at the last letter before which it fits.
    void cutWithEllipsis(float maxWidth);
    void breakLines(float maxWidth, float leading);
    size_t lineEnd(size_t begin, float maxWidth) const;
    void place(const Box& box);

    StyledText _text;
    const Font* _font;
    std::vector<float> _advances;
    std::vector<Line> _lines;
    std::vector<Rect> _cells;
    std::vector<PlacedGlyph> _glyphs;
    Vec2 _size;
    float _scale = 1;
};

}  // namespace platform::ui
