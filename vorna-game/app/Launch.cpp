#include "vorna-game/app/Launch.h"

#include "vorna-data/DataModule.h"
#include "vorna-framework/app/sdk/BIControl.h"
#include "vorna-framework/app/services/LocalService.h"
#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-game/app/GGameApp.h"
#include "vorna-game/app/GMainApp.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-platform/engine/World.h"
#include "vorna-plugin/PluginModule.h"
#include "vorna-system/Systems.h"

namespace Vorna {

namespace {

/// Everything that a lower layer needs to know of a higher one. Nothing registers itself anywhere else.
void registerModules() {
    registerDataModule();

    AssemblyControl::load(VornaGlobal::systemAssemblyName);
    AssemblyControl::load(VornaGlobal::battleAssemblyName);
    registerSystems();

    registerPluginModule();
    VornaSetup::analytics = {&BIControl::init, &BIControl::dispose};

    const Ref<Assembly> game = AssemblyControl::load(VornaGlobal::mainAssemblyName);
    game->addMethod("GGameApp.main", &GGameApp::main);
    game->addMethod("GGameApp.mainForEditor", &GGameApp::mainForEditor);

    platform::Transfer::setLocalHandler(
        [service = LocalService(platform::Folders::streaming())](const platform::TransferRequest& request) {
            return service.answer(request);
        });
}

void makeFirstScene() {
    const auto root = platform::SceneObject::create(VornaSetting::mainObjectName);
    platform::SceneObject::create(VornaSetting::mainCameraName, root)->addComponent<platform::Camera>();
    root->addComponent<Main>();
}

}  // namespace

void launchGame() {
    // Each step of the start waits for a frame or more; until the first screen shows, frames do not wait for their
    // turn.
    platform::Application::hurry();
    registerModules();
    makeFirstScene();
}

}  // namespace Vorna
