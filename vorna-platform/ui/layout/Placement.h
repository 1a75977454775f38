#pragma once

#include <array>
#include <functional>

#include "vorna-platform/ui/Property.h"
#include "vorna-platform/ui/layout/Element.h"

namespace platform::ui::layout {

/// Horizontal, then vertical.
template <class T>
using PerAxis = std::array<T, 2>;

/// A stretch of one axis, and how much of the component's growth goes to its start and to its length.
struct Span {
    float start = 0, length = 0;
    float startShare = 0, lengthShare = 0;
};

using Area = PerAxis<Span>;

/// The `anchor` of one axis, as shares of the parent's growth.
struct Anchor {
    float startShare = 0, lengthShare = 0;
};

using Anchors = PerAxis<std::optional<Anchor>>;

/// The room that a thing is placed in: a component, a box, or one place of a row or grid.
struct Slot {
    Area area;
    /// For things placed by plain numbers.
    Anchors anchors{};
    /// Whether a thing without `at` is centred.
    PerAxis<bool> centers{};
    /// Rows have measured their things already.
    PerAxis<std::optional<float>> length{};
};

struct Placed {
    Area area;
    /// The room that it offers as a box.
    Anchors innerAnchors{};
    /// Where its words decide its length, and the share of that which lies before `at`.
    PerAxis<bool> grows{};
    PerAxis<float> growsFrom{};
};

/// Works out rectangles from `at`, `size`, `inset` and `anchor`.
class Placement {
public:
    /// The size of an element's picture or definition, if it has one.
    using OwnSize = std::function<std::optional<PerAxis<float>>(const Element&)>;

    explicit Placement(OwnSize ownSize) : _ownSize(std::move(ownSize)) {}

    Placed place(const Element& element, const Slot& slot) const;
    /// One slot for each child of a box, row, column or grid that was placed at `box`.
    std::vector<Slot> slotsIn(const Element& element, const Placed& box) const;

    static Anchors anchorsOf(const Element& element);
    /// Reads "a" or "a,b".
    static PerAxis<float> pairOf(const Element& element, std::string_view text);
    /// Reads "all", "x,y" or "left,top,right,bottom".
    static std::array<float, 4> insetsOf(const Element& element, std::string_view text);

private:
    struct Extent {
        float length = 0;
        bool fills = false, grows = false;
    };

    PerAxis<Extent> measure(const Element& element, PerAxis<float> room) const;
    std::optional<PerAxis<float>> naturalSize(const Element& element, PerAxis<float> room) const;
    PerAxis<float> lengthsOf(const Element& element, PerAxis<float> room) const;
    PerAxis<float> cellOf(const Element& grid, PerAxis<float> room) const;
    std::vector<Slot> lineSlots(const Element& line, const Area& area, size_t along) const;
    std::vector<Slot> gridSlots(const Element& grid, const Area& area) const;

    OwnSize _ownSize;
};

}  // namespace platform::ui::layout
