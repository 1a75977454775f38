#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorna-platform/base/Signal.h"
#include "vorna-platform/engine/Math.h"
#include "vorna-platform/ui/Property.h"
#include "vorna-platform/ui/Tween.h"

namespace platform {
class Canvas;
}

namespace platform::ui {

class Component;
class Controller;
class Group;
class Line;
class Widget;

/// What a pointer did. It lasts only for the call: copy what you keep.
struct Event {
    void stopPropagation() { stopped = true; }
    /// In `onDragStart`: the widget itself stays where it is.
    void preventDefault() { prevented = true; }

    /// The widget whose listener is running.
    Ref<Widget> receiver;
    /// The innermost widget under the pointer.
    Ref<Widget> target;
    /// The receiver's child that the event came through; for `onClickItem`, the item.
    Ref<Widget> item;
    /// In the root's design units.
    Vec2 position;
    int pointerId = 0;
    /// The address of a clicked link.
    std::string link;
    /// What a drop carries.
    int value = 0;
    bool stopped = false, prevented = false;
    /// Set by the first button that answers, so that those around it neither sink nor sound.
    bool answered = false;
};

using EventSignal = Signal<Event&>;

/// Changes how a widget is drawn, through `Widget::setColorMatrix`.
class Filter : public Object {
public:
    virtual Ref<Widget> target() const = 0;
    virtual void setTarget(const Ref<Widget>& target) = 0;
    /// Every frame in which the target shows.
    virtual void update() {}
};

/// Anything on the screen. Lengths are design units, y down. Once disposed it still answers, and ignores what is set.
class Widget : public Object {
public:
    Widget();
    ~Widget() override;

    /// Of the top left corner in the parent; of the pivot when that is the anchor.
    Vec2 position() const { return _position; }
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    void setPosition(Vec2 position);
    void setXY(float x, float y) { setPosition({x, y}); }
    void setX(float x) { setPosition({x, y()}); }
    void setY(float y) { setPosition({x(), y}); }

    /// Resizing leaves `position` as it is, whatever the pivot.
    Vec2 size() const { return _size; }
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    void setSize(Vec2 size);
    void setSize(float width, float height) { setSize({width, height}); }
    void setWidth(float width) { setSize({width, height()}); }
    void setHeight(float height) { setSize({width(), height}); }
    /// Its rectangle in the parent, before scaling and rotation.
    Rect bounds() const;

    Vec2 scale() const { return _scale; }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScale(Vec2 scale) { change(_scale, scale); }
    void setScale(float x, float y) { setScale({x, y}); }
    void setScaleX(float x) { setScale({x, scaleY()}); }
    void setScaleY(float y) { setScale({scaleX(), y}); }
    /// Degrees clockwise.
    float rotation() const { return _rotation; }
    void setRotation(float degrees) { change(_rotation, degrees); }
    /// The point that it scales and turns about, as shares of its size.
    Vec2 pivot() const { return _pivot; }
    bool pivotAsAnchor() const { return _pivotAsAnchor; }
    void setPivot(float x, float y, bool asAnchor = false);

    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { change(_alpha, alpha); }
    virtual bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    /// An untouchable widget and its children let taps through.
    bool touchable() const { return _touchable; }
    void setTouchable(bool touchable) { change(_touchable, touchable); }
    /// Only the look: a greyed widget still takes taps.
    bool grayed() const { return _grayed; }
    void setGrayed(bool grayed) { change(_grayed, grayed); }
    /// A disabled widget takes no taps and looks grey. That grey is its own: `setGrayed` neither undoes it nor is
    /// undone by it, so a widget greyed by a rule of the screen's stays so however often it is enabled.
    bool enabled() const { return _touchable && !_disabled; }
    void setEnabled(bool enabled);
    /// For a widget whose grey follows a rule of its own: disabled, it then only takes no taps.
    void setGraysWhenDisabled(bool grays) { change(_graysWhenDisabled, grays); }
    /// As it is drawn, before its groups' looks: greyed, or disabled where that greys.
    bool looksGrayed() const { return _grayed || (_disabled && _graysWhenDisabled); }
    /// A drag moves it, after `onDragStart`.
    bool draggable() const { return _draggable; }
    void setDraggable(bool draggable) { change(_draggable, draggable); }

    /// A text field's text or a component's title; nothing for other widgets.
    virtual std::string text() const { return {}; }
    virtual void setText(std::string_view) {}
    /// The address of a picture's source or of a component's icon.
    virtual std::string icon() const { return {}; }
    virtual void setIcon(std::string_view) {}

    /// Disposes the filter before.
    void setFilter(const Ref<Filter>& filter);
    const Ref<Filter>& filter() const { return _filter; }
    /// Four rows of four factors and an offset, for everything that it draws.
    void setColorMatrix(const std::optional<std::array<float, 20>>& matrix);

    Ref<Component> parent() const;
    void removeFromParent();
    /// Whether `other` is this widget or lies inside it.
    bool contains(const Widget* other) const;
    /// Under the root, and not taken off by a controller's page.
    bool onStage() const { return _onStage; }
    /// Hidden neither by itself, nor by its group, nor by a page.
    bool isShown() const;
    /// All that it holds, decoration too, in drawing order.
    const std::vector<Ref<Widget>>& parts() const { return _parts; }
    /// The "ui://package/name" of the definition that it was built from.
    const std::string& resourceURL() const { return _resourceURL; }

    /// Local coordinates start at the top left corner. Global ones are screen pixels.
    Vec2 localToRoot(Vec2 point = {}) const;
    Vec2 rootToLocal(Vec2 point) const;
    Vec2 localToGlobal(Vec2 point = {}) const;
    Vec2 globalToLocal(Vec2 point) const;
    /// Its rectangle in the root, less what those around it clip away.
    Rect visibleRect() const;

    /// Takes the root's size.
    void makeFullScreen();
    /// In its parent, or without one in the root.
    void center();
    /// From now on it follows the target's size and, unless that is its parent, its moves.
    void addRelation(const Ref<Widget>& target, Relation relation);

    /// Each starts from the value that it has when the delay is over, and dies silently with the widget.
    Ref<Tween> tweenMove(Vec2 end, float seconds) { return tween(Property::Position, end, seconds); }
    Ref<Tween> tweenMoveX(float end, float seconds) { return tween(Property::X, {end, 0}, seconds); }
    Ref<Tween> tweenMoveY(float end, float seconds) { return tween(Property::Y, {end, 0}, seconds); }
    Ref<Tween> tweenScale(Vec2 end, float seconds) { return tween(Property::Scale, end, seconds); }
    Ref<Tween> tweenResize(Vec2 end, float seconds) { return tween(Property::Size, end, seconds); }
    Ref<Tween> tweenFade(float end, float seconds) { return tween(Property::Alpha, {end, 0}, seconds); }
    Ref<Tween> tweenRotate(float end, float seconds) { return tween(Property::Rotation, {end, 0}, seconds); }

    /// Acts as a tap on it would, without bubbling.
    void fireClick();

    void dispose() final;
    /// Detaches it and disposes what it holds. Overrides end by calling this; twice is harmless.
    virtual void Dispose();
    /// After its parent's layout has given it its settings and custom data.
    virtual void Setup_AfterAdd() {}

    /// How layouts, pages and transitions reach a property. `read` knows those that can differ by page.
    virtual void apply(Property property, const Value& value);
    virtual Value read(Property property) const;

    /// Draws it into its parent's space.
    void draw(Canvas& canvas) const;
    /// For a widget about to show, shown or not: the pictures that it would draw in its place start to decode.
    void prepareDrawing() const;
    /// The innermost widget that takes a tap at a point of its parent's space.
    Widget* hitTest(Vec2 point);

    std::string name;
    /// The layout's `data`.
    std::optional<std::string> customData;
    /// Free for the code.
    int userValue = 0;

    /// These two bubble up.
    EventSignal onClick;
    EventSignal onTouchBegin;
    EventSignal onDragStart;
    EventSignal onDrop;
    Signal<> onSizeChanged;
    Signal<> onAddedToStage;
    Signal<> onRemovedFromStage;

protected:
    /// Every frame while it shows, after tweens and transitions.
    virtual void OnUpdate() {}

    /// Stores a value unless the widget is disposed; true when that changed it.
    template <class T>
    bool change(T& field, const std::type_identity_t<T>& value) {
        if (isDisposed() || field == value) return false;
        field = value;
        return true;
    }

    /// Makes the present text that of the present page, where the layout gives it one for each page.
    void keepTextForPage();
    Ref<Tween> tween(Property property, Vec2 end, float seconds);

    // What the toolkit's own kinds of widget fill in.
    virtual void drawContent(Canvas& canvas) const { drawParts(canvas); }
    /// As a mask: what it covers, drawn opaque.
    virtual void drawShape(Canvas& canvas) const { drawContent(canvas); }
    virtual bool covers(Vec2 local) const { return Rect{0, 0, width(), height()}.contains(local); }
    virtual Widget* hitContent(Vec2 local);
    /// Whether taps stop at it although nobody listens.
    virtual bool isSolid() const { return false; }
    virtual bool clipsParts() const { return false; }
    virtual Vec2 partsOffset() const { return {}; }
    virtual void moved(Vec2 /*by*/) {}
    virtual void resized() {}
    virtual void partChanged() {}
    virtual void partDetached(Widget& /*part*/) {}
    virtual void stageChanged() {}
    /// Once, when it is disposed.
    virtual void release() {}

    virtual void pressed(Event&) {}
    /// The press is over, or has become a drag.
    virtual void released() {}
    virtual void clicked(Event&) {}
    /// Asked from the inside out when a press begins to move; whoever says yes gets the rest of it.
    virtual bool claimDrag(Event& event, Vec2 direction);
    virtual void dragged(Event& event, Vec2 rootStep);
    virtual void dragEnded() {}
    virtual bool wheeled(float /*notches*/) { return false; }

    /// Takes `part` from wherever it is, to that place of the drawing order. Follow it with `refreshStage` on the part.
    void attach(const Ref<Widget>& part, size_t place);
    static void refreshStage(Widget& widget);
    void drawParts(Canvas& canvas) const;
    /// Whether, while visible, it shows anything: what shows `with` it is hidden when not.
    virtual bool showsSomething() const { return true; }
    /// Shows or hides what shows `with` it, after a change of `visible` or of `showsSomething`.
    void showCompanions();
    /// A step in the root's space, in the space of this widget's parts.
    Vec2 stepFromRoot(Vec2 rootStep) const { return rootToLocal(rootStep) - rootToLocal({}); }

private:
    friend class Builder;
    friend class Component;
    friend class Controller;
    friend class Group;
    friend class Line;
    friend class Pointer;
    friend class Root;

    struct Follower {
        Weak<Widget> widget;
        Relation relation;
    };

    Affine transform() const;
    Affine transformToRoot() const;
    void drawPlaced(Canvas& canvas, bool asShape) const;
    void applyMotion(Canvas& canvas) const;
    void detach();
    void place(Vec2 position);
    void follow(Vec2 step, Vec2 growth);
    void tellFollowers(Vec2 step, Vec2 growth);
    void addCompanion(const Ref<Widget>& companion);
    void updateTree();

    Widget* _holder = nullptr;
    std::vector<Ref<Widget>> _parts;
    Ref<Group> _group;
    /// The row that closes up when this one is hidden.
    Ref<Line> _line;
    std::vector<Follower> _followers;
    /// What the layout shows `with` it: a frame that goes when what it frames goes.
    std::vector<Weak<Widget>> _companions;
    Weak<Controller> _textController;
    Ref<Filter> _filter;
    std::unique_ptr<std::array<float, 20>> _colorMatrix;
    std::string _resourceURL;

    Vec2 _position, _size, _pivot, _scale{1, 1};
    /// What a transition adds to its position, for the eye only.
    Vec2 _offset;
    /// How far relations and its group have moved and grown it; places that the layout names shift by as much.
    Vec2 _drift, _growth;
    float _rotation = 0, _alpha = 1, _motionPeriod = 0;
    Motion _motion = Motion::None;
    int _hidingPages = 0;
    bool _visible = true, _touchable = true, _grayed = false, _draggable = false, _pivotAsAnchor = false;
    bool _disabled = false, _graysWhenDisabled = true;
    bool _saidTouchable = false, _inFront = false, _isMask = false, _followsFellow = false;
    bool _onStage = false, _disposing = false, _released = false;
};

/// A child that stands for some of its siblings: moving, fading, greying or hiding it does the same to them.
class Group final : public Widget {
public:
    void addMember(const Ref<Widget>& member);

private:
    void moved(Vec2 by) override;
    Widget* hitContent(Vec2) override { return nullptr; }

    std::vector<Weak<Widget>> _members;
};

/// Siblings set one after another, that close up over those of them that are hidden and keep their alignment.
class Line final : public Object {
public:
    /// `share` is the part of the room given up by hidden members that goes before the first one.
    Line(int axis, float share) : _axis(axis), _share(share) {}

    /// The next member, with its length and the gap after it.
    void add(const Ref<Widget>& member, float room);
    /// Moves each member by what the hidden ones before it give up, after a change of `visible`.
    void arrange();

private:
    struct Member {
        Weak<Widget> widget;
        float room = 0, shift = 0;
    };

    int _axis = 0;
    float _share = 0;
    std::vector<Member> _members;
};

Value toValue(Vec2 pair);
Value toValue(Color color, float width = 0);
Value toValue(double number);
Value toValue(std::string text);
Vec2 pairOf(const Value& value);
Color colorOf(const Value& value);

}  // namespace platform::ui
