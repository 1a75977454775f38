#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/io/Bytes.h"
#include "vorna-platform/io/Transfer.h"

namespace platform {
class Bundle;
class BundleRequest;
class Transfer;
}  // namespace platform

namespace VornaEngine {

class BytesReadStream;
class XML;
struct ResourceSaveData;

enum class LoadMethodType { Resource = 1, StreamingAssets = 2, Net = 3, Other = 10 };

/// Loads one file at a time, with retries and a watch for downloads that stall. The results stay valid from the
/// completion call until the next load or `unload`.
class VornaLoader : public Object {
public:
    /// Drives itself, and stays alive while it loads.
    VornaLoader() = default;
    /// For a numbered slot whose owner calls `onFrame`.
    explicit VornaLoader(int index) : _index(index) {}
    void dispose() override;

    void setCompleteCall(Action func) { _completeCall = std::move(func); }
    /// Runs after a failure that is not retried.
    void setIoErrorCall(Action func) { _ioErrorCall = std::move(func); }

    /// A file of the version record, from wherever its current copy is; retried for ever. A download is cached.
    /// Like the other three, this is ignored while a load is in progress.
    void loadResource(std::string url) { doLoad(LoadMethodType::Resource, std::move(url), true); }
    void loadStreamingAsset(std::string url) { doLoad(LoadMethodType::StreamingAssets, std::move(url), false); }
    void loadFromNet(std::string url, bool tryForever = false) {
        doLoad(LoadMethodType::Net, std::move(url), tryForever);
    }
    void loadFromOther(std::string url, bool tryForever = false) {
        doLoad(LoadMethodType::Other, std::move(url), tryForever);
    }

    /// The most that a file may hold whose size no version record gives, for this loader's loads from now on.
    void setLargest(size_t bytes) { _largest = bytes; }

    bool isLoading() const { return _loadState == LoadState::Loading; }
    /// Stops the load, or drops its results.
    void unload();
    /// Starts a fresh attempt of the load in progress.
    void toReload();
    void resetTimeOut();
    /// Forgets the version-record entry of the load.
    void clear();
    void onFrame(int delay);

    /// Empty when there is no result.
    const platform::Bytes& getBytes() const;
    std::string getText() const;
    BytesReadStream getBytesRead() const;
    Ref<XML> getXML() const;
    Ref<platform::Bundle> getBundle();
    int64_t getByteLoaded() const;

private:
    enum class LoadState { Free, Loading, Complete };
    enum class IOError { Error = 1, ByteFrozen = 2, SizeNotMatch = 3, BundleEmpty = 4 };

    void doLoad(LoadMethodType method, std::string url, bool tryForever);
    bool locate();
    void useContentServer();
    bool isBundleFile() const;
    void toDoLoad();
    void onBundleOpened();
    void onTransferDone();
    void watchProgress(int delay);
    void toComplete();
    void resourceCache();
    void toIoError(IOError kind);
    void dropAttempt();
    void stopOwnFrames();

    int _index = -1;
    int _loadTimeIndex = -1;
    LoadState _loadState = LoadState::Free;
    LoadMethodType _loadMethod = LoadMethodType::Resource;
    /// What the owner asked for, and where that is.
    std::string _url;
    std::string _useURL;
    bool _tryForever = false;
    Action _completeCall;
    Action _ioErrorCall;

    Ref<ResourceSaveData> _currentSaveData;
    int _needSize = 0;
    size_t _largest = platform::TransferRequest::LargestReply;
    bool _needCache = false;

    Ref<platform::Transfer> _transfer;
    Ref<platform::BundleRequest> _bundleCreateRequest;
    Ref<platform::Bundle> _bundle;

    /// Milliseconds until the next attempt, and until the next look at the progress.
    int _tryWaitTime = 0;
    int _checkTimePass = 0;
    int64_t _lastBytesLoaded = 0;
    int _timeOutTimes = 0;
};

}  // namespace VornaEngine
