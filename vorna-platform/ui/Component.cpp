/*
 * Manages a widget's children and passes drawing, taps and drags on to them, its mask and its
 * scroll pane. Two lists must agree: `_children` gives the indexes, while `_parts` gives the
 * drawing order and also holds decoration. Adding and swapping therefore deal with both, and
 * `partDetached` takes a leaving child out of the first. With a scroll pane, drawing and hit tests
 * are shifted by its offset, and drags are offered to it first. Title and icon settings are handed
 * to the parts of those names.
 */
#include "vorna-platform/ui/Component.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/ui/Pointer.h"

namespace platform::ui {
namespace {

constexpr std::string_view TitleName = "title", IconName = "icon";

// The result refers into the list, so callers copy the `Ref` before anything can change that list.
template <class T>
const T& checkedAt(const std::vector<T>& list, int index, std::string_view what, const Widget& owner) {
    if (index < 0 || index >= std::ssize(list)) {
        throw std::out_of_range(fmt::format("{} '{}' has no {} {}", owner.resourceURL(), owner.name, what, index));
    }
    return list[index];
}

template <class T, class NameOf>
Ref<T> findNamed(const std::vector<Ref<T>>& list, std::string_view name, NameOf nameOf) {
    const auto found = std::ranges::find(list, name, nameOf);
    // An empty name finds nothing, although unnamed entries would match it. Of several equal names
    // the first wins.
    return found == list.end() || name.empty() ? nullptr : *found;
}

}  // namespace

Ref<Widget> Component::getChildAt(int index) const { return checkedAt(_children, index, "child", *this); }

void Component::throwWrongKind(int index, const std::type_info& wanted) const {
    // The demangler allocates with `malloc`, hence `std::free`. It returns null on failure, and
    // then the raw type name goes into the message.
    const std::unique_ptr<char, decltype(&std::free)> kind(
        abi::__cxa_demangle(wanted.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(
        fmt::format("child {} of {} is no {}", index, resourceURL(), kind ? kind.get() : wanted.name()));
}

Ref<Widget> Component::getChild(std::string_view childName) const {
    return findNamed(parts(), childName, &Widget::name);
}

// From the last, where a list's children come and go.
int Component::getChildIndex(const Ref<Widget>& child) const {
    // A quick way out for strangers. Decoration has this holder too, so only the search below
    // tells it from a child.
    if (!child || child->_holder != this) return -1;
    const auto found = std::ranges::find(_children.rbegin(), _children.rend(), child);
    // For the last of three children `rend() - found` is 3, which gives index 2.
    return found == _children.rend() ? -1 : static_cast<int>(_children.rend() - found) - 1;
}

void Component::addChild(Ref<Widget> child) {
    // A child already here is taken out before it goes back in, so its top index is one lower:
    // with three children 2, against 3 for a new one.
    const int top = getChildIndex(child) < 0 ? numChildren() : numChildren() - 1;
    addChildAt(std::move(child), top);
}

void Component::addChildAt(Ref<Widget> child, int index) {
    if (isDisposed() || child->isDisposed()) return;
    const bool isChild = getChildIndex(child) >= 0;
    // Checked before anything is altered, so a wrong index leaves the children as they were.
    if (index < 0 || index > numChildren())
        throw std::out_of_range(fmt::format("'{}' cannot take a child at {}", name, index));
    if (isChild) std::erase(_children, child);
    // Taking the child out has shortened the list: moving one of three children to index 3 ends at
    // 2.
    index = std::min(index, numChildren());
    attach(child, drawingPlaceFor(index));
    _children.insert(_children.begin() + index, child);
    childrenChanged();
    refreshStage(*child);
}

/// Directly above the child before it; a new last child goes above everything but the front decoration.
size_t Component::drawingPlaceFor(int index) const {
    if (index == numChildren()) {
        size_t place = _parts.size();
        while (place > 0 && _parts[place - 1]->_inFront) --place;
        return place;
    }
    // With the parts background, a, ornament, b and the children a and b, index 1 gives place 2,
    // directly above a. Index 0 gives place 1, below a but still above the background.
    const size_t neighbour = std::ranges::find(_parts, _children.at(std::max(index - 1, 0))) - _parts.begin();
    return index == 0 ? neighbour : neighbour + 1;
}

void Component::setChildIndex(const Ref<Widget>& child, int index) {
    if (isDisposed() || child->isDisposed()) return;
    if (getChildIndex(child) < 0) throw std::logic_error(fmt::format("'{}' is no child of '{}'", child->name, name));
    // An index that is too large means the top; a negative one still raises in `addChildAt`.
    addChildAt(child, std::min(index, numChildren()));
}

// Taken by value: a reference to an element of `_children` would stand for the other child once
// the first list is swapped.
void Component::swapChildren(Ref<Widget> first, Ref<Widget> second) {
    if (isDisposed()) return;
    if (getChildIndex(first) < 0 || getChildIndex(second) < 0) throw std::logic_error("only children can be swapped");
    for (auto* list : {&_children, &_parts})
        std::iter_swap(std::ranges::find(*list, first), std::ranges::find(*list, second));
    childrenChanged();
}

// Taken by value, since the caller's reference may be the very list entry that the removal erases,
// and the child is still needed for `dispose`.
void Component::removeChild(Ref<Widget> child, bool dispose) {
    if (child->_holder != this) return;
    child->removeFromParent();
    if (dispose) child->dispose();
}

Ref<Widget> Component::removeChildAt(int index, bool dispose) {
    Ref<Widget> child = getChildAt(index);
    removeChild(child, dispose);
    return child;
}

void Component::removeChildren(bool dispose) {
    // Keeps this component alive to the end of the loop, even if removing a child drops the last
    // outside reference to it. The loop runs over a copy because each removal edits `_children`.
    const Ref<Component> keep = refOf(this);
    for (const Ref<Widget>& child : getChildren()) removeChild(child, dispose);
}

void Component::partDetached(Widget& part) {
    if (_mask.get() == &part) {
        part._isMask = false;
        _mask = nullptr;
    }
    const auto found = std::ranges::find(_children.rbegin(), _children.rend(), &part, &Ref<Widget>::get);
    // Decoration ends here: it has no index, so `childrenChanged` is not called for it.
    if (found == _children.rend()) return;
    // `base()` of a reverse iterator points one past its element, so stepping on by one first
    // yields the element itself.
    _children.erase(std::next(found).base());
    childrenChanged();
}

Ref<Controller> Component::getControllerAt(int index) const {
    return checkedAt(_controllers, index, "controller", *this);
}

Ref<Controller> Component::getController(std::string_view controllerName) const {
    return findNamed(_controllers, controllerName, &Controller::name);
}

Ref<Transition> Component::getTransitionAt(int index) const {
    return checkedAt(_transitions, index, "transition", *this);
}

Ref<Transition> Component::getTransition(std::string_view transitionName) const {
    return findNamed(_transitions, transitionName, &Transition::name);
}

std::string Component::text() const {
    const Ref<Widget> child = getChild(TitleName);
    // A part named "title" has the last word, since its text may have been set directly; `_title`
    // serves components without one.
    return child ? child->text() : _title;
}

void Component::setText(std::string_view text) {
    change(_title, std::string(text));
    if (const Ref<Widget> child = getChild(TitleName)) child->setText(text);
}

std::string Component::icon() const {
    const Ref<Widget> child = getChild(IconName);
    return child ? child->icon() : _icon;
}

void Component::setIcon(std::string_view url) {
    change(_icon, std::string(url));
    if (const Ref<Widget> child = getChild(IconName)) child->setIcon(url);
}

void Component::setMask(const Ref<Widget>& child, bool inverted) {
    if (isDisposed()) return;
    // The old mask is unmarked before the new one is marked, so setting the same child twice
    // leaves it marked. Null removes the mask.
    if (_mask) _mask->_isMask = false;
    _mask = child;
    _maskInverted = inverted;
    if (_mask) _mask->_isMask = true;
}

void Component::setScrolling(Axes axes) {
    // Asking for the axes it already has keeps the present pane, and with it the scroll position.
    if (isDisposed() || (_scrollPane ? _scrollPane->axes() : Axes::None) == axes) return;
    if (_scrollPane) _scrollPane->dispose();
    _scrollPane = axes == Axes::None ? nullptr : make<ScrollPane>(refOf(this), axes);
}

Vec2 Component::contentSize() const {
    // Measured from the component's own origin: parts ending at (100, 40) and (60, 90) give (100,
    // 90), and hidden ones add nothing.
    Vec2 size;
    for (const Ref<Widget>& part : _parts) {
        if (part->isShown())
            size = {std::max(size.x, part->bounds().right()), std::max(size.y, part->bounds().bottom())};
    }
    return size;
}

Vec2 Component::partsOffset() const { return _scrollPane ? -_scrollPane->offset() : Vec2{}; }

void Component::OnUpdate() {
    if (_scrollPane) _scrollPane->settle();
}

void Component::drawContent(Canvas& canvas) const {
    if (clipsParts()) {
        const Rect area{0, 0, width(), height()};
        if (!canvas.isVisible(area)) return;
        // Clipped before the shift, so the window stays in place while the content moves beneath
        // it. The mask below is drawn after the shift and scrolls along.
        canvas.clipRect(area);
        canvas.translate(partsOffset());
    }
    if (_mask) {
        canvas.beginMask(_maskInverted);
        _mask->drawPlaced(canvas, true);
        canvas.endMask();
    }
    if (!_scrollPane) return drawParts(canvas);
    // A part may reach somewhat beyond its own rectangle.
    constexpr float Overhang = 160;
    for (const Ref<Widget>& part : _parts) {
        const Rect rect = part->transform().bounds({0, 0, part->width(), part->height()});
        // A part of 100 by 50 at (0, 500) is tested as 420 by 370 at (-160, 340), so one whose
        // overhang still shows is not skipped.
        if (canvas.isVisible(
                {rect.x - Overhang, rect.y - Overhang, rect.width + 2 * Overhang, rect.height + 2 * Overhang})) {
            part->draw(canvas);
        }
    }
}

Widget* Component::hitContent(Vec2 local) {
    if (clipsParts() && !covers(local)) return nullptr;
    // Equality covers both kinds: a plain mask refuses points outside it, an inverted one points
    // inside. The point is first moved into content coordinates, then into the mask's own.
    if (_mask && _mask->covers(_mask->transform().inverse().apply(local - partsOffset())) == _maskInverted)
        return nullptr;
    return Widget::hitContent(local);
}

void Component::stageChanged() {
    for (const Ref<Transition>& transition : _transitions) {
        if (!transition->playsItself()) continue;
        // One that is already playing is not started afresh. Transitions that do not play by
        // themselves are left alone in both directions.
        if (onStage() && !transition->playing()) transition->play();
        if (!onStage()) transition->stop();
    }
}

void Component::release() {
    for (const Ref<Transition>& transition : _transitions) transition->dispose();
    for (const Ref<Controller>& controller : _controllers) controller->dispose();
    if (_scrollPane) _scrollPane->dispose();
}

void Component::pressed(Event&) {
    // A press that halts the content is spent on that, so it must not also count as a click.
    if (_scrollPane && _scrollPane->halt()) Pointer::instance().cancelClick();
}

bool Component::claimDrag(Event& event, Vec2 direction) {
    // Assigned on every claim, so no answer from an earlier drag remains. Only if the pane
    // declines does the widget's own dragging get its turn.
    _draggingContent = _scrollPane && _scrollPane->grab(direction);
    return _draggingContent || Widget::claimDrag(event, direction);
}

void Component::dragged(Event& event, Vec2 rootStep) {
    if (_draggingContent && _scrollPane) {
        _scrollPane->drag(stepFromRoot(rootStep));
    } else {
        Widget::dragged(event, rootStep);
    }
}

void Component::dragEnded() {
    // The flag is cleared even if the pane has gone since the drag began.
    if (std::exchange(_draggingContent, false) && _scrollPane) _scrollPane->letGo();
}

bool Component::wheeled(float notches) { return _scrollPane && _scrollPane->wheel(notches); }

void Component::apply(Property property, const Value& value) {
    switch (property) {
        case Property::Opaque: setOpaque(value.flag()); break;
        case Property::Clip: setClipped(value.flag()); break;
        case Property::Scroll: setScrolling(value.choice<Axes>()); break;
        case Property::Mask:
        // A name that finds no part gives null, which removes the present mask.
        case Property::Hole: setMask(getChild(value.text), property == Property::Hole); break;
        case Property::Select: getController(value.text)->setSelectedIndex(value.whole()); break;
        case Property::TitleColor:
        case Property::TitleFont:
            // Without a title part the setting is dropped, not stored, and `read` then answers
            // black.
            if (const Ref<Widget> child = getChild(TitleName)) {
                child->apply(property == Property::TitleColor ? Property::Color : Property::FontSize, value);
            }
            break;
        default: Widget::apply(property, value);
    }
}

Value Component::read(Property property) const {
    if (property != Property::TitleColor) return Widget::read(property);
    const Ref<Widget> child = getChild(TitleName);
    return child ? child->read(Property::Color) : toValue(Color::black());
}

}  // namespace platform::ui
