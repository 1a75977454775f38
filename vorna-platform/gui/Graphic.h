#pragma once

#include "vorna-platform/base/Signal.h"
#include "vorna-platform/engine/World.h"
#include "vorna-platform/gui/EventSystem.h"
#include "vorna-platform/render/Texture.h"

namespace platform::gui {

/// A coloured rectangle of the built-in UI: the base of its images. Only a graphic that takes touches can be hit by
/// the pointer.
class Graphic : public platform::Graphic {
public:
    Color color{};
    bool raycastTarget = true;

    void draw(Canvas& canvas) const override;
    Ref<Component> clone() const override;

protected:
    void copyTo(Graphic& twin) const;
};

/// A picture, a part of a texture as a sprite or a whole one, or a plain colour without either, cut to `fillAmount`
/// of its width from the left.
class Image : public Graphic {
public:
    Ref<Texture> texture;
    Ref<Sprite> sprite;
    float fillAmount = 1;

    /// The picture's own size.
    void setNativeSize();
    void draw(Canvas& canvas) const override;
    Ref<Component> clone() const override;
};

/// The engine's button: it looks pressed while a pointer holds it and clicks on release over it.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerEnterHandler,
               public PointerExitHandler,
               public PointerClickHandler {
public:
    Signal<> onClick;
    bool interactable = true;

    bool isPressed() const { return _pressed && _inside; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

    Ref<Component> clone() const override;

private:
    bool _pressed = false;
    bool _inside = false;
};

}  // namespace platform::gui
