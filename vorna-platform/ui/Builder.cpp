/*
 * Turns a definition tree into live widgets. instantiate makes the outer widget and gives it a
 * Builder of its own, whose construct makes the parts and then orders, relates and binds them. A
 * part with its own definition goes back through instantiate and a new Builder, while an inline
 * panel recurses into construct on the same one, sharing `_open` for controller lookup and
 * `_named` for transition targets.
 */
#include "vorna-platform/ui/Builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/ui/Ui.h"

namespace platform::ui {
namespace {

template <class Plain>
Ref<Widget> makeWith(const ObjectFactory::Creator& creator) {
    return creator ? creator() : Ref<Widget>(make<Plain>());
}

// A node counts as inside itself. With node 5 in group 3 and group 3 in group 1, the walk 5, 3, 1
// finds group 1.
bool isInside(const Node& owner, int node, int group) {
    for (; node != Node::None; node = owner.nodes.at(node).group) {
        if (node == group) return true;
    }
    return false;
}

}  // namespace

Ref<Widget> Builder::build(const PackageItem& item) {
    if (item.definition()) return instantiate(item, item.definition(), "");
    if (!item.frame()) return nullptr;
    const Ref<Image> image = make<Image>();
    image->setSource(item.url());
    return image;
}

Ref<Widget> Builder::makePlain(Kind kind) {
    switch (kind) {
        case Kind::Image: return make<Image>();
        case Kind::Loader: return makeWith<Loader>(ObjectFactory::loaderCreator);
        case Kind::Loader3D: return make<Loader3D>();
        case Kind::Text: return makeWith<TextField>(ObjectFactory::textFieldCreator);
        case Kind::RichText: return makeWith<RichTextField>(ObjectFactory::richTextFieldCreator);
        case Kind::Input: return make<TextInput>();
        case Kind::Graph: return make<Graph>();
        case Kind::Group: return make<Group>();
        case Kind::List: return make<List>();
        case Kind::Button: return make<Button>();
        case Kind::Progress: return make<ProgressBar>();
        case Kind::Slider: return make<Slider>();
        case Kind::Label: return make<Label>();
        case Kind::Combo: return make<ComboBox>();
        case Kind::Component: break;
    }
    return make<Component>();
}

Ref<Widget> Builder::instantiate(const PackageItem& item, std::shared_ptr<const Node> definition,
                                 const std::string& name) {
    const std::string url = item.url();
    Ref<Widget> widget = ObjectFactory::create(item);
    if (!widget) widget = makePlain(definition->kind);
    widget->name = name;
    widget->_resourceURL = url;
    // Taken before the pointer is moved into the Builder, which then keeps the tree alive while
    // construct runs.
    const Node& root = *definition;
    try {
        Builder(std::move(definition)).construct(widget.as<Component>(), root);
    } catch (...) {
        widget->dispose();
        throw;
    }
    return widget;
}

void Builder::applySettings(Widget& widget, const Node& node) {
    for (const Setting& setting : node.settings) widget.apply(setting.property, setting.value);
}

void Builder::construct(const Ref<Component>& component, const Node& node) {
    component->setSize(node.width, node.height);
    // Controllers come before the parts, because panels nested inside may bind their own parts to
    // them while being made.
    for (const ControllerPlan& plan : node.controllers) {
        component->_controllers.push_back(make<Controller>(plan.name, plan.pages, plan.start));
    }
    _open.push_back(component.get());
    // Names from here on belong to this component and the panels inside it; with 3 names collected
    // before, its transitions search from the fourth.
    const size_t firstNamed = _named.size();
    std::vector<Ref<Widget>> parts;
    for (const Node& part : node.nodes) {
        parts.push_back(makePart(part));
        component->attach(parts.back(), parts.size());
    }
    addParts(*component, node, parts);
    relate(*component, node, parts);
    for (size_t i = 0; i < parts.size(); ++i) bindToPages(parts[i], node.nodes[i]);
    addTransitions(component, node, firstNamed);
    component->partsBuilt();
    applySettings(*component, node);
    // Inline panels are bound by the construct around them, in the loop above, so only the root
    // binds itself. Its settings must be in place, since pages without a value take the present
    // one, and it must still be in `_open` for its own controllers to be found.
    if (&node == _definition.get()) bindToPages(component, node);
    _open.pop_back();
    component->childrenChanged();
    // The hooks run last, when relations, page bindings and transitions are in place, the parts'
    // before the component's own.
    for (const Ref<Widget>& part : parts) contain("set-up of a child", [&] { part->Setup_AfterAdd(); });
    component->ConstructFromXML();
}

Ref<Widget> Builder::makePart(const Node& node) {
    Ref<Widget> part;
    if (const Ref<PackageItem> item = Package::getItemByURL(node.source); item && item->definition()) {
        // The pointer aims at the variant but shares ownership of the whole definition, so the
        // inner Builder keeps it alive without a copy.
        const auto variant =
            node.variant.empty() ? nullptr : std::shared_ptr<const Node>(_definition, &node.variant.front());
        part = instantiate(*item, variant ? variant : item->definition(), node.name);
        applySettings(*part, node);
    } else {
        if (!node.source.empty()) reportFault(fmt::format("{} is used, but its package is not loaded", node.source));
        part = makePlain(node.kind);
        part->name = node.name;
        // A panel gets its settings in construct, after its parts exist. One whose source gave no
        // definition stays an empty component of its kind.
        if (!holdsChildren(node.kind)) {
            applySettings(*part, node);
        } else if (node.source.empty()) {
            construct(part.as<Component>(), node);
        }
    }
    if (!node.name.empty()) _named.emplace_back(node.name, part);
    return part;
}

void Builder::addParts(Component& component, const Node& node, const std::vector<Ref<Widget>>& parts) {
    std::vector<Ref<Widget>>& children = component._children;
    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i]->_inFront = node.nodes[i].inFront;
        if (node.nodes[i].index == Node::None) continue;
        const auto index = static_cast<size_t>(node.nodes[i].index);
        if (index >= children.size()) children.resize(index + 1);
        children[index] = parts[i];
    }
    // Fills gaps in the numbering: with indices 0 and 2, place 1 gets a blank widget just before
    // child 2 in `_parts`. Going backwards means that child i + 1 is already there.
    for (size_t i = children.size(); i-- > 0;) {
        if (children[i]) continue;
        children[i] = make<Widget>();
        component.attach(children[i],
                         std::ranges::find(component._parts, children.at(i + 1)) - component._parts.begin());
    }
}

void Builder::relate(Component& component, const Node& node, const std::vector<Ref<Widget>>& parts) {
    const bool arrangesItself = node.kind == Kind::List;
    for (size_t i = 0; i < parts.size(); ++i) {
        const Node& plan = node.nodes[i];
        if (plan.group != Node::None) parts.at(plan.group).as<Group>()->addMember(parts[i]);
        if (plan.with != Node::None) parts.at(plan.with)->addCompanion(parts[i]);
        if (plan.follows != Node::None) {
            parts.at(plan.follows)->_followers.push_back({parts[i], plan.relation});
            // True when the part followed is this part's own group or lies within it.
            parts[i]->_followsFellow = plan.group != Node::None && isInside(node, plan.follows, plan.group);
        } else if (plan.relation != Relation{} && !(arrangesItself && plan.index != Node::None)) {
            // A list places its indexed children itself, so only its other parts follow it.
            component._followers.push_back({parts[i], plan.relation});
        }
    }
    for (const LinePlan& plan : node.lines) {
        const Ref<Line> line = make<Line>(plan.axis, plan.share);
        for (size_t i = 0; i < plan.members.size(); ++i) line->add(parts.at(plan.members[i]), plan.rooms[i]);
        line->arrange();
    }
}

Ref<Controller> Builder::controller(const std::string& name) const {
    // The innermost component comes first, so a panel's controller hides one of the same name
    // further out.
    for (auto component = _open.rbegin(); component != _open.rend(); ++component) {
        if (Ref<Controller> found = (*component)->getController(name)) return found;
    }
    return nullptr;
}

void Builder::bindToPages(const Ref<Widget>& widget, const Node& node) const {
    for (const PageSet& set : node.shownOn) controller(set.controller)->showOn(widget, set.pages);
    for (const PagedSetting& paged : node.paged) {
        std::vector<Value> values;
        // A page without its own value takes what the widget has now: 5, none, 8 on a widget at 3
        // becomes 5, 3, 8.
        for (const auto& value : paged.pages) values.push_back(value ? *value : widget->read(paged.property));
        controller(paged.controller)->drive(widget, paged.property, std::move(values));
    }
    if (!node.link) return;
    if (const Ref<List> list = widget.as<List>()) {
        list->linkSelection(controller(node.link->controller));
    } else {
        widget.as<Button>()->linkToPage(controller(node.link->controller), node.link->pages.at(0));
    }
}

void Builder::addTransitions(const Ref<Component>& component, const Node& node, size_t firstNamed) const {
    for (const TransitionPlan& plan : node.transitions) {
        std::vector<std::vector<Weak<Widget>>> targets;
        for (const TrackPlan& track : plan.tracks) {
            std::vector<Weak<Widget>>& widgets = targets.emplace_back();
            // An empty target means the component itself; unnamed parts never enter `_named`, so
            // the search below adds nothing to it.
            if (track.target.empty()) widgets.emplace_back(component);
            for (const auto& [name, widget] : std::span(_named).subspan(firstNamed)) {
                // Every part with that name becomes a target. The references are weak, so a
                // transition keeps none of them alive.
                if (name == track.target) widgets.push_back(widget);
            }
        }
        component->_transitions.push_back(
            make<Transition>(std::shared_ptr<const TransitionPlan>(_definition, &plan), component, std::move(targets)));
    }
}

}  // namespace platform::ui
