#include "vorna-framework/engine/load/ResourceTable.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/io/Bundle.h"

namespace VornaEngine {

namespace {

bool usesBundles() { return !VornaSetting::localLoadWithOutBundle; }

}  // namespace

ResourceTable::ResourceTable(Callback<void(const Node&)> onFree)
    : _resourceInfoDic(VornaSetting::resourceDefaultSize),
      _resourceNameToIDDic(VornaSetting::resourceDefaultSize),
      _resourceElementToPackDic(VornaSetting::resourceDefaultSize),
      _resourcePackDefineDic(VornaSetting::resourceDefaultSize),
      _resourceCustomID(VornaSetting::resourceAutoIndex),
      _onFree(std::move(onFree)) {}

void ResourceTable::regist(ResourceInfoData info) {
    const int id = info.id;
    if (VornaSetting::openCheck) {
        if (infoOf(id)) Ctrl::throwError("registResource已存在的id", info.name, id);
        if (idOf(info.name) != -1) Ctrl::throwError("registResource已存在的name", info.name, id, idOf(info.name));
        if (info.name.starts_with("source/")) Ctrl::throwError("还存在source开头的资源");
    }
    _resourceNameToIDDic.put(info.name, id);
    _resourceInfoDic.put(id, make<ResourceInfoData>(std::move(info)));
}

void ResourceTable::regist(BundleInfoData bundle) {
    const int id = bundle.id;
    for (const int asset : bundle.assets) _resourceElementToPackDic.put(asset, id);
    _resourcePackDefineDic.put(id, make<BundleInfoData>(std::move(bundle)));
}

int ResourceTable::ensureID(std::string_view name) {
    if (idOf(name) == -1) {
        regist(ResourceInfoData{_resourceCustomID++, std::string(name), ResourceType::getFileResourceType(name)});
    }
    return idOf(name);
}

void ResourceTable::clearRegistry() {
    _resourceInfoDic.clear();
    _resourceNameToIDDic.clear();
    _resourceElementToPackDic.clear();
    _resourcePackDefineDic.clear();
    _resourceCustomID = VornaSetting::resourceAutoIndex;
}

std::string ResourceTable::nameOf(int id) const {
    const Ref<ResourceInfoData> info = infoOf(id);
    return info ? info->name : "";
}

int ResourceTable::typeOf(int id) const {
    const Ref<ResourceInfoData> info = infoOf(id);
    return info ? info->type : ResourceType::Unknown;
}

Ref<ResourceNodeData> ResourceTable::getNode(int id) {
    if (Ref<Node> node = _resourceDic.get(id)) return node;
    if (!infoOf(id)) {
        Ctrl::throwError("不存在的资源id", id);
        return nullptr;
    }
    auto node = make<Node>();
    node->id = id;
    node->packInfo = _resourcePackDefineDic.get(id);
    node->packID = packOf(id) > 0 ? packOf(id) : -1;
    node->timeOut = VornaSetting::resourceKeepTime;
    _resourceDic.put(id, node);
    return node;
}

Ref<platform::Asset> ResourceTable::assetOf(int id) const {
    const Ref<Node>* node = _resourceDic.find(id);
    return node ? (*node)->asset : nullptr;
}

bool ResourceTable::checkCountable(int id) {
    const Ref<Node> node = getNode(id);
    if (!node) return false;
    const bool hasPlace = !usesBundles() || node->packID > 0 || node->packInfo;
    if (!hasPlace) Ctrl::throwError("不该没有包信息", nameOf(id));
    return hasPlace;
}

std::vector<Ref<ResourceNodeData>> ResourceTable::nodesOf(const std::vector<int>& ids) {
    std::vector<Ref<Node>> nodes;
    for (const int id : ids) {
        if (Ref<Node> node = getNode(id)) nodes.push_back(std::move(node));
    }
    return nodes;
}

/// What a referenced node keeps alive: its bundle, or for a bundle its dependencies.
std::vector<Ref<ResourceNodeData>> ResourceTable::needsOf(const Node& node) {
    if (node.packID > 0) return nodesOf({node.packID});
    if (node.packInfo) return nodesOf(node.packInfo->depends);
    Ctrl::throwError(node.refCount > 0 ? "不该没有包信息" : "不该没有包信息2", nameOf(node.id));
    return {};
}

void ResourceTable::addNodeRef(Node& node) {
    if (++node.refCount > 1 || !usesBundles()) return;
    for (const Ref<Node>& needed : needsOf(node)) addNodeDepend(*needed);
}

void ResourceTable::addNodeDepend(Node& node) {
    if (++node.beDependCount > 1 || !node.packInfo) return;
    for (const Ref<Node>& needed : nodesOf(node.packInfo->depends)) addNodeDepend(*needed);
}

void ResourceTable::subNodeRef(Node& node) {
    if (node.refCount == 0) return Ctrl::errorLog("引用计数出错", node.id, nameOf(node.id));
    if (--node.refCount > 0 || !usesBundles()) return;
    for (const Ref<Node>& needed : needsOf(node)) subNodeDepend(*needed);
    checkNodeFree(node);
}

void ResourceTable::subNodeDepend(Node& node) {
    if (node.beDependCount == 0) return Ctrl::errorLog("依赖计数出错", node.id, nameOf(node.id));
    if (--node.beDependCount > 0) return;
    if (node.packInfo) {
        for (const Ref<Node>& needed : nodesOf(node.packInfo->depends)) subNodeDepend(*needed);
    }
    checkNodeFree(node);
}

void ResourceTable::checkNodeFree(Node& node) {
    if (!node.isFree()) return;
    node.timeOut = VornaSetting::resourceKeepTime;
    _onFree(node);
}

void ResourceTable::analysisBundle(int packID) {
    const Ref<BundleInfoData> packInfo = _resourcePackDefineDic.get(packID);
    if (!packInfo) return Ctrl::throwError("不是包资源", nameOf(packID));
    const auto bundle = assetOf(packID).as<platform::Bundle>();
    if (!bundle) return Ctrl::throwError("未加载bundle", nameOf(packID));

    for (const Ref<Node>& node : nodesOf(packInfo->assets)) {
        if (node->id == packID) continue;
        node->asset = bundle->load(infoOf(node->id)->getUName());
        addNodeRef(*node);
    }
}

void ResourceTable::deleteExpired(int seconds) {
    std::vector<Ref<Node>> expired;
    for (const Ref<Node>& node : _resourceDic) {
        if (!node->isFree()) continue;
        if (node->timeOut > 0) {
            node->timeOut = std::max(node->timeOut - seconds, 0);
            if (node->timeOut == 0) expired.push_back(node);
        } else if (!VornaSetting::bundleAnalysisAll) {
            Ctrl::errorLog("存在没删掉的", node->id, nameOf(node->id));
        }
    }
    for (const Ref<Node>& node : expired) deleteOneNode(*node);
}

void ResourceTable::deleteAllNodes() {
    for (const int id : _resourceDic.getSortedMapKeys()) toDeleteOneNode(id);
}

void ResourceTable::deleteOneNode(const Node& node) {
    if (usesBundles() && node.packInfo) {
        for (const int id : node.packInfo->assets) {
            const Ref<Node> inside = _resourceDic.get(id);
            if (inside && !inside->isFree()) Ctrl::errorLog("节点不该还存活", id);
            toDeleteOneNode(id);
        }
    }
    toDeleteOneNode(node.id);
}

void ResourceTable::toDeleteOneNode(int id) {
    const Ref<Node> node = _resourceDic.remove(id);
    const auto bundle = node && usesBundles() ? node->asset.as<platform::Bundle>() : nullptr;
    if (!bundle) return;
    Ctrl::catchFault([&] {
        if (typeOf(id) == ResourceType::Bundle && !node->packInfo) Ctrl::impossible("不应该不是包类型");
        bundle->unload(true);
    });
}

}  // namespace VornaEngine
