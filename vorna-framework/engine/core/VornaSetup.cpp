#include "vorna-framework/engine/core/VornaSetup.h"

#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/BytesControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-framework/engine/core/VornaBehavious.h"
#include "vorna-framework/engine/load/AssetPoolControl.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-framework/engine/net/NetControl.h"
#include "vorna-framework/engine/ui/CameraControl.h"
#include "vorna-framework/engine/ui/SKeyboardControl.h"
#include "vorna-framework/engine/ui/STouchControl.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Console.h"

namespace VornaEngine {

namespace {

/// A fault is shown even while logging is switched off.
void logFault(std::string_view message) {
    Ctrl::errorLog(message);
    if (!VornaSetting::needLog) platform::Console::error(message);
}

}  // namespace

void VornaSetup::setup(const Ref<platform::SceneObject>& root, Action exitRun) {
    if (std::exchange(_inited, true)) return;
    _root = root;
    root->keepAcrossScenes = true;
    _exitRun = std::move(exitRun);
    _rootBehavious = root->addComponent<VornaBehavious>();
    platform::setFaultLog(&logFault);

    AssemblyControl::init();
    SystemControl::init();
    ThreadControl::init();
    DateControl::init();
    NetControl::init();
    BytesControl::init();
    initClientControls();
}

void VornaSetup::initClientControls() {
    if (VornaSetting::isWholeClient || VornaSetting::needGMCommandUI) {
        SKeyboardControl::init();
        STouchControl::init();
    }
    if (!VornaSetting::isWholeClient) {
        VornaSetting::debugJumpResourceVersion = true;
        ResourceInfoControl::initBase();
        return;
    }
    CameraControl::init();
    Tween::init();
    LoadControl::init();
    ResourceInfoControl::init();
    AssetPoolControl::init();
    analytics.init();
}

void VornaSetup::setupForEditor() {
    SystemControl::init();
    DateControl::init();
    BytesControl::init();
    AssemblyControl::init();
    VornaSetting::isWholeClient ? ResourceInfoControl::init() : ResourceInfoControl::initBase();
}

void VornaSetup::exit() { ThreadControl::addMainFunc(&doExit); }

void VornaSetup::exit(std::string_view str) {
    ThreadControl::addMainFunc([str = std::string(str)] {
        Ctrl::errorLog(str);
        doExit();
    });
}

void VornaSetup::doExit() {
    if (!_inited || std::exchange(_exited, true)) return;
    Ctrl::print("vorna exit");

    // The quit event saves the game, so it comes before anything is disposed. A step that fails stops no other.
    const Action steps[] = {&SystemControl::onApplicationQuit,
                            _exitRun,
                            &NetControl::dispose,
                            &ThreadControl::dispose,
                            &SystemControl::dispose,
                            &LoadControl::dispose,
                            analytics.dispose};
    for (const Action& step : steps) Ctrl::catchFault(step);
    platform::Application::quit();
}

}  // namespace VornaEngine
