/*
 * Brings up the first stage of the program: decides whether this is a release build, sets up the
 * framework, fills `MainC` through a factory and starts the login flow. `makeControls` must run
 * before `onStart` or `onStartForEditor`, which use the controls it stores. `exit` takes the game
 * stage down too.
 */
#include "vorna-framework/app/flow/MainApp.h"

#include "vorna-framework/app/flow/AudioControl.h"
#include "vorna-framework/app/flow/GameApp.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameNatureUIControl.h"
#include "vorna-framework/app/flow/MainLoginControl.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Folders.h"

namespace Vorna {

// To replace a control, a game overrides its method here and returns its own factory from
// `createFactoryControl`.
Ref<MainLoginControl> MainFactoryControl::createLoginControl() { return make<MainLoginControl>(); }

Ref<AudioControl> MainFactoryControl::createAudioControl() { return make<AudioControl>(); }

Ref<LocalSaveControl> MainFactoryControl::createLocalSaveControl() { return make<LocalSaveControl>(); }

Ref<GameNatureUIControl> MainFactoryControl::createGameNUIControl() { return make<GameNatureUIControl>(); }

void MainApp::onConstructed() { MainC::mainApp = refOf(this); }

void MainApp::start(const Ref<platform::SceneObject>& root) {
    VornaSetting::isEditor = false;
    // Comes before `initSetting`, since presets such as those of `AppSetting::init` are chosen by
    // `isRelease`.
    countIsRelease();
    initSetting();
    VornaSetup::setup(root, bind(this, &MainApp::exit));
    App::start();
}

void MainApp::startE() {
    const int64_t startTime = Ctrl::getTimer();
    countIsRelease();
    initSetting();
    // A tool that is not a whole client gets only the settings: no controls are made and no game
    // is loaded.
    if (!VornaSetting::isWholeClient) return;
    VornaSetup::setupForEditor();
    startForEditor();
    MainC::mainLogin->loadGameSync();
    Ctrl::print(fmt::format("editor就绪,耗时:{}ms", Ctrl::getTimerSpan(startTime, Ctrl::getTimer())));
}

void MainApp::countIsRelease() {
    using platform::RuntimePlatform;
    const int runtime = platform::Application::platform;
    // Anything but the two editors counts as release at first; only the desktop players go on to
    // the folder test below.
    VornaSetting::isRelease = runtime != RuntimePlatform::MacEditor && runtime != RuntimePlatform::WindowsEditor;
    if (runtime != RuntimePlatform::MacPlayer && runtime != RuntimePlatform::WindowsPlayer) return;

    // A desktop build that still lies in the project's output folder is a development build.
    const std::string folder = platform::Folders::data();
    if (folder.ends_with("release/game_Data") || folder.ends_with("release/release_Data")) {
        VornaSetting::isRelease = false;
    } else if (folder.ends_with("releaseMac/game.app/Contents") ||
               folder.ends_with("releaseMac/release.app/Contents")) {
        // The data folder lies one level deeper here, game.app/Contents instead of game_Data, so
        // the relative path climbs one folder more. The path is extended in place, so this may run
        // only once in a process.
        VornaGlobal::sourcePath = "/.." + VornaGlobal::sourcePath;
        VornaSetting::isRelease = false;
    }
}

Ref<MainFactoryControl> MainApp::createFactoryControl() { return make<MainFactoryControl>(); }

void MainApp::makeControls() {
    MainC::mainFactory = createFactoryControl();
    MainC::nativeUI = MainC::mainFactory->createGameNUIControl();
    MainC::mainLogin = MainC::mainFactory->createLoginControl();
    MainC::save = MainC::mainFactory->createLocalSaveControl();
    MainC::audio = MainC::mainFactory->createAudioControl();
    // Comes after the assignments, because `regist` reaches `MainC::nativeUI`.
    MainC::mainLogin->regist();
}

void MainApp::onStart() {
    MainC::nativeUI->init();
    MainC::mainLogin->init();
    MainC::save->init();
    if (VornaSetting::isWholeClient) MainC::audio->init();
    // The flow starts last, once the controls have been initialised.
    MainC::mainLogin->start();
}

void MainApp::onStartForEditor() { MainC::mainLogin->init(); }

void MainApp::exit() {
    App::exit();
    // The game stage closes before the flush, so what it saves while closing is still written out.
    // Either reference may be empty when the program ends early in start-up.
    if (GameC::app) GameC::app->exit();
    if (MainC::save) MainC::save->flush();
}

}  // namespace Vorna
