/*
 * Wraps controls of the platform's UI in UIObject classes that share one pattern: the constructor
 * sets the element type, init fetches the component from the scene object, and the accessors
 * forward to it. Values such as a toggle's state or a slider's position stay in the component, so
 * the wrapper holds no copy that could go stale. The value accessors use the component unchecked,
 * so init must come first. A data record for element trees and a static holder of the UI's roots
 * complete the set.
 */
#pragma once

// The simple wrappers of the built-in UI's controls, and the finder of its roots.

#include "vorna-framework/engine/core/DataRecord.h"
#include "vorna-framework/engine/ui/UIObject.h"
#include "vorna-platform/engine/World.h"
#include "vorna-platform/gui/Controls.h"

namespace VornaEngine {

// Setting the text has no effect before init and after dispose, because setString checks the
// component; text() gives null at those times.
class UIText : public UIObject {
public:
    UIText() { _type = UIElementType::Text; }
    void init(const Ref<platform::SceneObject>& obj) override;
    void dispose() override;
    const Ref<platform::gui::Text>& text() const { return _text; }
    void setString(const std::string& value);
    void setText(const std::string& value) { setString(value); }

private:
    Ref<platform::gui::Text> _text;
};

// Behaves as UIText and differs in its type alone: the base constructor writes Text, then this one
// writes over it.
class UITextField final : public UIText {
public:
    UITextField() { _type = UIElementType::TextField; }
};

// dispose drops the component, so rawImage() is null from then on, as it is before init.
class UIRawImage final : public UIObject {
public:
    UIRawImage() { _type = UIElementType::RawImage; }
    void init(const Ref<platform::SceneObject>& obj) override;
    void dispose() override;
    const Ref<platform::gui::RawImage>& rawImage() const { return _rawImage; }

private:
    Ref<platform::gui::RawImage> _rawImage;
};

/// A switch, with an optional label in its child "Label".
class UIToggle final : public UIObject {
public:
    UIToggle() { _type = UIElementType::Toggle; }
    void init(const Ref<platform::SceneObject>& obj) override;
    const Ref<platform::gui::Toggle>& toggle() const { return _toggle; }
    bool isOn() const { return _toggle->isOn(); }
    void setIsOn(bool value) { _toggle->setIsOn(value); }
    Signal<bool>& onValueChanged() { return _toggle->onValueChanged; }
    /// The empty text without a label, which setting leaves so.
    std::string text() const { return _label ? _label->text : std::string(); }
    void setText(const std::string& value);
    // Replaces the click handler on the widget's pointer. The toggle's own onValueChanged is a
    // separate signal, so setting one leaves the other in place.
    void click(Action action) { getPointer()->onClick = std::move(action); }

private:
    Ref<platform::gui::Toggle> _toggle;
    Ref<platform::gui::Text> _label;
};

// The selection and the options both live in the control. setOptions swaps the list without
// setting the selected index, so follow a shorter list with a value that fits it.
class UIDropdown final : public UIObject {
public:
    UIDropdown() { _type = UIElementType::Dropdown; }
    void init(const Ref<platform::SceneObject>& obj) override;
    const Ref<platform::gui::Dropdown>& dropdown() const { return _dropdown; }
    int value() const { return _dropdown->value(); }
    void setValue(int value) { _dropdown->setValue(value); }
    const std::vector<std::string>& options() const { return _dropdown->options; }
    void setOptions(std::vector<std::string> options) { _dropdown->options = std::move(options); }

private:
    Ref<platform::gui::Dropdown> _dropdown;
};

// getString hands out a reference, not a copy, so copy the text if it must outlast a later edit.
class UIInputField final : public UIObject {
public:
    UIInputField() { _type = UIElementType::InputField; }
    void init(const Ref<platform::SceneObject>& obj) override;
    const Ref<platform::gui::InputField>& inputField() const { return _inputField; }
    void setString(const std::string& text) { _inputField->setText(text); }
    const std::string& getString() const { return _inputField->text(); }

private:
    Ref<platform::gui::InputField> _inputField;
};

// Relays the bar's changes to one action. init adds the private listener to the bar's signal, and
// the listener passes the value on unless `_silent` is set or no action is given.
class UIScrollBar final : public UIObject {
public:
    UIScrollBar() { _type = UIElementType::ScrollBar; }
    void init(const Ref<platform::SceneObject>& obj) override;
    const Ref<platform::gui::Scrollbar>& scrollbar() const { return _scrollbar; }
    float value() const { return _scrollbar->value(); }
    void setValue(float value) { _scrollbar->setBarValue(value); }
    float size() const { return _scrollbar->size; }
    void setSize(float value) { _scrollbar->size = value; }
    int numberOfSteps() const { return _scrollbar->numberOfSteps; }
    void setNumberOfSteps(int value) { _scrollbar->numberOfSteps = value; }
    /// Runs on every change of the value, except one that `setValueWithoutCallback` makes.
    void setChangeProgressAction(Callback<void(float)> action) { _changeAction = std::move(action); }
    void setValueWithoutCallback(float value);

private:
    void onValueChanged(float value);

    Ref<platform::gui::Scrollbar> _scrollbar;
    // A single slot: a new action replaces the earlier one, and an empty one turns the relay off.
    Callback<void(float)> _changeAction;
    // True just while setValueWithoutCallback runs.
    bool _silent = false;
};

// Unlike UIScrollBar, it has no muted way to set the value and no action slot; listeners attach
// straight to the slider's own signal.
class UISlider final : public UIObject {
public:
    UISlider() { _type = UIElementType::Slider; }
    void init(const Ref<platform::SceneObject>& obj) override;
    const Ref<platform::gui::Slider>& slider() const { return _slider; }
    virtual float value() const { return _slider->value(); }
    virtual void setValue(float value) { _slider->setSliderValue(value); }
    Signal<float>& onValueChanged() { return _slider->onValueChanged; }

private:
    Ref<platform::gui::Slider> _slider;
};

/// Counts of instances; nothing sets or reads them.
struct UIInstanceType {
    static inline int size = 0;
};
struct CUIInstanceType {
    static constexpr int Bag = 1;
    static inline int size = 0;
};

/// Describes an exported element tree. Absent lists and arrays stay absent through the byte forms.
struct UIObjectData : DataRecord<UIObjectData> {
    static constexpr int dataID = VornaDataType::UIObject;

    std::string name;
    int type = 0;
    std::string style;
    // Starts as an empty list, while the two argument arrays start absent, so a new record differs
    // from one whose children are absent. Holding the children by reference also lets the record
    // contain its own type.
    NullableRef<SList<NullableRef<UIObjectData>>> children = make<SList<NullableRef<UIObjectData>>>();
    NullableRef<std::vector<int>> intArgs;
    NullableRef<std::vector<std::string>> strArgs;
    // Boost.Describe sees just the members named here, so a new field must be added to this list
    // to be visible to code that walks the description.
    BOOST_DESCRIBE_CLASS(UIObjectData, (), (name, type, style, children, intArgs, strArgs), (), ())
};

/// The roots of the built-in UI, found by name once.
struct UIControl {
    // Before this runs, the object getters give null, the layer mask is 0 and the screen rectangle
    // is a default one. The results are not refreshed by themselves, so objects that replace the
    // found ones need another call.
    static void init();
    static const Ref<platform::SceneObject>& getUIContainer() { return _uiContainer; }
    static const Ref<platform::SceneObject>& getUIRoot() { return _uiRoot; }
    static const Ref<platform::SceneObject>& getUICamera() { return _uiCamera; }
    static const Ref<platform::Camera>& getUICameraComponent() { return _uiCameraCom; }
    /// The share of the screen that the UI camera covers.
    static platform::Rect screenRect() { return _screenRect; }
    static const Ref<platform::SceneObject>& getUISceneEffectLayer() { return _uiSceneEffectLayer; }
    // After init this is a mask with one bit set, ready to combine with other masks, and not a
    // layer number.
    static int getUILayer() { return _uiLayer; }
    static const Ref<platform::SceneObject>& getUIMask() { return _uiMask; }
    static const Ref<platform::SceneObject>& getUITouchMask() { return _uiTouchMask; }
    static bool touchEnabled() { return _touchEnabled; }
    /// Shows the touch mask exactly while touch is off.
    static void setTouchEnabled(bool value);
    static void makeOnePrefab(const Ref<platform::SceneObject>&) {}

private:
    static inline Ref<platform::SceneObject> _uiContainer, _uiRoot, _uiCamera, _uiSceneEffectLayer, _uiMask,
        _uiTouchMask;
    static inline Ref<platform::Camera> _uiCameraCom;
    static inline platform::Rect _screenRect{};
    static inline int _uiLayer = 0;
    // Starts true without a look at the touch mask, so a first setTouchEnabled(true) returns at
    // once and leaves the mask alone.
    static inline bool _touchEnabled = true;
};

}  // namespace VornaEngine
