#pragma once

#include "vorna-platform/ui/layout/Library.h"

namespace platform::ui::layout {

/// An attribute that sets one property of a widget.
struct AttributeRule {
    enum class Syntax {
        Number,
        Pair,
        Sides,
        Flag,
        Choice,
        Color,
        Stroke,
        Words,
        Picture,
        Content,
        Layout,
        Sound,
        Motion
    };
    /// Each allows what those before it do.
    enum class Use { Layout, Pages, Tweens };

    /// The rule of an attribute for a kind of widget; null when it has none.
    static const AttributeRule* find(std::string_view name, Kind kind);
    Value read(const Element& element, std::string_view text, Names& names) const;

    std::string_view name;
    Property property;
    /// One bit for each `Kind`.
    unsigned kinds;
    Syntax syntax;
    Use use = Use::Layout;
    std::string_view choices{};
};

}  // namespace platform::ui::layout
