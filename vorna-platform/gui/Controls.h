#pragma once

#include <string>
#include <vector>

#include "vorna-platform/gui/Graphic.h"

namespace platform::gui {

/// A vertex of a label's mesh, in the label's own space.
struct TextVertex {
    Vec2 position;
    Vec2 uv{};
    Color color{};
};

/// A label. Its mesh has four vertices, clockwise from the top left, for every UTF-16 unit of its marked-up text,
/// tag characters included: those of `<color>`, `<size>` and `<b>`/`<i>` tags are empty, and a `<quad>` tag's space
/// sits on the tag's first character. Characters run from the rectangle's top left and wrap at its width; a wide
/// character is a square of the font size, a narrow one half as wide.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 22;

    /// The mesh of `text`, or of another text in the same settings.
    std::vector<TextVertex> buildMesh() const;
    std::vector<TextVertex> buildMesh(const std::string& markup) const;
    /// The text in the fallback face, line by line from the top left, each line as tall as its largest characters.
    /// `<color=#rrggbb>` (or `#rrggbbaa`) and `<size=N>` apply up to their closing tags, a `<quad>` leaves room for
    /// its picture, and `<b>` and `<i>` show nothing; what is no tag of the mesh shows as it stands.
    void draw(Canvas& canvas) const override;
    Ref<Component> clone() const override;
};

/// A whole texture, without sprite frames.
class RawImage : public Graphic {
public:
    Ref<Texture> texture;

    void setNativeSize();
    void draw(Canvas& canvas) const override;
    Ref<Component> clone() const override;
};

/// A value that tells its listeners of every change, also one that code makes.
template <class T>
class Valued {
public:
    Signal<T> onValueChanged;

    const T& value() const { return _value; }
    void setValue(T value) {
        if (value == _value) return;
        _value = std::move(value);
        onValueChanged(_value);
    }
    /// Changes the value without telling anyone.
    void setValueWithoutNotify(T value) { _value = std::move(value); }

private:
    T _value{};
};

/// An on-off switch that flips when clicked.
class Toggle final : public Component, public Valued<bool>, public PointerClickHandler {
public:
    bool interactable = true;
    bool isOn() const { return value(); }
    void setIsOn(bool on) { setValue(on); }
    void OnPointerClick(PointerEventData&) override {
        if (interactable) setIsOn(!isOn());
    }
};

/// A choice of one of its options by index.
class Dropdown final : public Component, public Valued<int> {
public:
    std::vector<std::string> options;
};

/// Text that the player types.
class InputField final : public Component, public Valued<std::string> {
public:
    const std::string& text() const { return value(); }
    void setText(std::string text) { setValue(std::move(text)); }
};

/// A bar's handle: where it is from 0 to 1, how much of the bar it covers, and into how many steps it snaps (0 for
/// none).
class Scrollbar final : public Component, public Valued<float> {
public:
    float size = 0.2F;
    int numberOfSteps = 0;
    /// Snapped to the steps, within [0, 1].
    void setBarValue(float value);
};

/// A value between `minValue` and `maxValue`.
class Slider final : public Component, public Valued<float> {
public:
    float minValue = 0;
    float maxValue = 1;
    void setSliderValue(float value);
};

/// Fades its object and everything under it; the first component of its object, so that it covers them all.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    void draw(Canvas& canvas) const override;
    Ref<Component> clone() const override;
};

/// Marks the root of a canvas whose units are design units.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{750, 1334};
};

}  // namespace platform::gui
