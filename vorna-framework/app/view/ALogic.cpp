/*
 * Carries a logic from its show to its disposal and ties it to the application's pauses. show
 * subscribes the handlers, runs onShow and enables the logic through onPause, the same method that
 * the application's pause signal calls. doDispose goes the other way: it unsubscribes, then
 * disables the logic and runs onDispose.
 */
#include "vorna-framework/app/view/ALogic.h"

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-platform/engine/Console.h"
#include "vorna-platform/ui/Component.h"

namespace Vorna {

void ALogic::bindModel(const Ref<ui::Component>& model) {
    if (_model) return platform::Console::warning("TODO:暂不支持更换绑定的logic");
    _model = _heldModel = model;
}

bool ALogic::IsDisposed() const { return _model && _model->isDisposed(); }

void ALogic::show() {
    onRegistSysEvt();
    logStep(shownLine());
    onShow();
    // The hook may have closed the view.
    if (!isDisposed()) onPause(false);
}

void ALogic::parsedFromParent() {
    logStep("model 从编辑器获取参数设置当前节点完成（包括自定义数据） ...");
    onParseFromParent();
}

void ALogic::doDispose() {
    onUnRegistSysEvt();
    logStep("model 销毁完成 ...");
    // Keeps a hook that throws from skipping markDisposed below.
    Ctrl::catchFault([this] {
        onPause(true);
        onDispose();
    });
    markDisposed();
}

void ALogic::onRegistSysEvt() {
    // Drops earlier subscriptions, so that a second show does not leave the handlers registered
    // twice.
    onUnRegistSysEvt();
    bindEvents(_events);
    _events.subscribe(GameC::widget);
    SystemControl::applicationPauseFunc.add(bind(this, &ALogic::onPause));
}

void ALogic::onUnRegistSysEvt() {
    _events.unsubscribe();
    SystemControl::applicationPauseFunc.remove(bind(this, &ALogic::onPause));
}

void ALogic::onPause(bool isPause) {
    // Acts only on a change: an enabled logic takes the first pause and ignores a second, so
    // onEnable and onDisable alternate.
    if (isEnable != isPause) return;
    isPause ? onDisable() : onEnable();
    isEnable = !isPause;
}

void ALogic::playCommonSound(std::string_view soundName) { GameC::widget->playCommonSound(soundName); }

void ALogic::playSound(std::string_view pkgName, std::string_view soundName) {
    GameC::widget->playSound(pkgName, soundName);
}

void ALogic::logStep(std::string_view step) const {
    if (VornaSetting::needLog && !getModelName().empty()) Ctrl::log(fmt::format("[{}] {}", getModelName(), step));
}

void ItemLogic::dispose() {
    if (isDisposed()) return;
    doDispose();
    _heldModel.reset();
}

}  // namespace Vorna
