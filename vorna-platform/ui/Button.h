#pragma once

#include "vorna-platform/ui/Component.h"

namespace platform::ui {

/// A component that sinks and sounds when tapped. Its controller "button" shows whether it is selected.
class Button : public Component {
public:
    Button();

    /// A tap flips a check button and selects a radio button, before `onClick`.
    ButtonMode mode() const { return _mode; }
    void setMode(ButtonMode mode) { change(_mode, mode); }
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    /// The address of the click sound; empty for none.
    const std::string& sound() const { return _sound; }
    void setSound(std::string_view url);

    /// From now on a tap selects that page, and the button is selected while it shows.
    void linkToPage(const Ref<Controller>& controller, int page);
    Ref<Controller> relatedController() const { return _related.lock(); }
    /// The linked page's index as a text; empty without a link.
    std::string relatedPageId() const;

    void apply(Property property, const Value& value) override;
    Value read(Property property) const override;

    /// When a tap, and not the code, has changed `selected`.
    EventSignal onChanged;

    /// The least height and width, in design units, over which a button takes taps, however small it is drawn: the
    /// stage's second look for a tap that its first found no button for.
    static constexpr float MinimumTapSize = 72;
    static inline bool takesTapsNearby = false;

protected:
    /// Its rectangle, grown about its centre to the minimum tap size while `takesTapsNearby`.
    bool covers(Vec2 local) const override;
    void OnUpdate() override;
    void drawContent(Canvas& canvas) const override;
    void pressed(Event& event) override;
    void released() override { _held = false; }
    void clicked(Event& event) override;
    void release() override;

private:
    void showSelected(bool selected);
    void mirrorPage();

    Weak<Controller> _related;
    int _relatedPage = 0;
    std::string _sound;
    ButtonMode _mode = ButtonMode::Push;
    /// From 0, raised, to 1.
    float _depth = 0;
    bool _selected = false, _held = false, _sinks = true;
};

/// Shows one of several texts as its title; a tap steps to the next.
class ComboBox : public Component {
public:
    const std::vector<std::string>& items() const { return _items; }
    void setItems(std::vector<std::string> items);
    /// -1 without items.
    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);

    void apply(Property property, const Value& value) override;

    EventSignal onChanged;

protected:
    void clicked(Event& event) override;
    void release() override;

private:
    std::vector<std::string> _items;
    int _selected = -1;
};

}  // namespace platform::ui
