/*
 * Holds the selected page and passes each change on in a fixed order: driven properties, shown
 * widgets, mirrors, then `onChanged`. Listeners therefore find the widgets already switched.
 * Widgets are held weakly, and entries whose widget has gone are passed over.
 */
#include "vorna-platform/ui/Controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace platform::ui {

Controller::Controller(std::string name, std::vector<std::string> pages, int start)
    : name(std::move(name)), _pages(std::move(pages)), _selected(start) {}

void Controller::setSelectedIndex(int index) {
    // Also ends the loop when a mirror selects the page that it has just been told of.
    if (isDisposed() || index == _selected) return;
    if (index < 0 || index >= pageCount()) {
        throw std::out_of_range(fmt::format("controller '{}' has no page {}", name, index));
    }
    // A listener may drop the last outside reference while the signals are still running.
    const Ref<Controller> keep = refOf(this);
    _previous = std::exchange(_selected, index);
    for (const Driving& driving : _driving) {
        if (const Ref<Widget> widget = driving.widget.lock())
            widget->apply(driving.property, Value(driving.byPage.at(_selected)));
    }
    showPage();
    _mirrors();
    onChanged();
}

void Controller::setSelectedPage(std::string_view pageName) {
    const auto found = std::ranges::find(_pages, pageName);
    if (found == _pages.end()) throw std::out_of_range(fmt::format("controller '{}' has no page '{}'", name, pageName));
    setSelectedIndex(static_cast<int>(found - _pages.begin()));
}

void Controller::showOn(const Ref<Widget>& widget, std::vector<int> pages) {
    _showing.push_back({widget, std::move(pages)});
    showPage();
}

void Controller::prepareToShow(int page) const {
    for (const Showing& showing : _showing) {
        if (!showing.hides || std::ranges::find(showing.pages, page) == showing.pages.end()) continue;
        if (const Ref<Widget> widget = showing.widget.lock()) widget->prepareDrawing();
    }
}

void Controller::showPage() {
    std::vector<Ref<Widget>> leaving, coming;
    for (Showing& showing : _showing) {
        const bool hides = std::ranges::find(showing.pages, _selected) == showing.pages.end();
        // Records the new state and goes on only if it flipped, so each entry counts at most once
        // in `_hidingPages`.
        if (std::exchange(showing.hides, hides) == hides) continue;
        if (const Ref<Widget> widget = showing.widget.lock()) {
            // A count, not a flag: a widget hidden by two entries stands at 2, and one of them
            // letting go still leaves 1.
            widget->_hidingPages += hides ? 1 : -1;
            (hides ? leaving : coming).push_back(widget);
        }
    }
    // Refreshing starts only when all counts are right, with leaving widgets ahead of coming ones.
    leaving.insert(leaving.end(), coming.begin(), coming.end());
    for (const Ref<Widget>& widget : leaving) {
        if (widget->_holder) widget->_holder->partChanged();
        Widget::refreshStage(*widget);
    }
}

void Controller::drive(const Ref<Widget>& widget, Property property, std::vector<Value> byPage) {
    // Applied at once, and before storing: a list too short for the selected page raises and
    // leaves no entry.
    widget->apply(property, byPage.at(_selected));
    if (property == Property::Text) widget->_textController = refOf(this);
    _driving.push_back({widget, property, std::move(byPage)});
}

void Controller::keepText(const Widget& widget) {
    for (Driving& driving : _driving) {
        if (driving.property == Property::Text && driving.widget.lock().get() == &widget) {
            // Overwrites the current page's entry, so the text is there again when the page
            // returns.
            driving.byPage.at(_selected).text = widget.text();
        }
    }
}

void Controller::dispose() {
    if (!markDisposed()) return;
    onChanged.clear();
    _mirrors.clear();
}

}  // namespace platform::ui
