#pragma once

#include <deque>

#include "vorna-platform/ui/Component.h"
#include "vorna-platform/ui/Frame.h"

namespace platform::ui {

/// A component that arranges its children in a column, a row or a grid, at once after every change. A child added
/// last moves no other unless it changes the gaps or what the alignment leaves free, so that a list filled a child
/// at a time costs time in proportion to its children.
///
/// A virtual list has children only for the items in view, all of the default item's size, and has `itemRenderer` fill
/// them in.
class List : public Component {
public:
    const std::string& defaultItem() const { return _defaultItem; }
    void setDefaultItem(std::string_view url) { change(_defaultItem, std::string(url)); }

    /// A pooled item, or a new one; of the default item when `url` is empty. Pooled items stay alive and keep their
    /// listeners.
    Ref<Widget> getFromPool(std::string_view url = {});
    Ref<Widget> addItemFromPool(std::string_view url = {});
    template <class T>
    Ref<T> addItemFromPool() {
        return addItemFromPool().template as<T>();
    }
    void removeChildToPool(Ref<Widget> child);
    void removeChildrenToPool();

    /// Twice is harmless.
    void setVirtual();
    bool isVirtual() const { return _virtual; }
    int numItems() const { return _virtual ? _numItems : numChildren(); }
    /// Renders the items at once, also when the number is unchanged.
    void setNumItems(int count);
    void refreshVirtualList() { setNumItems(numItems()); }
    /// The index of the item that a child shows; -1 for what is no child.
    int itemIndexOf(const Ref<Widget>& child) const;
    void scrollToView(int index, bool animated = false, bool asFirst = false);

    /// -1 for none. Items that are radio buttons show it.
    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);
    /// From now on the selection and the controller's page follow each other.
    void linkSelection(const Ref<Controller>& controller);

    float lineGap() const { return _gap.y; }
    void setLineGap(float gap) { arrangeWith(_gap.y, gap); }
    float columnGap() const { return _gap.x; }
    void setColumnGap(float gap) { arrangeWith(_gap.x, gap); }
    const Insets& margin() const { return _margin; }
    void setMargin(const Insets& margin) { arrangeWith(_margin, margin); }
    /// Whether hidden children leave no gap.
    void setFoldInvisibleItems(bool fold) { arrangeWith(_folds, fold); }
    /// Whether a column or grid that holds more lines than it shows widens its gaps, so that its view ends on a whole
    /// line.
    void setSpreadLines(bool spread) { arrangeWith(_spreads, spread); }
    /// From now on a column or grid is only as tall as what it holds, but never under `least` nor over the height that
    /// it is given; what follows its height (a frame, say) shrinks and grows with it.
    void setHug(float least);
    /// The definition drawn, behind the items, in each place of a column or grid that no item takes, from the last
    /// item until the view is full: the empty slots of a bag, say. They take no taps, the list scrolls no further for
    /// them, and the one in place n is named "blank" and n. Empty for none.
    void setBlank(std::string_view url);

    void apply(Property property, const Value& value) override;

    Callback<void(int index, const Ref<Widget>& item)> itemRenderer;
    /// After the tapped `item` has become the selection.
    EventSignal onClickItem;

protected:
    void childrenChanged() override { arrange(isOneAppended()); }
    void partChanged() override { arrange(); }
    void resized() override { arrange(); }
    void scrolled() override;
    Vec2 contentSize() const override { return _contentSize; }
    Vec2 itemPitch() const override;
    void clicked(Event& event) override;
    void Setup_AfterAdd() override;
    void release() override;

private:
    /// Where the items of a virtual list lie.
    struct Lattice;
    /// A line of the last arrangement: `count` of the shown children from `first` in `_placed`, and its size.
    struct Line {
        int first = 0, count = 0;
        Vec2 size;
    };

    template <class T>
    void arrangeWith(T& field, const T& value) {
        if (change(field, value)) arrange();
    }

    Vec2 room() const;
    Lattice lattice() const;
    /// With `appended`, only the last child is new since the last arrangement.
    void arrange(bool appended = false);
    bool isOneAppended() const;
    void arrangeChildren();
    /// Puts the child in its line, or in a new one; false when it is folded away.
    bool takeIntoLines(int index);
    void placeLine(const Line& line, float top);
    /// Places the last child, or arranges all where it moves others.
    void arrangeAppended();
    void noteArranged();
    void hug();
    void fillBlanks();
    /// The gap between lines of this height, of which there are `lines`.
    float spreadGap(float lineHeight, std::ptrdiff_t lines) const;
    void arrangeVirtual(bool renderAll);
    /// Runs `changes` without arranging after each.
    void inOneGo(const Action& changes);
    void showSelection();
    void mirrorPage();

    std::string _defaultItem;
    std::deque<Ref<Widget>> _pool;
    std::string _blank;
    std::vector<Ref<Widget>> _blanks;
    Weak<Controller> _selectionController;
    Flow _flow = Flow::Column;
    Align _align = Align::Left;
    VAlign _valign = VAlign::Top;
    Vec2 _gap, _contentSize;
    /// The last arrangement of a list that is not virtual: the indexes of the children placed, their lines, the gap
    /// between lines, the room that they take and the top of the last line.
    std::vector<int> _placed;
    std::vector<Line> _lines;
    float _lineGap = 0, _lastTop = 0;
    Vec2 _used;
    /// The children and the last of them when last arranged; -1 once an arrangement has been skipped.
    int _arranged = -1;
    const Widget* _lastArranged = nullptr;
    Insets _margin;
    int _columns = 0, _numItems = 0, _firstItem = 0, _selected = -1;
    /// How much shorter than its given height a hugging list is.
    float _least = 0, _trimmed = 0;
    bool _folds = true, _spreads = false, _hugs = false, _built = false, _virtual = false, _arranging = false;
};

}  // namespace platform::ui
