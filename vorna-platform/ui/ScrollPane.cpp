/*
 * Moves a component's content within its view, either under a finger or towards a goal set by code
 * or the wheel. A finger's scroll runs through grab, drag and letGo, after which the pane coasts;
 * scrollTo jumps or glides instead. While the state is not Resting, step advances the motion from
 * the time that has passed. Changes of the drawn position go through show, which informs the owner
 * and onScroll. That position may lie beyond the range during a drag or bounce, so the public
 * getters clamp it.
 */
#include "vorna-platform/ui/ScrollPane.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vorna-platform/ui/Component.h"

namespace platform::ui {
namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.6f, EdgeFriction = 28, Spring = 14, VelocityMemory = 25;
/// Units per second.
constexpr float RestingSpeed = 12, FlingSpeed = 240, TopSpeed = 7000;
constexpr float EdgeResistance = 0.4f, WheelStep = 110, DefaultStep = 50, CloseEnough = 0.4f;

// The part that remains after this time. Two half steps multiply to the same as one whole step, so
// motion does not depend on the frame rate.
float decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollPane::ScrollPane(const Ref<Component>& owner, Axes axes) : _owner(owner), _axes(axes) {}

Vec2 ScrollPane::contentSize() const { return _owner ? _owner->contentSize() : Vec2{}; }

Vec2 ScrollPane::viewSize() const { return _owner ? _owner->size() : Vec2{}; }

// Content of 500 in a view of 300 can scroll by 200. An axis that does not scroll, or whose
// content fits, gets 0, which pins it to the start.
Vec2 ScrollPane::range() const {
    const Vec2 excess = contentSize() - viewSize();
    return {hasX(_axes) ? std::max(excess.x, 0.0f) : 0, hasY(_axes) ? std::max(excess.y, 0.0f) : 0};
}

Vec2 ScrollPane::clamped(Vec2 position) const {
    const Vec2 limit = range();
    return {std::clamp(position.x, 0.0f, limit.x), std::clamp(position.y, 0.0f, limit.y)};
}

float ScrollPane::percX() const { return range().x > 0 ? posX() / range().x : 0; }

float ScrollPane::percY() const { return range().y > 0 ? posY() / range().y : 0; }

void ScrollPane::scrollRight(float steps, bool animated) {
    const float own = _owner ? _owner->itemPitch().x : 0;
    // Counts from the goal, so calls during a glide add up: two steps of 50 from 0 end at 100.
    setPosX(goal().x + steps * (scrollStep > 0 ? scrollStep : own > 0 ? own : DefaultStep), animated);
}

void ScrollPane::scrollToView(const Rect& rect, bool animated, bool asFirst) {
    const Vec2 view = viewSize(), now = goal();
    // Moves no further than needed: in a view of 300 at 0, a rectangle from 350 to 400 gives 100.
    // One larger than the view shows its start, since the outer min wins.
    const Vec2 nearest{std::min(rect.x, std::max(now.x, rect.right() - view.x)),
                       std::min(rect.y, std::max(now.y, rect.bottom() - view.y))};
    scrollTo(asFirst ? rect.position() : nearest, animated);
}

void ScrollPane::scrollTo(Vec2 position, bool animated) {
    // The sum is NaN if either part is. A NaN would pass through clamp and stay in the position.
    if (isDisposed() || std::isnan(position.x + position.y)) return;
    _goal = clamped(position);
    _velocity = {};
    // A finger keeps its hold, so that the drag can go on from the new position.
    if (_state != State::Held) _state = animated ? State::Gliding : State::Resting;
    if (animated) {
        run();
    } else {
        show(_goal);
    }
}

void ScrollPane::show(Vec2 position) {
    if (std::exchange(_position, position) == position) return;
    // The owner or a handler may drop the last reference to this pane while it is still in use
    // here.
    const Ref<ScrollPane> keep = refOf(this);
    if (_owner) _owner->scrolled();
    onScroll();
}

/// The content may have shrunk. This waits for the frame's end, so that a list keeps its place when it is refilled.
void ScrollPane::settle() {
    if (_state == State::Resting && _position != Vec2{}) show(clamped(_position));
}

bool ScrollPane::step(float seconds) {
    if (!_owner) return false;
    if (_state == State::Held && seconds > 0) {
        // Blends this frame's drag speed with the earlier velocity, which keeps about 66% of its
        // weight over 1/60 second. Emptying the drag lets the speed fade while the finger rests,
        // so a late release does not fling.
        _velocity = mix(std::exchange(_draggedThisFrame, {}) / seconds, _velocity, decay(VelocityMemory, seconds));
    } else if (_state == State::Coasting) {
        coast(seconds);
    } else if (_state == State::Gliding) {
        // The goal is clamped anew because the content may change during the glide. The approach
        // slows without quite arriving, so the last fraction is a snap.
        const Vec2 goal = clamped(_goal), next = mix(goal, _position, decay(Spring, seconds));
        if ((goal - next).length() < CloseEnough) _state = State::Resting;
        show(_state == State::Resting ? goal : next);
    }
    return _state != State::Resting;
}

void ScrollPane::coast(float seconds) {
    Vec2 next = _position + _velocity * seconds;
    const Vec2 inside = clamped(next);
    for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
        // An axis that has run past its end brakes far harder than one inside the range.
        _velocity.*axis *= decay(next.*axis == inside.*axis ? Friction : EdgeFriction, seconds);
    }
    // Pulls an overshoot back to the end; inside the range both points are equal and nothing
    // changes.
    next = mix(inside, next, decay(Spring, seconds));
    if (_velocity.length() < RestingSpeed && (next - inside).length() < CloseEnough) _state = State::Resting;
    show(_state == State::Resting ? inside : next);
}

bool ScrollPane::halt() {
    // A pane beyond its ends is left alone, so its bounce can finish.
    if (_state != State::Coasting || _position != clamped(_position)) return false;
    return std::exchange(_velocity, {}).length() > FlingSpeed;
}

bool ScrollPane::grab(Vec2 direction) {
    // The main direction of the drag must have something to scroll, or the pane declines it.
    const bool sideways = std::abs(direction.x) > std::abs(direction.y);
    if (!touchEffect || (sideways ? range().x : range().y) <= 0) return false;
    _state = State::Held;
    _velocity = _draggedThisFrame = {};
    run();
    return true;
}

void ScrollPane::drag(Vec2 step) {
    Vec2 move{hasX(_axes) ? -step.x : 0, hasY(_axes) ? -step.y : 0};
    const Vec2 inside = clamped(_position + move);
    for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
        // Splits the move at the range's end and lets 0.4 of the rest through. At 10, a move of
        // -30 has 10 free and 20 beyond, so it becomes -18 and the pane stands at -8.
        const float free =
            std::clamp(inside.*axis - _position.*axis, std::min(move.*axis, 0.0f), std::max(move.*axis, 0.0f));
        move.*axis = mix(free, move.*axis, EdgeResistance);
    }
    _draggedThisFrame += move;
    show(_position + move);
}

void ScrollPane::letGo() {
    _state = State::Coasting;
    if (_velocity.length() > TopSpeed) _velocity = _velocity.normalized() * TopSpeed;
}

bool ScrollPane::wheel(float notches) {
    if (!mouseWheelEnabled || range() == Vec2{} || _state == State::Held) return false;
    const float move = -notches * WheelStep;
    // Sideways scrolling by wheel happens only when there is nothing to scroll vertically.
    // Counting from the goal lets quick notches add up.
    scrollTo(goal() + (range().y > 0 ? Vec2{0, move} : Vec2{move, 0}), true);
    return true;
}

void ScrollPane::dispose() {
    if (markDisposed()) onScroll.clear();
}

}  // namespace platform::ui
