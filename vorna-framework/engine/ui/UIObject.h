#pragma once

// The framework's own widgets over the built-in UI: light objects that each wrap one scene object and the component
// that matters on it. The game's screens use the UI toolkit instead; these serve tools and the joystick.

#include <optional>

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/gui/Controls.h"

namespace VornaEngine {

using platform::gui::PointerEventData;

/// The kinds of element. `Object`, `SCustomScrollView` and `I18NText` have no widget class.
struct UIElementType {
    static constexpr int None = 0, Object = 1, Container = 2, Element = 3, Model = 4, Button = 5, TextField = 6,
                         Image = 7, RawImage = 8, Text = 9, BloodBar = 10, SScrollView = 11, ImageFrameContainer = 12,
                         InputField = 13, Toggle = 14, Slider = 15, SkeletonGraphic = 16, GuideMask = 17,
                         ImageLoader = 18, SkeletonGraphicLoader = 19, SPageView = 20, ScrollBar = 21, Dropdown = 22,
                         SCustomScrollView = 23, I18NText = 24, RawImageLoader = 25, SScrollViewFake3D = 26;
};

/// Turns the pointer events of its object into delegates.
class PointerBehaviour final : public platform::Component,
                               public platform::gui::PointerClickHandler,
                               public platform::gui::PointerDownHandler,
                               public platform::gui::PointerUpHandler,
                               public platform::gui::PointerEnterHandler,
                               public platform::gui::PointerExitHandler,
                               public platform::gui::SelectHandler,
                               public platform::gui::UpdateSelectedHandler {
public:
    using TouchAction = Callback<void(const PointerEventData&)>;

    Action onClick;
    Callback<void(platform::Vec2)> onClickPos;
    TouchAction onTouchClick;
    Action onDown, onUp, onEnter, onExit;
    TouchAction onTouchDown, onTouchUp, onTouchEnter, onTouchExit;
    Action onSelect, onUpdateSelect;
    Callback<void(int)> onGridDown, onGridClick;

    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnSelect() override { onSelect(); }
    void OnUpdateSelected() override { onUpdateSelect(); }
    /// Grid widgets route their touches here.
    void OnTouchGridDown(int index) { onGridDown(index); }
    void OnTouchGridClick(int index) { onGridClick(index); }
};

/// Turns the drag events of its object into delegates.
class DragBehaviour final : public platform::Component,
                            public platform::gui::BeginDragHandler,
                            public platform::gui::DragHandler,
                            public platform::gui::EndDragHandler {
public:
    using TouchAction = Callback<void(const PointerEventData&)>;

    Callback<void(platform::Vec2 delta, platform::Vec2 position)> onDrag;
    TouchAction onTouchDrag;
    Callback<void(platform::Vec2)> onDragStart, onDragEnd;
    TouchAction onTouchDragStart, onTouchDragEnd;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
};

class UIObject;

/// A grid widget, which routes the touches of its cells to the clickable widgets inside them.
class IGridContainer {
public:
    virtual ~IGridContainer() = default;
    virtual void setClickObject(const Ref<UIObject>& obj, int gridIndex) = 0;
    virtual void removeClickObject(const Ref<UIObject>& obj) = 0;
    virtual void clearClickObjects() = 0;
    virtual int getGridIndex(const Ref<UIObject>& grid) const = 0;
};

/// The base of every widget: one scene object and its rectangle.
class UIObject : public Object {
public:
    std::string name;

    virtual void init(const Ref<platform::SceneObject>& obj);
    /// Drops the component references; the scene object stays the engine's.
    void dispose() override { markDisposed(); }
    /// `dispose`, then lets go of the scene object too.
    void doDispose();

    int type() const { return _type; }
    const Ref<platform::SceneObject>& gameObject() const { return _gameObject; }
    const Ref<platform::gui::RectTransform>& transform() const { return _transform; }
    Ref<UIObject> parent() const { return _parent.lock(); }
    void setParent(const Ref<UIObject>& theParent) { _parent = theParent; }
    bool isGrid() const { return _isGrid; }
    void setIsGrid(bool isGrid) { _isGrid = isGrid; }
    void setActive(bool isActive);

    Ref<PointerBehaviour> getPointer();
    Ref<DragBehaviour> getDrag();
    /// Clicks of a grid slot, with its index.
    void gridClick(Callback<void(int)> action);
    /// Lets the grid widget above route its touches to this one.
    void bindGrid();

protected:
    int _type = UIElementType::None;

private:
    Ref<platform::SceneObject> _gameObject;
    Ref<platform::gui::RectTransform> _transform;
    Ref<PointerBehaviour> _pointer;
    Ref<DragBehaviour> _drag;
    Weak<UIObject> _parent;
    bool _isGrid = false;
};

/// A widget with named children.
class UIContainer : public UIObject {
public:
    UIContainer() { _type = UIElementType::Container; }

    void registChild(const Ref<UIObject>& child);
    Ref<UIObject> getChild(const std::string& name) const;
    /// Empty for a name that is not registered; a child of another class throws.
    template <class T>
    Ref<T> getChild(const std::string& name) const {
        const Ref<UIObject> child = getChild(name);
        if (!child) return nullptr;
        Ref<T> typed = child.template as<T>();
        if (!typed) throw std::bad_cast();
        return typed;
    }
    Ref<UIContainer> getNode(const std::string& name) const { return getChild<UIContainer>(name); }
    void dispose() override;

private:
    SMap<std::string, Ref<UIObject>> _childrenDic;
};

/// A container that takes its parts from the `exports` of its object.
class UIElement : public UIContainer {
public:
    UIElement() { _type = UIElementType::Element; }
};

class UIModel : public UIContainer {
public:
    UIModel() { _type = UIElementType::Model; }
};

/// The parts of an element object, in the order that the element's class takes them.
class UIElementComponent final : public platform::Component {
public:
    struct ElementInfo {
        std::string name;
        Ref<platform::SceneObject> obj;
    };
    std::vector<ElementInfo> exports;
};

/// Marks a container object; nothing reads it.
class SContainer final : public platform::Component {};

struct ViewUtils {
    /// The object itself or its nearest ancestor with a canvas scaler; empty when none has one.
    static Ref<platform::SceneObject> GetRootCanvasTransform(const Ref<platform::SceneObject>& transform);
    /// The nearest proper ancestor whose type is one of `types`.
    static Ref<UIObject> getRootByType(const Ref<UIObject>& obj, std::initializer_list<int> types);
    /// The object itself or its nearest ancestor that is a grid slot.
    static Ref<UIObject> getRootGrid(const Ref<UIObject>& obj);
    /// Depth first, children in sibling order.
    static void doActionToChildren(const Ref<platform::SceneObject>& tf,
                                   const Callback<void(const Ref<platform::SceneObject>&)>& action, bool hasSelf);
};

/// A button, with an optional label in its child "Text", a click and a long press that repeats.
class UIButton final : public UIObject {
public:
    UIButton() { _type = UIElementType::Button; }

    void init(const Ref<platform::SceneObject>& obj) override;
    void dispose() override;

    const Ref<platform::gui::Button>& button() const { return _button; }
    /// Of the label in the child "Text"; nothing without one.
    void setTextString(const std::string& value);
    std::string getText() const;
    /// Runs only while the button exists and is interactable.
    void click(Action action);
    /// Runs at the press, again after `buttonLongPressFirstDelay` and then every `buttonLongPressInterval` until the
    /// release. Null ends it, a press in progress included.
    void longPress(Action action);
    /// The images of the object and its descendants, inactive ones included.
    const std::vector<Ref<platform::gui::Image>>& m_buttonGraphics();

private:
    void onClickHandler();
    void onLongDown();
    void onLongUp();
    void stopLongPress();

    Ref<platform::gui::Button> _button;
    Ref<platform::gui::Text> _text;
    Action _click;
    Action _longPress;
    int _longPressTimeOut = -1;
    int _longPressInterval = -1;
    std::optional<std::vector<Ref<platform::gui::Image>>> _buttonGraphics;
};

class UIImage final : public UIObject {
public:
    UIImage() { _type = UIElementType::Image; }

    void init(const Ref<platform::SceneObject>& obj) override;
    void dispose() override;
    const Ref<platform::gui::Image>& image() const { return _image; }
    void setSprite(const Ref<platform::Texture>& sprite);
    /// Keeps the colour.
    void setAlpha(float alpha);
    void click(Action action);

private:
    Ref<platform::gui::Image> _image;
};

}  // namespace VornaEngine
