/*
 * Defines the storage behind `GameC`. `GameApp` fills `app` in `onConstructed` and the other
 * references in `makeControls`. The control classes are only forward-declared here, so these
 * definitions must not need their complete types.
 */
#include "vorna-framework/app/flow/GameC.h"

namespace Vorna {

Ref<GameApp> GameC::app;
Ref<GameFactoryControl> GameC::factory;
Ref<ConfigControl> GameC::config;
Ref<GameMainControl> GameC::main;
Ref<TouchControl> GameC::touch;
Ref<GameServer> GameC::server;
Ref<Player> GameC::player;
Ref<KeyboardControl> GameC::keyboard;
Ref<GameOfflineControl> GameC::offline;
Ref<ClientGMControl> GameC::clientGm;
Ref<TriggerControl> GameC::trigger;
Ref<GuideControl> GameC::guide;
Ref<SceneControl> GameC::scene;
Ref<NativeSDKControl> GameC::nativeSdk;
Ref<WidgetControl> GameC::widget;
Ref<DataControl> GameC::data;
Ref<LogicSystemControl> GameC::sys;
Ref<AdControl> GameC::ad;
Ref<CloudSaveControl> GameC::cloudSave;
Ref<RealNameControl> GameC::realName;
Ref<RemoteConfigControl> GameC::remoteConfig;
Ref<PushControl> GameC::push;

}  // namespace Vorna
