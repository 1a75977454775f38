/*
 * Collects posted events in a queue and turns them into one frame's input when `beginFrame` runs.
 * Each event goes through `take`, which updates the state to poll and lists the event only if
 * `apply` accepts it, so the stream and the state agree. Events carry y down, while the stored
 * mouse and touch positions have y up. Nothing here locks, so posting and polling belong on one
 * thread.
 */
#include "vorna-platform/engine/Input.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>

#include "vorna-platform/engine/Screen.h"

namespace platform {

namespace {

using Type = InputEvent::Type;
using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

size_t slotOf(Key key) { return static_cast<size_t>(key); }
/// Turns a y-down position into a y-up one, and back.
Vec2 flipped(Vec2 position) { return {position.x, Screen::size().y - position.y}; }
bool hasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

struct InputState {
    // Last frame's edges are cleared before the queue is applied, since the queue sets this
    // frame's. Held keys, the held mouse and live touches carry over. A finished touch stays
    // listed for the frame in which it ended and is erased at the next.
    void beginFrame() {
        events.clear();
        withheld.clear();
        pressed.reset();
        released.reset();
        mousePressed = mouseReleased = false;
        wheel = 0;
        std::erase_if(touches, hasEnded);
        for (Touch& touch : touches) touch.phase = TouchPhase::Stationary;

        // Runs in every blocked frame, but finds something only in the first: afterwards no press
        // is held, and the cancelled touches have been erased.
        if (blocked) cancelPointers();
        for (InputEvent& event : queued) {
            // Copied first, because `take` may move the event away. A key's release gets through
            // even while blocked; a key held when the block began would otherwise stay held after
            // it.
            if (blocked) withheld.push_back(event);
            if (!blocked || event.type == Type::KeyUp) take(std::move(event));
        }
        queued.clear();
    }

    void cancelPointers() {
        // Stored positions are flipped back to y down for the event: at a height of 1080, 980
        // becomes 100. The pointer id is left at its default, the mouse.
        if (mouseHeld) take({.type = Type::PointerCancel, .position = flipped(mouse)});
        // Cancelling changes a touch's phase in place and neither adds nor removes touches, so the
        // loop stays valid.
        for (const Touch& touch : touches) {
            take({.type = Type::PointerCancel, .position = flipped(touch.position), .pointerId = touch.fingerId});
        }
    }

    void take(InputEvent event) {
        if (apply(event)) events.push_back(std::move(event));
    }

    /// False for the end of a press whose beginning the game never saw.
    bool apply(const InputEvent& event) {
        switch (event.type) {
            case Type::KeyDown:
                // Only the first key-down of a press sets `pressed`; repeats are still listed as
                // events. A key that goes down and up within one frame reads as pressed and
                // released, but not held.
                if (!held[slotOf(event.key)] && !event.repeat) pressed.set(slotOf(event.key));
                if (!event.repeat) held.set(slotOf(event.key));
                return true;
            case Type::KeyUp:
                // Happens when the key went down while input was blocked.
                if (!held[slotOf(event.key)]) return false;
                held.reset(slotOf(event.key));
                released.set(slotOf(event.key));
                return true;
            case Type::Wheel: wheel += event.wheel; return true;
            case Type::Text:
            case Type::Composition: return true;
            default: return event.pointerId == MousePointerId ? applyMouse(event) : applyTouch(event);
        }
    }

    bool applyMouse(const InputEvent& event) {
        // The position is taken even from a release that is then refused.
        mouse = flipped(event.position);
        if (event.type == Type::PointerMove) return true;
        const bool down = event.type == Type::PointerDown;
        // Anything but a move or a press ends the press, so a cancel also reads as
        // `mouseReleased`.
        if (!down && !mouseHeld) return false;
        mouseHeld = down;
        (down ? mousePressed : mouseReleased) = true;
        return true;
    }

    bool applyTouch(const InputEvent& event) {
        if (event.type == Type::PointerDown) {
            touches.push_back({event.pointerId, flipped(event.position), TouchPhase::Began});
            return true;
        }
        // Ended touches are skipped because a finger id can return within the frame: after down,
        // up and down again, the list holds two touches with that id, and a move belongs to the
        // second.
        const auto touch = std::ranges::find_if(
            touches, [&](const Touch& other) { return other.fingerId == event.pointerId && !hasEnded(other); });
        if (touch == touches.end()) return false;
        touch->position = flipped(event.position);
        // A touch that begins and moves in one frame stays `Began`, at its newest position, so a
        // poller does not miss the beginning.
        if (event.type != Type::PointerMove) {
            touch->phase = event.type == Type::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
        } else if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
        return true;
    }

    std::vector<InputEvent> queued, events, withheld;
    std::vector<Touch> touches;
    KeySet held, pressed, released;
    Vec2 mouse;
    float wheel = 0;
    bool mouseHeld = false, mousePressed = false, mouseReleased = false;
    bool blocked = false;
    std::optional<Rect> textArea;
    /// Serves where there is no window.
    std::string clipboard;
};

InputState& state() {
    static auto* const instance = new InputState;
    return *instance;
}

}  // namespace

// The span is good until the next `beginFrame`, which refills the list.
std::span<const InputEvent> Input::events() { return state().events; }
void Input::post(InputEvent event) { state().queued.push_back(std::move(event)); }
void Input::beginFrame() { state().beginFrame(); }

bool Input::keyPressed(Key key) { return state().pressed.test(slotOf(key)); }
bool Input::keyReleased(Key key) { return state().released.test(slotOf(key)); }
bool Input::keyHeld(Key key) { return state().held.test(slotOf(key)); }
bool Input::shiftHeld() { return keyHeld(Key::LeftShift) || keyHeld(Key::RightShift); }

bool Input::controlHeld() {
    return keyHeld(Key::LeftControl) || keyHeld(Key::RightControl) || keyHeld(Key::LeftCommand) ||
           keyHeld(Key::RightCommand);
}

Vec2 Input::mousePosition() { return state().mouse; }
bool Input::mousePressed() { return state().mousePressed; }
bool Input::mouseReleased() { return state().mouseReleased; }
bool Input::mouseHeld() { return state().mouseHeld; }
// Three notches read as 0.3.
float Input::mouseScrollWheel() { return state().wheel / 10; }
const std::vector<Touch>& Input::touches() { return state().touches; }

// Takes effect at the next `beginFrame`; this frame's input stays as it is.
void Input::setBlocked(bool blocked) { state().blocked = blocked; }
bool Input::isBlocked() { return state().blocked; }
std::span<const InputEvent> Input::withheldEvents() { return state().withheld; }

void Input::startTextInput(const Rect& caret) { state().textArea = caret; }
void Input::stopTextInput() { state().textArea.reset(); }
std::optional<Rect> Input::textInputArea() { return state().textArea; }

std::string Input::clipboard() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return state().clipboard;
    // SDL allocates the text, and it must go back through `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Input::setClipboard(std::string_view text) {
    // Stored first, which also gives SDL the closing zero that a `string_view` may lack.
    state().clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(state().clipboard.c_str());
}

}  // namespace platform
