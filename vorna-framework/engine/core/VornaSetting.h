#pragma once

#include <cstdint>
#include <string>

namespace VornaEngine {

/// The framework's switches, sizes and delays. The application changes some of them once, before the set-up; every
/// reader looks at the moment it needs the value.
struct VornaSetting {
    // General
    static inline bool isEditor = false;
    static inline bool isRelease = false;
    static inline bool isOfficial = false;
    /// A whole client also starts input, camera, tweens, loading and analytics.
    static inline bool isWholeClient = true;
    /// `Ctrl::throwError` raises after logging.
    static inline bool needError = true;
    static inline bool useObjectPool = true;
    /// Extra run-time checks of threads, pools, resources and sockets.
    static inline bool openCheck = true;
    static inline bool needGMCommandUI = true;
    static inline int defaultPoolSize = 128;
    /// The zone in which days roll over.
    static inline std::string timeZone = "Asia/Shanghai";

    // Logging
    static inline bool needLog = false;
    static inline bool needDebugLog = false;
    static inline bool logNeedConsole = false;
    static inline bool needLogSendServer = false;
    static inline bool consoleNeedTimestamp = true;

    // Pools, byte streams and texts
    static inline int stringBuilderPoolKeepSize = 512;
    static inline int bytesWriteStreamPoolKeepSize = 512;
    static inline bool stringBuilderUsePool = true;
    static inline bool messageUsePool = true;
    /// Files carry a length and a checksum.
    static inline bool fileReadWriteUseSafe = false;
    /// A replaced file reaches the disk before it takes the old one's place, so that it survives a power cut. A run
    /// whose files are thrown away may skip the wait.
    static inline bool fileWritesReachDisk = true;
    static inline bool acStringFilterKeepWholeWords = true;
    static inline bool needDataStringOneLine = false;
    static inline bool needBytesLenLimitError = true;
    static inline bool bytesUseBitBoolean = false;
    static inline bool isUseWidget = true;

    // Socket client; sizes in bytes
    static inline bool needMessageExistCheck = true;
    static inline bool needCustomLengthBasedFrameDecoder = true;
    static inline bool needShowMessageDetail = true;
    static inline bool needShowMessage = false;
    static inline bool needPingCut = true;
    static inline bool socketUseAsync = false;
    static inline bool clientMessageUseFull = false;
    static inline bool useKCP = false;
    static inline int socketSendBufSize = 4096;
    static inline int socketReceiveBufSize = 8192;
    static inline int msgBufSize = 8192;
    static inline int msgBufSizeMax = 4'194'304;
    static inline int kcpWndSize = 64;
    static inline int kcpMTU = 1024;
    static inline int pingTime = 3;                  ///< seconds
    static inline int pingKeepTime = 30;             ///< seconds
    static inline int socketReConnectKeepTime = 10;  ///< seconds
    static inline int requestCacheLen = 256;
    static inline int requestCacheMark = 255;
    static inline int requestCacheTime = 5000;  ///< ms
    static inline bool needAlertInWifiMode = false;

    // Frames, threads and time; delays in ms
    /// Frames between two checks of the worker threads.
    static inline int systemFPS = 30;
    static inline int defaultThreadSleepDelay = 5;
    static inline int dateFixDelay = 500;
    static inline int serverDateFixDelay = 2000;
    static inline bool needThreadNotify = false;
    static inline int affairDefaultExecuteTime = 10;
    static inline int64_t cronExpressionPrevTime = 86'400'000;
    static inline int64_t cronExpressionPrevTimeRound = 6;

    // SDK, hot patches and resources
    static inline bool openVornaSDK = false;
    static inline bool useHotFix = true;
    /// Bytes skipped at the start of every bundle file.
    static inline uint64_t encryptHeadLen = 100;
    static inline bool useFastLoadedResource = false;
    static inline bool bundleAnalysisAll = false;
    static inline bool useWebRequestLoader = false;
    static inline bool debugJumpResourceVersion = false;
    static inline bool needAlwaysCheckResourceExists = true;
    static inline bool needDebugResourceVersion = false;
    static inline int loaderTimeOutCheckDelay = 10000;  ///< ms
    static inline bool needAutoUnloadUnusedAssets = true;
    static inline int resourceKeepCheckDelay = 30;  ///< seconds
    static inline int resourceKeepTime = 60;        ///< seconds
    static inline bool loaderCallbackAsync = false;
    /// The first id of resources registered at run time.
    static inline int resourceAutoIndex = 1'000'000;
    static inline bool localLoadWithOutBundle = true;
    static inline bool newPackNeedCover = false;
    static inline int resourceDefaultSize = 1024;

    // Scene object names and input
    static inline std::string gameName = "game";
    static inline std::string mainCameraName = "Main Camera";
    static inline std::string uiContainerName = "UIContainer";
    static inline std::string uiRootName = "UIRoot";
    static inline std::string uiCameraName = "UICamera";
    static inline std::string poolRootName = "PoolRoot";
    static inline std::string uiSceneEffectLayer = "SceneEffectLayer";
    static inline std::string uiMaskName = "UIMask";
    static inline std::string uiTouchMaskName = "UITouchMask";
    static inline int buttonLongPressFirstDelay = 800;  ///< ms
    static inline int buttonLongPressInterval = 150;    ///< ms

    // Offered to applications; the framework itself reads none of these
    static inline bool needConfigIncrement = false;
    static inline bool isBytesBooleanUseBit = false;
    static inline bool needCacheDisconnectRequest = true;
    static inline bool socketUseUDP = false;
    static inline std::string bytesHttpCmd = "b";
    static inline int socketConnectDelay = 3;
    static inline int systemFrameDelay = 33;
    static inline int pieceTime = 100;
    static inline int threeTime = 300;
    static inline int indexMax = 2'000'000'000;
    static inline int indexMaxHalf = 1'000'000'000;
    static inline int uiDisposeKeepTime = 60;
    static inline std::string mainObjectName = "Main";
    static inline std::string rootSceneName = "root";
    static inline bool needUIResize = false;
    static inline int clickTime = 500;
    static inline float clickOffSum = 5.0F;
    static inline bool useUIElementExport = true;
    static inline bool openBundleCheckLoop = false;
    static inline bool openRealName = false;
    static inline bool openPrivacyProto = false;
    static constexpr float spritePixel = 100.0F;
    static constexpr float spritePixelT = 0.01F;
    static constexpr int udpPacketSingleLength = 512;
    static constexpr int udpPackCacheLength = 256;
    static constexpr int udpPackCacheLengthMark = udpPackCacheLength - 1;
    static constexpr int udpPackCacheLengthHalf = udpPackCacheLength / 2;

    static int getMsgBufSize(bool isLongMessage) { return isLongMessage ? msgBufSizeMax : msgBufSize; }

    /// Loads loose files instead of bundles, which also leaves the version records alone.
    static void setLocalLoadWithOutBundle() {
        localLoadWithOutBundle = true;
        debugJumpResourceVersion = true;
    }
};

}  // namespace VornaEngine
