#pragma once

#include "vorna-framework/engine/core/Prelude.h"

namespace VornaEngine {

/// The kinds of device that the framework tells apart.
struct ClientPlatformType {
    static constexpr int Windows = 1;
    static constexpr int Mac = 2;
    static constexpr int Android = 3;
    static constexpr int Ios = 4;
    static constexpr int size = 5;

    /// The kind of one of the engine's platform codes; -1 for any other.
    static int getTypeByRuntime(int platform);
};

/// The application's state as the platform reports it: device, network, pause and quit.
struct SystemControl {
    /// The engine's platform code.
    static inline int platform = 0;
    /// Its `ClientPlatformType`.
    static inline int clientPlatform = 0;
    static inline bool isPC = false;
    static inline bool isPhone = false;
    static inline std::string engineLanguage;
    static inline std::string os;

    static inline Signal<> netChangeFunc;
    /// True on pausing, false on resuming.
    static inline Signal<bool> applicationPauseFunc;
    static inline Signal<> applicationQuitFunc;

    static void init();
    static void dispose();
    /// Looks for a change of the network.
    static void onFrame();
    static void onApplicationPause(bool pauseStatus);
    /// Raises the quit event, the first time only.
    static void onApplicationQuit();

    /// Always true outside release builds.
    static bool isNetOpen();
    static bool isNetWifiOpen();
    /// On a carrier's data network.
    static bool isNetFlowOpen();
    /// `net` is the reachability last seen: 0 none, 1 carrier, 2 local network.
    static bool isSomeNetWork(int net) { return net == _lastNet; }
    static int getPlatformByActive();
    static void onLogMessage(std::string_view condition, std::string_view stackTrace, int type);

private:
    static inline bool _inited = false;
    static inline bool _quitRaised = false;
    static inline int _lastNet = 0;
};

}  // namespace VornaEngine
