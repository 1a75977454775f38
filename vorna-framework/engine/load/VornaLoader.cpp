#include "vorna-framework/engine/load/VornaLoader.h"

#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/FileUtils.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/XML.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-platform/io/Bundle.h"
#include "vorna-platform/io/Transfer.h"

namespace VornaEngine {

namespace {

using platform::Bundle;
using platform::Transfer;
using State = ResourceSaveStateType;

constexpr int IoErrorWaitTime = 2000;
/// Looks at the progress that must find none before a download counts as stalled.
constexpr int FrozenChecks = 3;

Ref<Bundle> findOpenBundle(std::string_view name) {
    for (const Ref<Bundle>& bundle : Bundle::allOpen()) {
        if (bundle->name == name) return bundle;
    }
    return nullptr;
}

}  // namespace

void VornaLoader::dispose() {
    if (!markDisposed()) return;
    unload();
    _completeCall = _ioErrorCall = nullptr;
}

void VornaLoader::doLoad(LoadMethodType method, std::string url, bool tryForever) {
    if (isLoading()) return;
    unload();
    _loadMethod = method;
    _url = std::move(url);
    _tryForever = tryForever;
    if (!locate()) return;

    _loadState = LoadState::Loading;
    if (_index == -1) {
        _loadTimeIndex =
            TimeDriver::instance.setFrame(guarded(this, [this, keep = refOf(this)](int delay) { onFrame(delay); }));
    }
    toDoLoad();
}

/// Finds the place to load from; false, after a report, for a resource that the version record lacks.
bool VornaLoader::locate() {
    const bool usesRecord = !VornaSetting::debugJumpResourceVersion && !VornaSetting::localLoadWithOutBundle;
    if (_loadMethod == LoadMethodType::Net || _loadMethod == LoadMethodType::Other) {
        _useURL = _url;
        return true;
    }
    if (_loadMethod == LoadMethodType::StreamingAssets || !usesRecord) {
        _useURL = ResourceInfoControl::getStreamingAssetsPath(_url, true);
        return true;
    }

    _currentSaveData = ResourceInfoControl::getResourceSaveData(_url);
    if (!_currentSaveData) {
        Ctrl::throwError("不该找不到资源数据", _url);
        return false;
    }
    _needSize = _currentSaveData->size;
    switch (_currentSaveData->state) {
        case State::StreamingAssetsReady:
            _useURL = ResourceInfoControl::getStreamingAssetsPath(_url, !isBundleFile());
            break;
        case State::Downloaded: _useURL = ResourceInfoControl::getPersistentPath(_url, !isBundleFile()); break;
        default: useContentServer();
    }
    return true;
}

void VornaLoader::useContentServer() {
    _useURL = ResourceInfoControl::getCDNResourcePath(_url, _currentSaveData->version);
    _needCache = true;
}

bool VornaLoader::isBundleFile() const {
    return _currentSaveData && _currentSaveData->getType() == ResourceType::Bundle;
}

void VornaLoader::toDoLoad() {
    resetTimeOut();
    if (isBundleFile() && !_needCache) {
        _bundleCreateRequest = Bundle::openAsync(_useURL, VornaSetting::encryptHeadLen);
    } else {
        // A file of the version record is no longer than the record says.
        _transfer = Transfer::get(_useURL, _needSize > 0 ? size_t(_needSize) : _largest);
    }
}

void VornaLoader::toReload() {
    if (!isLoading()) return;
    dropAttempt();
    toDoLoad();
}

void VornaLoader::resetTimeOut() {
    _checkTimePass = VornaSetting::loaderTimeOutCheckDelay;
    _lastBytesLoaded = 0;
    _timeOutTimes = 0;
}

void VornaLoader::clear() {
    _currentSaveData = nullptr;
    _needSize = 0;
    _needCache = false;
}

void VornaLoader::unload() {
    dropAttempt();
    clear();
    _loadState = LoadState::Free;
    stopOwnFrames();
}

void VornaLoader::dropAttempt() {
    if (_transfer) _transfer->dispose();
    _transfer = nullptr;
    _bundleCreateRequest = nullptr;
    _bundle = nullptr;
    _tryWaitTime = 0;
}

void VornaLoader::stopOwnFrames() {
    if (_loadTimeIndex != -1) TimeDriver::instance.clearFrame(std::exchange(_loadTimeIndex, -1));
}

void VornaLoader::onFrame(int delay) {
    if (!isLoading()) return;
    if (_tryWaitTime > 0) {
        _tryWaitTime -= delay;
        if (_tryWaitTime <= 0) toReload();
    } else if (_bundleCreateRequest) {
        if (_bundleCreateRequest->isDone()) onBundleOpened();
    } else if (!_transfer) {
        Ctrl::throwError("没有加载驱动主体");
    } else if (_transfer->isDone()) {
        onTransferDone();
    } else {
        watchProgress(delay);
    }
}

void VornaLoader::onBundleOpened() {
    _bundle = _bundleCreateRequest->bundle();
    if (!_bundle) {
        const std::string name = FileUtils::getFileName(_url);
        _bundle = findOpenBundle(name);
        if (_bundle) Ctrl::warnLog("bundle加载时,发现已加载", name);
    }
    _bundle ? toComplete() : toIoError(IOError::BundleEmpty);
}

void VornaLoader::onTransferDone() {
    if (!_transfer->error().empty()) return toIoError(IOError::Error);
    if (_needSize > 0 && VornaSetting::isRelease && _transfer->bytesReceived() != _needSize) {
        Ctrl::warnLog("加载不完整:", _url, _needSize, _transfer->bytesReceived());
        return toIoError(IOError::SizeNotMatch);
    }
    toComplete();
}

void VornaLoader::watchProgress(int delay) {
    _checkTimePass -= delay;
    if (_checkTimePass > 0) return;
    _checkTimePass = VornaSetting::loaderTimeOutCheckDelay;

    const int64_t loaded = _transfer->bytesReceived();
    _timeOutTimes = std::exchange(_lastBytesLoaded, loaded) == loaded ? _timeOutTimes + 1 : 0;
    if (_timeOutTimes >= FrozenChecks) toIoError(IOError::ByteFrozen);
}

void VornaLoader::toComplete() {
    stopOwnFrames();
    _loadState = LoadState::Complete;
    if (std::exchange(_needCache, false)) resourceCache();
    _completeCall();
}

void VornaLoader::resourceCache() {
    if (VornaSetting::debugJumpResourceVersion) return;
    if (!FileUtils::writeFileForBytes(ResourceInfoControl::getPersistentPath(_url), getBytes())) return;
    _currentSaveData->state = State::Downloaded;
    ResourceInfoControl::versionModified();
}

void VornaLoader::toIoError(IOError kind) {
    dropAttempt();
    Ctrl::print("io出错:", kind, _url, _useURL);

    if (_currentSaveData && _currentSaveData->state == State::Downloaded && !_needCache) {
        _currentSaveData->state = State::None;
        ResourceInfoControl::versionModified();
        useContentServer();
        toDoLoad();
    } else if (_tryForever) {
        _tryWaitTime = IoErrorWaitTime;
    } else {
        unload();
        _ioErrorCall();
    }
}

const Bytes& VornaLoader::getBytes() const {
    static const Bytes none;
    return _transfer ? _transfer->bytes() : none;
}

std::string VornaLoader::getText() const { return _transfer ? _transfer->text() : ""; }

BytesReadStream VornaLoader::getBytesRead() const { return BytesReadStream(getBytes()); }

Ref<XML> VornaLoader::getXML() const { return XML::readXMLByString(getText()); }

Ref<Bundle> VornaLoader::getBundle() {
    if (_bundle || !_transfer || isLoading()) return _bundle;
    if (_loadMethod != LoadMethodType::Resource) return _transfer->bundle();

    // A resource has the same head on the server as in the package.
    const ByteSpan file = getBytes();
    const ByteSpan body = file.subspan(std::min<size_t>(VornaSetting::encryptHeadLen, file.size()));
    return _bundle = Bundle::fromBytes(Bytes(body.begin(), body.end()));
}

int64_t VornaLoader::getByteLoaded() const {
    if (_bundleCreateRequest) return toLong(_bundleCreateRequest->progress() * static_cast<float>(_needSize));
    return _transfer ? _transfer->bytesReceived() : 0;
}

}  // namespace VornaEngine
