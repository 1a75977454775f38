/*
 * Ties the wrappers to the controls on their scene objects and finds the roots of the UI in the
 * scene. In the wrappers, init runs the base step first and then keeps the control component,
 * which later calls go through. UIControl keeps its results in static fields, so its init has to
 * run before its getters can return what was found.
 */
#include "vorna-framework/engine/ui/UIControls.h"

#include "vorna-framework/engine/core/VornaSetting.h"

namespace VornaEngine {

using platform::SceneObject;

void UIText::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _text = obj->getComponent<platform::gui::Text>();
}

void UIText::dispose() {
    if (!markDisposed()) return;
    _text = nullptr;
}

// Without a text component, as after dispose, the value is dropped.
void UIText::setString(const std::string& value) {
    if (_text) _text->text = value;
}

void UIRawImage::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _rawImage = obj->getComponent<platform::gui::RawImage>();
}

void UIRawImage::dispose() {
    if (!markDisposed()) return;
    _rawImage = nullptr;
}

void UIToggle::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _toggle = obj->getComponent<platform::gui::Toggle>();
    // Without the child, `_label` stays null and setText does nothing.
    if (const Ref<SceneObject> label = obj->find("Label")) _label = label->getComponent<platform::gui::Text>();
}

void UIToggle::setText(const std::string& value) {
    if (_label) _label->text = value;
}

void UIDropdown::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _dropdown = obj->getComponent<platform::gui::Dropdown>();
}

void UIInputField::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _inputField = obj->getComponent<platform::gui::InputField>();
}

void UIScrollBar::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _scrollbar = obj->getComponent<platform::gui::Scrollbar>();
    _scrollbar->onValueChanged.add(bind(this, &UIScrollBar::onValueChanged));
}

void UIScrollBar::setValueWithoutCallback(float value) {
    // The flag mutes `_changeAction` for the length of this call; other listeners on the bar's
    // signal are not muted.
    _silent = true;
    _scrollbar->setBarValue(value);
    _silent = false;
}

void UIScrollBar::onValueChanged(float value) {
    if (_changeAction && !_silent) _changeAction(value);
}

void UISlider::init(const Ref<SceneObject>& obj) {
    UIObject::init(obj);
    _slider = obj->getComponent<platform::gui::Slider>();
}

void UIControl::init() {
    _uiContainer = platform::Scene::find(VornaSetting::uiContainerName);
    _uiRoot = platform::Scene::find(VornaSetting::uiRootName);
    _uiCamera = platform::Scene::find(VornaSetting::uiCameraName);
    _uiCameraCom = _uiCamera ? _uiCamera->getComponent<platform::Camera>() : nullptr;
    _screenRect = _uiCameraCom ? _uiCameraCom->viewport : platform::Rect{};
    // This is a bit mask, not a layer number: layer 5 gives 32. An absent layer, -1, is raised to
    // 0 so that the shift stays defined, and gives 1.
    _uiLayer = 1 << std::max(platform::Scene::layerByName("UI"), 0);
    _uiSceneEffectLayer = platform::Scene::find(VornaSetting::uiSceneEffectLayer);
    // The two masks are looked up from the root, so without it they keep their earlier values.
    if (!_uiRoot) return;
    _uiMask = _uiRoot->find(VornaSetting::uiMaskName);
    _uiTouchMask = _uiRoot->find(VornaSetting::uiTouchMaskName);
}

// The new state is kept even when no mask was found. init does not apply the state, so the mask
// stays as the scene has it until the value first changes.
void UIControl::setTouchEnabled(bool value) {
    if (value == _touchEnabled) return;
    _touchEnabled = value;
    if (_uiTouchMask) _uiTouchMask->setActive(!value);
}

}  // namespace VornaEngine
