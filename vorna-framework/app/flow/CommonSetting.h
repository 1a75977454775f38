#pragma once

#include <string>

#include "vorna-framework/engine/core/GameUtilSetting.h"

namespace Vorna {

/// The switches of the game framework, read wherever they apply.
struct CommonSetting : VornaEngine::GameUtilSetting {
    static inline bool useReporter = false;
    /// Builds the developer console.
    static inline bool useDebug = false;
    /// Keeps the local save in the engine's preference store instead of its own file.
    static inline bool localSaveUsePlayerPrefs = false;
    static inline bool needTriggerLog = false;
    /// Milliseconds from the end of one automatic save to the start of the next.
    static inline int offlineSaveDelay = 2000;
    static inline int triggerFunctionMax = 2000;
    static inline bool clientNeedHotfix = false;
    static inline bool openPushNotification = false;
    static inline bool triggerUsePool = true;
    static inline bool configNeedCompress = true;
    /// 1, 2 or 3: the text column of the language table.
    static inline int languageType = 1;
    static inline bool useMultiLanguage = true;
    static inline bool useOfflineGame = true;
    static inline bool isSingleGame = true;
    static inline int showNetDelayMinTime = 500;
    static inline int showNetDelayMaxTime = 2000;
    static inline std::string uiLogoName = "Logo";

    // For other kinds of game on this framework; this one reads none of them.
    static inline bool logicUsePool = true;
    static inline bool sceneLogicUsePool = true;
    static inline bool viewUsePool = true;
    static inline bool clientOpenReconnect = true;
    static inline int cVersion = 1;
    static inline int gVersion = 1;
    static inline bool needResourceUpdateNotice = false;
    static inline bool isVisitorUIDBindByBuildID = false;
    static inline bool sceneCalculateUse2D = true;
    static inline int sceneEditorIndexMax = 20000;
    static inline int buffInstanceIDMax = 20000000;
    static inline int buffActionIndexOff = 4;
    static inline int buffActionIndexMax = 16;
    static inline bool isSceneServerDrive = true;
    static inline int sceneDriveType = 0;
    static inline bool isClientDriveSimpleBulletForServerDriveMost = false;
    static inline bool useSceneServer = false;
    static inline bool hasTown = true;
    static inline int buffDataCacheNum = 32;
    static inline bool clientMoveDirUseForecast = true;
    static inline float maxDistance = 10000.0f;
    static inline bool needMoveLerp = false;
    static inline bool cameraCacheDir = false;
    static inline int moveListSendDelay = 5000;
    static inline bool serverMapNeedSecondGrid = true;
    static inline bool clientMapNeedGrid = false;
    static inline bool serverMapNeedGrid = false;
    static inline bool serverMapNeedRecast = false;
    static inline bool clientNeedScenePlaceEditor = true;
    static inline bool serverMapRecastNeedObjFile = true;
    static inline bool is3D = true;
    static inline bool useAct = true;
    static inline bool isClientDriveLogic = false;
    static inline float rotationOff = 1.5707964f;
    static inline float sceneRayCastLength = 100.0f;
    static inline bool useDicBag = false;
    static inline bool needClientRandomSeeds = false;
    static inline bool UserNeedMultiPlatformBind = false;
    static inline char replaceTextMark = '$';
    static inline char replaceTextColorMark = '#';
    static inline int replaceTextColorLength = 6;
    static inline std::string systemUserName;
    static inline std::string systemPassword;

    static void init() {
        if (isSingleGame) setUseOfflineGame();
    }
    static void setUseOfflineGame() { useOfflineGame = isClientDriveLogic = needClientRandomSeeds = true; }
};

/// The framework's share of the version stamps of generated data.
struct CodeCheckRecord {
    static constexpr int configVersion = 43575938;
};

struct MarkResourceType {
    static constexpr int FirstLoad = 1;
    static constexpr int FirstSceneLoad = 2;
};

/// Describes a setting to configuration editors.
struct UniversalConfigAttribute {
    bool isGlobal = false;
    std::string name;
    int showIndex = 0;
    std::string platform;
    bool isPass = false;
};

}  // namespace Vorna
