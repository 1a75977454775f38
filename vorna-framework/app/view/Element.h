#pragma once

// What the classes generated from the layouts, and the screens' logics, are made of.

#include <set>

#include "vorna-framework/app/view/BaseLogic.h"
#include "vorna-framework/app/view/BaseModel.h"
#include "vorna-framework/app/view/WidgetLoader.h"
#include "vorna-framework/app/view/WidgetTextField.h"

namespace Vorna {

/// What a layout says of one element.
struct ElementInfo {
    std::string_view name;
    std::string_view package;
    std::string_view address;
    /// `EnumViewType::None` for an item.
    int viewType;
    Ref<ui::Widget> (*creator)();

    /// The address of a variant; empty for any but "none", the only one there is.
    std::string_view URL(std::string_view subModelName) const { return subModelName == "none" ? address : ""; }
    /// Makes the toolkit build this element's class wherever its layout is used.
    void registWidget() const;
    /// Builds an instance; logs and gives none for an unknown variant.
    Ref<ui::Widget> create(std::string_view subModelName) const;
};

template <class Model>
Ref<ui::Widget> createView() {
    return make<Model>();
}

template <class Model>
Ref<ui::Widget> createItem() {
    const Ref<Model> model = make<Model>();
    model->makeLogic();
    return model;
}

/// What the models of views and items share. `Self` is the generated class.
template <class Self, class Logic, class Base>
class ElementModel : public Base {
public:
    using Base::Base;

    struct KEYS {
        static constexpr std::string_view none = "none";
        static void registWidget() { Self::element.registWidget(); }
    };

    static std::string_view URL(std::string_view subModelName = "none") { return Self::element.URL(subModelName); }
    Ref<Logic> logic() const { return this->boundLogic().template as<Logic>(); }
};

template <class Self, class Logic>
class ViewModel : public ElementModel<Self, Logic, BaseModel> {
public:
    using ElementModel<Self, Logic, BaseModel>::ElementModel;
};

template <class Self, class Logic, class Base>
class ItemModel : public ElementModel<Self, Logic, Base> {
public:
    using ElementModel<Self, Logic, Base>::ElementModel;

    /// A new instance, in no parent yet. Its package must be loaded.
    static Ref<Self> create(std::string_view subModelName = "none") {
        return Self::element.create(subModelName).template as<Self>();
    }

private:
    friend Ref<ui::Widget> createItem<Self>();
    void makeLogic() { this->adoptItemLogic(refOf(this), make<Logic>()); }
};

/// Base of an item's logic: `class ItemSignLogic final : public ItemLogicOf<ItemSign>`.
template <class Model, class Base = ItemLogic>
class ItemLogicOf : public Base {
public:
    Model& model() const { return static_cast<Model&>(*this->component()); }

protected:
    std::string_view getModelName() const override { return Model::element.name; }
};

/// The views of one class that were opened by its `show` and have not been closed by its `dispose`.
class OpenViews {
public:
    using Maker = Ref<BaseLogic> (*)();

    int show(const ElementInfo& element, Maker makeLogic, std::string_view modelName, const Ref<IShowData>& showData,
             const Callback<void(bool)>& showOver);
    static void makeAhead(Maker makeLogic);
    /// -1 closes all.
    void dispose(int serialID);
    /// Counts a view that was opened otherwise, as through the board queue, among these.
    void record(int serialID) { serialIDDict.insert(serialID); }
    int count() const { return static_cast<int>(serialIDDict.size()); }

private:
    std::set<int> serialIDDict;
};

/// Base of a view's logic: `class BoardSignLogic final : public ViewLogic<BoardSignLogic, BoardSign>`.
template <class Self, class Model, class Data = IShowData>
class ViewLogic : public BaseLogic {
public:
    ViewLogic() { (name = Model::element.name) += "Logic"; }

    /// Opens a view of this class and gives its serial id.
    static int show(const Ref<Data>& showData = nullptr, const Callback<void(bool)>& showOver = nullptr) {
        return show("none", showData, showOver);
    }
    static int show(std::string_view modelName, const Ref<Data>& showData, const Callback<void(bool)>& showOver) {
        return _open.show(Model::element, &makeLogic, modelName, showData, showOver);
    }
    /// Builds the view's model before it is shown, with its packages and pictures, for a `show` that is to come soon
    /// and is then not to wait for them (`WidgetControl::makeAhead`).
    static void makeAhead() { OpenViews::makeAhead(&makeLogic); }
    /// Closes one view that `show` opened, or all of them for -1.
    static void dispose(int serialID) { _open.dispose(serialID); }
    using BaseLogic::dispose;
    static int getViewCount() { return _open.count(); }
    static Ref<Data> newData() { return make<Data>(); }

    /// Throws while the view is still loading; `hasModel` tells.
    Model& model() const { return static_cast<Model&>(*component()); }
    /// Never missing: a view that is opened with no data has the defaults.
    Data& showData() const { return *rawShowData().template as<Data>(); }

    std::string_view getModelName() const override { return Model::element.name; }
    std::string getModelUUID() const override { return std::string(Model::URL(subModelName)); }
    int getViewType() const override { return Model::element.viewType; }
    std::string_view getPackageName() const override { return Model::element.package; }
    Ref<IShowData> getData() const override { return newData(); }

protected:
    /// For a view that was not opened by `show` and is still to be closed by `dispose`.
    void recordOpen() const { _open.record(serialID()); }

private:
    static Ref<BaseLogic> makeLogic() { return make<Self>(); }

    static inline OpenViews _open;
};

}  // namespace Vorna
