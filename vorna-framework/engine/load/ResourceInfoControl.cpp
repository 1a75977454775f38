#include "vorna-framework/engine/load/ResourceInfoControl.h"

#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/FileUtils.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/load/ResourceDownload.h"
#include "vorna-framework/engine/net/BaseHttpRequest.h"

namespace VornaEngine {

namespace {

using Control = ResourceInfoControl;
using State = ResourceSaveStateType;

Ref<VersionSaveData> localRecord;
Ref<VersionSaveData> packageRecord;
bool localRecordModified = false;

/// Never destroyed, like the timer driver that steps it.
ResourceDownload& download() {
    static auto& instance = *new ResourceDownload;
    return instance;
}

template <class... Values>
void trace(const Values&... values) {
    if (Control::isDebug) Ctrl::print(values...);
}

static_assert(Control::LargestVersionRecord == BaseHttpRequest::LargestReply);

/// A loader for one file, which lives for as long as it loads and hands `onBytes` the result.
Ref<VornaLoader> makeLoader(Callback<void(const Bytes&)> onBytes, Action failFunc = nullptr) {
    auto loader = make<VornaLoader>();
    loader->setCompleteCall([self = Weak<VornaLoader>(loader), onBytes] { onBytes(self->getBytes()); });
    loader->setIoErrorCall(std::move(failFunc));
    return loader;
}

std::string localRecordPath() { return Control::getPersistentPath(VornaGlobal::versionInfoPath); }

void onFrame(int delay) {
    Control::saveVersion();
    download().onFrame(delay);
}

/// Brings a local record of the same app up to date with the package's.
void reconcileWithPackage() {
    const bool packageIsNewer =
        packageRecord->resourceVersion > localRecord->resourceVersion || !packageRecord->isRelease;
    if (!packageIsNewer) {
        if (VornaSetting::needAlwaysCheckResourceExists) Control::checkResourceExists();
    } else if (!VornaSetting::isRelease && VornaSetting::needDebugResourceVersion) {
        trace("keeping the local version record");
    } else if (VornaSetting::newPackNeedCover) {
        localRecord = packageRecord;
        Control::deleteAllPackageCache();
        Control::makeVersionFirst();
    } else {
        Control::mergeVersion(packageRecord);
        Control::checkResourceExists();
    }
}

/// False when there is no record to go on with, and the program exits.
bool takePackageRecord(Ref<VersionSaveData> record) {
    packageRecord = std::move(record);
    if (localRecord && packageRecord && localRecord->appVersion == packageRecord->appVersion) {
        reconcileWithPackage();
        return true;
    }
    localRecord = packageRecord;
    if (!localRecord) {
        VornaSetup::exit("没有可用的versionInfo数据,请重新打包");
        return false;
    }
    Control::makeVersionFirst();
    return true;
}

bool isInPackage(const ResourceSaveData& entry) {
    const Ref<ResourceSaveData> packaged = packageRecord ? packageRecord->resourceDic.get(entry.name) : nullptr;
    return entry.saveType == ResourceSaveType::InStreamingAsset && packaged && packaged->version == entry.version;
}

void registManifest(BundleManifest manifest) {
    LoadControl::clearResourceInfo();
    for (BundleInfoData& bundle : manifest.bundles) LoadControl::registBundleInfo(std::move(bundle));
    for (const ResourceInfoData& info : manifest.resources) LoadControl::registResource(info.name, info.id, info.type);
    LoadControl::registBundleOver();
}

}  // namespace

void ResourceInfoControl::init() {
    initBase();
    TimeDriver::instance.setFrame(&onFrame);
}

void ResourceInfoControl::loadVersion(Action overFunc, Action failFunc) {
    if (localRecord) return overFunc();

    if (const Ref<BytesReadStream> file = FileUtils::readFileForBytesReadStreamSafe(localRecordPath())) {
        localRecord = VersionSaveData::fromFile(*file);
    }
    trace("local version record", localRecord ? localRecord->resourceVersion : -1);
    if (localRecord && !VornaSetting::isRelease) makeVersionFirst();

    if (VornaSetting::isRelease || !VornaSetting::localLoadWithOutBundle) {
        const auto onBytes = [overFunc](const Bytes& bytes) {
            if (takePackageRecord(VersionSaveData::fromFileBytes(bytes))) overFunc();
        };
        const Ref<VornaLoader> loader = makeLoader(onBytes, std::move(failFunc));
        loader->setLargest(LargestVersionRecord);
        loader->loadStreamingAsset(VornaGlobal::versionInfoPath);
        return;
    }

    // Loose development files have no record; this one is newer than any server's.
    if (!localRecord) localRecord = make<VersionSaveData>(VersionSaveData{INT32_MAX, INT32_MAX, "1.01", false, {}});
    overFunc();
}

Ref<VersionSaveData> ResourceInfoControl::getVersion() { return localRecord; }

Ref<ResourceSaveData> ResourceInfoControl::getResourceSaveData(std::string_view name) {
    return localRecord ? localRecord->resourceDic.get(name) : nullptr;
}

void ResourceInfoControl::mergeVersion(const Ref<VersionSaveData>& data) {
    if (!data) return;
    trace("merging version record", data->resourceVersion);
    for (const Ref<ResourceSaveData>& old : localRecord->resourceDic) {
        const Ref<ResourceSaveData> entry = data->resourceDic.get(old->name);
        if (!entry || old->version < entry->version || !data->isRelease) {
            deleteCacheResoruce(old->name);
        } else if (old->state == State::Downloaded) {
            entry->state = State::Downloaded;
        }
    }
    for (const Ref<ResourceSaveData>& entry : data->resourceDic) {
        if (isInPackage(*entry)) entry->state = State::StreamingAssetsReady;
    }
    localRecord = data;
    versionModified();
}

void ResourceInfoControl::makeVersionFirst() {
    for (const Ref<ResourceSaveData>& entry : localRecord->resourceDic) {
        if (entry->saveType == ResourceSaveType::InStreamingAsset && entry->state != State::Downloaded) {
            entry->state = State::StreamingAssetsReady;
        }
    }
    versionModified();
}

void ResourceInfoControl::checkResourceExists() {
    for (const Ref<ResourceSaveData>& entry : localRecord->resourceDic) {
        if (entry->state == State::Downloaded && !FileUtils::fileExists(getPersistentPath(entry->name))) {
            entry->state = State::None;
        }
    }
}

void ResourceInfoControl::versionModified() { localRecordModified = true; }

void ResourceInfoControl::saveVersion() {
    if (!std::exchange(localRecordModified, false) || VornaSetting::debugJumpResourceVersion || !localRecord) return;
    FileUtils::writeFileForBytesSafe(localRecordPath(), localRecord->toFileBytes());
}

bool ResourceInfoControl::deleteCacheResoruce(std::string_view name) {
    try {
        return FileUtils::deleteFile(getPersistentPath(name));
    } catch (const std::system_error& e) {
        // A copy left in a read-only folder is never read again, so the start can go on.
        Ctrl::errorLog(e);
        return false;
    }
}

void ResourceInfoControl::deleteAllPackageCache() {
    for (const Ref<ResourceSaveData>& entry : localRecord->resourceDic) {
        if (ResourceSaveType::isStreamingAsset(entry->saveType)) deleteCacheResoruce(entry->name);
    }
}

void ResourceInfoControl::deleteAllCache() {
    for (const Ref<ResourceSaveData>& entry : localRecord->resourceDic) deleteCacheResoruce(entry->name);
}

void ResourceInfoControl::loadCDNVersion(int resourceVersion, Callback<void(Ref<VersionSaveData>)> callFunc) {
    trace("fetching version record", resourceVersion);
    const Ref<VornaLoader> loader =
        makeLoader([callFunc](const Bytes& bytes) { callFunc(VersionSaveData::fromFileBytes(bytes)); });
    loader->setLargest(LargestVersionRecord);
    loader->loadFromNet(getCDNResourcePath(VornaGlobal::versionInfoPath, resourceVersion), true);
}

bool ResourceInfoControl::isVersionDataReady() {
    for (const Ref<ResourceSaveData>& entry : localRecord->resourceDic) {
        if (ResourceSaveType::needFirst(entry->saveType)) return false;
    }
    return true;
}

void ResourceInfoControl::countNewVersionSize(const Ref<VersionSaveData>& data, VersionReData& re) {
    re = {};
    if (!data) return;
    bool onlyConfig = true;
    for (const Ref<ResourceSaveData>& entry : data->resourceDic) {
        const Ref<ResourceSaveData> old = getResourceSaveData(entry->name);
        if (!old) continue;
        const bool stillMissing =
            entry->state == State::None && old->state == State::None && ResourceSaveType::needFirst(entry->saveType);
        if (old->version < entry->version || stillMissing) {
            re.size += entry->size;
            onlyConfig = onlyConfig && entry->name.starts_with(VornaGlobal::configDirPath);
        }
    }
    re.isOnlyConfig = onlyConfig && re.size != 0;
}

int64_t ResourceInfoControl::preDownLoad() { return download().prepare(*localRecord); }

void ResourceInfoControl::doDownload(Action overFunc) {
    trace("downloading", getNeedLoadSize());
    download().start(std::move(overFunc));
}

void ResourceInfoControl::stopDownload() { download().stop(); }

int64_t ResourceInfoControl::getNeedLoadSize() { return download().needLoadSize(); }

int64_t ResourceInfoControl::getCurrentLoadSize() { return download().currentLoadSize(); }

void ResourceInfoControl::loadBundleInfo(Action overCall) {
    const auto onBytes = [overCall](const Bytes& bytes) {
        std::optional<BundleManifest> manifest = BundleManifest::fromFileBytes(bytes);
        if (!manifest) return VornaSetup::exit("bundleInfo结构版本检测不对");
        registManifest(std::move(*manifest));
        overCall();
    };
    makeLoader(onBytes)->loadResource(VornaGlobal::bundleInfoPath);
}

void ResourceInfoControl::loadBundleInfoSync() {
    const auto file = FileUtils::readFileForBytesReadStream(getStreamingAssetsPath(VornaGlobal::bundleInfoPath));
    if (file && file->checkVersion(VornaGlobal::bundleInfoVersion)) readBundleInfo(*file);
}

void ResourceInfoControl::readBundleInfo(BytesReadStream& stream) {
    BundleManifest manifest;
    manifest.readBytes(stream);
    registManifest(std::move(manifest));
}

}  // namespace VornaEngine
