#pragma once

#include "vorna-framework/app/flow/GameC.h"

namespace VornaEngine {
struct DataMaker;
}

namespace Vorna {

class BaseScene;
class ConfigReadData;
class GMCommandUI;
class GuideTriggerExecutor;
class NatureUIBase;
class BaseLogic;
class ContainerLogic;
class ViewControl;
class UIElement_joystick;
struct IShowData;
class SEventRegister;
struct ClientVersionData;
struct KeepSaveData;
struct SaveVersionData;
struct SceneDefine;

/// Tells the byte streams about further classes of record.
class DataRegister {
public:
    virtual ~DataRegister() = default;
    virtual void regist() {}

protected:
    static void add(const DataMaker& maker);
};

/// The game has no binary records of its own.
class GameDataRegister : public DataRegister {};

/// Makes the objects of the game application. A game overrides those that it wants a subclass of.
class GameFactoryControl : public Object {
public:
    virtual Ref<DataRegister> createDataRegister();
    virtual Ref<ConfigControl> createConfigControl();
    virtual Ref<SceneControl> createSceneControl();
    virtual Ref<NativeSDKControl> createNativeSDKControl();
    virtual Ref<BaseScene> createScene();
    virtual Ref<GameMainControl> createGameMainControl();
    virtual Ref<GameServer> createGameServer();
    virtual Ref<LogicSystemControl> createLogicSystemControl();
    virtual Ref<Player> createPlayer();
    virtual Ref<KeyboardControl> createKeyboardControl();
    virtual Ref<TouchControl> createTouchControl();
    virtual Ref<GameOfflineControl> createGameOfflineControl();
    virtual Ref<ClientGMControl> createClientGMControl();
    virtual Ref<TriggerControl> createTriggerControl();
    virtual Ref<GuideControl> createGuideControl();
    virtual Ref<GuideTriggerExecutor> createGuideTriggerExecutor();
    virtual Ref<ConfigReadData> createConfigReadData();
    virtual Ref<WidgetControl> createWidgetControl();
    virtual Ref<DataControl> createDataControl();
    virtual Ref<AdControl> createAdControl();
    virtual Ref<CloudSaveControl> createCloudSaveControl();
    virtual Ref<RealNameControl> createRealNameControl();
    virtual Ref<RemoteConfigControl> createRemoteConfigControl();
    virtual Ref<PushControl> createPushControl();

    // For games that make these through the factory too; the framework does not.
    virtual Ref<GameApp> createGameApp();
    virtual Ref<GameDataRegister> createGameDataRegister();
    virtual Ref<GameFactoryControl> createGameFactoryControl();
    virtual Ref<ClientVersionData> createClientVersionData();
    virtual Ref<GMCommandUI> createGMCommandUI();
    virtual Ref<KeepSaveData> createKeepSaveData();
    virtual Ref<NatureUIBase> createNatureUIBase();
    virtual Ref<SaveVersionData> createSaveVersionData();
    virtual Ref<SEventRegister> createSEventRegister();
    virtual Ref<BaseScene> createBaseScene();
    virtual Ref<SceneDefine> createSceneDefine();
    virtual Ref<ViewControl> createViewControl();
    virtual Ref<BaseLogic> createBaseLogic();
    virtual Ref<ContainerLogic> createContainerLogic();
    virtual Ref<IShowData> createIShowData();
    /// The joystick's element, which nothing in the game builds.
    virtual Ref<UIElement_joystick> createUIElement_joystick();
};

}  // namespace Vorna
