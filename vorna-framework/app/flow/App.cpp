/*
 * Runs the application's hooks in a fixed order: `preInit`, `makeControls`, then the start hook
 * for game or editor.
 */
#include "vorna-framework/app/flow/App.h"

#include "vorna-framework/engine/core/VornaSetting.h"

namespace Vorna {

void App::start() {
    preInit();
    makeControls();
    onStart();
}

void App::startForEditor() {
    preInit();
    makeControls();
    onStartForEditor();
}

void App::exit() { VornaSetting::isEditor ? onExitForEditor() : onExit(); }

}  // namespace Vorna
