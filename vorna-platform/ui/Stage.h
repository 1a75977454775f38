#pragma once

#include "vorna-platform/ui/Component.h"

namespace platform {
class Font;
class SceneObject;
}  // namespace platform

namespace platform::ui {

class TextInput;

/// The component that holds everything on the screen. It is at least as large as the design size, and follows the
/// screen's proportions.
class Root final : public Component {
public:
    /// The first call starts the stage.
    static const Ref<Root>& instance();

    /// Sets the size that must fit the screen, in width and in height.
    void setContentScaleFactor(int designWidth, int designHeight);
    /// Screen pixels a design unit.
    float contentScaleFactor() const { return _factor; }

private:
    friend struct Stage;

    void onConstructed() override;
    bool clipsParts() const override { return true; }
    void fitScreen();
    void paint(Canvas& canvas) const;
    void update() { updateTree(); }

    Vec2 _designSize;
    float _factor = 1;
};

/// Joins the toolkit to the application's frame: input, animation, drawing and sound.
struct Stage {
    /// Harmless twice.
    static void start();

    static bool touchable();
    static void setTouchable(bool touchable);
    /// The innermost widget that a tap at this point of the root would reach.
    static Ref<Widget> hitTest(Vec2 point);
    /// Visits every widget that shows and is not clipped away, decoration too, in drawing order.
    static void forEachVisible(const Callback<void(const Ref<Widget>&)>& visit);
    /// Where the pointer last was, in the root.
    static Vec2 pointerPosition();

    static Ref<TextInput> focus();
    static void setFocus(const Ref<TextInput>& input);

    static void registerFont(std::string_view name, Ref<Font> font);
    static void setDefaultFont(std::string_view name);
    /// The default font, or else the engine's.
    static const Ref<Font>& font();

    /// Plays a package's sound; nothing for an empty or missing one.
    static void playSound(std::string_view url);

    /// Objects of the scene, made on first use and kept across scenes. The camera's has a `Camera`.
    static Ref<SceneObject> sceneObject();
    static Ref<SceneObject> camera();

    /// Every press, whatever is under it. Moves come only while it lasts, and at most once a frame.
    static inline EventSignal onTouchBegin, onTouchMove, onTouchEnd;
    /// Of click sounds and those of transitions.
    static inline float soundVolume = 1;
    /// How much of the screen's bottom the system covers.
    static inline float bottomOffset = 0;

private:
    static void takeInput();
};

/// Carries a value from one widget to another, under an icon that follows the finger.
struct DragDrop {
    /// For the press in progress. When that ends, the innermost widget under it that listens to `onDrop` gets the
    /// value.
    static void startDrag(std::string_view iconUrl, int value);
    static bool dragging();
    static void cancel();
};

}  // namespace platform::ui
