/*
 * Supplies the default class for each object that the application asks its factory for. Callers go
 * through the virtual methods and get a reference to the declared type, so an override changes the
 * class without any change to the caller. The headers above are needed because `make` has to see
 * complete classes, while the factory's own header only declares them.
 */
#include "vorna-framework/app/flow/GameFactoryControl.h"

#include "vorna-framework/app/flow/BaseScene.h"
#include "vorna-framework/app/flow/ClientGMControl.h"
#include "vorna-framework/app/flow/ClientVersionData.h"
#include "vorna-framework/app/flow/DataControl.h"
#include "vorna-framework/app/flow/GMCommandUI.h"
#include "vorna-framework/app/flow/GameApp.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/flow/SceneControl.h"
#include "vorna-framework/app/flow/config/ConfigControl.h"
#include "vorna-framework/app/flow/config/ConfigReadData.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/KeepSaveData.h"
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
#include "vorna-framework/app/view/Joystick.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/BytesControl.h"

namespace Vorna {

// Protected and static: a subclass of `DataRegister` calls it from its `regist`, which hands the
// maker on to `BytesControl`.
void DataRegister::add(const DataMaker& maker) { BytesControl::addDataMaker(maker); }

// `regist` is inherited empty, so the default adds no makers. A game with records of its own
// returns a subclass that overrides `regist`.
Ref<DataRegister> GameFactoryControl::createDataRegister() { return make<GameDataRegister>(); }
// `makeControls` accepts an empty result and then skips `preInit`, but `initConfigForEditor` uses
// the control without a test.
Ref<ConfigControl> GameFactoryControl::createConfigControl() { return make<ConfigControl>(); }
Ref<SceneControl> GameFactoryControl::createSceneControl() { return make<SceneControl>(); }
Ref<NativeSDKControl> GameFactoryControl::createNativeSDKControl() { return make<NativeSDKControl>(); }
// Separate from `createBaseScene`, though both make the same class; overriding one does not affect
// the other.
Ref<BaseScene> GameFactoryControl::createScene() { return make<BaseScene>(); }
Ref<GameMainControl> GameFactoryControl::createGameMainControl() { return make<GameMainControl>(); }
Ref<LogicSystemControl> GameFactoryControl::createLogicSystemControl() { return make<LogicSystemControl>(); }
// `GameApp` calls `construct` and `init` on the player only in `onConfigInitOver`. A subclass that
// depends on the tables should do that work there and not in its constructor.
Ref<Player> GameFactoryControl::createPlayer() { return make<Player>(); }
// Made for every client, but initialised only when `isWholeClient` is set, so a subclass cannot
// count on its `init` having run. The touch control below follows the same rule.
Ref<KeyboardControl> GameFactoryControl::createKeyboardControl() { return make<KeyboardControl>(); }
Ref<TouchControl> GameFactoryControl::createTouchControl() { return make<TouchControl>(); }
Ref<GameOfflineControl> GameFactoryControl::createGameOfflineControl() { return make<GameOfflineControl>(); }
Ref<ClientGMControl> GameFactoryControl::createClientGMControl() { return make<ClientGMControl>(); }
Ref<ConfigReadData> GameFactoryControl::createConfigReadData() { return make<ConfigReadData>(); }
// `GameApp` initialises and disposes this control only when `isUseWidget` is set.
Ref<WidgetControl> GameFactoryControl::createWidgetControl() { return make<WidgetControl>(); }
// The base class registers no creators. Until a subclass does so in `onRegistDataCreator`, or
// someone calls `registData`, each look-up for a new record logs an error and gives nothing.
Ref<DataControl> GameFactoryControl::createDataControl() { return make<DataControl>(); }
Ref<AdControl> GameFactoryControl::createAdControl() { return make<AdControl>(); }
Ref<CloudSaveControl> GameFactoryControl::createCloudSaveControl() { return make<CloudSaveControl>(); }
Ref<RealNameControl> GameFactoryControl::createRealNameControl() { return make<RealNameControl>(); }
Ref<RemoteConfigControl> GameFactoryControl::createRemoteConfigControl() { return make<RemoteConfigControl>(); }
Ref<TriggerControl> GameFactoryControl::createTriggerControl() { return make<TriggerControl>(); }
Ref<GuideControl> GameFactoryControl::createGuideControl() { return make<GuideControl>(); }
Ref<GuideTriggerExecutor> GameFactoryControl::createGuideTriggerExecutor() { return make<GuideTriggerExecutor>(); }
// An override may return nothing, for `GameApp::onStart` tests the server before using it.
Ref<GameServer> GameFactoryControl::createGameServer() { return make<GameServer>(); }
Ref<PushControl> GameFactoryControl::createPushControl() { return make<PushControl>(); }
Ref<GameApp> GameFactoryControl::createGameApp() { return make<GameApp>(); }
// `makeControls` calls `createDataRegister`, not this method, so an override here does not change
// which makers are registered at start-up.
Ref<GameDataRegister> GameFactoryControl::createGameDataRegister() { return make<GameDataRegister>(); }
// The application gets its factory from the method of the same name in `GameApp`; overriding this
// one leaves that choice as it is.
Ref<GameFactoryControl> GameFactoryControl::createGameFactoryControl() { return make<GameFactoryControl>(); }
Ref<ClientVersionData> GameFactoryControl::createClientVersionData() { return make<ClientVersionData>(); }
Ref<GMCommandUI> GameFactoryControl::createGMCommandUI() { return make<GMCommandUI>(); }
Ref<KeepSaveData> GameFactoryControl::createKeepSaveData() { return make<KeepSaveData>(); }
// The plain base finds no object, so its `init` ends in an error. A usable panel needs a subclass
// that overrides `findGameObject`.
Ref<NatureUIBase> GameFactoryControl::createNatureUIBase() { return make<NatureUIBase>(); }
Ref<SaveVersionData> GameFactoryControl::createSaveVersionData() { return make<SaveVersionData>(); }
Ref<SEventRegister> GameFactoryControl::createSEventRegister() { return make<SEventRegister>(); }
Ref<BaseScene> GameFactoryControl::createBaseScene() { return make<BaseScene>(); }
Ref<SceneDefine> GameFactoryControl::createSceneDefine() { return make<SceneDefine>(); }
Ref<ViewControl> GameFactoryControl::createViewControl() { return make<ViewControl>(); }
Ref<BaseLogic> GameFactoryControl::createBaseLogic() { return make<BaseLogic>(); }
// Makes a `BaseLogic` and returns it as its base `ContainerLogic`. The conversion compiles only
// while that inheritance holds and `BaseLogic` is a complete class here.
Ref<ContainerLogic> GameFactoryControl::createContainerLogic() { return make<BaseLogic>(); }
Ref<IShowData> GameFactoryControl::createIShowData() { return make<IShowData>(); }

Ref<UIElement_joystick> GameFactoryControl::createUIElement_joystick() { return make<UIElement_joystick>(); }

}  // namespace Vorna
