#pragma once

#include "vorna-platform/ui/Widget.h"

namespace platform::ui {

/// Switches a component between pages, each with its own looks, places and children on the stage.
class Controller final : public Object {
public:
    Controller(std::string name, std::vector<std::string> pages, int start = 0);

    int selectedIndex() const { return _selected; }
    /// Raises when there is no such page.
    void setSelectedIndex(int index);
    const std::string& selectedPage() const { return _pages.at(_selected); }
    void setSelectedPage(std::string_view pageName);
    int previousIndex() const { return _previous; }
    int pageCount() const { return static_cast<int>(_pages.size()); }

    /// From now on the widget is on the stage only on these pages.
    void showOn(const Ref<Widget>& widget, std::vector<int> pages);
    /// The widgets that only this page shows get ready to be drawn, before it is selected.
    void prepareToShow(int page) const;
    /// From now on the widget has the value of the selected page.
    void drive(const Ref<Widget>& widget, Property property, std::vector<Value> byPage);
    /// For buttons and lists that mirror it: told before `onChanged`, whatever is set there.
    void link(const Action& mirror) { _mirrors.add(mirror); }
    void dispose() override;

    const std::string name;
    /// At once, and only when the page really changes.
    Signal<> onChanged;

private:
    friend class Widget;

    struct Showing {
        Weak<Widget> widget;
        std::vector<int> pages;
        bool hides = false;
    };

    struct Driving {
        Weak<Widget> widget;
        Property property;
        std::vector<Value> byPage;
    };

    void keepText(const Widget& widget);
    void showPage();

    std::vector<std::string> _pages;
    int _selected = 0;
    int _previous = -1;
    std::vector<Showing> _showing;
    std::vector<Driving> _driving;
    Signal<> _mirrors;
};

}  // namespace platform::ui
