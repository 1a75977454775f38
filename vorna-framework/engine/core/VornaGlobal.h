#pragma once

#include <string>
#include <vector>

namespace VornaEngine {

/// File names, addresses, module names and format versions.
struct VornaGlobal {
    /// The loose resources, relative to the data folder.
    static inline std::string sourcePath = "/../../source";
    static inline std::string persistentSourcePath = "/source";
    /// The base of the content server's addresses.
    static inline std::string cdnSourcePath = "/../../cdnSource";
    /// The base address of analytics events.
    static inline std::string biUrlPath;
    /// The time server; empty for no server clock.
    static inline std::string timeUrlPath = "local://service/ping/tm";

    static inline std::string bundleInfoPath = "bundleInfo.bin";
    static inline std::string versionInfoPath = "versionInfo.bin";
    static inline std::string clientVersionPath = "clientVersion.bin";
    static inline std::string configPath = "config.bin";
    static inline std::string configDirPath = "config";
    static inline std::string configForEditorPath = "configForEditor.bin";
    static inline std::string settingPath = "setting.json";
    static inline std::string serverListPath = "serverList.xml";
    static inline std::string hotFixDllPathExName = "patch.bytes";

    static inline std::string mainAssemblyName = "vorna-game";
    static inline std::string systemAssemblyName = "vorna-system";
    static inline std::string dataAssemblyName = "vorna-data";
    static inline std::string battleAssemblyName = "vorna-battle";
    static inline std::string pluginAssemblyName = "vorna-plugin";
    /// The modules whose hot-patch files the login flow loads.
    static inline std::vector<std::string> assemblyArr = {mainAssemblyName, dataAssemblyName, systemAssemblyName,
                                                          battleAssemblyName, pluginAssemblyName};
    static inline std::string systemNamespace = "vornaSystem";

    /// The prefix of resource paths in the project, and as bundles spell it.
    static inline std::string sourceHeadU = "Assets/source/";
    static inline std::string sourceHeadL = "assets/source/";

    static inline int bundleInfoVersion = 1;
    static inline int versionInfoVersion = 1;
    static inline int configVersion = 1;
    static inline int playerSaveVersion = 1;
    static inline int localSaveVersion = 1;
    static inline int loginDataVersion = 1;
    static inline std::string unitLayer = "unitLayer";

    /// Called when the application applies its settings. The defaults above need no further work.
    static void init() {}
};

/// Marks a class for the hot-patch tooling, which works outside the running program:
/// `static constexpr Hotfix hotfix{};`
struct Hotfix {
    bool needFactory = true;
    bool needChildren = true;
};

}  // namespace VornaEngine
