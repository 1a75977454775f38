/*
 * Answers what is on the screen by walking the widget tree afresh for each question. A snapshot
 * lists the widgets in drawing order, each with a link to its holder, and paths, visibility and
 * cover are worked out by climbing those links. A node that can be seen becomes a Sighting, which
 * carries its path, text, rectangle and whatever lies over it. Nodes hold plain pointers to
 * widgets, so a snapshot is used up within one call and nothing of it is handed out.
 */
#include "tools/drive/Inspector.h"

#include <algorithm>
#include <deque>

#include "vorna-framework/app/view/BaseLogic.h"
#include "vorna-framework/app/view/BaseModel.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/ui/Ui.h"

namespace Vorna::drive {

using platform::Rect;
using platform::Vec2;

namespace {

template <class T>
const T* as(const ui::Widget* widget) {
    return dynamic_cast<const T*>(widget);
}

/// The logic of a widget that is an open view.
Ref<BaseLogic> viewOf(const ui::Widget* widget) {
    const auto* model = as<BaseModel>(widget);
    return model ? model->boundLogic().as<BaseLogic>() : nullptr;
}

/// A label's text, a loader's address, or a component's title, without markup.
std::string textOf(const ui::Widget* widget) {
    if (const auto* label = as<ui::TextField>(widget)) return label->plainText();
    if (const auto* loader = as<ui::Loader>(widget)) return loader->url();
    const auto* component = as<ui::Component>(widget);
    // The title may be a component with a title of its own, hence the recursion. It ends at a null
    // widget, for which the casts give null and the text is empty.
    return component ? textOf(component->getChild("title").get()) : std::string();
}

/// A widget at its place in the tree.
struct Node {
    /// Its index as a list's item or a component's child, in digits; empty for decoration.
    std::string index() const {
        // Needs a holder, so callers deal with the root first.
        const auto* list = as<ui::List>(holder->widget);
        const auto* component = as<ui::Component>(holder->widget);
        const int number = list        ? list->itemIndexOf(refOf(widget))
                           : component ? component->getChildIndex(refOf(widget))
                                       : -1;
        return number < 0 ? std::string() : std::to_string(number);
    }

    /// What a path calls it. Paths pass through nameless decoration without a word.
    std::string step() const {
        const auto hasMyName = [&](const Ref<ui::Widget>& other) { return other->name == widget->name; };
        // A name serves as a step only if no sibling shares it. Two children named "item" at 2 and
        // 3 are called "2" and "3", and a list's items go by number even when their names differ.
        const bool isUnique = !widget->name.empty() && std::ranges::count_if(holder->widget->parts(), hasMyName) == 1;
        if (isUnique && !as<ui::List>(holder->widget)) return widget->name;
        const std::string number = index();
        return number.empty() ? widget->name : number;
    }

    /// From the nearest view.
    std::string path() const {
        // A view starts the path anew, whatever holds it. A button "buy" inside nameless
        // decoration of the view "Shop" is "Shop/buy".
        if (const Ref<BaseLogic> view = viewOf(widget)) return std::string(view->getModelName());
        if (!holder) return widget->name;
        const std::string last = step();
        return last.empty() ? holder->path() : holder->path() + "/" + last;
    }

    // Matches a path from its end. For "Shop/list/2" this node must be named "2" or have index 2,
    // then a holder must match "Shop/list", and one above that "Shop". It is more lenient than
    // path(): a name that siblings share is accepted as well.
    bool isAt(std::string_view wanted) const {
        if (!holder) return wanted == widget->name;
        const size_t slash = wanted.rfind('/');
        if (slash == wanted.npos) {
            const Ref<BaseLogic> view = viewOf(widget);
            return view && view->getModelName() == wanted;
        }
        const std::string_view last = wanted.substr(slash + 1);
        const bool isNumber = !last.empty() && last.find_first_not_of("0123456789") == last.npos;
        if (last.empty() || (widget->name != last && !(isNumber && index() == last))) return false;
        for (const Node* outer = holder; outer; outer = outer->holder) {
            if (outer->isAt(wanted.substr(0, slash))) return true;
            // Goes further up only past holders without a step, as path() leaves those out. A
            // holder that has a step must match itself, or the search ends.
            if (!outer->holder || !outer->step().empty()) break;
        }
        return false;
    }

    bool isControl() const {
        if (as<ui::Button>(widget) || as<ui::TextInput>(widget) || as<ui::Slider>(widget)) return true;
        // An item without a handler of its own is a control when its list handles clicks on items.
        const auto* list = holder ? as<ui::List>(holder->widget) : nullptr;
        return !widget->onClick.empty() || widget->draggable() || (list && !list->onClickItem.empty());
    }

    bool isLabel() const { return as<ui::TextField>(widget) && !textOf(widget).empty(); }

    /// A transparent control is there to be tapped; anything else that is transparent is not seen.
    bool isTransparent() const {
        // A transparent holder hides everything in it, controls included.
        for (const Node* outer = holder; outer; outer = outer->holder) {
            if (outer->widget->alpha() <= 0) return true;
        }
        return widget->alpha() <= 0 && !isControl();
    }

    /// Whether a tap that stops at `hit` counts as one on this: a button's label counts its button's.
    bool isReachedThrough(const Node& hit) const {
        if (widget->contains(hit.widget)) return true;
        // Climbs to the nearest control, starting with this widget itself. For a label in a button
        // that is the button, so a hit on the button counts, but a hit on plain decoration does
        // not.
        const Node* outer = this;
        while (outer && outer != &hit && !outer->isControl()) outer = outer->holder;
        return outer == &hit && hit.isControl();
    }

    bool quits() const {
        if (!isControl()) return false;
        if (widget->name == "quitbtn" || widget->name == "exitBtn") return true;
        const std::string title = textOf(widget);
        if (title == "退出游戏" || title == "不同意") return true;
        // Elsewhere this word only leaves a battle or a page.
        for (const Node* outer = this; outer && title == "退出"; outer = outer->holder) {
            // The nearest view decides: the word quits only in a view of type System, and views
            // further out are not asked.
            if (const Ref<BaseLogic> view = viewOf(outer->widget)) return view->getViewType() == EnumViewType::System;
        }
        return false;
    }

    ui::Widget* widget;
    const Node* holder;
    /// Its place in the drawing order.
    size_t order;
};

/// The part of a widget that shows. For a component without a size, that of the topmost thing in it.
Rect shownRect(const ui::Widget& widget) {
    Rect rect = widget.visibleRect();
    if (widget.width() > 0 && widget.height() > 0) return rect;
    // Goes from the topmost part down and stops at the first that gives a rectangle with some
    // area.
    for (auto part = widget.parts().rbegin(); rect.empty() && part != widget.parts().rend(); ++part) {
        if ((*part)->isShown()) rect = shownRect(**part);
    }
    return rect;
}

/// The widgets of this moment, in drawing order.
class Snapshot {
public:
    explicit Snapshot(bool withHidden = false) : _withHidden(withHidden) { add(*ui::Root::instance(), nullptr); }

    const std::deque<Node>& nodes() const { return _nodes; }

    const Node* hitAt(Vec2 point) const {
        const Ref<ui::Widget> hit = ui::Stage::hitTest(point);
        // Gives null when the tap hits nothing, or a widget that is not in this snapshot.
        const auto node = std::ranges::find(_nodes, hit.get(), &Node::widget);
        return node == _nodes.end() ? nullptr : &*node;
    }

    std::optional<Sighting> sight(const Node& node) const {
        const Rect rect = shownRect(*node.widget);
        if (rect.empty() || node.isTransparent()) return std::nullopt;
        Sighting sighting{node.path(), textOf(node.widget), rect};
        // Blocked input and an untouchable stage stop taps everywhere, so they are named before
        // any single widget is tried.
        if (platform::Input::isBlocked()) {
            sighting.coveredBy = "a video";
        } else if (!ui::Stage::touchable()) {
            sighting.coveredBy = "the stage, which takes no taps now";
        } else if (const Node* hit = hitAt(rect.center())) {
            sighting.tappable = node.isReachedThrough(*hit);
            // Only something drawn later can cover. If the tap lands on something drawn earlier,
            // the object just lets it through: it is not tappable, yet nothing is named as its
            // cover.
            if (!sighting.tappable && hit->order > node.order) sighting.coveredBy = hit->path();
        }
        return sighting;
    }

private:
    void add(ui::Widget& widget, const Node* holder) {
        // A hidden widget is left out together with everything in it.
        if (!_withHidden && !widget.isShown()) return;
        const Node& node = _nodes.emplace_back(Node{&widget, holder, _nodes.size()});
        for (const Ref<ui::Widget>& part : widget.parts()) add(*part, &node);
    }

    bool _withHidden;
    // A deque, because nodes point to their holders while more are appended; a vector would move
    // them and break the links.
    std::deque<Node> _nodes;
};

std::optional<Sighting> sightPoint(const Target& target) {
    if (!ui::Root::instance()->bounds().contains(target.point)) return std::nullopt;
    // A rectangle without size has the point itself as its centre, so a tap on 375,667 lands
    // exactly there. Whatever lies at the point takes it, hence no cover.
    return Sighting{target.name, {}, {target.point.x, target.point.y, 0, 0}, true};
}

}  // namespace

std::vector<std::string> Inspector::views() {
    // Takes in hidden widgets, so a view that is open but not shown is named too.
    const Snapshot snapshot(true);
    std::vector<std::string> names;
    for (const Node& node : snapshot.nodes()) {
        if (const Ref<BaseLogic> view = viewOf(node.widget)) names.emplace_back(view->getModelName());
    }
    return names;
}

std::vector<Sighting> Inspector::objects() {
    const Snapshot snapshot;
    std::vector<Sighting> objects;
    for (const Node& node : snapshot.nodes()) {
        if (!node.isControl() && !node.isLabel()) continue;
        if (std::optional<Sighting> sighting = snapshot.sight(node)) objects.push_back(std::move(*sighting));
    }
    return objects;
}

std::optional<Sighting> Inspector::find(const Target& target) {
    if (target.kind == Target::Kind::Point) return sightPoint(target);
    const Snapshot snapshot;
    // From the topmost down, so of several matches the one drawn last wins. A match that cannot be
    // seen is passed over and the search goes on.
    for (auto node = snapshot.nodes().rbegin(); node != snapshot.nodes().rend(); ++node) {
        // A text matches labels only, and a part of it is enough: "Buy" finds "Buy all".
        const bool matches = target.kind == Target::Kind::Path
                                 ? node->isAt(target.name)
                                 : node->isLabel() && textOf(node->widget).find(target.name) != std::string::npos;
        if (std::optional<Sighting> sighting = matches ? snapshot.sight(*node) : std::nullopt) return sighting;
    }
    return std::nullopt;
}

bool Inspector::quitsAt(Vec2 point) {
    const Snapshot snapshot;
    // Climbs from the widget that would take the tap, so the label inside a quitting button counts
    // as well. Where nothing is hit the answer is false.
    const Node* node = snapshot.hitAt(point);
    while (node && !node->quits()) node = node->holder;
    return node != nullptr;
}

}  // namespace Vorna::drive
