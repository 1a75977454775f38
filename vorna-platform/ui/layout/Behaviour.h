#pragma once

#include "vorna-platform/ui/layout/Library.h"

namespace platform::ui::layout {

/// The controllers that a thing can refer to: those of its own component first, then those of the panels around it.
class Controllers {
public:
    Controllers(std::vector<ControllerPlan> own, const Controllers* outer) : own(std::move(own)), _outer(outer) {}

    /// Takes the `<controller>` tags out of `owner`. A button has its own controller whether it says so or not.
    static std::vector<ControllerPlan> takeFrom(Element& owner, Kind kind);

    const ControllerPlan& find(const Element& user, std::string_view name) const;
    /// Reads "c1=0,2", "c1!=ready" or "selected".
    PageSet pageSet(const Element& user, std::string_view text) const;

    const std::vector<ControllerPlan> own;

private:
    const Controllers* _outer;
};

/// Takes the `<transition>` tags out of `owner`.
std::vector<Element> takeTransitions(Element& owner);
/// Gives `component`, whose nodes are complete, these transitions.
void compileTransitions(std::vector<Element> transitions, Node& component, Names& names);

const Value* settingOf(const Node& node, Property property);
/// Adds a setting unless the node has one for that property.
void setByDefault(Node& node, Property property, Value value);
/// What the layout scales or turns does so about its centre, unless it has a pivot.
void pivotAtCenter(Node& node);

}  // namespace platform::ui::layout
