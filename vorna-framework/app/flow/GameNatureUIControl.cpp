/*
 * Makes the command window when `useDebug` is on, and looks up the log viewer on the root object,
 * disposing of it when the settings do not ask for one.
 */
#include "vorna-framework/app/flow/GameNatureUIControl.h"

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GMCommandUI.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-platform/engine/SceneObject.h"

namespace Vorna {

void GameNatureUIControl::init() {
    if (!CommonSetting::useDebug) return;
    _gmCommandUI = make<GMCommandUI>();
    _gmCommandUI->init();
}

void GameNatureUIControl::refreshReporter() {
    const Ref<platform::SceneObject> root = VornaSetup::getRoot();
    _reporter = root ? root->getComponent<Reporter>() : nullptr;
    if (CommonSetting::useReporter) {
        if (!_reporter) Ctrl::warnLog("Main 节点上找不到 GReporter");
    } else if (_reporter) {
        // The member is emptied before `dispose` runs, so `getReporter` is already empty while the
        // viewer goes.
        std::exchange(_reporter, nullptr)->dispose();
    }
}

}  // namespace Vorna
