/*
 * Gives the application one set of static references through which its controls reach each other.
 * The classes are only declared, which keeps this header light and lets the controls' own headers
 * include it without a cycle.
 */
#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {
// Declared in the engine's namespace because the class belongs there; a second declaration inside
// `Vorna` would name a different class.
class NativeSDKControl;
}

namespace Vorna {

class AdControl;
class ClientGMControl;
class CloudSaveControl;
class ConfigControl;
class DataControl;
class GameApp;
class GameFactoryControl;
class GameMainControl;
class GameOfflineControl;
class GameServer;
class GuideControl;
class KeyboardControl;
class LogicSystemControl;
class Player;
class PushControl;
class RealNameControl;
class RemoteConfigControl;
class SceneControl;
class TouchControl;
class TriggerControl;
class WidgetControl;

/// The running controls of the game application, for the life of the process. Include the header of the one you use.
struct GameC {
    static Ref<GameApp> app;
    // Set first in `makeControls`, since the other controls come from it.
    static Ref<GameFactoryControl> factory;
    static Ref<ConfigControl> config;
    static Ref<GameMainControl> main;
    static Ref<TouchControl> touch;
    // May be empty: `GameApp` tests it before `init`, and other users should do the same.
    static Ref<GameServer> server;
    static Ref<Player> player;
    static Ref<KeyboardControl> keyboard;
    static Ref<GameOfflineControl> offline;
    static Ref<ClientGMControl> clientGm;
    static Ref<TriggerControl> trigger;
    static Ref<GuideControl> guide;
    static Ref<SceneControl> scene;
    static Ref<NativeSDKControl> nativeSdk;
    static Ref<WidgetControl> widget;
    static Ref<DataControl> data;
    static Ref<LogicSystemControl> sys;
    static Ref<AdControl> ad;
    static Ref<CloudSaveControl> cloudSave;
    static Ref<RealNameControl> realName;
    static Ref<RemoteConfigControl> remoteConfig;
    static Ref<PushControl> push;
};

}  // namespace Vorna
