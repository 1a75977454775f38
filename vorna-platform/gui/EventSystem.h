#pragma once

#include <optional>

#include "vorna-platform/engine/Input.h"
#include "vorna-platform/gui/RectTransform.h"

namespace platform::gui {

/// What the built-in UI tells a handler about a pointer.
struct PointerEventData {
    int pointerId = MousePointerId;
    /// 0 is the left button or a finger.
    int button = 0;
    /// Screen pixels, y up.
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    /// The object under the pointer when it went down, and those that took the press and the drag.
    Ref<SceneObject> pointerCurrentRaycast;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> pointerEnter;
    bool dragging = false;
    bool eligibleForClick = false;
    /// The built-in UI is seen straight on, so screen and world points agree; kept for handlers that ask.
    const void* pressCamera = nullptr;
};

// The handlers, which components take on as they need. An event goes to the nearest object, from the one under the
// pointer upwards, with an enabled component that handles it, and to every such component there.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct UpdateSelectedHandler {
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};
struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// Lets a component of an object decide where the object can be touched; one that says no makes the point miss it.
struct TouchFilter {
    virtual ~TouchFilter() = default;
    virtual bool isRaycastLocationValid(Vec2 screen) const = 0;
};

/// Turns pointer input into the handlers' events: down, up, click, enter, exit, select, drag start, drag and drag
/// end. A drag starts once the pointer has moved `dragThreshold` pixels from its press, and a press that another
/// object's drag takes over is released at once and does not click. On release the up comes before the drag's end.
struct EventSystem {
    static inline float dragThreshold = 10;

    /// Feeds this frame's pointer events of `Input` in; the frame loop of a program with a built-in UI calls it.
    static void update();
    /// Screen pixels, y up.
    static void pointerDown(int pointerId, Vec2 position);
    static void pointerMove(int pointerId, Vec2 position);
    static void pointerUp(int pointerId, Vec2 position);
    /// Forgets every pointer and the selection, as when the scene goes.
    static void reset();
    /// Where a held pointer is now; none for a pointer that is up.
    static std::optional<Vec2> pointerPosition(int pointerId);
    /// The object that the last press selected.
    static Ref<SceneObject> selected();

    /// The topmost active object whose graphic takes touches and holds the point; empty over nothing.
    static Ref<SceneObject> raycast(Vec2 position);
    /// The object that the event goes to, starting at `from`; empty when none handles it.
    template <class Handler>
    static Ref<SceneObject> handlerOf(Ref<SceneObject> from) {
        for (; from; from = from->parent()) {
            for (const Ref<Component>& component : from->components()) {
                if (component->enabled() && dynamic_cast<Handler*>(component.get())) return from;
            }
        }
        return nullptr;
    }
    /// Calls every enabled handler on `target`; false when there was none.
    template <class Handler, class Call>
    static bool execute(const Ref<SceneObject>& target, Call call) {
        if (!target) return false;
        bool handled = false;
        const std::vector<Ref<Component>> components = target->components();
        for (const Ref<Component>& component : components) {
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->enabled()) {
                call(*handler);
                handled = true;
            }
        }
        return handled;
    }
    /// Sends the event to the nearest handler from `from` up, and says which object took it.
    template <class Handler, class Call>
    static Ref<SceneObject> executeHierarchy(const Ref<SceneObject>& from, Call call) {
        Ref<SceneObject> target = handlerOf<Handler>(from);
        execute<Handler>(target, call);
        return target;
    }
};

}  // namespace platform::gui
