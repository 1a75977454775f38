#pragma once

#include "vorna-framework/app/flow/App.h"
#include "vorna-framework/app/flow/MainC.h"

namespace platform {
class SceneObject;
}

namespace Vorna {

/// Makes the controls of the main application.
class MainFactoryControl : public Object {
public:
    virtual Ref<MainLoginControl> createLoginControl();
    virtual Ref<AudioControl> createAudioControl();
    virtual Ref<LocalSaveControl> createLocalSaveControl();
    virtual Ref<GameNatureUIControl> createGameNUIControl();
};

/// The first stage of start-up: sets the framework up and runs the login flow, which ends by starting the game.
class MainApp : public App {
public:
    void start(const Ref<platform::SceneObject>& root);
    /// Starts both stages for a tool.
    void startE();
    /// Takes both stages down.
    void exit() override;

    /// Decides `VornaSetting::isRelease` from the platform and the folder that the program lies in.
    static void countIsRelease();

protected:
    void onConstructed() override;
    virtual void initSetting() {}
    virtual Ref<MainFactoryControl> createFactoryControl();
    void makeControls() override;
    void onStart() override;
    void onStartForEditor() override;
};

}  // namespace Vorna
