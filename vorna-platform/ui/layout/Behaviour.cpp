/*
 * Turns the controller and transition tags of a layout element into plans, and adds settings to
 * nodes without replacing what is there. Both tags go through one step that orders them by index
 * and takes them out of their owner. Controllers are read before the nodes, since conditions and
 * paged values look pages up in them, the nearest scope first. Transitions are compiled after the
 * nodes, because their lines search for targets by name and may give a target a pivot.
 */
#include "vorna-platform/ui/layout/Behaviour.h"

#include <fmt/format.h>

#include <algorithm>

#include "vorna-platform/ui/layout/Settings.h"

namespace platform::ui::layout {
namespace {

constexpr std::string_view ButtonController = "button";
// The position of a name in this list is cast to Ease, so the order has to match that enum.
constexpr std::string_view EaseNames =
    "linear quadIn quadOut quadInOut cubicIn cubicOut sineIn sineOut sineInOut backIn backOut elasticIn elasticOut "
    "bounceOut";

/// Takes the children with this tag, in the order of their indexes, with blank ones in the gaps.
std::vector<Element> takeIndexed(Element& owner, std::string_view tag) {
    // Indexed children go to the slot of their number and the rest follow as written. With indexes
    // 2 and 0 and one child without an index, the result is index 0, a blank, index 2, then the
    // unnumbered one.
    std::vector<Element> indexed, others;
    for (Element& child : owner.children) {
        if (child.tag != tag) continue;
        const std::string name = child.has("field") ? child.get("name", child.get("field")) : child.require("name");
        child.attributes["name"] = name;
        if (child.take("field")) child.require("index");
        if (const auto index = child.take("index")) {
            const size_t place = child.toWhole(*index);
            if (place >= indexed.size()) indexed.resize(place + 1, owner.derive("", {}));
            if (!indexed[place].tag.empty()) child.fail(fmt::format("{} index {} is taken", tag, place));
            indexed[place] = child;
        } else {
            others.push_back(child);
        }
    }
    std::erase_if(owner.children, [&](const Element& child) { return child.tag == tag; });
    indexed.insert(indexed.end(), others.begin(), others.end());
    return indexed;
}

int pageIndex(const Element& user, const ControllerPlan& controller, std::string_view page) {
    // A page can be given by name or by number, and the first position that fits either way wins.
    // With pages "1,0", the text "0" gives position 0, though the page named 0 is at position 1.
    for (size_t i = 0; i < controller.pages.size(); ++i) {
        if (controller.pages[i] == page || std::to_string(i) == page) return static_cast<int>(i);
    }
    user.fail(fmt::format("controller '{}' has no page '{}'", controller.name, page));
}

ControllerPlan readController(Element element) {
    ControllerPlan controller{element.take("name").value_or(""), {}};
    // Blanks from the gaps have no tag. They become nameless controllers with one page, so that
    // the later ones keep their indexes.
    const bool isPadding = element.tag.empty();
    const std::string pages = element.take("pages").value_or(isPadding ? "1" : "up,down");
    // Digits alone are a count: "3" makes the pages 0, 1 and 2.
    if (pages.find_first_not_of("0123456789") == std::string::npos) {
        for (int i = 0; i < element.toWhole(pages); ++i) controller.pages.push_back(std::to_string(i));
    } else {
        controller.pages = split(pages, ',');
    }
    // The start must be an existing page even when it is left out, so a controller without pages
    // fails here.
    controller.start = pageIndex(element, controller, element.take("start").value_or("0"));
    element.refuseLeftovers();
    return controller;
}

/// Also inside panels, but not inside other definitions.
void collectNamed(Node& component, std::string_view name, std::vector<Node*>& found) {
    for (Node& node : component.nodes) {
        if (node.name == name) found.push_back(&node);
        collectNamed(node, name, found);
    }
}

std::vector<Node*> targetsNamed(const Element& line, Node& component, const std::string& name) {
    if (name.empty()) return {&component};
    // The pointers go into the node vectors, so they hold only until nodes are added or removed.
    std::vector<Node*> found;
    collectNamed(component, name, found);
    if (found.empty()) line.fail(fmt::format("nothing is named '{}'", name));
    return found;
}

TrackPlan readTiming(Element& line, Names& names) {
    TrackPlan track;
    track.start = line.toNumber(line.take("start").value_or("0"));
    track.label = line.take("label").value_or("");
    if (const auto sound = line.take("sound")) track.sound = names.find(line, *sound, Names::Sound).address();
    if (line.tag == "tween") {
        track.duration = line.toNumber(line.take("time").value_or("0.3"));
        track.ease = static_cast<Ease>(line.toChoice(line.take("ease").value_or("quadOut"), EaseNames));
        track.loops = line.toFlag(line.take("loop").value_or("false"));
        if (track.duration <= 0) line.fail("a tween needs a time above 0");
    } else if (line.tag != "set" && line.tag != "cue") {
        line.fail(fmt::format("unknown tag <{}> in a transition", line.tag));
    }
    return track;
}

void readKeys(TrackPlan& track, const Element& line, const std::string& attribute, Node& target, Names& names) {
    const AttributeRule* rule = AttributeRule::find(attribute, target.kind);
    const bool isTween = line.tag == "tween";
    if (!rule || (isTween && rule->use != AttributeRule::Use::Tweens)) {
        line.fail(fmt::format("<{}> cannot change '{}' of '{}'", line.tag, attribute, target.name));
    }
    track.property = rule->property;
    // The caller reuses one track for all targets and attributes, so the keys of the previous one
    // must go. When several nodes share the target's name, each is checked and the keys read for
    // the last one stay.
    track.keys.clear();
    for (const std::string& key : isTween ? split(line.require(attribute), '|') : std::vector{line.get(attribute)}) {
        track.keys.push_back(rule->read(line, key, names));
    }
    // A target that only a transition scales or turns has no such setting of its own, so its pivot
    // is seen to here.
    if (rule->property == Property::Scale || rule->property == Property::Rotation) pivotAtCenter(target);
}

void readLine(Element line, TransitionPlan& transition, Node& component, Names& names) {
    TrackPlan track = readTiming(line, names);
    // A label or sound gets a track of its own and is then cleared, or it would repeat with each
    // property. A tween with a sound, two targets and two attributes gives 1 + 2 * 2 = 5 tracks.
    if (!track.label.empty() || !track.sound.empty() || line.tag == "cue") {
        transition.tracks.push_back(track);
        track.label = track.sound = "";
    }
    if (line.tag == "cue") return line.refuseLeftovers();
    std::vector<std::string> targets = words(line.take("of").value_or(""));
    if (targets.empty()) targets.emplace_back();
    for (const std::string& name : targets) {
        track.target = name;
        for (const auto& [attribute, value] : line.attributes) {
            for (Node* target : targetsNamed(line, component, name)) readKeys(track, line, attribute, *target, names);
            transition.tracks.push_back(track);
        }
    }
}

}  // namespace

std::vector<ControllerPlan> Controllers::takeFrom(Element& owner, Kind kind) {
    std::vector<ControllerPlan> controllers;
    for (const Element& element : takeIndexed(owner, "controller")) controllers.push_back(readController(element));
    if (kind == Kind::Button && std::ranges::count(controllers, ButtonController, &ControllerPlan::name) == 0) {
        // A gap in the index order is filled before a new controller is added, so the numbered
        // ones keep their places.
        const auto padding = std::ranges::find(controllers, "", &ControllerPlan::name);
        (padding == controllers.end() ? controllers.emplace_back() : *padding) = {std::string(ButtonController),
                                                                                  {"up", "down"}};
    }
    return controllers;
}

const ControllerPlan& Controllers::find(const Element& user, std::string_view name) const {
    const auto found = std::ranges::find(own, name, &ControllerPlan::name);
    // An empty name would match the padding, so it is passed outward until it fails at the
    // outermost scope.
    if (found != own.end() && !name.empty()) return *found;
    if (!_outer) user.fail(fmt::format("unknown controller '{}'", name));
    return _outer->find(user, name);
}

PageSet Controllers::pageSet(const Element& user, std::string_view text) const {
    if (text == "selected") return pageSet(user, "button=1");
    if (text == "!selected") return pageSet(user, "button!=1");
    const size_t equals = text.find('=');
    // Refusing an '=' at position 0 also keeps the look at the character before it in range.
    if (equals == std::string_view::npos || equals == 0) user.fail(fmt::format("'{}' is not controller=pages", text));
    const bool negated = text[equals - 1] == '!';
    const ControllerPlan& controller = find(user, text.substr(0, equals - (negated ? 1 : 0)));
    std::set<int> named;
    for (const std::string& page : split(text.substr(equals + 1), ',')) named.insert(pageIndex(user, controller, page));
    PageSet set{controller.name, {}};
    for (int page = 0; page < std::ssize(controller.pages); ++page) {
        // Keeps the named pages, or the others when negated: of three pages, "c!=0" gives 1 and 2.
        // The result is ascending and without duplicates, whatever the order in the text.
        if (named.contains(page) != negated) set.pages.push_back(page);
    }
    if (set.pages.empty()) user.fail(fmt::format("'{}' leaves no page", text));
    return set;
}

std::vector<Element> takeTransitions(Element& owner) { return takeIndexed(owner, "transition"); }

void compileTransitions(std::vector<Element> transitions, Node& component, Names& names) {
    for (Element& element : transitions) {
        TransitionPlan transition;
        transition.name = element.take("name").value_or("");
        transition.playsItself = element.toFlag(element.take("auto").value_or("false"));
        transition.loops = element.toFlag(element.take("loop").value_or("false"));
        element.refuseLeftovers();
        for (const Element& line : element.children) readLine(line, transition, component, names);
        // Tracks with the same start stay in written order, with a line's sound or label before
        // its changes.
        std::ranges::stable_sort(transition.tracks, {}, &TrackPlan::start);
        component.transitions.push_back(std::move(transition));
    }
}

const Value* settingOf(const Node& node, Property property) {
    const auto found = std::ranges::find(node.settings, property, &Setting::property);
    return found == node.settings.end() ? nullptr : &found->value;
}

void setByDefault(Node& node, Property property, Value value) {
    if (settingOf(node, property)) return;
    // The insertion keeps the settings sorted by property, which its binary search depends on. As
    // the first value stays, callers add what is written before what is computed.
    node.settings.insert(std::ranges::upper_bound(node.settings, property, {}, &Setting::property),
                         {property, std::move(value)});
}

void pivotAtCenter(Node& node) {
    if (!settingOf(node, Property::Origin)) setByDefault(node, Property::Pivot, {{0.5f, 0.5f}});
}

}  // namespace platform::ui::layout
