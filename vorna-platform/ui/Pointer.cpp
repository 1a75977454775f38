/*
 * Turns raw input into presses, drags, clicks, wheel steps and drops on widgets, following one
 * pointer at a time. `take` updates the position and then starts or ends a press. `press`
 * remembers the chain of widgets under the pointer, `move` offers it once as a drag and decides
 * when it is no longer a click, and `lift` ends it with a drop, a click or neither. During a
 * press, `carry` can attach a widget to the pointer, which stays until the lift.
 */
#include "vorna-platform/ui/Pointer.h"

#include <algorithm>
#include <utility>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/ui/Image.h"
#include "vorna-platform/ui/Package.h"
#include "vorna-platform/ui/Stage.h"
#include "vorna-platform/ui/TextField.h"

namespace platform::ui {
namespace {

/// How far a press moves before it is offered as a drag, and before it is no click even if nobody takes it.
constexpr float DragDistance = 12, ClickDistance = 28;
constexpr float AgentSize = 100;

}  // namespace

Pointer& Pointer::instance() {
    static auto* const pointer = new Pointer;
    return *pointer;
}

void Pointer::take(const InputEvent& input) {
    using Type = InputEvent::Type;
    if (input.type == Type::KeyUp || (_down && input.pointerId != _id)) return;
    if (input.type == Type::PointerCancel) return lift(true);
    // A down without an up before it cancels the old press. This comes before `move`, which would
    // otherwise drag the old press to the new place.
    if (input.type == Type::PointerDown) lift(true);
    move(input.position / Root::instance()->contentScaleFactor());
    if (input.type == Type::PointerUp) {
        lift(false);
    } else if (input.type == Type::PointerDown && Stage::touchable()) {
        _id = input.pointerId;
        press();
    } else if (input.type == Type::Wheel) {
        for (const Ref<Widget>& widget : chainUnder()) {
            if (widget->wheeled(input.wheel)) break;
        }
    }
}

Pointer::Chain Pointer::chainUnder() const {
    Chain chain;
    for (Widget* widget = Stage::hitTest(_position).get(); widget; widget = widget->_holder)
        chain.push_back(refOf(widget));
    return chain;
}

Event Pointer::newEvent(const Chain& chain) const {
    Event event;
    event.receiver = event.target = chain.empty() ? nullptr : chain.front();
    event.position = _position;
    event.pointerId = _id;
    return event;
}

// Goes from the innermost widget outwards, each one's own reaction before its listeners.
// `event.item` is the chain's previous widget, through which the event came. Stopping takes effect
// after the current widget, so its listeners still hear the event.
void Pointer::bubble(const Chain& chain, void (Widget::*reaction)(Event&), EventSignal Widget::*signal) const {
    Event event = newEvent(chain);
    for (size_t i = 0; i < chain.size() && !event.stopped; ++i) {
        Widget& widget = *chain[i];
        if (widget.isDisposed()) continue;
        event.receiver = chain[i];
        event.item = i > 0 ? chain[i - 1] : nullptr;
        contain("pointer event", [&] {
            (widget.*reaction)(event);
            (widget.*signal)(event);
        });
    }
}

void Pointer::tellStage(EventSignal& signal) const {
    Event event = newEvent(_pressed);
    contain("stage touch", [&] { signal(event); });
}

void Pointer::press() {
    _down = _mayClick = true;
    _offered = false;
    _pressedAt = _position;
    _pressed = chainUnder();
    if (_pressed.empty() || _pressed.front() != Stage::focus()) Stage::setFocus(nullptr);
    bubble(Chain(_pressed), &Widget::pressed, &Widget::onTouchBegin);
    tellStage(Stage::onTouchBegin);
}

void Pointer::move(Vec2 to) {
    Vec2 step = to - std::exchange(_position, to);
    if (!_down || step == Vec2{}) return;
    const float distance = (to - _pressedAt).length();
    // Pressed at x = 0, a move to 8 offers nothing. One to 15 passes 12, and whoever claims the
    // drag gets all 15 as its first step, so it does not lag behind. Unclaimed, the press can
    // still click until it is more than 28 away.
    if (distance > DragDistance && !std::exchange(_offered, true)) {
        offerDrag();
        step = to - _pressedAt;
    }
    if (_dragger || _agent || distance > ClickDistance) endPress();
    if (_agent) _agent->setPosition(to);
    if (const Ref<Widget> dragger = _dragger; dragger && !dragger->isDisposed()) {
        Event event = newEvent({dragger});
        dragger->dragged(event, step);
    }
    tellStage(Stage::onTouchMove);
}

void Pointer::offerDrag() {
    for (const Ref<Widget>& widget : Chain(_pressed)) {
        if (_agent || _dragger) return;
        Event event = newEvent(_pressed);
        event.receiver = widget;
        if (widget->onStage() && widget->claimDrag(event, _position - _pressedAt)) _dragger = widget;
    }
}

// Runs on each move past the limit and again on the lift, so `released` can be called many times
// for one press. Moving back does not restore the click.
void Pointer::endPress() {
    _mayClick = false;
    for (const Ref<Widget>& widget : _pressed) widget->released();
}

void Pointer::lift(bool cancelled) {
    if (!std::exchange(_down, false)) return;
    // Settled first, because `endPress` clears `_mayClick` and `stopCarrying` clears `_agent`.
    const bool clicks = _mayClick && !cancelled && !_agent;
    endPress();
    if (const Ref<Widget> dragger = std::exchange(_dragger, nullptr)) dragger->dragEnded();
    tellStage(Stage::onTouchEnd);
    const Chain pressed = std::exchange(_pressed, {});
    if (_agent && !cancelled) drop();
    stopCarrying();
    if (!clicks) return;
    // The click goes to what was under the finger both when it came down and when it lifted.
    Chain chain = chainUnder();
    // Pressed on icon, button, list and lifted over label, button, list, the click starts at the
    // button. With nothing in common the chain becomes empty and nobody is clicked.
    chain.erase(chain.begin(), std::ranges::find_first_of(chain, pressed));
    bubble(chain, &Widget::clicked, &Widget::onClick);
}

void Pointer::carry(std::string_view iconUrl, int value) {
    stopCarrying();
    if (!_down) return;
    _agent = ObjectFactory::loaderCreator ? ObjectFactory::loaderCreator() : Ref<Widget>(make<Loader>());
    _agent->setSize(AgentSize, AgentSize);
    _agent->setPivot(0.5f, 0.5f, true);
    _agent->setPosition(_position);
    // Keeps the carried widget from being hit itself when `drop` looks for what lies under the
    // pointer.
    _agent->setTouchable(false);
    _agent->setIcon(iconUrl);
    _agent->userValue = value;
    Root::instance()->addChild(_agent);
}

void Pointer::stopCarrying() {
    if (const Ref<Widget> agent = std::exchange(_agent, nullptr)) agent->dispose();
}

// Only the innermost widget with an `onDrop` listener is told; the event does not bubble. The
// value is read before `stopCarrying` clears `_agent`, which happens even when nobody takes the
// drop.
void Pointer::drop() {
    const Chain chain = chainUnder();
    const auto taker = std::ranges::find_if(chain, [](const Ref<Widget>& widget) { return !widget->onDrop.empty(); });
    Event event = newEvent(chain);
    event.value = _agent->userValue;
    stopCarrying();
    if (taker == chain.end()) return;
    event.receiver = *taker;
    event.receiver->onDrop(event);
}

}  // namespace platform::ui
