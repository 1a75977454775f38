/*
 * Compiles one definition into a tree of nodes with their geometry, settings, controllers and
 * transitions. The root is read first, then its children go through one recursive step: boxes pass
 * their room and conditions on, while things become nodes in the flat list of their component.
 * Attributes are taken off an element as they are read, so what remains is a setting or an error,
 * and the order of the steps follows from that. Links between siblings, transitions and masks are
 * resolved by name after the last child. Definitions used inside this one are compiled through the
 * shared library.
 */
#include "vorna-platform/ui/layout/DefinitionCompiler.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "vorna-platform/ui/layout/Behaviour.h"
#include "vorna-platform/ui/layout/Placement.h"
#include "vorna-platform/ui/layout/Settings.h"

namespace platform::ui::layout {
namespace {

// `<use>` is not here because its kind comes from the definition that it names. The names that
// kindOf accepts, other than component, must be keys, or its lookup throws.
const std::map<std::string_view, Kind> KindsByTag{
    {"image", Kind::Image},       {"loader", Kind::Loader}, {"loader3d", Kind::Loader3D}, {"text", Kind::Text},
    {"rich", Kind::RichText},     {"input", Kind::Input},   {"graph", Kind::Graph},       {"rect", Kind::Graph},
    {"ellipse", Kind::Graph},     {"group", Kind::Group},   {"panel", Kind::Component},   {"list", Kind::List},
    {"button", Kind::Button},     {"slider", Kind::Slider}, {"label", Kind::Label},       {"combo", Kind::Combo},
    {"progress", Kind::Progress},
};

// These give no node of their own. A group does, though its children are laid out the same way.
const std::set<std::string_view> BoxTags{"box", "row", "column", "grid", "back", "front"};

template <class... Numbers>
Value numbers(Numbers... values) {
    return {{static_cast<float>(values)...}};
}

Kind kindOf(Element& definition) {
    const std::string kind = definition.take("kind").value_or("component");
    definition.toChoice(kind, "component button progress slider label combo");
    return kind == "component" ? Kind::Component : KindsByTag.at(kind);
}

/// What a thing inherits from the boxes around it.
struct Surroundings {
    // Handed down by value, so what a thing adds reaches its own children but not its siblings.
    // Conditions add up; `follow` and `with` are replaced by the nearest one.
    std::vector<PageSet> shownOn;
    std::string follows, with;
    int group = Node::None;
    bool inFront = false, decorationOnly = false;
};

/// A component whose nodes are being gathered.
struct Scope {
    // The component's nodes and the vectors of followers and companions grow together, one entry
    // per node, so a position in one fits the others.
    Node& component;
    const Controllers& controllers;
    /// Only the definition's own children can be members of its class.
    bool bindsFields = false;
    std::set<int> indexes{};
    /// For each node, the element that it came from, with only the `follow` that is in force.
    std::vector<Element> followers{};
    /// For each node, the sibling named by the `with` that is in force.
    std::vector<std::string> companions{};
};

// One object compiles one definition, since compile moves the collected package names out. The
// placement calls back into this object for the sizes of pictures and definitions, so the object
// must stay where it was made.
class DefinitionCompiler {
public:
    DefinitionCompiler(Library& library, std::vector<std::string> homes)
        : _library(library),
          _names(library, std::move(homes)),
          _placement([this](const Element& element) { return ownSize(element); }) {}

    Compiled compile(Element definition) {
        Node root;
        root.name = definition.take("name").value_or("");
        root.kind = kindOf(definition);
        const auto size = Placement::pairOf(definition, definition.require("size"));
        root.width = size[0];
        root.height = size[1];
        Anchors anchors = Placement::anchorsOf(definition);
        if (definition.tag == "view" && !anchors[0]) anchors[0] = Anchor{0.5f, 0};
        // Attributes that are not settings have to be off before takeSettings, which reads
        // whatever remains.
        for (std::string_view known : {"id", "type", "size", "anchor"}) definition.take(known);

        // There is no outer scope: a definition cannot refer to the controllers of the place that
        // uses it. They are taken before the settings, which can vary by their pages.
        const Controllers controllers(Controllers::takeFrom(definition, root.kind), nullptr);
        takeSettings(definition, root, controllers);
        setByDefault(root, Property::Opaque, numbers(true));
        pivotIfTransformed(root);
        compileContent(definition, root, controllers, anchors, true);
        return {std::move(root), std::move(_names.packagesUsed)};
    }

private:
    struct Used {
        std::string address;
        Attributes arguments;
        const Compiled* compiled = nullptr;
    };

    Used definitionUsedBy(const Element& use) {
        const Names::Found found = _names.find(use, use.require("of"), Names::Layout);
        Used used{found.address(), {}};
        for (const auto& [name, byDefault] : parametersOf(*found.definition)) {
            // Only written arguments count, so a use without them gets the plain definition and
            // takeKind stores no copy.
            if (use.has(name)) used.arguments[name] = use.get(name);
        }
        used.compiled = &_library.compile(found.package, found.name, used.arguments, _names.homes);
        return used;
    }

    std::optional<PerAxis<float>> ownSize(const Element& element) {
        if (element.tag == "use") {
            const Node& root = definitionUsedBy(element).compiled->root;
            return PerAxis<float>{root.width, root.height};
        }
        if (element.get("src").empty()) return std::nullopt;
        const Names::Found found = _names.find(element, element.get("src"), Names::Picture | Names::Layout);
        if (found.picture) return PerAxis<float>{found.picture->width, found.picture->height};
        return ownSize(element.derive("use", {{"of", element.get("src")}}));
    }

    void compileContent(Element& element, Node& component, const Controllers& controllers, const Anchors& anchors,
                        bool bindsFields) {
        component.controllers = controllers.own;
        // Taken out before the loop, where a transition would be an unknown tag.
        std::vector<Element> transitions = takeTransitions(element);
        Scope scope{component, controllers, bindsFields};
        const Slot whole{{Span{0, component.width, 0, 1}, Span{0, component.height, 0, 1}}, anchors};
        for (Element& child : element.children) compileThing(std::move(child), whole, {}, scope);
        // From here on all siblings exist, so names can point to later ones as well.
        linkFollowers(scope);
        compileTransitions(std::move(transitions), component, _names);
        for (Property property : {Property::Mask, Property::Hole}) {
            // Called for its error alone: the setting keeps the name, which must be that of a node
            // of this component, not of one inside a panel.
            if (const Value* name = settingOf(component, property)) positionOf(element, component, name->text);
        }
    }

    static int positionOf(const Element& user, const Node& component, std::string_view name) {
        const auto found = std::ranges::find(component.nodes, name, &Node::name);
        if (found == component.nodes.end()) user.fail(fmt::format("nothing is named '{}'", name));
        return static_cast<int>(found - component.nodes.begin());
    }

    static void linkFollowers(Scope& scope) {
        std::vector<Node>& nodes = scope.component.nodes;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Element& follower = scope.followers.at(i);
            if (follower.get("follow").empty()) continue;
            nodes[i].follows = positionOf(follower, scope.component, follower.get("follow"));
            // Checked after each link, so the error goes to the thing that closes the circle. If a
            // follows b and b follows a, a passes and b fails.
            if (scope.component.followsInCircle(i)) follower.fail("cycle of 'follow'");
        }
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (scope.companions.at(i).empty()) continue;
            nodes[i].with = positionOf(scope.followers.at(i), scope.component, scope.companions.at(i));
            if (nodes[i].with == static_cast<int>(i)) scope.followers.at(i).fail("a thing cannot show 'with' itself");
        }
    }

    void compileThing(Element element, Slot slot, Surroundings around, Scope& scope) {
        for (const std::string& condition : words(element.take("on").value_or(""))) {
            around.shownOn.push_back(scope.controllers.pageSet(element, condition));
        }
        if (auto companion = element.take("with")) around.with = std::move(*companion);
        if (auto leader = element.take("follow")) {
            around.follows = std::move(*leader);
            // A follower keeps the start and length of its room but drops the anchors and shares,
            // which tie it to the surroundings instead of its leader.
            slot.anchors = {};
            for (Span& span : slot.area) span = {span.start, span.length, 0, 1};
        }
        const Placed placed = _placement.place(element, slot);
        if (BoxTags.contains(element.tag)) {
            around.inFront |= element.tag == "front";
            around.decorationOnly |= element.tag == "front" || element.tag == "back";
            // This takes `fold` off rows and columns before compileBox refuses leftovers; on the
            // other boxes it stays and is refused.
            std::optional<LinePlan> line = foldingLine(element, slot);
            compileBox(std::move(element), placed, around, scope, std::move(line));
            return;
        }
        Node node = compileNode(element, slot, placed, around, scope);
        // A node enters the list before the children of its group, so `group` points backwards. A
        // panel has been filled by then, in a scope of its own.
        scope.component.nodes.push_back(std::move(node));
        scope.followers.push_back(element.derive(element.tag, {{"follow", around.follows}}));
        scope.companions.push_back(around.with);
        if (element.tag == "group") {
            around.group = static_cast<int>(scope.component.nodes.size()) - 1;
            compileBox(std::move(element), placed, around, scope);
        }
    }

    void compileBox(Element box, const Placed& placed, const Surroundings& around, Scope& scope,
                    std::optional<LinePlan> line = std::nullopt) {
        // The slots, one per child, are worked out while the placement attributes are still there.
        const std::vector<Slot> slots = _placement.slotsIn(box, placed);
        const float gap = Placement::pairOf(box, box.get("gap", "0"))[line ? line->axis : 0];
        takePlacement(box);
        for (std::string_view known : {"gap", "align", "valign", "columns", "cell"}) {
            if (box.tag == "row" || box.tag == "column" || box.tag == "grid") box.take(known);
        }
        box.refuseLeftovers();
        for (size_t i = 0; i < slots.size(); ++i) {
            if (line) {
                if (BoxTags.contains(box.children[i].tag)) box.children[i].fail("a row that folds holds single things");
                // The next node to be added will be this child, which is why a box, with no node
                // of its own, is refused above. The room is the child's length plus the gap: 40
                // with a gap of 5 gives 45, and an unknown length counts as 0.
                line->members.push_back(static_cast<int>(scope.component.nodes.size()));
                line->rooms.push_back(slots[i].length.at(line->axis).value_or(0) + gap);
            }
            compileThing(std::move(box.children[i]), slots[i], around, scope);
        }
        if (line) scope.component.lines.push_back(std::move(*line));
    }

    /// A row or column with `fold`: where the room that its hidden things give up goes, by its alignment if it has a
    /// length, else by its place, as a row at "c" stays centred.
    static std::optional<LinePlan> foldingLine(Element& box, const Slot& slot) {
        if (box.tag != "row" && box.tag != "column") return std::nullopt;
        const auto fold = box.take("fold");
        if (!fold || !box.toFlag(*fold)) return std::nullopt;
        LinePlan line;
        line.axis = box.tag == "row" ? 0 : 1;
        const auto along = [&](std::string_view attribute) {
            // One value stands for both directions; of a pair, a row reads the first and a column
            // the last. From "200,auto" a row gets 200 and a column gets auto.
            const std::vector<std::string> halves = split(box.get(attribute), ',');
            return halves.empty() ? std::string() : line.axis == 0 ? halves.front() : halves.back();
        };
        const std::string length = along("size");
        if (box.has("inset") || (!length.empty() && length != "auto")) {
            const int alignment = line.axis == 0 ? box.toChoice(box.get("align", "left"), "left center right spread")
                                                 : box.toChoice(box.get("valign", "top"), "top middle bottom spread");
            if (alignment == 3) box.fail("a row that folds cannot spread");
            line.share = shareBefore(alignment);
            return line;
        }
        const std::string at = along("at");
        // Without `at`, a slot that centres its content counts as "c". A centred line gets a share
        // of 0.5, and a row at "r" or a column at "b" gets 1.
        const std::string coordinate = !at.empty() ? at : slot.centers.at(line.axis) ? "c" : "0";
        if (coordinate.starts_with('c')) line.share = 0.5f;
        if (coordinate.starts_with(line.axis == 0 ? 'r' : 'b')) line.share = 1;
        return line;
    }

    static void takePlacement(Element& element) {
        for (std::string_view known : {"at", "size", "inset", "anchor"}) element.take(known);
    }

    Node compileNode(Element& element, const Slot& slot, const Placed& placed, const Surroundings& around,
                     Scope& scope) {
        // The placement attributes are taken off below, but the geometry steps still need to know
        // what was written.
        const Element written = element.derive(element.tag, element.attributes);
        Node node;
        node.inFront = around.inFront;
        node.group = around.group;
        node.shownOn = around.shownOn;
        node.width = placed.area[0].length;
        node.height = placed.area[1].length;
        node.relation = {placed.area[0].startShare, placed.area[1].startShare, placed.area[0].lengthShare,
                         placed.area[1].lengthShare};
        takeIdentity(element, node, around, scope);
        // The kind comes before links, shorthand and settings, which all depend on it. Written
        // settings go in before geometry and defaults, because the first value for a property
        // stays. The position also reads the origin, which a setting or the used definition may
        // have given.
        const Node* definition = takeKind(element, node);
        takeLink(element, node, scope.controllers);
        takePlacement(element);
        // Paged places and sizes are read from the copy by addPagedGeometry; left here,
        // takeSettings would treat them as settings.
        std::erase_if(element.attributes, [](const auto& entry) {
            return entry.first.starts_with("at.") || entry.first.starts_with("size.");
        });
        if (!definition) writeOutShorthand(element);
        takeSettings(element, node, scope.controllers);
        addGeometry(node, written, placed, definition);
        addPagedGeometry(node, written, slot, scope.controllers);
        addDefaults(node, element, placed);

        if (holdsChildren(node.kind) && !definition) {
            // The inner controllers point to the outer ones, which have to outlive the compiling
            // of the content.
            const Controllers controllers(Controllers::takeFrom(element, node.kind), &scope.controllers);
            compileContent(element, node, controllers, {}, false);
        } else if (!element.children.empty() && node.kind != Kind::Group) {
            // A use with children ends up here too, even when its definition is of a kind that
            // holds some.
            element.children.front().fail(fmt::format("<{}> cannot hold anything", element.tag));
        }
        return node;
    }

    static void takeIdentity(Element& element, Node& node, const Surroundings& around, Scope& scope) {
        const auto field = element.take("field");
        node.name = element.take("name").value_or(field.value_or(""));
        auto index = element.take("index");
        if (field && !scope.bindsFields) element.fail("only a child of the definition itself can have a field");
        // A missing index counts as "next" here, so both fail: the number of a field must be
        // written.
        if (field && index.value_or("next") == "next") element.fail("a field needs a numbered index");
        if (index && around.decorationOnly) element.fail("decoration takes no index");
        if (!index && scope.component.kind == Kind::List && !around.decorationOnly) index = "next";
        if (!index) return;
        // One above the highest so far, not the first gap: after 0 and 5 comes 6. An index written
        // further down can then find its number taken.
        const int next = scope.indexes.empty() ? 0 : *scope.indexes.rbegin() + 1;
        node.index = *index == "next" ? next : element.toWhole(*index);
        if (node.index > Node::MaxIndex) element.fail(fmt::format("index {} is too high", node.index));
        if (!scope.indexes.insert(node.index).second) element.fail(fmt::format("index {} is taken", node.index));
    }

    /// Gives the root of the definition that the element places, if it is a `<use>`.
    const Node* takeKind(Element& element, Node& node) {
        if (element.tag != "use") {
            const auto kind = KindsByTag.find(element.tag);
            if (kind == KindsByTag.end()) element.fail(fmt::format("unknown tag <{}>", element.tag));
            node.kind = kind->second;
            return nullptr;
        }
        const Used used = definitionUsedBy(element);
        const Node& root = used.compiled->root;
        node.kind = root.kind;
        node.source = used.address;
        element.take("of");
        for (const auto& [name, value] : used.arguments) element.take(name);
        if (!used.arguments.empty()) {
            // With arguments, the compiled root travels inside the node, and the packages that it
            // uses become packages of this definition.
            node.variant.push_back(root);
            _names.packagesUsed.insert(used.compiled->packagesUsed.begin(), used.compiled->packagesUsed.end());
        }
        for (const std::string& selection : words(element.take("select").value_or(""))) {
            // Selections are read against the controllers of the used definition, not those around
            // the use. pageSet does not return an empty set, so there is a front page; "c=2,0"
            // selects 0, the lowest.
            const PageSet page = Controllers(root.controllers, nullptr).pageSet(element, selection);
            // Several selections share one property, so setByDefault would drop all but the first.
            // Appending keeps the settings sorted because nothing else is in them yet.
            node.settings.push_back({Property::Select, {{static_cast<float>(page.pages.front())}, page.controller}});
        }
        for (Property property : {Property::Pivot, Property::Origin}) {
            const Value* own = settingOf(root, property);
            // Writing either one on the use sets both of the definition's aside.
            if (own && !element.has("pivot") && !element.has("origin")) setByDefault(node, property, *own);
        }
        return &root;
    }

    static void takeLink(Element& element, Node& node, const Controllers& controllers) {
        if (!element.has("page")) return;
        if (node.kind == Kind::Button) {
            // The controllers are those around the button; its own are not read yet. A written
            // mode stays, as emplace does not overwrite.
            node.link = controllers.pageSet(element, *element.take("page"));
            element.attributes.emplace("mode", "radio");
        } else if (node.kind == Kind::List) {
            node.link = PageSet{controllers.find(element, *element.take("page")).name, {}};
        }
    }

    void writeOutShorthand(Element& element) const {
        if (element.tag == "button" && element.has("src")) {
            element.children.insert(element.children.begin(),
                                    element.derive("image", {{"src", *element.take("src")}, {"size", "*"}}));
            // The one child is the image just added, so a button with content of its own gets no
            // caption. The title also stays on the button, where takeSettings reads it.
            if (element.has("title") && element.children.size() == 1) {
                Element caption = element.derive("text", {{"name", "title"}, {"size", "*"}, {"style", "caption"}});
                _library.styles.applyTo(caption, "text");
                caption.attributes.emplace("align", "center");
                element.children.push_back(std::move(caption));
            }
        }
        if (element.tag != "list") return;
        // Adds this many empty uses after the written children: two written and a count of 3 make
        // five. Uses without `of` take the list's `item`; with neither, they fail when the
        // definition is looked up.
        element.children.insert(element.children.end(), element.toWhole(element.take("count").value_or("0")),
                                element.derive("use", {}));
        for (Element& item : element.children) {
            if (item.tag == "use" && element.has("item")) item.attributes.emplace("of", element.get("item"));
        }
    }

    /// Reads all attributes that are left.
    void takeSettings(Element& element, Node& node, const Controllers& controllers) {
        // Emptying the map first means that nothing is left over: an attribute is read or fails.
        for (const auto& [attribute, text] : std::exchange(element.attributes, {})) {
            const size_t dot = attribute.find('.');
            const AttributeRule* rule = AttributeRule::find(attribute.substr(0, dot), node.kind);
            if (!rule) element.fail(fmt::format("unknown attribute '{}' on <{}>", attribute, element.tag));
            if (dot == std::string::npos) {
                setByDefault(node, rule->property, rule->read(element, text, _names));
            } else if (rule->use == AttributeRule::Use::Layout) {
                element.fail(fmt::format("'{}' cannot differ by page", rule->name));
            } else {
                addPaged(node, rule->property, element, controllers.find(element, attribute.substr(dot + 1)), text,
                         [&](const std::string& entry) { return rule->read(element, entry, _names); });
            }
        }
    }

    static void addPaged(Node& node, Property property, const Element& element, const ControllerPlan& controller,
                         std::string_view text, const std::function<Value(const std::string&)>& read) {
        const std::vector<std::string> entries = split(text, '|');
        if (entries.size() > controller.pages.size()) {
            element.fail(fmt::format("controller '{}' has only {} pages", controller.name, controller.pages.size()));
        }
        PagedSetting paged{property, controller.name, std::vector<std::optional<Value>>(controller.pages.size())};
        for (size_t page = 0; page < entries.size(); ++page) {
            // An empty entry leaves its page unset, as do pages past the last entry. With four
            // pages, "1||0.5" fills pages 0 and 2.
            if (!entries[page].empty()) paged.pages[page] = read(entries[page]);
        }
        node.paged.push_back(std::move(paged));
    }

    static Value positionIn(const Area& area, const Node& node) {
        const Value* stated = settingOf(node, Property::Origin);
        const Value origin = stated ? *stated : Value{};
        // The position is that of the origin point, not of the corner: start 10, length 100 and
        // origin 0.5 give 60. Without an origin it is the start.
        return numbers(area[0].start + origin.numbers[0] * area[0].length,
                       area[1].start + origin.numbers[1] * area[1].length);
    }

    static void addGeometry(Node& node, const Element& written, const Placed& placed, const Node* definition) {
        if (placed.growsFrom != PerAxis<float>{}) {
            setByDefault(node, Property::Origin, numbers(placed.growsFrom[0], placed.growsFrom[1]));
        }
        setByDefault(node, Property::Position, positionIn(placed.area, node));
        // An instance that states no size keeps the one that its own code may have set by then.
        if (!definition || written.has("size") || written.has("inset")) {
            setByDefault(node, Property::Size, numbers(node.width, node.height));
        }
    }

    void addPagedGeometry(Node& node, const Element& written, const Slot& slot, const Controllers& controllers) const {
        for (const auto& [attribute, text] : written.attributes) {
            const size_t dot = attribute.find('.');
            const std::string name = attribute.substr(0, dot);
            if (dot == std::string::npos || (name != "at" && name != "size")) continue;
            const auto read = [&](const std::string& entry) {
                // Each entry is placed as if it had been written plainly, with the other
                // attributes unchanged, so a paged `at` is worked out with the unpaged `size`.
                Element onPage = written;
                onPage.attributes[name] = entry;
                const Area area = _placement.place(onPage, slot).area;
                return name == "at" ? positionIn(area, node) : numbers(area[0].length, area[1].length);
            };
            addPaged(node, name == "at" ? Property::Position : Property::Size, written,
                     controllers.find(written, attribute.substr(dot + 1)), text, read);
        }
    }

    static void addDefaults(Node& node, const Element& element, const Placed& placed) {
        switch (node.kind) {
            case Kind::Text:
            case Kind::RichText:
                // Gives 0 for neither, 1 for width, 2 for height and 3 for both.
                setByDefault(node, Property::AutoSize, numbers(placed.grows[0] + 2 * placed.grows[1]));
                if (placed.growsFrom[0] > 0) setByDefault(node, Property::Align, numbers(placed.growsFrom[0] * 2));
                break;
            case Kind::Graph:
                if (element.tag == "ellipse") setByDefault(node, Property::Ellipse, numbers(true));
                [[fallthrough]];
            case Kind::Loader:
                // Without an index, loaders and shapes are made untouchable unless the attribute
                // is written.
                if (node.index == Node::None) setByDefault(node, Property::Touchable, numbers(false));
                break;
            case Kind::List: {
                const Value* flow = settingOf(node, Property::Flow);
                // A list that states no flow scrolls along Y, like one with a flow other than a
                // row.
                setByDefault(node, Property::Scroll,
                             numbers(flow && flow->choice<Flow>() == Flow::Row ? Axes::X : Axes::Y));
                break;
            }
            case Kind::Button:
            case Kind::Slider:
            case Kind::Combo:
                // A placed definition needs nothing here, as compile has already seen to this
                // setting on its root.
                if (node.source.empty()) setByDefault(node, Property::Opaque, numbers(true));
                break;
            default: break;
        }
        pivotIfTransformed(node);
    }

    static void pivotIfTransformed(Node& node) {
        const auto transforms = [](const auto& setting) {
            return setting.property == Property::Scale || setting.property == Property::Rotation ||
                   setting.property == Property::Motion;
        };
        // A scale on a single page is enough, so the paged settings count too. What only a
        // transition transforms is handled in readKeys.
        if (std::ranges::any_of(node.settings, transforms) || std::ranges::any_of(node.paged, transforms)) {
            pivotAtCenter(node);
        }
    }

    Library& _library;
    Names _names;
    Placement _placement;
};

}  // namespace

Compiled compileDefinition(Library& library, std::vector<std::string> homes, Element definition) {
    return DefinitionCompiler(library, std::move(homes)).compile(std::move(definition));
}

}  // namespace platform::ui::layout
