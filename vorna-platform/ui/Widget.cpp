/*
 * Keeps the tree of widgets, and moves, draws, hits and disposes what is in it. A holder owns its
 * parts through `_parts`, while the way back up is a plain pointer that `attach`, `detach` and the
 * destructor keep in step. Setters store through `change`; those for place, size and visibility
 * then tell followers, group, line, companions or holder. `_drift` and `_growth` separate the
 * coordinates that the layout names from the real ones, and `apply`, `read` and `tween` convert
 * between them. Drawing takes the parts from first to last and hit testing from last to first,
 * both through `transform`.
 */
#include "vorna-platform/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/render/Canvas.h"
#include "vorna-platform/ui/Stage.h"

namespace platform::ui {
namespace {

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

Value toValue(Vec2 pair) { return {{pair.x, pair.y}}; }
// The width takes the fifth slot, behind the four that `colorOf` reads back.
Value toValue(Color color, float width) { return {{color.r, color.g, color.b, color.a, width}}; }
Value toValue(double number) { return {{static_cast<float>(number)}}; }
Value toValue(std::string text) { return {{}, std::move(text)}; }
Vec2 pairOf(const Value& value) { return {value.numbers[0], value.numbers[1]}; }
Color colorOf(const Value& value) { return {value.numbers[0], value.numbers[1], value.numbers[2], value.numbers[3]}; }

Widget::Widget() = default;

Widget::~Widget() {
    // A part can outlive its holder when something else refers to it, and its plain pointer would
    // then dangle.
    for (const Ref<Widget>& part : _parts) part->_holder = nullptr;
}

void Widget::setPosition(Vec2 position) {
    const Vec2 before = _position;
    place(position);
    // `place` has told the followers; `moved` is the extra step by which a group carries its
    // members. `follow` calls `place` alone and so leaves it out.
    if (_position != before) moved(_position - before);
}

void Widget::place(Vec2 position) {
    const Vec2 step = position - _position;
    if (change(_position, position)) tellFollowers(step, {});
}

void Widget::setSize(Vec2 size) {
    const Vec2 before = _size;
    if (!change(_size, size)) return;
    // Listeners and hooks below may drop the last reference to this widget.
    const Ref<Widget> keep = refOf(this);
    const Vec2 growth = size - before;
    // With the pivot as anchor the position stays and the corner moves: growing by 20 about a
    // pivot of 0.5 shifts the corner by -10, and followers must hear of that too.
    tellFollowers(_pivotAsAnchor ? -times(growth, _pivot) : Vec2{}, growth);
    resized();
    if (_holder) _holder->partChanged();
    onSizeChanged();
}

Rect Widget::bounds() const {
    const Vec2 corner = _pivotAsAnchor ? _position - times(_size, _pivot) : _position;
    return {corner.x, corner.y, _size.x, _size.y};
}

void Widget::setPivot(float x, float y, bool asAnchor) {
    change(_pivot, {x, y});
    change(_pivotAsAnchor, asAnchor);
}

void Widget::setVisible(bool visible) {
    if (!change(_visible, visible)) return;
    if (_holder) _holder->partChanged();
    // Comes after the flag is stored, since `arrange` reads `_visible` to find the gaps to close.
    if (_line) _line->arrange();
    showCompanions();
}

void Widget::addCompanion(const Ref<Widget>& companion) {
    _companions.emplace_back(companion);
    showCompanions();
}

void Widget::showCompanions() {
    const bool shows = _visible && showsSomething();
    for (const Weak<Widget>& weak : _companions) {
        if (const Ref<Widget> companion = weak.lock()) companion->setVisible(shows);
    }
}

void Widget::setEnabled(bool enabled) {
    // Both flags change, so enabling also makes touchable a widget that `setTouchable` had
    // switched off.
    change(_disabled, !enabled);
    setTouchable(enabled);
}

void Widget::setFilter(const Ref<Filter>& filter) {
    if (isDisposed() || filter == _filter) return;
    // The new filter is in place before the old one is disposed. Setting the same filter again
    // returns above, or it would be disposed while still in use.
    if (const Ref<Filter> before = std::exchange(_filter, filter)) before->dispose();
    if (filter) filter->setTarget(refOf(this));
}

void Widget::setColorMatrix(const std::optional<std::array<float, 20>>& matrix) {
    _colorMatrix = matrix ? std::make_unique<ColorMatrix>(*matrix) : nullptr;
}

void Widget::addRelation(const Ref<Widget>& target, Relation relation) {
    // Drops dead followers and an equal relation from before, which would otherwise move this
    // widget twice for one change. Different relations to the same target stay side by side and
    // add up.
    std::erase_if(target->_followers, [&](const Follower& other) {
        const Ref<Widget> widget = other.widget.lock();
        return !widget || widget->isDisposed() || (widget.get() == this && other.relation == relation);
    });
    target->_followers.push_back({refOf(this), relation});
}

void Widget::tellFollowers(Vec2 step, Vec2 growth) {
    for (size_t i = 0; i < _followers.size(); ++i) {
        // Copied, and the loop goes by index, because a follower's listeners may add to the list
        // while it is walked.
        const Relation relation = _followers[i].relation;
        if (const Ref<Widget> widget = _followers[i].widget.lock()) {
            // What lies inside this widget is placed relative to it and has moved along already,
            // so only the growth counts. For a growth of 40, a `relation.x` of 0.5 moves the
            // follower by 20 and a `relation.width` of 1 widens it by 40.
            const Vec2 carried = contains(widget.get()) ? Vec2{} : step;
            widget->follow(carried + times(growth, {relation.x, relation.y}),
                           times(growth, {relation.width, relation.height}));
        }
    }
}

void Widget::follow(Vec2 step, Vec2 growth) {
    // Here the position is that of the pivot. For a growth of 20 about 0.5 it moves on by 10, and
    // `setSize` then puts the corner 10 back, so the corner ends up moved by the plain step.
    if (_pivotAsAnchor) step += times(growth, _pivot);
    _drift += step;
    _growth += growth;
    // A group's members have relations of their own, so this move is not handed on to them.
    place(_position + step);
    setSize(_size + growth);
}

void Widget::makeFullScreen() { setSize(Root::instance()->size()); }

void Widget::center() {
    const Vec2 room = _holder ? _holder->size() : Root::instance()->size();
    // The first term is where the corner should be; the rest leads from corner to anchor. In a
    // room of 200, a widget of 40 with its anchor at 0.5 gets 80 + 20 = 100.
    setPosition((room - _size) / 2 + _position - bounds().position());
}

Ref<Tween> Widget::tween(Property property, Vec2 end, float seconds) {
    // The code means plain coordinates, where `apply` means those of the layout.
    const auto shift = [this, property] {
        if (property == Property::Size) return _growth;
        // A single number travels in the first slot, so the vertical drift has to move there.
        if (property == Property::Y) return Vec2{_drift.y, 0};
        return property == Property::Position || property == Property::X ? _drift : Vec2{};
    };
    // The shift is taken anew at each read and write, so a relation that moves the widget midway
    // does not change the goal. With an end of 300 and a drift of 20, `apply` gets 280 and adds
    // the 20 again.
    return Tween::drive(
        refOf(this), guarded(this, [this, property, shift] { return pairOf(read(property)) + shift(); }),
        guarded(this, [this, property, shift](Vec2 now) { apply(property, toValue(now - shift())); }), end, seconds);
}

Ref<Component> Widget::parent() const { return refOf(dynamic_cast<Component*>(_holder)); }

bool Widget::contains(const Widget* other) const {
    while (other && other != this) other = other->_holder;
    return other != nullptr;
}

bool Widget::isShown() const { return _visible && _hidingPages == 0 && (!_group || _group->isShown()); }

void Widget::attach(const Ref<Widget>& part, size_t place) {
    if (part->_holder == this) {
        const auto present = std::ranges::find(_parts, part);
        // Erasing moves later parts down by one. In A B C D, moving B to place 3 becomes place 2
        // of A C D, which still puts it right before D.
        if (static_cast<size_t>(present - _parts.begin()) < place) --place;
        _parts.erase(present);
    } else {
        // Checked before `detach`, so a refused part stays where it was. A loop of holders would
        // keep `contains` and `transformToRoot` from ending.
        if (part->contains(this)) throw std::logic_error("a widget cannot hold itself");
        part->detach();
        part->_holder = this;
    }
    // A place past the end appends.
    _parts.insert(_parts.begin() + static_cast<ptrdiff_t>(std::min(place, _parts.size())), part);
}

void Widget::detach() {
    Widget* holder = std::exchange(_holder, nullptr);
    if (!holder) return;
    _group = nullptr;
    _inFront = false;
    // From the last, where a list's items come and go.
    auto& parts = holder->_parts;
    if (const auto found = std::ranges::find(parts.rbegin(), parts.rend(), this, &Ref<Widget>::get);
        found != parts.rend()) {
        // The base of a reverse iterator points one behind its element, so stepping on first gives
        // the element itself.
        parts.erase(std::next(found).base());
    }
    holder->partDetached(*this);
}

void Widget::removeFromParent() {
    // The holder's reference, which `detach` erases, may be the last one.
    const Ref<Widget> keep = refOf(this);
    detach();
    refreshStage(*this);
}

void Widget::refreshStage(Widget& widget) {
    const bool onStage = widget._holder && widget._holder->_onStage && widget._hidingPages == 0;
    // No change here means none below, so the walk stops. Otherwise a widget goes before its
    // parts, as they look at their holder's `_onStage`.
    if (std::exchange(widget._onStage, onStage) == onStage) return;
    widget.stageChanged();
    contain("stage event", [&] { onStage ? widget.onAddedToStage() : widget.onRemovedFromStage(); });
    // A copy, since stage listeners may attach or remove parts.
    for (const Ref<Widget>& part : std::vector(widget._parts)) refreshStage(*part);
}

void Widget::dispose() {
    // Stops a second call, also one made from within an override of `Dispose`.
    if (isDisposed() || std::exchange(_disposing, true)) return;
    const Ref<Widget> keep = refOf(this);
    Dispose();
}

void Widget::Dispose() {
    _disposing = true;
    // `Dispose` can also be called directly, so the work below has a flag of its own that lets it
    // run once.
    if (std::exchange(_released, true)) return;
    const Ref<Widget> keep = refOf(this);
    // Comes before `markDisposed` and before the signals are cleared, so listeners for the removal
    // are still called, on a widget that can still be changed.
    removeFromParent();
    markDisposed();
    release();
    // From the last, which leaves at once where the first would move all behind it.
    const std::vector<Ref<Widget>> parts = _parts;
    // Walks the copy, because each part takes itself out of `_parts` as it goes.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) contain("dispose", [&] { (*part)->dispose(); });
    if (const Ref<Filter> filter = std::exchange(_filter, nullptr)) filter->dispose();
    _followers.clear();
    for (EventSignal* signal : {&onClick, &onTouchBegin, &onDragStart, &onDrop}) signal->clear();
    for (Signal<>* signal : {&onSizeChanged, &onAddedToStage, &onRemovedFromStage}) signal->clear();
}

void Widget::updateTree() {
    contain("widget update", [this] {
        OnUpdate();
        if (_filter) _filter->update();
    });
    // The size is read anew each time and the part is held by a reference, as an update may add,
    // remove or dispose parts.
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (!_parts[i]->isShown()) continue;
        const Ref<Widget> part = _parts[i];
        part->updateTree();
    }
}

Affine Widget::transform() const {
    Vec2 corner = bounds().position() + _offset;
    // A group is a sibling and not a holder, so its offset is not in the chain of transforms and
    // is added here.
    for (const Widget* group = _group.get(); group; group = group->_group.get()) corner += group->_offset;
    if (_rotation == 0 && _scale == Vec2{1, 1}) return Affine::translation(corner);
    const Vec2 pivot = times(_size, _pivot);
    // Read from the right: the pivot goes to the origin, the widget is scaled and turned there,
    // then the pivot goes to its place in the parent.
    return Affine::place(corner + pivot, _rotation, _scale) * Affine::translation(-pivot);
}

Affine Widget::transformToRoot() const {
    if (!_holder) return transform();
    return _holder->transformToRoot() * Affine::translation(_holder->partsOffset()) * transform();
}

Vec2 Widget::localToRoot(Vec2 point) const { return transformToRoot().apply(point); }
Vec2 Widget::rootToLocal(Vec2 point) const { return transformToRoot().inverse().apply(point); }
Vec2 Widget::localToGlobal(Vec2 point) const { return localToRoot(point) * Root::instance()->contentScaleFactor(); }
Vec2 Widget::globalToLocal(Vec2 point) const { return rootToLocal(point / Root::instance()->contentScaleFactor()); }

Rect Widget::visibleRect() const {
    const auto inRoot = [](const Widget& widget) {
        // For a turned widget this is the upright box around it, not its exact outline.
        return widget.transformToRoot().bounds({0, 0, widget.width(), widget.height()});
    };
    Rect rect = inRoot(*this);
    for (const Widget* outer = _holder; outer; outer = outer->_holder) {
        if (outer->clipsParts()) rect = rect.intersection(inRoot(*outer));
    }
    return rect;
}

void Widget::draw(Canvas& canvas) const {
    // Parts that serve as a mask are passed over here and in `hitTest`.
    if (isShown() && !_isMask) drawPlaced(canvas, false);
}

void Widget::prepareDrawing() const {
    // A drawing that no frame shows. Its pictures are asked for at the size that they would have on the screen.
    Canvas unseen;
    unseen.begin(Screen::width(), Screen::height());
    const float scale = Root::instance()->contentScaleFactor();
    unseen.scale({scale, scale});
    if (_holder) unseen.transform(_holder->transformToRoot() * Affine::translation(_holder->partsOffset()));
    // Goes past `draw` and its check of `isShown`; the parts inside still go through it, so hidden
    // ones are left out.
    drawPlaced(unseen, false);
}

void Widget::drawPlaced(Canvas& canvas, bool asShape) const {
    float alpha = 1;
    bool grayed = false;
    // Adds the look of the groups around it: an alpha of 0.5 in a group of 0.5 draws at 0.25, and
    // grey anywhere in the chain greys it.
    for (const Widget* widget = this; widget; widget = widget->_group.get()) {
        alpha *= widget->_alpha;
        grayed |= widget->looksGrayed();
    }
    // A mask counts by its shape alone, so even a fully transparent one is drawn, without alpha,
    // grey, colour matrix or motion.
    if (alpha <= 0 && !asShape) return;
    const Canvas::Scope scope(canvas);
    canvas.transform(transform());
    if (asShape) return drawShape(canvas);
    if (alpha < 1) canvas.multiplyAlpha(alpha);
    if (grayed) canvas.setGrayed(true);
    if (_colorMatrix) canvas.setColorMatrix(*_colorMatrix);
    if (_motion != Motion::None) applyMotion(canvas);
    drawContent(canvas);
}

void Widget::applyMotion(Canvas& canvas) const {
    constexpr float BobHeight = 8, PulseGrowth = 0.07f, BlinkDepth = 0.65f, SwayDegrees = 5;
    const double period = _motionPeriod != 0 ? _motionPeriod : _motion == Motion::Spin ? 6 : 1.4;
    // The remainder is taken in double and only then narrowed, so the movement stays smooth after
    // a long run. `swell` goes from 0 up to 1 and back within a period: a bob stands 4 units up
    // after a quarter and 8 after half. Motion touches the canvas alone, so hit testing sees the
    // widget at rest.
    const auto turn = static_cast<float>(std::fmod(Clock::secondsSinceStart() / period, 1));
    const float swell = (1 - std::cos(2 * Pi * turn)) / 2;
    const Vec2 pivot = times(_size, _pivot);
    canvas.translate(pivot);
    switch (_motion) {
        case Motion::Bob: canvas.translate({0, -BobHeight * swell}); break;
        case Motion::Pulse: canvas.scale(Vec2{1, 1} * (1 + PulseGrowth * swell)); break;
        case Motion::Spin: canvas.rotate(360 * turn); break;
        case Motion::Blink: canvas.multiplyAlpha(1 - BlinkDepth * swell); break;
        case Motion::Sway: canvas.rotate(SwayDegrees * (2 * swell - 1)); break;
        case Motion::None: break;
    }
    canvas.translate(-pivot);
}

void Widget::drawParts(Canvas& canvas) const {
    for (const Ref<Widget>& part : _parts) part->draw(canvas);
}

Widget* Widget::hitTest(Vec2 point) {
    if (!isShown() || _isMask) return nullptr;
    for (const Widget* widget = this; widget; widget = widget->_group.get()) {
        // One untouchable group in the chain is enough to let the tap through.
        if (!widget->_touchable) return nullptr;
    }
    return hitContent(transform().inverse().apply(point));
}

Widget* Widget::hitContent(Vec2 local) {
    for (auto part = _parts.rbegin(); part != _parts.rend(); ++part) {
        // The part drawn last lies on top and is asked first. Parts are asked before this widget's
        // own area is checked, so one that sticks out can still be hit.
        if (Widget* hit = (*part)->hitTest(local - partsOffset())) return hit;
    }
    // Without any of these the tap goes on to whatever lies behind.
    const bool takesTaps = isSolid() || _saidTouchable || _draggable || !onClick.empty();
    return takesTaps && covers(local) ? this : nullptr;
}

void Widget::fireClick() {
    Event event;
    // These references also keep the widget alive if a listener lets go of it.
    event.receiver = event.target = refOf(this);
    event.position = localToRoot(_size / 2);
    if (isDisposed()) return;
    clicked(event);
    onClick(event);
}

bool Widget::claimDrag(Event& event, Vec2) {
    if (!_draggable) return false;
    // Listeners are asked first; one that calls `preventDefault` makes this widget give up the
    // drag.
    onDragStart(event);
    return !event.prevented;
}

void Widget::dragged(Event&, Vec2 rootStep) {
    // The step is turned into the holder's space: under a holder scaled by 2, a root step of 10
    // moves the widget by 5.
    if (_holder) setPosition(_position + _holder->stepFromRoot(rootStep));
}

void Widget::keepTextForPage() {
    if (const Ref<Controller> controller = _textController.lock()) controller->keepText(*this);
}

void Widget::apply(Property property, const Value& value) {
    switch (property) {
        // Layout values count from before relations and groups moved things. If a relation has
        // pushed the widget by 20, a layout `X` of 100 is stored as 120, and `read` gives 100
        // again.
        case Property::Size: setSize(pairOf(value) + _growth); break;
        case Property::Width: setWidth(value.number() + _growth.x); break;
        case Property::Height: setHeight(value.number() + _growth.y); break;
        case Property::Position: setPosition(pairOf(value) + _drift); break;
        case Property::X: setX(value.number() + _drift.x); break;
        case Property::Y: setY(value.number() + _drift.y); break;
        case Property::OffsetX: change(_offset.x, value.number()); break;
        case Property::OffsetY: change(_offset.y, value.number()); break;
        case Property::Pivot:
        // `Pivot` also switches the anchor off, `Origin` switches it on.
        case Property::Origin: setPivot(value.numbers[0], value.numbers[1], property == Property::Origin); break;
        case Property::Scale: setScale(pairOf(value)); break;
        case Property::Rotation: setRotation(value.number()); break;
        case Property::Alpha: setAlpha(value.number()); break;
        case Property::Visible: setVisible(value.flag()); break;
        case Property::Grayed: setGrayed(value.flag()); break;
        case Property::Enabled: setEnabled(value.flag()); break;
        case Property::Data: customData = value.text; break;
        case Property::Text:
        case Property::Title: setText(value.text); break;
        case Property::Source:
        case Property::Icon: setIcon(value.text); break;
        case Property::Touchable:
            setTouchable(value.flag());
            // Remembered apart from `_touchable`, so that `hitContent` lets the widget take taps
            // even with no listener.
            _saidTouchable = value.flag();
            break;
        case Property::Motion:
            _motion = value.choice<Motion>();
            // A period of 0 leaves the choice to `applyMotion`.
            _motionPeriod = value.numbers[1];
            break;
        default: break;
    }
}

Value Widget::read(Property property) const {
    switch (property) {
        case Property::Size: return toValue(_size - _growth);
        case Property::Width: return toValue(_size.x - _growth.x);
        case Property::Height: return toValue(_size.y - _growth.y);
        case Property::Position: return toValue(_position - _drift);
        case Property::X: return toValue(_position.x - _drift.x);
        case Property::Y: return toValue(_position.y - _drift.y);
        case Property::OffsetX: return toValue(_offset.x);
        case Property::OffsetY: return toValue(_offset.y);
        case Property::Scale: return toValue(_scale);
        case Property::Rotation: return toValue(_rotation);
        case Property::Alpha: return toValue(_alpha);
        case Property::Visible: return toValue(visible());
        case Property::Touchable: return toValue(_touchable);
        case Property::Grayed: return toValue(_grayed);
        case Property::Enabled: return toValue(enabled());
        case Property::Text:
        case Property::Title: return toValue(text());
        case Property::Source:
        case Property::Icon: return toValue(icon());
        default: return {};
    }
}

void Group::addMember(const Ref<Widget>& member) {
    member->_group = refOf(this);
    _members.emplace_back(member);
}

void Group::moved(Vec2 by) {
    for (const Weak<Widget>& weak : _members) {
        const Ref<Widget> member = weak.lock();
        // A member that has since joined another group is no longer this one's to move.
        if (!member || member->_group.get() != this) continue;
        // One that follows a fellow member has been carried along already, or will be.
        if (member->_followsFellow) continue;
        // The drift grows by the same step, so a later layout value lands relative to the moved
        // group. `setPosition` rather than `place` lets a member that is itself a group carry its
        // own members on.
        member->_drift += by;
        member->setPosition(member->position() + by);
    }
}

void Line::add(const Ref<Widget>& member, float room) {
    member->_line = refOf(this);
    _members.push_back({member, room});
}

void Line::arrange() {
    // Its own flag: a kind that answers `visible` from a copy of its own may not have stored the new one yet.
    const auto hidden = [](const Member& member) {
        const Ref<Widget> widget = member.widget.lock();
        return !widget || !widget->_visible;
    };
    float freed = 0;
    for (const Member& member : _members) freed += hidden(member) ? member.room : 0;
    float before = 0;
    for (Member& member : _members) {
        if (const Ref<Widget> widget = member.widget.lock(); widget && widget->_line.get() == this) {
            // For rooms of 50, 30 and 20 with the second hidden and a share of 0.5, 30 is freed:
            // the first member shifts by 15 and the third by 15 - 30 = -15. Only the difference
            // from the shift applied last time is moved, so arranging twice changes nothing.
            const float shift = _share * freed - before;
            Vec2 step;
            (_axis == 0 ? step.x : step.y) = shift - std::exchange(member.shift, shift);
            // As a group moves its members: the places that the layout names move by as much.
            widget->_drift += step;
            widget->setPosition(widget->position() + step);
        }
        // Added after the member's own move, so a gap shifts just those behind it.
        if (hidden(member)) before += member.room;
    }
}

}  // namespace platform::ui
