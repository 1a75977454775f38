#pragma once

#include "vorna-platform/ui/Component.h"
#include "vorna-platform/ui/Descriptor.h"

namespace platform::ui {

class PackageItem;

/// Makes the widgets of one definition.
class Builder {
public:
    /// A definition's component or a picture's image; empty for other items.
    static Ref<Widget> build(const PackageItem& item);

private:
    explicit Builder(std::shared_ptr<const Node> definition) : _definition(std::move(definition)) {}

    static Ref<Widget> makePlain(Kind kind);
    static Ref<Widget> instantiate(const PackageItem& item, std::shared_ptr<const Node> definition,
                                   const std::string& name);
    static void applySettings(Widget& widget, const Node& node);

    void construct(const Ref<Component>& component, const Node& node);
    Ref<Widget> makePart(const Node& node);
    void addParts(Component& component, const Node& node, const std::vector<Ref<Widget>>& parts);
    void relate(Component& component, const Node& node, const std::vector<Ref<Widget>>& parts);
    void bindToPages(const Ref<Widget>& widget, const Node& node) const;
    void addTransitions(const Ref<Component>& component, const Node& node, size_t firstNamed) const;
    Ref<Controller> controller(const std::string& name) const;

    std::shared_ptr<const Node> _definition;
    /// The component being built, after the panels around it.
    std::vector<Component*> _open;
    /// The named parts so far, for transitions. The code of a part may have renamed it by then.
    std::vector<std::pair<std::string_view, Weak<Widget>>> _named;
};

}  // namespace platform::ui
