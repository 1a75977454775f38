/*
 * Defines the shared references, which stay empty until `MainApp` fills them.
 */
#include "vorna-framework/app/flow/MainC.h"

namespace Vorna {

Ref<MainApp> MainC::mainApp;
Ref<MainFactoryControl> MainC::mainFactory;
Ref<MainLoginControl> MainC::mainLogin;
Ref<GameNatureUIControl> MainC::nativeUI;
Ref<LocalSaveControl> MainC::save;
Ref<AudioControl> MainC::audio;

}  // namespace Vorna
