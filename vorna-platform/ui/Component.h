#pragma once

#include <typeinfo>

#include "vorna-platform/ui/Controller.h"
#include "vorna-platform/ui/ScrollPane.h"
#include "vorna-platform/ui/Transition.h"
#include "vorna-platform/ui/Widget.h"

namespace platform::ui {

/// A widget with children, controllers and transitions. Whatever takes an index raises when that is out of range.
///
/// Children have indexes; a layout's decoration has none, and may lie anywhere between them in the drawing order.
class Component : public Widget {
public:
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// A copy, which stays as it is while they change.
    std::vector<Ref<Widget>> getChildren() const { return _children; }
    Ref<Widget> getChildAt(int index) const;
    /// Raises when the child is of another class.
    template <class T>
    Ref<T> getChildAt(int index) const {
        Ref<T> child = getChildAt(index).template as<T>();
        if (!child) throwWrongKind(index, typeid(T));
        return child;
    }
    /// Finds decoration too. Empty when there is none.
    Ref<Widget> getChild(std::string_view childName) const;
    template <class T>
    Ref<T> getChild(std::string_view childName) const {
        return getChild(childName).template as<T>();
    }
    /// -1 for what is no child.
    int getChildIndex(const Ref<Widget>& child) const;

    /// On top. A widget that has a parent is moved, and keeps its x and y.
    void addChild(Ref<Widget> child);
    /// `index` is the one that it has afterwards.
    void addChildAt(Ref<Widget> child, int index);
    void setChildIndex(const Ref<Widget>& child, int index);
    void swapChildren(Ref<Widget> first, Ref<Widget> second);
    void removeChild(Ref<Widget> child, bool dispose = false);
    Ref<Widget> removeChildAt(int index, bool dispose = false);
    void removeChildren(bool dispose = false);

    Ref<Controller> getControllerAt(int index) const;
    Ref<Controller> getController(std::string_view controllerName) const;
    Ref<Transition> getTransitionAt(int index) const;
    Ref<Transition> getTransition(std::string_view transitionName) const;
    const std::vector<Ref<Transition>>& transitions() const { return _transitions; }

    /// These reach the children named "title" and "icon". The title is also the component's `text`.
    std::string title() const { return text(); }
    void setTitle(std::string_view title) { setText(title); }
    Color titleColor() const { return colorOf(read(Property::TitleColor)); }
    void setTitleColor(Color color) { apply(Property::TitleColor, toValue(color)); }
    std::string text() const override;
    void setText(std::string_view text) override;
    std::string icon() const override;
    void setIcon(std::string_view url) override;

    /// Whether it takes the taps that none of its children does. One made in code lets them through.
    bool opaque() const { return _opaque; }
    void setOpaque(bool opaque) { change(_opaque, opaque); }
    void setClipped(bool clipped) { change(_clipped, clipped); }
    /// A child that is not drawn: the others show and take taps only inside it or, if `inverted`, only outside.
    const Ref<Widget>& mask() const { return _mask; }
    void setMask(const Ref<Widget>& child, bool inverted = false);
    /// Empty unless it scrolls.
    const Ref<ScrollPane>& scrollPane() const { return _scrollPane; }
    void setScrolling(Axes axes);

    /// When its own layout has been built, and before a parent's layout gives it settings.
    virtual void ConstructFromXML() {}

    void apply(Property property, const Value& value) override;
    Value read(Property property) const override;

protected:
    /// Its children and controllers exist; the layout's settings come next.
    virtual void partsBuilt() {}
    virtual void childrenChanged() {}
    virtual void scrolled() {}
    virtual Vec2 contentSize() const;
    /// From one item to the next, where there are items.
    virtual Vec2 itemPitch() const { return {}; }
    const std::vector<Ref<Widget>>& children() const { return _children; }

    void OnUpdate() override;
    void drawContent(Canvas& canvas) const override;
    Widget* hitContent(Vec2 local) override;
    bool isSolid() const override { return _opaque || _scrollPane; }
    bool clipsParts() const override { return _clipped || _scrollPane; }
    Vec2 partsOffset() const override;
    void partDetached(Widget& part) override;
    void stageChanged() override;
    void release() override;
    void pressed(Event& event) override;
    bool claimDrag(Event& event, Vec2 direction) override;
    void dragged(Event& event, Vec2 rootStep) override;
    void dragEnded() override;
    bool wheeled(float notches) override;

private:
    friend class Builder;
    friend class ScrollPane;

    [[noreturn]] void throwWrongKind(int index, const std::type_info& wanted) const;
    size_t drawingPlaceFor(int index) const;

    std::vector<Ref<Widget>> _children;
    std::vector<Ref<Controller>> _controllers;
    std::vector<Ref<Transition>> _transitions;
    Ref<Widget> _mask;
    Ref<ScrollPane> _scrollPane;
    std::string _title, _icon;
    bool _opaque = false, _clipped = false, _maskInverted = false, _draggingContent = false;
};

/// A component that is only a title and an icon.
class Label : public Component {};

}  // namespace platform::ui
