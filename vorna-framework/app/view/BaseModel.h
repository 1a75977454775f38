#pragma once

#include "vorna-framework/app/view/ALogic.h"
#include "vorna-platform/ui/Ui.h"

namespace Vorna {

/// Fills a model's fields from its component, by index. Throws for a missing index or a thing of another kind.
class FieldBinder {
public:
    explicit FieldBinder(ui::Component& component) : _component(component) {}

    template <class T>
    void child(Ref<T>& field, int index) const {
        field = _component.getChildAt<T>(index);
    }
    void controller(Ref<ui::Controller>& field, int index) const { field = _component.getControllerAt(index); }
    void transition(Ref<ui::Transition>& field, int index) const { field = _component.getTransitionAt(index); }

private:
    ui::Component& _component;
};

/// What every model has, whatever kind of component it is: its logic, its variant and its language pages.
class IModel {
public:
    explicit IModel(std::string_view variant) : subName(variant) {}

    /// Binds once; a second logic is refused.
    void bindLogic(const Ref<ALogic>& logic);
    Ref<ALogic> boundLogic() const { return _logic.lock(); }
    /// Tells the logic, once, that the parent has set this instance up; does nothing before that has happened.
    void tellParsedFromParent();

    std::string subName;

protected:
    ~IModel() = default;

    virtual void bindFields(const FieldBinder& /*binder*/) {}
    /// Makes this model the owner of an item logic, which from now on is updated every frame.
    void adoptItemLogic(const Ref<ui::Component>& self, const Ref<ItemLogic>& logic);

    void onBuilt(ui::Component& self);
    void onPlaced();
    void onFrame();
    void disposeItemLogic();
    void stopFollowingLanguage();

private:
    void followLanguage(ui::Component& self);

    Weak<ALogic> _logic;
    /// Kept after disposal too, so that a late caller still gets an answer.
    Ref<ItemLogic> _itemLogic;
    bool _isParseFromParent = false;
    bool _isCallParseFromParent = false;
    int _languageEventIndex = 0;
};

/// A component of the toolkit that is driven by a logic.
template <class Kind>
class ModelOf : public Kind, public IModel {
public:
    explicit ModelOf(std::string_view variant = "none") : IModel(variant) {}

    bool IsDisposed() const { return this->isDisposed(); }
    void Dispose() override;

protected:
    void ConstructFromXML() override;
    void Setup_AfterAdd() override;
    void OnUpdate() override;
};

extern template class ModelOf<ui::Component>;
extern template class ModelOf<ui::Button>;
extern template class ModelOf<ui::ProgressBar>;
extern template class ModelOf<ui::ComboBox>;
extern template class ModelOf<ui::Label>;
extern template class ModelOf<ui::Slider>;

using BaseItemModel = ModelOf<ui::Component>;
using BaseButtonModel = ModelOf<ui::Button>;
using BaseProgressBarModel = ModelOf<ui::ProgressBar>;
using BaseComboBoxModel = ModelOf<ui::ComboBox>;
using BaseLabelModel = ModelOf<ui::Label>;
using BaseSliderModel = ModelOf<ui::Slider>;

/// The model of a view.
class BaseModel : public BaseItemModel {
public:
    using BaseItemModel::BaseItemModel;
};

}  // namespace Vorna
