#include "vorna-framework/engine/load/LoadQueue.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"

namespace VornaEngine {

using platform::Asset;
using platform::Bundle;

LoadQueue::LoadQueue(ResourceTable& table) : _table(table) {
    for (int slot = 0; slot < LoaderNum; ++slot) {
        _loaders.at(slot) = make<VornaLoader>(slot);
        _loaders.at(slot)->setCompleteCall(guarded(this, [this, slot] { onFileLoaded(slot); }));
        _loaders.at(slot)->setIoErrorCall(guarded(this, [this, slot] {
            if (const Ref<LoadPackObj> pack = _thisOnes.at(slot)) return dropPack(pack);
            Ctrl::errorLog("不该为空");
        }));
    }
}

void LoadQueue::addOne(int id, const Ref<LoadInfoObj>& group, int priority) {
    if (_table.assetOf(id)) return Ctrl::impossible("不应该已存在");
    const int fileID = _table.getNode(id)->fileID();
    const bool isNew = !_loadingObjDic.contains(id);
    const Ref<LoadOneObj> obj = _loadingObjDic.computeIfAbsent(id, [](int key) {
        return make<LoadOneObj>(LoadOneObj{key, {}});
    });
    obj->infos.push_back(group);
    ++group->missing;

    if (!isNew) {
        if (_packDic.contains(fileID)) toAddPack(fileID, priority);
    } else if (VornaSetting::localLoadWithOutBundle && _table.typeOf(id) == ResourceType::Scene) {
        laterCompleteOneObj(obj);
    } else if (const Ref<Asset> file = _table.assetOf(fileID); !file) {
        toAddPack(fileID, priority)->objs.push_back(obj);
    } else if (_table.typeOf(fileID) == ResourceType::Bundle) {
        takeFromBundle(id, file.as<Bundle>());
    } else {
        laterCompleteOneObj(obj);
    }
}

/// Queues a file, or moves it up, behind the bundles that it still needs.
Ref<LoadQueue::LoadPackObj> LoadQueue::toAddPack(int id, int priority) {
    priority = effectivePriority(id, priority);
    Ref<LoadPackObj> pack = _packDic.get(id);
    if (pack && (pack->slot != -1 || pack->priority <= priority)) return pack;

    if (!pack) {
        pack = make<LoadPackObj>();
        pack->id = id;
        _packDic.put(id, pack);
    }
    pack->priority = priority;
    if (const Ref<BundleInfoData> info = _table.bundles().get(id)) {
        for (const int needed : info->depends) {
            if (!_table.assetOf(needed)) toAddPack(needed, priority);
        }
    }
    _waitLoadPackLists.at(priority).offer(pack);
    return pack;
}

int LoadQueue::effectivePriority(int id, int priority) const {
    if (priority < 0) priority = LoadPriorityType::Default;
    const bool isFast = VornaSetting::useFastLoadedResource && _loadedMarkDic.contains(id);
    return std::min(priority, isFast ? LoadPriorityType::Loaded : LoadPriorityType::Bottom);
}

bool LoadQueue::waitsForDependency(const LoadPackObj& pack) const {
    const Ref<BundleInfoData> info = _table.bundles().get(pack.id);
    return info && std::ranges::any_of(info->depends, [this](int needed) { return _packDic.contains(needed); });
}

/// The next file to start. None while the first in line waits for a dependency, whatever stands behind it.
Ref<LoadQueue::LoadPackObj> LoadQueue::getOneLoadPack() {
    for (int priority = 0; priority <= LoadPriorityType::Bottom; ++priority) {
        for (auto& queue = _waitLoadPackLists.at(priority); !queue.isEmpty(); queue.poll()) {
            const Ref<LoadPackObj> pack = queue.peek();
            if (pack->priority != priority || _packDic.get(pack->id) != pack) continue;
            return waitsForDependency(*pack) ? nullptr : queue.poll();
        }
    }
    return nullptr;
}

void LoadQueue::onFrame(int delay) {
    for (const Ref<VornaLoader>& loader : _loaders) loader->onFrame(delay);
    runLoadOnce();
    checkAnalysis();
}

void LoadQueue::runLoadOnce() {
    for (int slot = 0; slot < LoaderNum; ++slot) {
        if (_thisOnes.at(slot)) continue;
        const Ref<LoadPackObj> pack = getOneLoadPack();
        if (!pack) return;
        toLoadOne(slot, pack);
    }
}

void LoadQueue::toLoadOne(int slot, const Ref<LoadPackObj>& pack) {
    pack->slot = slot;
    _thisOnes.at(slot) = pack;
    Ctrl::catchFault([&] {
        const Ref<ResourceInfoData> info = _table.infoOf(pack->id);
        if (!info) return Ctrl::throwError("不能没有资源信息:", pack->id);
        _loaders.at(slot)->loadResource(info->name);
    });
    // A load that could not start must not keep its slot.
    if (!_loaders.at(slot)->isLoading()) dropPack(pack);
}

void LoadQueue::onFileLoaded(int slot) {
    const Ref<LoadPackObj> pack = _thisOnes.at(slot);
    if (!pack) {
        _loaders.at(slot)->unload();
        return Ctrl::errorLog("不该为空");
    }
    _loadedMarkDic.add(pack->id);
    try {
        storeFile(*pack, readFile(*_loaders.at(slot), pack->id));
    } catch (const std::exception& error) {
        Ctrl::errorLog("oneComplete出错:" + _table.nameOf(pack->id) + "\n", error);
    }
    forgetPack(*pack);
}

/// Empty for the kinds of resource that can only come out of a bundle.
Ref<Asset> LoadQueue::readFile(VornaLoader& loader, int id) const {
    switch (_table.typeOf(id)) {
        case ResourceType::XML: return make<XMLAsset>(loader.getXML());
        case ResourceType::Bin: return make<platform::BytesAsset>(loader.getBytes());
        case ResourceType::Bundle:
        case ResourceType::Scene:
            if (Ref<Bundle> bundle = loader.getBundle()) return bundle;
            throw platform::AssetError("the file holds no bundle");
        default: return nullptr;
    }
}

void LoadQueue::storeFile(const LoadPackObj& pack, const Ref<Asset>& file) {
    if (!file) return;
    const Ref<ResourceNodeData> node = _table.getNode(pack.id);
    node->asset = file;

    const bool isBundle = _table.typeOf(pack.id) == ResourceType::Bundle;
    if (isBundle && !node->packInfo) return Ctrl::impossible("不应该没有包信息");
    if (isBundle && VornaSetting::bundleAnalysisAll) _table.analysisBundle(pack.id);

    for (const Ref<LoadOneObj>& obj : pack.objs) {
        if (!isWanted(obj)) continue;
        if (isBundle && !_table.assetOf(obj->id)) {
            takeFromBundle(obj->id, file.as<Bundle>());
        } else {
            completeOneObj(obj->id, true);
        }
    }
}

void LoadQueue::takeFromBundle(int id, const Ref<Bundle>& bundle) {
    _analysisDic.put(id, bundle->loadAsync(_table.infoOf(id)->getUName()));
}

void LoadQueue::checkAnalysis() {
    _walk(_analysisDic, [this](int id, const Ref<platform::AssetRequest>& request) {
        if (!request->isDone()) return;
        _table.getNode(id)->asset = request->asset();
        completeOneObj(id, true);
    });
}

void LoadQueue::cancel(const ResourceNodeData& node) {
    if (const Ref<LoadPackObj> pack = _packDic.get(node.id)) {
        if (pack->slot == -1) Ctrl::print("checkNodeFree", node.id);
        dropPack(pack);
    }
    completeOneObj(node.id, false);
}

void LoadQueue::clear() {
    _walk(_packDic, [this](int, const Ref<LoadPackObj>& pack) { forgetPack(*pack); });
    for (auto& queue : _waitLoadPackLists) queue.clear();
    _loadedMarkDic.clear();
    _loadingObjDic.clear();
    _analysisDic.clear();
}

bool LoadQueue::isClear() const {
    return _packDic.isEmpty() && _loadingObjDic.isEmpty() && _analysisDic.isEmpty() &&
           std::ranges::none_of(_thisOnes, [](const Ref<LoadPackObj>& pack) { return static_cast<bool>(pack); });
}

/// Frees the file's loader, and lets the files that waited for it go ahead.
void LoadQueue::forgetPack(const LoadPackObj& pack) {
    _packDic.remove(pack.id);
    if (pack.slot == -1) return;
    _loaders.at(pack.slot)->unload();
    _thisOnes.at(pack.slot) = nullptr;
}

void LoadQueue::dropPack(const Ref<LoadPackObj>& pack) {
    forgetPack(*pack);
    for (const Ref<LoadOneObj>& obj : pack->objs) {
        if (isWanted(obj)) completeOneObj(obj->id, false);
    }
}

void LoadQueue::laterCompleteOneObj(const Ref<LoadOneObj>& obj) {
    TimeDriver::instance.callLater(guarded(this, [this, obj] {
        if (isWanted(obj)) completeOneObj(obj->id, true);
    }));
}

void LoadQueue::completeOneObj(int id, bool needCallBack) {
    _analysisDic.remove(id);
    const Ref<LoadOneObj> obj = _loadingObjDic.remove(id);
    if (!obj) return;
    for (const Ref<LoadInfoObj>& group : obj->infos) {
        if (--group->missing == 0 && needCallBack && group->complete) TimeDriver::instance.callLater(group->complete);
    }
}

}  // namespace VornaEngine
