#include "vorna-platform/gui/Controls.h"

#include <algorithm>
#include <cmath>

#include "vorna-platform/render/Canvas.h"

namespace platform::gui {

Ref<Component> Text::clone() const {
    const auto twin = make<Text>();
    copyTo(*twin);
    twin->text = text;
    twin->fontSize = fontSize;
    return twin;
}

void RawImage::setNativeSize() {
    if (texture) RectTransform::of(sceneObject())->setSizeDelta({float(texture->width()), float(texture->height())});
}

void RawImage::draw(Canvas& canvas) const {
    const Ref<SceneObject> object = sceneObject();
    const Ref<RectTransform> place = object ? object->getComponent<RectTransform>() : nullptr;
    if (!place || !texture || color.a <= 0) return;
    canvas.drawImage(*texture, {0, 0, float(texture->width()), float(texture->height())}, place->rect(), color);
}

Ref<Component> RawImage::clone() const {
    const auto twin = make<RawImage>();
    copyTo(*twin);
    twin->texture = texture;
    return twin;
}

void CanvasGroup::draw(Canvas& canvas) const { canvas.multiplyAlpha(alpha); }

Ref<Component> CanvasGroup::clone() const {
    const auto twin = make<CanvasGroup>();
    twin->alpha = alpha;
    return twin;
}

void Scrollbar::setBarValue(float value) {
    value = std::clamp(value, 0.0F, 1.0F);
    if (numberOfSteps > 1) {
        const float steps = float(numberOfSteps - 1);
        value = std::round(value * steps) / steps;
    }
    setValue(value);
}

void Slider::setSliderValue(float value) { setValue(std::clamp(value, minValue, maxValue)); }

}  // namespace platform::gui
