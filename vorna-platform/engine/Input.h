#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vorna-platform/engine/Math.h"

namespace platform {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Escape, BackQuote, Return, KeypadEnter,
    LeftControl, LeftCommand, LeftShift, LeftAlt, RightControl, RightCommand, RightShift, RightAlt,
    Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
    Count
};
// clang-format on

inline constexpr int MousePointerId = -1;

/// One thing that the player did.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, KeyDown, KeyUp, Text, Composition };

    Type type = Type::PointerMove;
    /// Pointer and wheel events: screen pixels, y down.
    Vec2 position{};
    int pointerId = MousePointerId;
    /// Notches; positive away from the player, which scrolls towards the top.
    float wheel = 0;
    Key key = Key::None;
    /// A key-down sent again because the key is held.
    bool repeat = false;
    /// Text: what was entered. Composition: the input method's unfinished text, empty when it ends.
    std::string text{};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    /// Screen pixels, y up.
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// The player's input of this frame, as a stream of events and as state to poll.
struct Input {
    /// This frame's events in order.
    static std::span<const InputEvent> events();
    /// Queues an event for the next frame.
    static void post(InputEvent event);

    static bool keyPressed(Key key);
    static bool keyReleased(Key key);
    static bool keyHeld(Key key);
    /// Either Control or Command key.
    static bool controlHeld();
    static bool shiftHeld();

    /// Screen pixels, y up.
    static Vec2 mousePosition();
    static bool mousePressed();
    static bool mouseReleased();
    static bool mouseHeld();
    /// A tenth for each notch of this frame.
    static float mouseScrollWheel();
    static const std::vector<Touch>& touches();

    /// While blocked, as under a video, the game sees no input; a press in progress is cancelled.
    static void setBlocked(bool blocked);
    static bool isBlocked();
    /// This frame's events that the game did not see, for whatever is blocking it.
    static std::span<const InputEvent> withheldEvents();

    /// Turns on the input method, with its candidates near `caret` (screen pixels, y down).
    static void startTextInput(const Rect& caret);
    static void stopTextInput();
    /// Where text is being entered, if anywhere.
    static std::optional<Rect> textInputArea();
    static std::string clipboard();
    static void setClipboard(std::string_view text);

    /// Begins a frame: the queued events become this frame's.
    static void beginFrame();
};

}  // namespace platform
