#pragma once

#include "vorna-platform/ui/Widget.h"

namespace platform::ui {

/// The scrolling of a component: by drag with inertia and a bounce at the ends, by wheel, and from code.
class ScrollPane final : public Animator {
public:
    ScrollPane(const Ref<Component>& owner, Axes axes);

    /// How far it is scrolled. Positions are held within the content.
    float posX() const { return clamped(_position).x; }
    float posY() const { return clamped(_position).y; }
    void setPosX(float x, bool animated = false) { scrollTo({x, goal().y}, animated); }
    void setPosY(float y, bool animated = false) { scrollTo({goal().x, y}, animated); }
    /// From 0 to 1.
    float percX() const;
    float percY() const;
    void setPercX(float share, bool animated = false) { setPosX(share * range().x, animated); }
    void setPercY(float share, bool animated = false) { setPosY(share * range().y, animated); }
    /// By steps of `scrollStep`; in a list that has none, of one item.
    void scrollLeft(float steps = 1, bool animated = false) { scrollRight(-steps, animated); }
    void scrollRight(float steps = 1, bool animated = false);
    /// Brings a rectangle of the content into view; with `asFirst`, to the view's start.
    void scrollToView(const Rect& rect, bool animated = false, bool asFirst = false);

    Vec2 contentSize() const;
    Vec2 viewSize() const;
    Axes axes() const { return _axes; }
    /// As drawn: beyond the ends during a bounce.
    Vec2 offset() const { return _position; }
    void dispose() override;

    float scrollStep = 0;
    bool touchEffect = true;
    bool mouseWheelEnabled = true;
    /// Whenever the position changes.
    Signal<> onScroll;

private:
    friend class Component;

    enum class State { Resting, Held, Coasting, Gliding };

    Vec2 range() const;
    Vec2 clamped(Vec2 position) const;
    Vec2 goal() const { return _state == State::Gliding ? _goal : _position; }
    void scrollTo(Vec2 position, bool animated);
    void show(Vec2 position);
    void settle();
    bool step(float seconds) override;
    void coast(float seconds);

    /// True when that stopped a fling.
    bool halt();
    bool grab(Vec2 direction);
    void drag(Vec2 step);
    void letGo();
    bool wheel(float notches);

    Weak<Component> _owner;
    Axes _axes;
    State _state = State::Resting;
    Vec2 _position, _goal, _velocity, _draggedThisFrame;
};

}  // namespace platform::ui
