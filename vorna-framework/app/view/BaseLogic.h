#pragma once

#include "vorna-framework/app/view/ALogic.h"
#include "vorna-framework/app/view/IShowData.h"

namespace platform::ui {
class Transition;
}

namespace Vorna {

class BaseLogic;
class BaseModel;

/// The phases of a view, in order.
enum class EnumUIState { none, create, loading, loaded, entering, idle, exiting, exited, destroy };

/// A logic that may have views nested in its model, each with a logic of its own.
class ContainerLogic : public ALogic {
public:
    void bindChild(const Ref<BaseLogic>& child);
    /// Children may come and go meanwhile.
    void foreachChild(const Callback<void(BaseLogic&)>& action) const;
    /// Binds a child and opens it as a view.
    int addChild(const Ref<BaseLogic>& logic, const Ref<IShowData>& data);
    void removeChild(int serialID);
    void removeAllChild(bool destory);
    bool isChild() const { return static_cast<bool>(_parent); }
    bool isEditorBind() const { return _isEditorBind; }

    /// False when the back key was used up.
    virtual bool onBack() { return true; }

protected:
    virtual void onCreate() {}
    virtual void onLoadStart() {}
    virtual void onLoadEnd() {}
    virtual void onEnterStart() {}
    virtual void onEnterEnd() {}
    virtual void onExitStart() {}
    virtual void onExitEnd() {}

    /// Makes and binds the logic of the nested view `childName`; for `bindChilds`.
    template <class Logic>
    Ref<Logic> makeChild(std::string_view childName) {
        Ref<Logic> child = make<Logic>();
        child->name = childName;
        bindChild(child);
        return child;
    }

    Weak<ContainerLogic> _parent;
    /// In the order of binding.
    std::vector<Ref<BaseLogic>> _children;

private:
    bool _isEditorBind = false;
};

/// The logic of a view. `WidgetControl` takes it through its phases; nested views go through each before their parent.
class BaseLogic : public ContainerLogic {
public:
    BaseLogic();

    int serialID() const { return _serialID; }
    EnumUIState state() const { return _curState; }
    const Ref<IShowData>& rawShowData() const { return _showData; }

    std::string_view getModelName() const override;
    virtual std::string getModelUUID() const;
    virtual int getViewType() const;
    virtual std::string_view getPackageName() const { return {}; }
    /// The parameters of a view that is opened with none.
    virtual Ref<IShowData> getData() const { return make<IShowData>(); }

    /// Closes the view after its exit transition.
    void close();
    void closeImmediately();
    void dispose() override { close(); }
    /// True from the moment that the view starts to close.
    bool IsDisposed() const override;
    bool onBack() override;

    void init(const Ref<IShowData>& data);
    /// Loads the packages of the nested views and then this view's own.
    void load(Action over);
    void LoadEnd(const Ref<BaseModel>& model);
    void show() override;
    void hide(Action over);
    void doDispose() override;
    /// Makes the model fill the screen and centres it, as `config` asks.
    void fitToScreen();
    /// Runs the action once the view can be seen, which is when the pictures that it shows have come: at once if it
    /// can be already.
    void whenSeen(Action action);
    /// `WidgetControl` tells it so.
    void seen();

protected:
    /// Makes the logics of nested views with `makeChild`.
    virtual void bindChilds() {}
    void onConstructed() override { bindChilds(); }
    std::string_view shownLine() const override { return "model 显示 ..."; }

private:
    void doLoad(Action over);
    void releasePackage();
    void enterStage();
    void popIn();
    void enterEnd();
    void doHide(const Action& over);
    void hideEnd(const Action& over);
    void stopEntering();

    const int _serialID;
    EnumUIState _curState = EnumUIState::none;
    Ref<IShowData> _showData;
    int _waitLoadCount = 0;
    bool _holdsPackage = false;
    Ref<ui::Transition> _enterTrans;
    Ref<ui::Transition> _exitTrans;
    int _popScaleTween = -1;
    int _popAlphaTween = -1;
    bool _isSeen = false;
    std::vector<Action> _whenSeen;
};

}  // namespace Vorna
