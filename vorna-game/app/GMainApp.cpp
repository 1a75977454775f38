/*
 * Sets the global switches of the first stage: screen offset, frame rate, resource handling and
 * logging. They are static values, so they hold for the whole program until something sets them
 * again.
 */
#include "vorna-game/app/GMainApp.h"

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-game/app/Utils.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/ui/Stage.h"

namespace Vorna {

void GMainApp::initSetting() {
    // With a top height of 0 the offset is left as it was. With a height above 0, an iPhone gets
    // 60 and other platforms get 0.
    if (Utils::getLexTopHeight() > 0) {
        constexpr float HomeBarHeight = 60;
        const bool isIPhone = platform::Application::platform == platform::RuntimePlatform::IPhonePlayer;
        platform::ui::Stage::bottomOffset = isIPhone ? HomeBarHeight : 0;
    }
    platform::Application::targetFrameRate = 60;

    VornaSetting::useHotFix = true;
    VornaSetting::resourceKeepTime = 1;
    VornaSetting::resourceKeepCheckDelay = 1;
    VornaSetting::openVornaSDK = true;
    VornaSetting::openBundleCheckLoop = true;
    VornaSetting::needLog = true;
    VornaSetting::needLogSendServer = true;
    VornaSetting::logNeedConsole = true;
    VornaSetting::localLoadWithOutBundle = false;
    CommonSetting::useReporter = false;
}

}  // namespace Vorna
