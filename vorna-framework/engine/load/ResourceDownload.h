#pragma once

#include <array>

#include "vorna-framework/engine/collections/SQueue.h"
#include "vorna-framework/engine/load/ResourceInfoControl.h"
#include "vorna-framework/engine/load/VornaLoader.h"

namespace VornaEngine {

/// Fetches the files that must be present before the game starts, a few at a time.
class ResourceDownload : public Object {
public:
    ResourceDownload();

    /// Queues what `record` still lacks, and gives its size.
    int64_t prepare(const VersionSaveData& record);
    /// `overFunc` runs once, after the last file.
    void start(Action overFunc);
    /// Drops what is under way and what is queued; `overFunc` of `start` never runs. What was fetched stays.
    void stop();
    void onFrame(int delay);

    int64_t needLoadSize() const { return _needLoadSize; }
    /// Never decreases during a download.
    int64_t currentLoadSize() const { return _currentLoadSize; }

private:
    struct Slot {
        Ref<VornaLoader> loader;
        Ref<ResourceSaveData> entry;
    };

    void fillSlots();
    void onLoaderComplete(Slot& slot);
    bool isBusy() const;

    std::array<Slot, ResourceInfoControl::LoadNum> _slots;
    SQueue<Ref<ResourceSaveData>> _loadQueue;
    Action _overCall;
    int64_t _needLoadSize = 0;
    int64_t _loadCompleteSize = 0;
    int64_t _currentLoadSize = 0;
};

}  // namespace VornaEngine
