#pragma once

#include <vector>

#include "tools/drive/Command.h"

namespace Vorna::drive {

/// Something that is visible.
struct Sighting {
    std::string path;
    /// Without markup.
    std::string text;
    /// The part that shows, in design units.
    platform::Rect rect;
    /// A tap at its centre reaches it.
    bool tappable = false;
    /// What lies above it and would take that tap; empty when nothing does.
    std::string coveredBy{};
};

/// Looks at the screen as a player would. It changes nothing.
struct Inspector {
    /// The element names of the open views, bottom first.
    static std::vector<std::string> views();
    /// The visible labels and controls, bottom first.
    static std::vector<Sighting> objects();
    /// The topmost visible match.
    static std::optional<Sighting> find(const Target& target);
    /// Whether a tap at this point, in design units, would reach a control that ends the game.
    static bool quitsAt(platform::Vec2 point);
};

}  // namespace Vorna::drive
