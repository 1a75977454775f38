#pragma once

#include <array>

#include "vorna-framework/engine/collections/SQueue.h"
#include "vorna-framework/engine/collections/SSet.h"
#include "vorna-framework/engine/core/IdWalk.h"
#include "vorna-framework/engine/load/ResourceTable.h"
#include "vorna-framework/engine/load/VornaLoader.h"
#include "vorna-platform/io/Bundle.h"

namespace VornaEngine {

/// Callers who wait together for one or more resources.
struct LoadInfoObj {
    Action complete;
    /// Resources that have not arrived yet.
    int missing = 0;
};

/// Loads files by priority, a bundle after those that it needs, and fills the nodes of a `ResourceTable`. Callbacks are
/// always deferred, so they may load and unload. The inner side of `LoadControl`.
class LoadQueue : public Object {
public:
    static constexpr int LoaderNum = 8;

    explicit LoadQueue(ResourceTable& table);

    /// Asks for a resource that is referenced and not loaded, on behalf of `group`.
    void addOne(int id, const Ref<LoadInfoObj>& group, int priority);
    /// Gives up, without callbacks, whatever is under way for a node that nobody needs any more.
    void cancel(const ResourceNodeData& node);
    /// Gives up everything.
    void clear();
    /// Nothing is loading, waiting or being taken out of a bundle.
    bool isClear() const;
    void onFrame(int delay);

private:
    /// One requested resource.
    struct LoadOneObj {
        int id = 0;
        std::vector<Ref<LoadInfoObj>> infos;
    };

    /// One file that waits or is being loaded.
    struct LoadPackObj {
        int id = 0;
        int priority = 0;
        /// Its loader, or -1 while it waits.
        int slot = -1;
        std::vector<Ref<LoadOneObj>> objs;
    };

    Ref<LoadPackObj> toAddPack(int id, int priority);
    int effectivePriority(int id, int priority) const;
    bool waitsForDependency(const LoadPackObj& pack) const;
    Ref<LoadPackObj> getOneLoadPack();
    void runLoadOnce();
    void toLoadOne(int slot, const Ref<LoadPackObj>& pack);

    void onFileLoaded(int slot);
    Ref<platform::Asset> readFile(VornaLoader& loader, int id) const;
    void storeFile(const LoadPackObj& pack, const Ref<platform::Asset>& file);
    void takeFromBundle(int id, const Ref<platform::Bundle>& bundle);
    void checkAnalysis();

    void forgetPack(const LoadPackObj& pack);
    void dropPack(const Ref<LoadPackObj>& pack);
    bool isWanted(const Ref<LoadOneObj>& obj) const { return _loadingObjDic.get(obj->id) == obj; }
    void laterCompleteOneObj(const Ref<LoadOneObj>& obj);
    void completeOneObj(int id, bool needCallBack);

    ResourceTable& _table;
    std::array<Ref<VornaLoader>, LoaderNum> _loaders;
    /// The file that each loader is busy with.
    std::array<Ref<LoadPackObj>, LoaderNum> _thisOnes;
    /// Waiting and running files by id.
    IntObjectMap<Ref<LoadPackObj>> _packDic;
    /// A queue may still hold files that were cancelled or moved up since; those are passed over.
    std::array<SQueue<Ref<LoadPackObj>>, LoadPriorityType::Bottom + 1> _waitLoadPackLists;
    /// Files that have been loaded at least once.
    IntSet _loadedMarkDic;
    IntObjectMap<Ref<LoadOneObj>> _loadingObjDic;
    /// Assets that are being taken out of their bundles.
    IntObjectMap<Ref<platform::AssetRequest>> _analysisDic;
    IdWalk _walk;
};

}  // namespace VornaEngine
