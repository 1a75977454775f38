/*
 * Arranges items in lines, reuses them through a pool and keeps track of the selected one. A plain
 * list has a child for each item, measures them into `_lines` and places line by line. A virtual
 * list works out equal cells from the default item's size and has children only for the cells in
 * view, child `i` standing for item `_firstItem + i`. Groups of changes run in `inOneGo`, which
 * holds `arrange` back, so the caller must arrange afterwards. The selection is an item index that
 * radio buttons display and a controller may share.
 */
#include "vorna-platform/ui/List.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/ui/Button.h"
#include "vorna-platform/ui/Package.h"

namespace platform::ui {
namespace {

/// Forgives the rounding of sizes that were meant to fit exactly.
constexpr float Slack = 0.01f;

// The free room that goes before the content: 60 used of 100 with a share of 0.5 leaves 20.
// Content larger than the room starts at its edge, not before it.
float leadFor(float room, float used, float share) { return std::max(room - used, 0.0f) * share; }

// An item's position need not be its top left corner, so the distance between the two is added.
void putCorner(Widget& item, Vec2 corner) { item.setPosition(corner + item.position() - item.bounds().position()); }

void showSelected(Widget& item, bool selected) {
    auto* button = dynamic_cast<Button*>(&item);
    // A button tied to a controller is left alone, since that controller decides its state.
    if (button && button->mode() == ButtonMode::Radio && !button->relatedController()) button->setSelected(selected);
}

}  // namespace

// The geometry of equal cells, for virtual lists and for blanks. `pitch` is the distance from one
// cell to the next, `start` the corner of the first and `used` the extent of them all. It is a
// snapshot: a change of size, gap or item count needs a new one.
struct List::Lattice {
    Rect cell(int index) const {
        const int line = index / perLine, place = index % perLine;
        return {start.x + pitch.x * static_cast<float>(sideways ? line : place),
                start.y + pitch.y * static_cast<float>(sideways ? place : line), item.x, item.y};
    }

    /// The items from `first` up to `second` touch the view.
    std::pair<int, int> inView(Vec2 offset, Vec2 view, int count) const {
        const auto axis = sideways ? &Vec2::x : &Vec2::y;
        // The step is at least 1, so an empty item or a negative gap cannot lead to a division by
        // zero.
        const double from = offset.*axis - start.*axis, step = std::max(pitch.*axis, 1.0f);
        const auto itemsBefore = [&](double lines) { return std::clamp(toInt(lines * perLine), 0, count); };
        // With items of 90, a pitch of 100, one item a line and a view of 200 at offset 250,
        // `first` is 2 and the end is 5: item 2 reaches to 290 and item 4 begins at 400. An item
        // that ends exactly at the view's edge is left out.
        const int first = itemsBefore(std::floor((from - item.*axis) / step) + 1);
        return {first, std::max(first, itemsBefore(std::ceil((from + view.*axis) / step)))};
    }

    Vec2 item, pitch, start, used;
    int perLine = 1;
    bool sideways = false;
};

Ref<Widget> List::getFromPool(std::string_view url) {
    const Ref<PackageItem> item = Package::getItemByURL(url.empty() ? _defaultItem : url);
    // Pooled items are compared by the address of the item found, as the same item may be asked
    // for in another form. If none is found, the text is used as it stands.
    const std::string address = item ? item->url() : std::string(url.empty() ? _defaultItem : url);
    // What has been disposed or taken elsewhere meanwhile goes as it is met.
    for (auto pooled = _pool.begin(); pooled != _pool.end();) {
        if ((*pooled)->isDisposed() || (*pooled)->parent()) {
            pooled = _pool.erase(pooled);
        } else if ((*pooled)->resourceURL() != address) {
            ++pooled;
        } else {
            Ref<Widget> found = std::move(*pooled);
            _pool.erase(pooled);
            // It may have been hidden in its earlier use.
            found->setVisible(true);
            return found;
        }
    }
    return Package::createObject(address);
}

Ref<Widget> List::addItemFromPool(std::string_view url) {
    Ref<Widget> item = getFromPool(url);
    if (!item)
        throw std::logic_error(
            fmt::format("list '{}' cannot make the item '{}'", name, url.empty() ? _defaultItem : url));
    addChild(item);
    // Adding may end with the list disposed, and the new item must not outlive it.
    if (isDisposed()) item->dispose();
    return item;
}

// `child` is taken by value because callers pass an element of `children()`, which the removal
// would pull from under a reference.
void List::removeChildToPool(Ref<Widget> child) {
    if (getChildIndex(child) < 0) return;
    // Cleared on the way out, so that a button does not come back from the pool looking selected.
    showSelected(*child, false);
    _pool.push_back(child);
    removeChild(std::move(child));
}

void List::removeChildrenToPool() {
    const ptrdiff_t waiting = std::ssize(_pool);
    // From the last, which takes each away at once.
    inOneGo([&] {
        const std::vector<Ref<Widget>> leaving = getChildren();
        for (auto child = leaving.rbegin(); child != leaving.rend(); ++child) removeChildToPool(*child);
    });
    // They come back first and in order, so a refilled list has each item where it was.
    const auto left = _pool.begin() + std::min(waiting, std::ssize(_pool));
    // With x waiting and children a, b, c, the pool is now x, c, b, a. Reversing the new ones
    // gives x, a, b, c, and the rotation a, b, c, x.
    std::reverse(left, _pool.end());
    std::rotate(_pool.begin(), left, _pool.end());
    _numItems = 0;
    // With a controller, the selection belongs to its page and outlasts the items.
    if (!_selectionController) _selected = -1;
    arrange();
}

void List::inOneGo(const Action& changes) {
    // The changes may drop the last reference to the list, while `_arranging` must still be
    // written after them.
    const Ref<List> keep = refOf(this);
    const bool before = std::exchange(_arranging, true);
    contain("list", changes);
    // Restores the earlier value rather than false, so a nested call does not let arranging start
    // inside the outer one.
    _arranging = before;
}

void List::setVirtual() {
    if (_virtual || isDisposed()) return;
    // Plain children do not match the cells, so they all go to the pool. The item count is zero
    // afterwards, and `setNumItems` has to be called again.
    removeChildrenToPool();
    _virtual = true;
}

void List::setNumItems(int count) {
    if (isDisposed()) return;
    count = std::max(count, 0);
    // A selection past the new end is dropped, not moved to the last item.
    if (_selected >= count) _selected = -1;
    if (_virtual) {
        _numItems = count;
        // A new count may mean new data, so the items in view are all rendered again, not only
        // those that enter.
        return arrangeVirtual(true);
    }
    inOneGo([&] {
        while (numChildren() > count) removeChildToPool(children().back());
        while (numChildren() < count && !isDisposed()) addItemFromPool();
    });
    arrange();
    // The count is read again on each pass, as a renderer may add or remove children.
    for (int i = 0; i < numChildren(); ++i) itemRenderer(i, getChildAt(i));
}

int List::itemIndexOf(const Ref<Widget>& child) const {
    const int index = getChildIndex(child);
    return index < 0 ? -1 : index + _firstItem;
}

void List::scrollToView(int index, bool animated, bool asFirst) {
    if (!scrollPane() || numItems() == 0) return;
    index = std::clamp(index, 0, numItems() - 1);
    // In a virtual list the item may have no child yet, so its cell is worked out. The margins are
    // added around it, so that scrolling to the first item also brings the margin before it into
    // view.
    const Rect cell = _virtual ? lattice().cell(index) : getChildAt(index)->bounds();
    scrollPane()->scrollToView({cell.x - _margin.left, cell.y - _margin.top, cell.width + _margin.left + _margin.right,
                                cell.height + _margin.top + _margin.bottom},
                               animated, asFirst);
}

Vec2 List::room() const { return size() - Vec2{_margin.left + _margin.right, _margin.top + _margin.bottom}; }

Vec2 List::itemPitch() const { return children().empty() ? Vec2{} : children().front()->size() + _gap; }

void List::arrange(bool appended) {
    if (_arranging || isDisposed()) {
        // No child count equals -1 plus one while `isOneAppended` asks for at least two children,
        // so the next arranging is a full one.
        _arranged = -1;
        return;
    }
    if (_virtual) return arrangeVirtual(false);
    // Moving items can lead back to `arrange`; held in one go, such a call does not start another
    // pass.
    inOneGo([&] { appended ? arrangeAppended() : arrangeChildren(); });
    if (_selected >= 0) appended ? showSelected(*children().back(), numChildren() - 1 == _selected) : showSelection();
    hug();
    fillBlanks();
}

bool List::isOneAppended() const {
    const int count = numChildren();
    // The shortcut holds only if exactly one child was added, and at the end: the last child
    // arranged must now be the last but one. `_lastArranged` is only compared, not followed.
    return !_virtual && count >= 2 && _arranged == count - 1 && children()[count - 2].get() == _lastArranged;
}

void List::setHug(float least) {
    _hugs = true;
    _least = least;
    // A list from a layout hugs once it is built, when what follows it has been tied to it.
    if (_built) arrange();
}

void List::Setup_AfterAdd() {
    Component::Setup_AfterAdd();
    _built = true;
    hug();
}

void List::hug() {
    if (!_hugs || !_built || _flow == Flow::Row) return;
    // The layout's height, and the anchors' growth, are the most that the list may take; what it holds decides.
    const float most = height() + _trimmed;
    // `_least` is capped by `most`, because `clamp` needs its bounds in order.
    const float wanted = std::clamp(_contentSize.y, std::min(_least, most), most);
    if (std::abs(wanted - height()) < Slack) return;
    // Updated before the resize, so that height and trimmed part still add up to `most` for
    // whatever the resize sets off.
    _trimmed = most - wanted;
    setSize({width(), wanted});
}

void List::scrolled() {
    if (_virtual) arrange();
}

bool List::takeIntoLines(int index) {
    const Widget& item = *children()[index];
    if (_folds && !item.isShown()) return false;
    const auto isFull = [&](const Line& line) {
        // In a column every item fills its line, and in a row no line is ever full.
        if (_flow != Flow::Grid) return _flow == Flow::Column;
        if (_columns > 0) return line.count >= _columns;
        return line.size.x + _gap.x + item.width() > room().x + Slack;
    };
    // A line starts at minus one gap, so that each item can add a gap and its width: with a gap of
    // 10, widths of 50 and 30 give 50 and then 90.
    if (_lines.empty() || isFull(_lines.back())) _lines.push_back({static_cast<int>(_placed.size()), 0, {-_gap.x, 0}});
    Line& line = _lines.back();
    _placed.push_back(index);
    ++line.count;
    line.size = {line.size.x + _gap.x + item.width(), std::max(line.size.y, item.height())};
    return true;
}

void List::placeLine(const Line& line, float top) {
    float left = _margin.left + leadFor(room().x, line.size.x, shareBefore(_align));
    for (int i = line.first; i < line.first + line.count; ++i) {
        Widget& item = *children()[_placed[i]];
        putCorner(item, {left, top + leadFor(line.size.y, item.height(), shareBefore(_valign))});
        left += item.width() + _gap.x;
    }
}

void List::arrangeChildren() {
    _placed.clear();
    _lines.clear();
    for (int i = 0; i < numChildren(); ++i) takeIntoLines(i);
    // The gap depends on the number of lines, so it can be worked out only after all items have
    // been taken into lines.
    _lineGap = spreadGap(_lines.empty() ? 0 : _lines.front().size.y, std::ssize(_lines));
    _used = {0, _lines.empty() ? 0 : -_lineGap};
    for (const Line& line : _lines) _used = {std::max(_used.x, line.size.x), _used.y + _lineGap + line.size.y};
    // `size() - room()` is the margins of both sides, which scroll with the content.
    _contentSize = _used + size() - room();

    float top = _margin.top + leadFor(room().y, _used.y, shareBefore(_valign));
    for (const Line& line : _lines) {
        _lastTop = top;
        placeLine(line, top);
        top += line.size.y + _lineGap;
    }
    noteArranged();
}

void List::arrangeAppended() {
    const size_t linesBefore = _lines.size();
    const Vec2 lastBefore = linesBefore > 0 ? _lines.back().size : Vec2{};
    // A hidden item that folds takes no place, so no other item moves.
    if (!takeIntoLines(numChildren() - 1)) return noteArranged();
    const Line& line = _lines.back();
    const bool isNewLine = _lines.size() > linesBefore;
    const float lineGap = spreadGap(_lines.front().size.y, std::ssize(_lines));
    // A new line adds its gap and height, while a line that grew adds only the difference: from 40
    // to 55 high, 15.
    const Vec2 used{std::max(_used.x, line.size.x), isNewLine ? _used.y + (linesBefore > 0 ? lineGap : 0) + line.size.y
                                                              : _used.y + line.size.y - lastBefore.y};
    const float share = shareBefore(_valign);
    // More lines may spread the gaps, and more height may move every line that the alignment has placed.
    if (lineGap != _lineGap || leadFor(room().y, used.y, share) != leadFor(room().y, _used.y, share))
        return arrangeChildren();
    _used = used;
    _contentSize = _used + size() - room();
    if (isNewLine) {
        _lastTop =
            linesBefore > 0 ? _lastTop + lastBefore.y + _lineGap : _margin.top + leadFor(room().y, _used.y, share);
    }
    // Where the line grew, the others in it move only if the alignment places them by its size.
    const bool othersStay = !isNewLine && _align == Align::Left && (share == 0 || line.size.y == lastBefore.y);
    if (othersStay) {
        Widget& item = *children().back();
        // The line's length already includes this item, so taking its width off gives its left
        // edge.
        putCorner(item,
                  {_margin.left + line.size.x - item.width(), _lastTop + leadFor(line.size.y, item.height(), share)});
    } else {
        placeLine(line, _lastTop);
    }
    noteArranged();
}

void List::noteArranged() {
    _arranged = numChildren();
    _lastArranged = children().empty() ? nullptr : children().back().get();
}

float List::spreadGap(float lineHeight, std::ptrdiff_t lines) const {
    if (!_spreads || _flow == Flow::Row || lineHeight <= 0 || lineHeight + _gap.y <= 0) return _gap.y;
    const auto shown = static_cast<std::ptrdiff_t>((room().y + _gap.y + Slack) / (lineHeight + _gap.y));
    if (shown < 2 || lines <= shown) return _gap.y;
    // Stretches the gap so that whole lines fill the view: with a room of 350, lines of 100 and a
    // gap of 10, 3 lines fit and the gap becomes 25. It applies only when at least two lines fit
    // and more follow.
    return (room().y - static_cast<float>(shown) * lineHeight) / static_cast<float>(shown - 1);
}

List::Lattice List::lattice() const {
    Lattice lattice;
    if (const Ref<PackageItem> item = Package::getItemByURL(_defaultItem)) lattice.item = item->size();
    lattice.pitch = lattice.item + _gap;
    lattice.sideways = _flow == Flow::Row;
    if (_flow == Flow::Grid) {
        // The last item of a line needs no gap after it, so one gap is added to the room: 320 with
        // items of 100 and a gap of 10 fits 330 / 110 = 3.
        const int fitting = toInt((room().x + _gap.x + Slack) / std::max(lattice.pitch.x, 1.0f));
        lattice.perLine = _columns > 0 ? _columns : std::max(fitting, 1);
    }
    const int items = numItems();
    // Rounds up: 7 items at 3 a line make 3 lines.
    const int lines = items == 0 ? 0 : (items - 1) / lattice.perLine + 1;
    const Vec2 gap{_gap.x, spreadGap(lattice.item.y, lines)};
    lattice.pitch.y = lattice.item.y + gap.y;
    // Blanks fill the first line too, so the items stand where they would in a full one.
    const int places = lines > 1 || !_blank.empty() ? lattice.perLine : std::max(items, 1);
    const Vec2 counts{static_cast<float>(lattice.sideways ? lines : places),
                      static_cast<float>(lattice.sideways ? places : lines)};
    // The products count a gap after the last cell too, which is taken off again.
    lattice.used = Vec2{counts.x * lattice.pitch.x, counts.y * lattice.pitch.y} - gap;
    lattice.start = {_margin.left + leadFor(room().x, lattice.used.x, shareBefore(_align)),
                     _margin.top + leadFor(room().y, lattice.used.y, shareBefore(_valign))};
    return lattice;
}

void List::arrangeVirtual(bool renderAll) {
    const Lattice cells = lattice();
    _contentSize = cells.used + size() - room();
    Vec2 offset;
    if (scrollPane()) offset = renderAll ? Vec2{scrollPane()->posX(), scrollPane()->posY()} : scrollPane()->offset();
    const auto [first, end] = cells.inView(offset, size(), _numItems);

    std::vector<Ref<Widget>> fresh;
    inOneGo([&, first = first, end = end] {
        while (numChildren() > 0 && _firstItem + numChildren() > end) removeChildToPool(children().back());
        // `_firstItem` advances with each child taken from the front, so the remaining children
        // keep their item indices. Going from items 5 to 9 to items 7 to 11 drops 5 and 6 here and
        // adds 10 and 11 below.
        for (; numChildren() > 0 && _firstItem < first; ++_firstItem) removeChildToPool(children().front());
        // After a jump with no overlap no child is left, and the run starts anew at `first`.
        if (numChildren() == 0) _firstItem = first;
        while (_firstItem > first && !isDisposed()) {
            --_firstItem;
            addChildAt(fresh.emplace_back(getFromPool()), 0);
        }
        while (_firstItem + numChildren() < end && !isDisposed()) fresh.push_back(addItemFromPool());
        for (int i = 0; i < numChildren(); ++i) putCorner(*getChildAt(i), cells.cell(_firstItem + i).position());
    });
    // Runs before the renderers, which therefore see buttons in their right state.
    showSelection();
    for (const Ref<Widget>& item : renderAll ? getChildren() : fresh) {
        // An earlier renderer may have removed this item, so its index is looked up just before
        // the call.
        if (const int index = itemIndexOf(item); index >= 0) contain("list item", [&] { itemRenderer(index, item); });
    }
    hug();
    fillBlanks();
}

void List::setBlank(std::string_view url) {
    if (!change(_blank, std::string(url))) return;
    for (const Ref<Widget>& blank : std::exchange(_blanks, {})) blank->dispose();
    arrange();
}

void List::fillBlanks() {
    if (_blank.empty() || _flow == Flow::Row || isDisposed()) return;
    const Lattice cells = lattice();
    const int items = numItems();
    const int lines = items == 0 ? 0 : (items - 1) / cells.perLine + 1;
    // Enough lines to reach the bottom of the view, the last of them perhaps cut by it.
    const float pitch = std::max(cells.pitch.y, 1.0f);
    const int inView = std::max(toInt(std::ceil((room().y - Slack) / pitch)), 0);
    // Not below zero, since the lines always hold all items. A room of 320 with a pitch of 100
    // needs 4 lines; at 3 a line that is 12 places, so 7 items leave 5 blanks.
    const int wanted = std::max(lines, inView) * cells.perLine - items;
    while (std::ssize(_blanks) > wanted) {
        _blanks.back()->dispose();
        _blanks.pop_back();
    }
    while (std::ssize(_blanks) < wanted) {
        Ref<Widget> blank = Package::createObject(_blank);
        if (!blank) throw std::logic_error(fmt::format("list '{}' cannot make the blank '{}'", name, _blank));
        blank->setTouchable(false);
        attach(blank, 0);
        refreshStage(*blank);
        _blanks.push_back(std::move(blank));
    }
    for (int i = 0; i < wanted; ++i) {
        // Named after their place, so that the one in place 5 is "blank5" whatever was there before.
        _blanks[i]->name = fmt::format("blank{}", items + i);
        putCorner(*_blanks[i], cells.cell(items + i).position());
    }
}

void List::setSelectedIndex(int index) {
    change(_selected, index >= 0 && index < numItems() ? index : -1);
    showSelection();
    const Ref<Controller> controller = _selectionController.lock();
    // The list may have more items than the controller has pages; beyond them, only the list's own
    // selection changes.
    if (controller && _selected >= 0 && _selected < controller->pageCount()) controller->setSelectedIndex(_selected);
}

void List::showSelection() {
    for (int i = 0; i < numChildren(); ++i) showSelected(*getChildAt(i), _firstItem + i == _selected);
}

void List::linkSelection(const Ref<Controller>& controller) {
    _selectionController = controller;
    controller->link(bind(this, &List::mirrorPage));
    mirrorPage();
}

void List::mirrorPage() {
    _selected = _selectionController->selectedIndex();
    showSelection();
}

void List::clicked(Event& event) {
    // Children are a window in a virtual list, so the index is turned into an item's. A click that
    // names no direct child of the list gives -1 and is ignored.
    const int index = event.item ? itemIndexOf(event.item) : -1;
    if (index < 0) return;
    // Selects first, so that handlers of the click find the new selection.
    setSelectedIndex(index);
    onClickItem(event);
}

void List::release() {
    Component::release();
    itemRenderer = nullptr;
    onClickItem.clear();
    for (const Ref<Widget>& pooled : std::exchange(_pool, {})) {
        // A pooled item that has found another parent belongs there and is not disposed with the
        // list.
        if (!pooled->parent()) contain("dispose", [&] { pooled->dispose(); });
    }
}

void List::apply(Property property, const Value& value) {
    const auto& numbers = value.numbers;
    switch (property) {
        case Property::Item: setDefaultItem(value.text); break;
        case Property::Flow: arrangeWith(_flow, value.choice<Flow>()); break;
        case Property::Columns: arrangeWith(_columns, value.whole()); break;
        case Property::Gap: arrangeWith(_gap, pairOf(value)); break;
        case Property::Padding: setMargin({numbers[0], numbers[1], numbers[2], numbers[3]}); break;
        case Property::Fold: setFoldInvisibleItems(value.flag()); break;
        case Property::Spread: setSpreadLines(value.flag()); break;
        case Property::Hug: setHug(value.number()); break;
        case Property::Blank: setBlank(value.text); break;
        case Property::Align: arrangeWith(_align, value.choice<Align>()); break;
        case Property::VAlign: arrangeWith(_valign, value.choice<VAlign>()); break;
        default: Component::apply(property, value);
    }
}

}  // namespace platform::ui
