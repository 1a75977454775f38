/*
 * Turns taps into a button's selection, sound and sinking, and keeps that selection in step with
 * one page of a linked controller. Selection changes pass through `showSelected`, while
 * `setSelected` and `clicked` also move the linked controller, which answers through `mirrorPage`.
 * A press sets `_depth`, `OnUpdate` lowers it again after the release, and `drawContent` turns it
 * into shift, scale and shade. The combo box steps through a list of texts in the same tap
 * handler.
 */
#include "vorna-platform/ui/Button.h"

#include <algorithm>
#include <utility>

#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/ui/Package.h"
#include "vorna-platform/ui/Stage.h"

namespace platform::ui {

Button::Button() { setOpaque(true); }

void Button::setSelected(bool selected) {
    showSelected(selected);
    // Only selecting moves the linked controller; deselecting from code leaves its page alone.
    if (selected && _related && !isDisposed()) _related->setSelectedIndex(_relatedPage);
}

void Button::showSelected(bool selected) {
    // The early return also ends the round trip when the linked controller reports back a state
    // already shown.
    if (!change(_selected, selected)) return;
    const Ref<Controller> own = getController("button");
    if (own && own->pageCount() > 1) own->setSelectedIndex(selected ? 1 : 0);
}

void Button::setSound(std::string_view url) {
    change(_sound, std::string(url));
    if (const Ref<PackageItem> item = Package::getItemByURL(url, Package::Prefer::Sound)) item->request();
}

void Button::linkToPage(const Ref<Controller>& controller, int page) {
    _related = controller;
    _relatedPage = page;
    controller->link(bind(this, &Button::mirrorPage));
    mirrorPage();
}

void Button::mirrorPage() {
    // Goes through `showSelected`, not `setSelected`, so that following the controller never
    // writes a page back to it.
    if (_related && _mode != ButtonMode::Push) showSelected(_related->selectedIndex() == _relatedPage);
}

std::string Button::relatedPageId() const { return _related ? std::to_string(_relatedPage) : ""; }

void Button::pressed(Event& event) {
    Component::pressed(event);
    // The exchange runs before `_sinks` is looked at, so even a button that does not sink marks
    // the press as answered, and a later one given the same event stays up.
    _held = !std::exchange(event.answered, true) && _sinks;
    if (_held) _depth = 1;
    // The page will most likely show when the finger lifts: its pictures decode meanwhile.
    if (_related && _related->selectedIndex() != _relatedPage) _related->prepareToShow(_relatedPage);
}

bool Button::covers(Vec2 local) const {
    if (!takesTapsNearby) return Component::covers(local);
    const float width = std::max(this->width(), MinimumTapSize), height = std::max(this->height(), MinimumTapSize);
    // A button 40 wide is tested as 72 wide, from -16 to 56.
    return Rect{(this->width() - width) / 2, (this->height() - height) / 2, width, height}.contains(local);
}

void Button::OnUpdate() {
    constexpr float RiseSeconds = 0.1f;
    Component::OnUpdate();
    if (!_held && _depth > 0) _depth = std::max(0.0f, _depth - Clock::deltaTime() / RiseSeconds);
}

void Button::drawContent(Canvas& canvas) const {
    constexpr float Drop = 3, Shrink = 0.04f, MostShrink = 10, Shade = 0.08f;
    if (_depth > 0) {
        // Up to 250 units the longer side shrinks by 4%, beyond that by 10 units: 500 gives 0.02.
        // The 1.0f avoids dividing by zero.
        const float shrink = std::min(Shrink, MostShrink / std::max({width(), height(), 1.0f})) * _depth;
        const float light = 1 - Shade * _depth;
        canvas.translate(size() * (shrink / 2) + Vec2{0, Drop * _depth});
        canvas.scale({1 - shrink, 1 - shrink});
        canvas.multiplyTint({light, light, light, 1});
    }
    Component::drawContent(canvas);
}

void Button::clicked(Event& event) {
    if (!std::exchange(event.answered, true)) Stage::playSound(_sound);
    // Compared at the end, because moving the linked controller can change `_selected` again
    // through `mirrorPage`.
    const bool before = _selected;
    if (_mode != ButtonMode::Push) showSelected(_mode == ButtonMode::Radio || !before);
    if (_related && (_selected || _mode == ButtonMode::Push)) {
        _related->setSelectedIndex(_relatedPage);
    } else if (_related && _related->pageCount() == 2) {
        // A check button was switched off. With two pages the other one is clear, 1 giving 0; with
        // more, the controller stays.
        _related->setSelectedIndex(1 - _relatedPage);
    }
    if (_selected != before) onChanged(event);
}

void Button::release() {
    Component::release();
    onChanged.clear();
}

void Button::apply(Property property, const Value& value) {
    switch (property) {
        case Property::Sink: _sinks = value.flag(); break;
        case Property::Sound: setSound(value.text); break;
        case Property::Mode: setMode(value.choice<ButtonMode>()); break;
        case Property::Selected: setSelected(value.flag()); break;
        default: Component::apply(property, value);
    }
}

Value Button::read(Property property) const {
    return property == Property::Selected ? toValue(_selected) : Component::read(property);
}

void ComboBox::setItems(std::vector<std::string> items) {
    if (change(_items, items)) setSelectedIndex(_items.empty() ? -1 : 0);
}

void ComboBox::setSelectedIndex(int index) {
    // `at` raises before `_selected` changes, so a wrong index leaves the old choice.
    setTitle(index < 0 ? "" : _items.at(index));
    change(_selected, index);
}

void ComboBox::clicked(Event& event) {
    if (_items.size() < 2) return;
    setSelectedIndex((_selected + 1) % static_cast<int>(_items.size()));
    onChanged(event);
}

void ComboBox::release() {
    Component::release();
    onChanged.clear();
}

void ComboBox::apply(Property property, const Value& value) {
    if (property != Property::Options) return Component::apply(property, value);
    // Starts with one text for `back()` to extend, so "a|" gives "a" and an empty text, and an
    // empty value gives one empty item.
    std::vector<std::string> items(1);
    for (char letter : value.text) {
        if (letter == '|') {
            items.emplace_back();
        } else {
            items.back() += letter;
        }
    }
    setItems(std::move(items));
}

}  // namespace platform::ui
