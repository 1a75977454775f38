#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

class AudioControl;
class GameNatureUIControl;
class LocalSaveControl;
class MainApp;
class MainFactoryControl;
class MainLoginControl;

/// The running controls of the main application, the first stage of start-up. Include the header of the one you use.
struct MainC {
    static Ref<MainApp> mainApp;
    static Ref<MainFactoryControl> mainFactory;
    static Ref<MainLoginControl> mainLogin;
    static Ref<GameNatureUIControl> nativeUI;
    static Ref<LocalSaveControl> save;
    static Ref<AudioControl> audio;
};

}  // namespace Vorna
