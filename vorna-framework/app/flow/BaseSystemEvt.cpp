#include "vorna-framework/app/flow/BaseSystemEvt.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/flow/SceneControl.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {

namespace {

/// A stage that does not exist, as in a tool without screens, passes the record on.
void deliver(const Ref<BaseSystemEventControl>& stage, BaseSystemEvt& evt, Action next) {
    if (!stage) return next();
    stage->dispatchEvt(evt.dataType, evt, std::move(next));
}

}  // namespace

void BaseSystemEvt::dispatch(Action overCall) {
    if (overCall && asyncFinishCall) return Ctrl::errorLog("[BaseSystemEvt.dispatch] 事件完成回调已经存在");
    onStartDispatch();

    // The pool owns the record until `dispose`, so the continuations may hold its address.
    const auto complete = [this, completion = overCall ? overCall : std::exchange(asyncFinishCall, nullptr)] {
        widgetHandleOver();
        onDispatchFinish();
        contain("event completion", completion);
        dispose();
    };
    const auto toScreens = [this, complete] {
        sceneHandleOver();
        deliver(GameC::widget, *this, complete);
    };
    deliver(GameC::sys, *this, [this, toScreens] {
        sysHandleOver();
        deliver(GameC::scene, *this, toScreens);
    });
}

void BaseSystemEvt::wait(Action finishCallFunc) {
    if (asyncFinishCall) return Ctrl::errorLog("[不该出现这种情况] 事件 wait() 被重复调用！！！");
    asyncFinishCall = finishCallFunc ? std::move(finishCallFunc) : Action([] {});
}

void BaseSystemEvt::finish() {
    if (!asyncFinishCall) return Ctrl::errorLog("[不该出现这种情况] 事件没有设置 wait() 就直接调用 finish();");
    std::exchange(asyncFinishCall, nullptr)();
}

void BaseSystemEvt::onRecycle() {
    BaseDynamicData::onRecycle();
    asyncFinishCall = sysHandleOver = sceneHandleOver = widgetHandleOver = nullptr;
}

}  // namespace Vorna
