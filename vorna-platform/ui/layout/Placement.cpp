/*
 * Turns the `at`, `size`, `inset` and `anchor` of elements into rectangles, and into shares of the
 * component's growth. Sizes are worked out from the inside: `measure` asks `naturalSize`, which
 * for rows, columns and grids measures their children in turn. Positions go from the outside:
 * `place` fits an element into a slot, and `slotsIn` cuts the placed box into slots for its
 * children. A caller therefore has to place a parent before it can place what is inside. Nothing
 * is stored between calls.
 */
#include "vorna-platform/ui/layout/Placement.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform::ui::layout {
namespace {

constexpr PerAxis<size_t> BothAxes{0, 1};

bool isText(const Element& element) { return element.tag == "text" || element.tag == "rich"; }

// One part serves both axes, since it is then front and back alike: "10" gives "10" and "10",
// "c,5" gives "c" and "5".
PerAxis<std::string> halvesOf(const Element& element, std::string_view text) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() > 2) element.fail(fmt::format("'{}' has more than two parts", text));
    return parts.empty() ? PerAxis<std::string>{} : PerAxis<std::string>{parts.front(), parts.back()};
}

/// The offset after a leading letter, as in "c-20".
float offsetOf(const Element& element, std::string_view text) {
    // A letter alone means no offset. The letter is skipped unread, so this also serves "*-20".
    return text.size() > 1 ? element.toNumber(text.substr(1)) : 0;
}

/// The share of the spare room that a coordinate puts before the thing; nothing for a plain number.
std::optional<float> shareOf(std::string_view coordinate, size_t axis) {
    // 'c' works on both axes, but 'r' only across and 'b' only down; on the wrong axis they are
    // left to be read as a number.
    if (coordinate.starts_with('c')) return 0.5f;
    if (coordinate.starts_with(axis == 0 ? 'r' : 'b')) return 1.0f;
    return std::nullopt;
}

Area withoutInset(const Element& element, Area area) {
    const auto insets = Placement::insetsOf(element, element.get("inset", "0"));
    for (size_t axis : BothAxes) {
        area[axis].start += insets[axis];
        // Insets run left, top, right, bottom, so `axis + 2` is the opposite side. With an inset
        // of 10, a span from 0 of length 100 becomes one from 10 of length 80. The growth shares
        // stay as they were.
        area[axis].length -= insets[axis] + insets[axis + 2];
    }
    return area;
}

PerAxis<float> sizeOf(const Area& area) { return {area[0].length, area[1].length}; }

// At least 1, because rows and places are found by dividing by it.
size_t columnsOf(const Element& grid) { return std::max(1, grid.toWhole(grid.require("columns"))); }

PerAxis<float> gapOf(const Element& element) { return Placement::pairOf(element, element.get("gap", "0")); }

}  // namespace

PerAxis<float> Placement::pairOf(const Element& element, std::string_view text) {
    const auto halves = halvesOf(element, text);
    return {element.toNumber(halves[0]), element.toNumber(halves[1])};
}

std::array<float, 4> Placement::insetsOf(const Element& element, std::string_view text) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() != 1 && parts.size() != 2 && parts.size() != 4) {
        element.fail(fmt::format("'{}' must be one, two or four numbers", text));
    }
    std::array<float, 4> insets{};
    // The remainder repeats short lists: "4,8" gives left 4, top 8, right 4, bottom 8.
    for (size_t side = 0; side < insets.size(); ++side) insets[side] = element.toNumber(parts[side % parts.size()]);
    return insets;
}

Anchors Placement::anchorsOf(const Element& element) {
    // In the order of each half of the word list below: start, middle, end, stretch. Both lists
    // have to keep that order.
    constexpr std::array<Anchor, 4> Meanings{{{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}}};
    Anchors anchors;
    for (const std::string& word : words(element.get("anchor"))) {
        const size_t choice = element.toChoice(word, "left center right width top middle bottom height");
        // The first four words are horizontal, the last four vertical: "bottom" is choice 6, so
        // axis 1 and meaning 2, {1, 0}. A later word for the same axis replaces an earlier one,
        // and an axis without a word stays empty for `place` to decide.
        anchors[choice / Meanings.size()] = Meanings[choice % Meanings.size()];
    }
    return anchors;
}

PerAxis<float> Placement::lengthsOf(const Element& element, PerAxis<float> room) const {
    const auto extents = measure(element, room);
    return {extents[0].length, extents[1].length};
}

// Without `cell`, the first child sets the cell for the whole grid, so later children don't affect
// it.
PerAxis<float> Placement::cellOf(const Element& grid, PerAxis<float> room) const {
    if (grid.has("cell")) return pairOf(grid, grid.get("cell"));
    return grid.children.empty() ? PerAxis<float>{} : lengthsOf(grid.children.front(), room);
}

std::optional<PerAxis<float>> Placement::naturalSize(const Element& element, PerAxis<float> room) const {
    if (element.tag == "grid") {
        const auto cell = cellOf(element, room), gap = gapOf(element);
        // Rounds up to whole rows: 7 children in 3 columns make (7 + 2) / 3 = 3 rows. Three
        // columns of 50 with a gap of 10 are then 3 * 60 - 10 = 170 wide.
        const size_t columns = columnsOf(element), rows = (element.children.size() + columns - 1) / columns;
        return PerAxis<float>{columns * (cell[0] + gap[0]) - gap[0], rows * (cell[1] + gap[1]) - gap[1]};
    }
    if (element.tag != "row" && element.tag != "column") return _ownSize(element);
    const size_t along = element.tag == "row" ? 0 : 1, across = 1 - along;
    PerAxis<float> size{};
    for (const Element& child : element.children) {
        // Each child is measured against the whole room, not against what its neighbours leave, so
        // a "*" child counts with the full length.
        const auto lengths = lengthsOf(child, room);
        // The gap comes before every child but the first.
        size[along] += lengths[along] + (&child == &element.children.front() ? 0 : gapOf(element)[along]);
        size[across] = std::max(size[across], lengths[across]);
    }
    return size;
}

PerAxis<Placement::Extent> Placement::measure(const Element& element, PerAxis<float> room) const {
    const auto natural = naturalSize(element, room);
    // An inset is a distance from the edges of the room, so it implies filling. So does having no
    // natural size, except for text, which grows with its words instead.
    const bool fillsByDefault = element.has("inset") || (!natural && !isText(element));
    const auto halves = halvesOf(element, element.get("size", fillsByDefault ? "*" : "auto"));
    PerAxis<Extent> extents;
    for (size_t axis : BothAxes) {
        if (halves[axis].starts_with('*')) {
            extents[axis] = {room[axis] + offsetOf(element, halves[axis]), true, false};
        } else if (halves[axis] != "auto") {
            extents[axis].length = element.toNumber(halves[axis]);
        } else if (natural) {
            extents[axis].length = (*natural)[axis];
        } else if (isText(element)) {
            extents[axis].grows = true;
        } else {
            element.fail(fmt::format("<{}> has no size of its own", element.tag));
        }
    }
    // A picture with one "auto" side keeps its proportions: 200 by 100 with the size "100,auto"
    // gets a height of 100 * 100 / 200 = 50. With both sides "auto" the factor is 1. This needs
    // the lengths of both axes, hence a second loop.
    for (size_t axis : BothAxes) {
        const size_t other = 1 - axis;
        if (element.has("src") && natural && halves[axis] == "auto" && (*natural)[other] > 0) {
            extents[axis].length *= extents[other].length / (*natural)[other];
        }
    }
    return extents;
}

Placed Placement::place(const Element& element, const Slot& slot) const {
    const Area room = withoutInset(element, slot.area);
    const auto extents = measure(element, sizeOf(room));
    const auto at = halvesOf(element, element.get("at"));
    const Anchors stated = anchorsOf(element);
    Placed placed;
    for (size_t axis : BothAxes) {
        const std::string coordinate = !at[axis].empty() ? at[axis] : slot.centers[axis] ? "c" : "0";
        const std::optional<float> share = shareOf(coordinate, axis);
        const Extent& extent = extents[axis];
        // A length from a line wins over a new measurement, which would be taken against the slot
        // that is already cut to size: "*-20" in a row of 200 is 180, and would shrink to 160.
        const float length = slot.length[axis].value_or(extent.length);
        const float offset = share ? offsetOf(element, coordinate) : element.toNumber(coordinate);

        // From weakest to strongest: the slot's anchor, the one implied by a letter in `at`,
        // stretching for what fills, and the stated `anchor`.
        Anchor anchor = slot.anchors[axis].value_or(Anchor{});
        if (share) anchor = {*share, 0};
        if (extent.fills) anchor = {0, 1};
        anchor = stated[axis].value_or(anchor);

        const Span& outer = room[axis];
        // In a room of 200 from 0, a thing of 50 at "r-10" starts at 1 * (200 - 50) - 10 = 140.
        // Anchors are relative to the room, so they are scaled by its own share of the growth; in
        // a room that does not stretch, nothing inside does.
        placed.area[axis] = {outer.start + share.value_or(0) * (outer.length - length) + offset, length,
                             outer.startShare + anchor.startShare * outer.lengthShare,
                             anchor.lengthShare * outer.lengthShare};
        // Only a box that fills its slot hands the slot's anchors on to its children.
        if (extent.fills) placed.innerAnchors[axis] = slot.anchors[axis];
        placed.grows[axis] = extent.grows;
        placed.growsFrom[axis] = extent.grows ? share.value_or(0) : 0;
    }
    return placed;
}

std::vector<Slot> Placement::lineSlots(const Element& line, const Area& area, size_t along) const {
    constexpr int Spread = 3;
    const size_t across = 1 - along, count = line.children.size();
    const PerAxis<int> alignments{
        line.toChoice(line.get("align", along == 0 ? "left" : "center"), "left center right spread"),
        line.toChoice(line.get("valign", along == 1 ? "top" : "middle"), "top middle bottom spread")};
    // Rows and columns always have a natural size, so it can be read without a check.
    const float spare = area[along].length - (*naturalSize(line, sizeOf(area)))[along];
    std::vector<Slot> slots;
    float start = area[along].start;
    for (const Element& child : line.children) {
        const auto lengths = lengthsOf(child, sizeOf(area));
        // The starts of the things after it depend on this length, so it has to be known now.
        if (measure(child, sizeOf(area))[along].grows) child.fail(fmt::format("text in a {} needs a size", line.tag));
        // `slots.size()` is the index of this child. Three children get 0, 0.5 and 1 of the spare
        // room before them; a single one is centred.
        const float spread = count > 1 ? static_cast<float>(slots.size()) / static_cast<float>(count - 1) : 0.5f;
        const float share = alignments[along] == Spread ? spread : shareBefore(alignments[along]);
        Slot slot{area};
        // The slot moves with the line's growth but does not stretch, so its length share is 0.
        slot.area[along] = {start + share * spare, lengths[along],
                            area[along].startShare + share * area[along].lengthShare, 0};
        slot.length[along] = lengths[along];
        slot.centers[across] = alignments[across] == 1;
        // Only the start moves. The length stays whole because `place` measures the child against
        // it again.
        if (alignments[across] == 2) slot.area[across].start += area[across].length - lengths[across];
        slots.push_back(slot);
        start += lengths[along] + gapOf(line)[along];
    }
    return slots;
}

std::vector<Slot> Placement::gridSlots(const Element& grid, const Area& area) const {
    const auto cell = cellOf(grid, sizeOf(area)), gap = gapOf(grid);
    std::vector<Slot> slots;
    for (size_t i = 0; i < grid.children.size(); ++i) {
        // With 3 columns, child 5 goes to column 2 of row 1; with cells of 50 and gaps of 10 it
        // starts at 2 * 60 = 120.
        const PerAxis<size_t> place{i % columnsOf(grid), i / columnsOf(grid)};
        Slot& slot = slots.emplace_back();
        for (size_t axis : BothAxes) {
            slot.area[axis] = {area[axis].start + place[axis] * (cell[axis] + gap[axis]), cell[axis],
                               area[axis].startShare, 0};
            slot.centers[axis] = true;
        }
    }
    return slots;
}

std::vector<Slot> Placement::slotsIn(const Element& element, const Placed& box) const {
    if (element.tag == "row") return lineSlots(element, box.area, 0);
    if (element.tag == "column") return lineSlots(element, box.area, 1);
    if (element.tag == "grid") return gridSlots(element, box.area);
    // Children of a plain box each get all of it, so they may overlap.
    return std::vector<Slot>(element.children.size(), Slot{box.area, box.innerAnchors});
}

}  // namespace platform::ui::layout
