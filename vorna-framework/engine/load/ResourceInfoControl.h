#pragma once

#include "vorna-framework/engine/load/VersionSaveData.h"

namespace VornaEngine {

/// Decides where a resource file comes from: the paths, the version records with their updates from the content server,
/// and the bundle manifest.
struct ResourceInfoControl {
    /// Files that download at the same time.
    static constexpr int LoadNum = 4;
    static constexpr int StreamingAssetsPath = 1;
    static constexpr int PersistentPath = 2;
    static constexpr int TemporaryCachePath = 3;
    /// The version records give no size of their own, and are short: they are bounded as the game server's replies.
    static constexpr size_t LargestVersionRecord = 8 << 20;

    /// Logs each step.
    static inline bool isDebug = false;
    /// The channel of the local setting file, a folder of every server address. Whoever reads that file sets it.
    static inline std::string channel;

    /// Takes the engine's folders.
    static void initBase();
    static void init();

    /// With `forDownloader` the result is a "file:///" address rather than a plain path.
    static std::string toGetPath(int kind, std::string_view url, bool forDownloader);
    static std::string getStreamingAssetsPath(std::string_view url, bool forDownloader = false);
    static std::string getPersistentPath(std::string_view url, bool forDownloader = false);
    static std::string getTemporaryCachePath(std::string_view url, bool forDownloader = false);
    /// A version of -1 names the folder above all versions.
    static std::string getCDNResourcePath(std::string_view url, int resourceVersion);
    static std::string getAppPath(int appVersion);
    static std::string getPlatformName();
    static std::string getAppExName();
    /// The plain path of a file's current local copy.
    static std::string getResourceSavePath(std::string_view url);
    /// In development builds, the files for which `func` holds are shared by all channels and platforms.
    static void setIsCommonResourceFunc(Callback<bool(const std::string&)> func);

    /// Reads the local record and reconciles it with the package's. `failFunc` runs when the latter cannot be read.
    static void loadVersion(Action overFunc, Action failFunc);
    /// The local record; empty before `loadVersion`.
    static Ref<VersionSaveData> getVersion();
    static Ref<ResourceSaveData> getResourceSaveData(std::string_view name);
    static bool isHaveResource(std::string_view name) { return static_cast<bool>(getResourceSaveData(name)); }
    /// Makes a newer record the local one, keeping the downloads that are still current and deleting the others.
    static void mergeVersion(const Ref<VersionSaveData>& data);
    /// Marks the package's files as present.
    static void makeVersionFirst();
    static void checkResourceExists();
    /// The local record is written in the next frame.
    static void versionModified();
    static void saveVersion();

    /// Deletes a downloaded copy; true when there was one.
    static bool deleteCacheResoruce(std::string_view name);
    static void deleteAllPackageCache();
    static void deleteAllCache();

    /// Fetches a version's record, retrying for ever. `callFunc` gets an empty one when it does not parse.
    static void loadCDNVersion(int resourceVersion, Callback<void(Ref<VersionSaveData>)> callFunc);
    /// The local record lists no file that is needed before the start, whatever the files' states.
    static bool isVersionDataReady();
    /// Counts only files that the local record lists too.
    static void countNewVersionSize(const Ref<VersionSaveData>& data, VersionReData& re);
    /// Queues the missing files that are needed before the start, and gives their size.
    static int64_t preDownLoad();
    static void doDownload(Action overFunc);
    /// Leaves the download under way; its `overFunc` never runs.
    static void stopDownload();
    static int64_t getNeedLoadSize();
    static int64_t getCurrentLoadSize();

    /// Loads the bundle manifest into the resource registry.
    static void loadBundleInfo(Action overCall);
    static void loadBundleInfoSync();
    static void readBundleInfo(BytesReadStream& stream);
};

}  // namespace VornaEngine
