#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform::ui {

/// What a layout, a controller page or a transition can set on a widget. A widget's settings are applied in this order.
enum class Property : uint8_t {
    // clang-format off
    AutoSize, Size, Pivot, Origin, Position, X, Y, Width, Height, OffsetX, OffsetY, Scale, Rotation, Alpha, Motion,
    Visible, Touchable, Grayed, Enabled, Data,
    Fit, Align, VAlign, Source, Tint, Flip, Slice, Tile,
    FontSize, Color, Outline, Leading, Markup, Wrap, Shrink, Prompt, Limit, Text,
    Ellipse, Fill, Line, Radius,
    Opaque, Clip, Scroll, Mask, Hole, Select, TitleFont, TitleColor, Title, Icon,
    Item, Flow, Columns, Gap, Padding, Fold, Spread,
    Sink, Sound, Mode, Selected, Reverse, Format, Max, Value, Options, Hug, Blank,
    // clang-format on
};

/// The value of a property: up to five numbers (a colour and a width), or a text.
struct Value {
    std::array<float, 5> numbers{};
    std::string text{};

    float number() const { return numbers[0]; }
    bool flag() const { return numbers[0] != 0; }
    int whole() const;
    template <class Choice>
    Choice choice() const {
        return static_cast<Choice>(whole());
    }
};

/// How far a widget moves and grows when the widget that it follows grows by one unit.
struct Relation {
    float x = 0, y = 0, width = 0, height = 0;

    static const Relation Size;
    static const Relation Center;
    bool operator==(const Relation&) const = default;
};

inline constexpr Relation Relation::Size{0, 0, 1, 1};
inline constexpr Relation Relation::Center{0.5f, 0.5f, 0, 0};

enum class Align : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Middle, Bottom };
/// How content is scaled to its widget. `Shrink` is `Contain` that never enlarges.
enum class Fit : uint8_t { Fill, Contain, Cover, Shrink, None };
/// For flipping, scrolling and growing.
enum class Axes : uint8_t { None, X, Y, Both };
enum class Flow : uint8_t { Column, Row, Grid };
enum class ButtonMode : uint8_t { Push, Check, Radio };
enum class BarFormat : uint8_t { None, Percent, Fraction, Value };
enum class Motion : uint8_t { None, Bob, Pulse, Spin, Blink, Sway };

enum class Ease : uint8_t {
    // clang-format off
    Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, SineIn, SineOut, SineInOut,
    BackIn, BackOut, ElasticIn, ElasticOut, BounceOut,
    // clang-format on
};

constexpr bool hasX(Axes axes) { return axes == Axes::X || axes == Axes::Both; }
constexpr bool hasY(Axes axes) { return axes == Axes::Y || axes == Axes::Both; }

/// The share of spare room that lies before content with this alignment.
template <class Alignment>
constexpr float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace platform::ui
