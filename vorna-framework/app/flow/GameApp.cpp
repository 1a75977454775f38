/*
 * Builds the controls through one factory, publishes them in `GameC` and then starts them in
 * stages. `makeControls` must have run before `onStart`, which uses the controls at once, while
 * the player, the guide and the camera part of touch finish their setup in `onConfigInitOver`.
 * `onExit` takes down part of the set in an order that protects the save.
 */
#include "vorna-framework/app/flow/GameApp.h"

#include "vorna-framework/app/flow/ClientGMControl.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/DataControl.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameFactoryControl.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/flow/SceneControl.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/app/sdk/PushControl.h"
#include "vorna-framework/app/services/AdControl.h"
#include "vorna-framework/app/services/CloudSaveControl.h"
#include "vorna-framework/app/services/GameServer.h"
#include "vorna-framework/app/services/RealNameControl.h"
#include "vorna-framework/app/services/RemoteConfigControl.h"
#include "vorna-framework/app/trigger/GuideControl.h"
#include "vorna-framework/app/trigger/TriggerControl.h"
#include "vorna-framework/app/view/InputControls.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/StringUtils.h"

namespace Vorna {

void GameApp::onConstructed() { GameC::app = refOf(this); }

// Needs `MainC::save` to exist. With no stored value, `languageType` keeps what it had.
void GameApp::initSetting() {
    if (!MainC::save->hasString(LocalSaveType::LanguageType)) return;
    try {
        // A parse that throws does so before the assignment, so the earlier language stays in
        // force.
        CommonSetting::languageType = StringUtils::parseInt(MainC::save->getString(LocalSaveType::LanguageType));
    } catch (const std::exception& e) {
        Ctrl::errorLog("the stored languageType is not a number", e);
    }
}

// A game overrides this to supply its own factory, and through it its own subclasses of the
// controls.
Ref<GameFactoryControl> GameApp::createGameFactoryControl() { return make<GameFactoryControl>(); }

void GameApp::makeControls() {
    // Published before the other controls are made, so that their constructors can already reach
    // the factory through `GameC`. The local reference below relies on `GameC::factory` continuing
    // to hold the object.
    GameC::factory = createGameFactoryControl();
    GameFactoryControl& factory = *GameC::factory;
    TriggerConfig::registRecords();
    // The register is needed for this one call and is not kept. It runs before the config control
    // is made and gets its `preInit`.
    factory.createDataRegister()->regist();
    GameC::config = factory.createConfigControl();
    if (GameC::config) GameC::config->preInit();

    GameC::nativeSdk = factory.createNativeSDKControl();
    GameC::scene = factory.createSceneControl();
    GameC::widget = factory.createWidgetControl();
    GameC::data = factory.createDataControl();
    GameC::player = factory.createPlayer();
    GameC::server = factory.createGameServer();
    GameC::sys = factory.createLogicSystemControl();
    GameC::ad = factory.createAdControl();
    GameC::cloudSave = factory.createCloudSaveControl();
    GameC::realName = factory.createRealNameControl();
    GameC::remoteConfig = factory.createRemoteConfigControl();
    GameC::push = factory.createPushControl();
    GameC::keyboard = factory.createKeyboardControl();
    GameC::main = factory.createGameMainControl();
    GameC::touch = factory.createTouchControl();
    GameC::offline = factory.createGameOfflineControl();
    // The last three controls made here include the trigger and the guide, which are the first two
    // that `onStart` calls.
    GameC::clientGm = factory.createClientGMControl();
    GameC::trigger = factory.createTriggerControl();
    GameC::guide = factory.createGuideControl();
}

void GameApp::onStart() {
    GameC::trigger->init();
    GameC::guide->construct();
    // Only the first step of the player's setup; `construct` and `init` wait for
    // `onConfigInitOver`.
    GameC::player->preConstruct();
    // A factory may return no server. The other controls in this method are used without such a
    // test.
    if (GameC::server) GameC::server->init();
    GameC::clientGm->init();
    GameC::main->init();
    GameC::data->init();
    GameC::scene->init();
    GameC::nativeSdk->init();
    if (VornaSetting::isUseWidget) GameC::widget->init();
    GameC::offline->init();
    GameC::sys->init();
    GameC::ad->init();
    GameC::cloudSave->init();
    GameC::realName->init();
    GameC::remoteConfig->init();
    GameC::push->init();
    // Both controls exist in either case, but they are initialised only in a whole client.
    if (VornaSetting::isWholeClient) {
        GameC::keyboard->init();
        GameC::touch->init();
    }
    // Comes last, so the flow it starts finds the controls above already initialised.
    GameC::main->start();
}

void GameApp::onConfigInitOver() {
    // `construct` goes before `init`, and the guide's `init` follows once the player has been
    // through both.
    GameC::player->construct();
    GameC::player->init();
    if (VornaSetting::isWholeClient) GameC::touch->initCameraConfig();
    GameC::guide->init();
}

void GameApp::initConfigForEditor() {
    // The flag is set before the load and only in the editor. A load that fails is therefore not
    // tried again by a later call, and a call outside the editor leaves the flag alone.
    if (!VornaSetting::isEditor || std::exchange(_configInitedForEditor, true)) return;
    const int64_t startTime = Ctrl::getTimer();
    GameC::config->loadSyncForEditor();
    Ctrl::print(fmt::format("editor加载配置完成,耗时:{}ms", Ctrl::getTimerSpan(startTime, Ctrl::getTimer())));
}

void GameApp::onExit() {
    // Closing a screen can still pay a reward, so the screens go before the last save. And no fault of one control may
    // keep that save from being written.
    const auto disposeEach = [](const auto&... controls) { (Ctrl::catchFault([&] { controls->dispose(); }), ...); };
    // The fold runs from left to right with a separate `catchFault` for each control, so a fault
    // in the scene does not skip the ones after it.
    disposeEach(GameC::scene, GameC::nativeSdk);
    if (VornaSetting::isUseWidget) disposeEach(GameC::widget);
    // `offline` stands first here, after the scene and the widgets, and before the systems and the
    // data records are disposed. Moving it changes what state it can still reach.
    disposeEach(GameC::offline, GameC::sys, GameC::ad, GameC::cloudSave, GameC::realName, GameC::remoteConfig,
                GameC::push, GameC::data);
}

}  // namespace Vorna
