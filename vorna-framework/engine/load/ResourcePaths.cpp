// The half of `ResourceInfoControl` that builds paths and addresses.

#include <fmt/format.h>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Folders.h"

namespace VornaEngine {

namespace {

using platform::RuntimePlatform;

std::string dataFolder;
std::string streamingFolder;
std::string persistentFolder;
std::string temporaryCacheFolder;
Callback<bool(const std::string&)> isCommonResourceFunc;

struct PlatformNames {
    const char* folder = "";
    const char* appExtension = "";
};

PlatformNames platformNames() {
    switch (ClientPlatformType::getTypeByRuntime(SystemControl::platform)) {
        case ClientPlatformType::Mac: return {"mac", "dmg"};
        case ClientPlatformType::Windows: return {"windows", "exe"};
        case ClientPlatformType::Ios: return {"ios", "ipa"};
        case ClientPlatformType::Android: return {"android", "apk"};
        default: break;
    }
    if (SystemControl::platform == RuntimePlatform::WebPlayer) return {"webgl", ""};
    Ctrl::throwError("暂未支持的平台类型", SystemControl::platform);
    return {};
}

std::string channelFolder() { return ResourceInfoControl::channel + "/" + ResourceInfoControl::getPlatformName(); }

std::string packageFolder(std::string_view url) {
    if (VornaSetting::isRelease) return streamingFolder;
    return dataFolder + VornaGlobal::sourcePath + "/" +
           (isCommonResourceFunc(std::string(url)) ? "common" : channelFolder());
}

std::string folderOf(int kind, std::string_view url) {
    switch (kind) {
        case ResourceInfoControl::StreamingAssetsPath: return packageFolder(url);
        case ResourceInfoControl::PersistentPath: return persistentFolder + "/resource";
        case ResourceInfoControl::TemporaryCachePath: return temporaryCacheFolder + "/resource";
        default: return "";
    }
}

}  // namespace

void ResourceInfoControl::initBase() {
    dataFolder = platform::Folders::data();
    streamingFolder = platform::Folders::streaming();
    persistentFolder = platform::Folders::persistent();
    temporaryCacheFolder = platform::Folders::temporaryCache();
}

std::string ResourceInfoControl::toGetPath(int kind, std::string_view url, bool forDownloader) {
    const bool isAddressAlready =
        kind == StreamingAssetsPath && VornaSetting::isRelease && SystemControl::platform == RuntimePlatform::Android;
    return fmt::format("{}{}/{}", forDownloader && !isAddressAlready ? "file:///" : "", folderOf(kind, url), url);
}

std::string ResourceInfoControl::getStreamingAssetsPath(std::string_view url, bool forDownloader) {
    return toGetPath(StreamingAssetsPath, url, forDownloader);
}

std::string ResourceInfoControl::getPersistentPath(std::string_view url, bool forDownloader) {
    return toGetPath(PersistentPath, url, forDownloader);
}

std::string ResourceInfoControl::getTemporaryCachePath(std::string_view url, bool forDownloader) {
    return toGetPath(TemporaryCachePath, url, forDownloader);
}

std::string ResourceInfoControl::getCDNResourcePath(std::string_view url, int resourceVersion) {
    const std::string versionFolder = resourceVersion == -1 ? "" : fmt::format("/resource_{}", resourceVersion);
    return fmt::format("{}/{}{}/{}", VornaGlobal::cdnSourcePath, channelFolder(), versionFolder, url);
}

std::string ResourceInfoControl::getAppPath(int appVersion) {
    return fmt::format("{}/{}/app_{}/{}.{}", VornaGlobal::cdnSourcePath, channelFolder(), appVersion,
                       VornaSetting::gameName, getAppExName());
}

std::string ResourceInfoControl::getPlatformName() { return platformNames().folder; }

std::string ResourceInfoControl::getAppExName() { return platformNames().appExtension; }

std::string ResourceInfoControl::getResourceSavePath(std::string_view url) {
    const Ref<ResourceSaveData> entry = getResourceSaveData(url);
    if (entry && entry->state == ResourceSaveStateType::Downloaded) return getPersistentPath(url);
    if (entry && entry->state == ResourceSaveStateType::StreamingAssetsReady) return getStreamingAssetsPath(url);
    Ctrl::throwError(entry ? "资源数据保存类型不对" : "不该找不到资源数据", url);
    return "";
}

void ResourceInfoControl::setIsCommonResourceFunc(Callback<bool(const std::string&)> func) {
    isCommonResourceFunc = std::move(func);
}

}  // namespace VornaEngine
