#include "vorna-framework/engine/load/ResourceDownload.h"

namespace VornaEngine {

ResourceDownload::ResourceDownload() {
    int index = 0;
    for (Slot& slot : _slots) {
        slot.loader = make<VornaLoader>(index++);
        slot.loader->setCompleteCall(guarded(this, [this, &slot] { onLoaderComplete(slot); }));
    }
}

int64_t ResourceDownload::prepare(const VersionSaveData& record) {
    _loadQueue.clear();
    _needLoadSize = 0;
    for (const Ref<ResourceSaveData>& entry : record.resourceDic) {
        if (entry->state == ResourceSaveStateType::None && ResourceSaveType::needFirst(entry->saveType)) {
            _loadQueue.offer(entry);
            _needLoadSize += entry->size;
        }
    }
    return _needLoadSize;
}

void ResourceDownload::start(Action overFunc) {
    _overCall = std::move(overFunc);
    fillSlots();
}

void ResourceDownload::stop() {
    _loadQueue.clear();
    _overCall = nullptr;
    for (Slot& slot : _slots) {
        if (slot.entry) slot.loader->unload();
        slot.entry = nullptr;
    }
    _needLoadSize = _loadCompleteSize = _currentLoadSize = 0;
}

void ResourceDownload::onFrame(int delay) {
    if (!isBusy()) return;
    int64_t done = _loadCompleteSize;
    for (const Slot& slot : _slots) done += slot.loader->getByteLoaded();
    _currentLoadSize = std::max(_currentLoadSize, done);
    for (const Slot& slot : _slots) slot.loader->onFrame(delay);
}

void ResourceDownload::fillSlots() {
    for (Slot& slot : _slots) {
        if (slot.entry || _loadQueue.isEmpty()) continue;
        slot.entry = _loadQueue.poll();
        slot.loader->loadResource(slot.entry->name);
    }
    if (isBusy()) return;

    _needLoadSize = _loadCompleteSize = _currentLoadSize = 0;
    ResourceInfoControl::saveVersion();
    std::exchange(_overCall, nullptr)();
}

void ResourceDownload::onLoaderComplete(Slot& slot) {
    _loadCompleteSize += std::exchange(slot.entry, nullptr)->size;
    slot.loader->unload();
    fillSlots();
}

bool ResourceDownload::isBusy() const {
    return std::ranges::any_of(_slots, [](const Slot& slot) { return slot.entry != nullptr; });
}

}  // namespace VornaEngine
