#include "vorna-framework/app/flow/BaseSystemEvt.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/flow/SceneControl.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {

namespace {

/// Where a record goes, in order.
enum Stage { systems, scene, screens, stageCount };

/// A stage that does not exist, as in a tool without screens, is passed over.
BaseSystemEventControl* controlOf(int stage) {
    switch (stage) {
        case systems: return GameC::sys.get();
        case scene: return GameC::scene.get();
        default: return GameC::widget.get();
    }
}

}  // namespace

void BaseSystemEvt::dispatch(Action overCall) {
    if (overCall && asyncFinishCall) return Ctrl::errorLog("[BaseSystemEvt.dispatch] 事件完成回调已经存在");
    onStartDispatch();
    _completion = overCall ? std::move(overCall) : std::exchange(asyncFinishCall, nullptr);
    deliverFrom(systems);
}

// Several records go out every frame, so a delivery that nobody holds open builds no continuation.
void BaseSystemEvt::deliverFrom(int stage) {
    for (; stage < stageCount; ++stage) {
        if (BaseSystemEventControl* const control = controlOf(stage)) {
            control->runListeners(dataType, *this);
            if (asyncFinishCall) {
                // The pool owns the record until `dispose`, so the continuation may hold its address.
                asyncFinishCall = [this, stage, released = std::exchange(asyncFinishCall, nullptr)] {
                    released();
                    endStage(stage);
                    deliverFrom(stage + 1);
                };
                return;
            }
        }
        endStage(stage);
    }
}

void BaseSystemEvt::endStage(int stage) {
    // Most records have none of these, and calling an empty one still costs a copy of its handle.
    const auto runIfSet = [](const Action& action) {
        if (action) action();
    };
    switch (stage) {
        case systems: return runIfSet(sysHandleOver);
        case scene: return runIfSet(sceneHandleOver);
        default:
            runIfSet(widgetHandleOver);
            onDispatchFinish();
            if (_completion) Ctrl::catchFault(std::exchange(_completion, nullptr));
            dispose();
    }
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
    asyncFinishCall = sysHandleOver = sceneHandleOver = widgetHandleOver = _completion = nullptr;
}

}  // namespace Vorna
