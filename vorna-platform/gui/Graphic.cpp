/*
 * Draws flat colours and pictures inside the rectangle of their object's `RectTransform`, and
 * turns pointer events into button state and clicks. Each draw looks the rectangle up anew, so a
 * graphic with no object or no `RectTransform` draws nothing. An image prefers its sprite, then
 * its whole texture, then a plain fill. Clones share `copyTo` for the base members and add their
 * own after it.
 */
#include "vorna-platform/gui/Graphic.h"

#include <algorithm>

#include "vorna-platform/render/Canvas.h"

namespace platform::gui {

void Graphic::draw(Canvas& canvas) const {
    const Ref<SceneObject> object = sceneObject();
    const Ref<RectTransform> place = object ? object->getComponent<RectTransform>() : nullptr;
    if (place && color.a > 0) canvas.fillRect(place->rect(), color);
}

Ref<Component> Graphic::clone() const {
    const auto twin = make<Graphic>();
    copyTo(*twin);
    return twin;
}

void Graphic::copyTo(Graphic& twin) const {
    twin.material = material;
    twin.color = color;
    twin.raycastTarget = raycastTarget;
}

void Image::setNativeSize() {
    // Sets the size delta, not the size: the two agree only where the anchors coincide. With
    // anchors 0 to 1 under a parent 800 wide, a picture 200 wide makes a rectangle 1000 wide.
    if (sprite) return RectTransform::of(sceneObject())->setSizeDelta(sprite->rect.size());
    if (texture)
        RectTransform::of(sceneObject())->setSizeDelta(Vec2{float(texture->width()), float(texture->height())});
}
void Image::draw(Canvas& canvas) const {
    const Ref<SceneObject> object = sceneObject();
    const Ref<RectTransform> place = object ? object->getComponent<RectTransform>() : nullptr;
    if (!place || color.a <= 0) return;
    Rect target = place->rect();
    // Target and source are cut by the same share, so the picture is cropped and not squeezed. At
    // a fill of 0.25, a sprite 80 wide in a rectangle 200 wide draws its first 20 pixels over 50.
    target.width *= std::clamp(fillAmount, 0.0F, 1.0F);
    const float fill = std::clamp(fillAmount, 0.0F, 1.0F);
    if (sprite && sprite->texture) {
        const Rect part = sprite->rect;
        return canvas.drawImage(*sprite->texture, {part.x, part.y, part.width * fill, part.height}, target, color);
    }
    if (!texture) return canvas.fillRect(target, color);
    const Rect source{0, 0, float(texture->width()) * std::clamp(fillAmount, 0.0F, 1.0F), float(texture->height())};
    canvas.drawImage(*texture, source, target, color);
}

Ref<Component> Image::clone() const {
    const auto twin = make<Image>();
    copyTo(*twin);
    twin->texture = texture;
    twin->sprite = sprite;
    twin->fillAmount = fillAmount;
    return twin;
}

// A press also counts as being inside, so `isPressed` holds without an enter event. Sliding off
// clears `_inside` alone, and sliding back shows the button pressed again.
void Button::OnPointerDown(PointerEventData&) { _pressed = _inside = true; }
void Button::OnPointerUp(PointerEventData&) { _pressed = false; }
void Button::OnPointerEnter(PointerEventData&) { _inside = true; }
void Button::OnPointerExit(PointerEventData&) { _inside = false; }

void Button::OnPointerClick(PointerEventData&) {
    if (interactable && enabled()) onClick();
}

Ref<Component> Button::clone() const {
    const auto twin = make<Button>();
    // The twin starts unpressed and with no `onClick` handlers.
    twin->interactable = interactable;
    return twin;
}

}  // namespace platform::gui
