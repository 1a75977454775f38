#pragma once

#include "vorna-framework/app/flow/EventBinder.h"

namespace platform::ui {
class Component;
}

namespace Vorna {

namespace ui = platform::ui;

/// Where a view goes and how it closes. Its layer sets these first, and `onShow` may change them.
struct LogicConfig {
    bool isAsyncCreator = false;
    /// The modal mask lies directly below the view.
    bool isHaveMask = false;
    /// The back key and a tap on the mask close the view.
    bool isBackDispose = false;
    bool isNotFullScreen = false;
    bool isCenter = false;
};

/// Root of the logics: the behaviour of one model, with its system events and its share of the application's pauses.
class ALogic : public Object {
public:
    /// Binds once; a second model is refused.
    void bindModel(const Ref<ui::Component>& model);
    bool hasModel() const { return static_cast<bool>(_model); }
    /// The model as a plain component; empty until it is bound.
    Ref<ui::Component> component() const { return _model.lock(); }

    /// Subscribes the handlers, then runs `onShow` and enables the logic.
    virtual void show();
    /// As an item's model is built: `onPrepare`. Its show follows at once, or when its view opens if the view is made
    /// ahead.
    void prepare() { onPrepare(); }
    virtual void doDispose();
    virtual bool IsDisposed() const;
    /// For the model: its parent has applied the layout's settings for this instance.
    void parsedFromParent();

    /// Every frame, with its length in milliseconds. A view gets it while it is still loading, too.
    virtual void onUpdate(int /*dt*/) {}
    virtual void lateUpdate() {}
    virtual void onScreenSizeChange() {}
    virtual void onChangeLanguage() {}

    void playCommonSound(std::string_view soundName);
    void playSound(std::string_view pkgName, std::string_view soundName);

    LogicConfig config;
    /// A nested view or an item bears the name of its instance in the layout.
    std::string name;
    std::string subModelName = "none";
    bool isEnable = false;

protected:
    /// Names the logic's system-event handlers.
    virtual void bindEvents(EventBinder& /*events*/) {}
    /// What an item does before its show that no player can see or time: it builds widgets, and the pictures that
    /// these show are asked for with its view's. No handler, timer, tween, animation or red dot belongs here.
    virtual void onPrepare() {}
    virtual void onShow() {}
    virtual void onParseFromParent() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// The logic's callbacks still run during this hook, and never after it.
    virtual void onDispose() {}

    /// The element's name, which heads its life-cycle lines in the log.
    virtual std::string_view getModelName() const = 0;
    virtual std::string_view shownLine() const = 0;
    void logStep(std::string_view step) const;

    /// Keeps the model alive. An item lets go when it is disposed, because its model owns it.
    Ref<ui::Component> _heldModel;

private:
    void onRegistSysEvt();
    void onUnRegistSysEvt();
    void onPause(bool isPause);

    Weak<ui::Component> _model;
    EventBinder _events;
};

/// The logic of a button, row or other part of a screen. It lives and dies with its model.
class ItemLogic : public ALogic {
public:
    void dispose() override;

    /// Given by `WidgetControl::addItemLogic`.
    int serialID = 0;

protected:
    std::string_view shownLine() const override { return "model 显示完成 ..."; }
};

}  // namespace Vorna
