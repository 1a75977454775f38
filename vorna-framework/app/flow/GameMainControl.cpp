/*
 * Drives the game-start flow as a chain of steps in `_stepTool`. A step either completes at once
 * or hands a `completion` callback to whatever it waits for, and a step that does neither halts
 * the flow. `init` registers the steps and `start` sets them going. `stepPlayerLogin` is the
 * turning point: it loads the save and builds the systems on it, and `stepGameStart` then sets
 * them updating. The remaining methods reload the config, return to an earlier step or quit, and
 * touch the server only when there is one.
 */
#include "vorna-framework/app/flow/GameMainControl.h"

#include "vorna-framework/app/flow/GameApp.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/flow/SceneControl.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/app/save/PlayerBaseSaveData.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/app/services/GameServer.h"
#include "vorna-framework/app/services/RemoteConfigControl.h"
#include "vorna-framework/app/trigger/GuideControl.h"
#include "vorna-framework/app/trigger/TriggerControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"

namespace Vorna {

namespace {

constexpr int ExitDelay = 500;

}  // namespace

void GameMainControl::init() {
    // Ticks once a second from here on, even before `start` is called.
    TimeDriver::instance.setInterval(bind(this, &GameMainControl::onSecond), 1000);
    initStep();
}

void GameMainControl::initStep() {
    // The first step depends on nothing. Each `addNext` waits for the step registered just before
    // it, so the order of these lines is the order of the flow.
    _stepTool.addStep(LoadBundleInfo, bind(this, &GameMainControl::stepLoadBundleInfo));
    _stepTool.addNext(LoadConfig, bind(this, &GameMainControl::stepLoadConfig));
    _stepTool.addNext(LoadFirstResource, bind(this, &GameMainControl::stepLoadFirstResource));
    _stepTool.addNext(PrivacyAndEula, bind(this, &GameMainControl::stepPrivacyAndEula));
    _stepTool.addNext(InputUser, bind(this, &GameMainControl::stepInputUser));
    _stepTool.addNext(InitSDK, bind(this, &GameMainControl::stepInitSDK));
    _stepTool.addNext(PlayerLogin, bind(this, &GameMainControl::stepPlayerLogin));
    _stepTool.addNext(RemoteConfig, bind(this, &GameMainControl::stepRemoteConfig));
    _stepTool.addNext(RealName, bind(this, &GameMainControl::stepRealName));
    _stepTool.addNext(PreGameStart, bind(this, &GameMainControl::stepPreGameStart));
    _stepTool.addNext(GameStart, bind(this, &GameMainControl::stepGameStart));
}

void GameMainControl::start() {
    Ctrl::print("开始登录流程");
    _stepTool.clearStates();
    _stepTool.checkStep();
}

Action GameMainControl::completion(Step step) {
    return guarded(this, [this, step] {
        // Open requests fail at exit, and that must not carry the flow on over disposed controls.
        if (!VornaSetup::exited()) complete(step);
    });
}

void GameMainControl::stepLoadBundleInfo() {
    // Without bundles there is no manifest to load, so the loader is told at once that the bundles
    // are registered, and the step completes within this call.
    if (!VornaSetting::localLoadWithOutBundle) return ResourceInfoControl::loadBundleInfo(completion(LoadBundleInfo));
    LoadControl::registBundleOver();
    complete(LoadBundleInfo);
}

void GameMainControl::stepLoadConfig() {
    // The app hears of the config before the step completes, because completing it lets the next
    // step run. A failed load ends the program, as no later step can do without the config.
    const auto onLoaded = [this] {
        configLoadOver();
        complete(LoadConfig);
    };
    GameC::config->load(guarded(this, onLoaded), [] { VornaSetup::exit("加载配置出错"); });
}

void GameMainControl::configLoadOver() { GameC::app->onConfigInitOver(); }

void GameMainControl::stepPrivacyAndEula() {
    if (!LocalSetting::config.privacy || MainC::save->getString(LocalSaveType::PrivacyEula) == "true") {
        return complete(PrivacyAndEula);
    }
    // The answer is saved before the flow goes on, so a player who has accepted is not asked again
    // at the next start.
    onPrivacyAndEula([finish = completion(PrivacyAndEula)] {
        MainC::save->setString(LocalSaveType::PrivacyEula, "true");
        finish();
    });
}

// Completes the step only when the save loads, the systems accept it, and the device matches or
// the subclass lets the player in. On a failure it returns without completing, so the flow stays
// here and the error hook is where a subclass can react.
void GameMainControl::stepPlayerLogin() {
    GameOfflineControl::LoadResult result;
    try {
        result = GameC::offline->loadPlayer(getPlayerID());
        // A save that reads well may still name what the tables lack, and is then as unreadable as a damaged one.
        if (result.success) GameC::sys->initSystem(GameC::player);
    } catch (const std::exception& e) {
        // Comes before the logging and the hook, so the player whose load failed has already been
        // given up when a subclass reacts.
        GameC::offline->abandonPlayer();
        const std::string messageAndTrace = std::string(e.what()) + "\n" + Ctrl::stackTraceToString(e);
        Ctrl::errorLog("存档解析异常", messageAndTrace);
        onPlayerSaveDataError(e.what());
        return Ctrl::errorLog("[GameMainControl] " + messageAndTrace);
    }
    // A load that fails without throwing is treated as a save from a newer game. `initSystem` was
    // skipped for it.
    if (!result.success) {
        onLocalSaveDataVersionError(result.message);
        return Ctrl::errorLog("[GameMainControl] " + result.message);
    }

    // The systems already hold their records here, since `initSystem` ran above.
    if (result.isNew) {
        onRegistUser();
        GameC::sys->onRegist();
    }
    // The hook is asked only when the device differs, because `||` stops at a match. If it returns
    // false, the step stays open.
    if (GameC::player->getData()->saveDid == GameC::nativeSdk->getDeviceID() || onSaveDataDidChange()) {
        complete(PlayerLogin);
    }
}

void GameMainControl::stepRemoteConfig() {
    // Success and failure both complete the step, so a failed request does not keep the player out
    // of the game.
    GameC::remoteConfig->requestRemoteConfig(completion(RemoteConfig), completion(RemoteConfig));
}

void GameMainControl::stepRealName() {
    // The answer comes from the remote config, which is why this step must follow `RemoteConfig`.
    if (!GameC::remoteConfig->needsRealName()) return complete(RealName);
    onRealName(completion(RealName));
}

void GameMainControl::stepGameStart() {
    Ctrl::print("游戏开始");
    // The systems start before the guide hears of the event, so a guide triggered here meets
    // systems that are already running.
    GameC::sys->onStartUpdate();
    GameC::guide->triggerEvent(TriggerEventType::OnGameStart);
}

void GameMainControl::exit() { VornaSetup::exit(); }

void GameMainControl::exitGame() {
    clear();
    TimeDriver::instance.setTimeOut(bind(this, &GameMainControl::exit), ExitDelay);
}

void GameMainControl::reloadConfig() { GameC::config->load(bind(this, &GameMainControl::onReloadConfig), nullptr); }

void GameMainControl::onReloadConfig() {
    GameC::player->onReloadConfig();
    GameC::scene->onReloadConfig();
}

// The step states have just been cleared, so `InputUser` is started outright instead of waiting
// for the steps before it. Config, resources and agreements are not gone through again.
void GameMainControl::backToLogin() {
    backForHotfix();
    _stepTool.doStepAbs(InputUser);
}

void GameMainControl::backForHotfix() {
    if (isRunning()) clear();
    clearToLogin();
    _stepTool.clearStates();
}

// The awaited request is forgotten before the connection it belongs to is disposed.
void GameMainControl::clearToLogin() {
    clear();
    disposeServer();
}

void GameMainControl::clear() {
    // `GameC::server` may be empty, and then this method and the two below do nothing.
    if (GameC::server) GameC::server->clearRequestBind();
}

void GameMainControl::disposeServer() {
    if (GameC::server) GameC::server->dispose();
}

void GameMainControl::closeServer() {
    if (GameC::server) GameC::server->close();
}

}  // namespace Vorna
