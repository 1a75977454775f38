#pragma once

#include "vorna-framework/engine/collections/SMap.h"
#include "vorna-framework/engine/load/BundleManifest.h"
#include "vorna-platform/io/Asset.h"

namespace VornaEngine {

class XML;

/// A loose XML file as a resource.
struct XMLAsset : platform::Asset {
    explicit XMLAsset(Ref<XML> root) : xml(std::move(root)) {}

    Ref<XML> xml;
};

/// A resource in use: who needs it, and what has been loaded.
struct ResourceNodeData {
    int id = -1;
    /// Set when the resource is itself a bundle or a loose file.
    Ref<BundleInfoData> packInfo;
    /// The bundle that holds it, or -1. A loose file holds itself.
    int packID = -1;
    /// Direct users.
    int refCount = 0;
    /// Referenced resources and bundles that need this bundle.
    int beDependCount = 0;
    /// Seconds that it is still kept once it is free.
    int timeOut = 0;
    Ref<platform::Asset> asset;

    bool isFree() const { return refCount == 0 && beDependCount == 0; }
    /// The id of the file that has to be loaded for it.
    int fileID() const { return packID > 0 ? packID : id; }
};

/// The resource registry, with a counted node for every resource in use. The inner side of `LoadControl`.
class ResourceTable {
public:
    using Node = ResourceNodeData;

    /// `onFree` hears of every node that has lost its last user.
    explicit ResourceTable(Callback<void(const Node&)> onFree);

    void regist(ResourceInfoData info);
    void regist(BundleInfoData bundle);
    /// The id of the name, which is registered under a new one if need be.
    int ensureID(std::string_view name);
    void clearRegistry();

    /// -1 for an unknown name.
    int idOf(std::string_view name) const { return _resourceNameToIDDic.getOrDefault(name, -1); }
    Ref<ResourceInfoData> infoOf(int id) const { return _resourceInfoDic.get(id); }
    std::string nameOf(int id) const;
    int typeOf(int id) const;
    /// The bundle that holds the resource, or -1.
    int packOf(int id) const { return _resourceElementToPackDic.getOrDefault(id, -1); }
    const IntObjectMap<Ref<BundleInfoData>>& bundles() const { return _resourcePackDefineDic; }

    /// Makes the node on first use. Empty, after a report, for an id that is not registered.
    Ref<Node> getNode(int id);
    Ref<platform::Asset> assetOf(int id) const;

    /// False, after a report, when no reference to the resource can be counted.
    bool checkCountable(int id);
    void addNodeRef(Node& node);
    void subNodeRef(Node& node);
    /// Takes every asset out of a loaded bundle, with a reference to each.
    void analysisBundle(int packID);

    /// Runs the keep times down by `seconds` and deletes the nodes whose time is up.
    void deleteExpired(int seconds);
    void deleteAllNodes();

private:
    std::vector<Ref<Node>> nodesOf(const std::vector<int>& ids);
    std::vector<Ref<Node>> needsOf(const Node& node);
    void addNodeDepend(Node& node);
    void subNodeDepend(Node& node);
    void checkNodeFree(Node& node);
    void deleteOneNode(const Node& node);
    void toDeleteOneNode(int id);

    IntObjectMap<Ref<ResourceInfoData>> _resourceInfoDic;
    StringIntMap _resourceNameToIDDic;
    IntIntMap _resourceElementToPackDic;
    IntObjectMap<Ref<BundleInfoData>> _resourcePackDefineDic;
    int _resourceCustomID;

    IntObjectMap<Ref<Node>> _resourceDic;
    Callback<void(const Node&)> _onFree;
};

}  // namespace VornaEngine
