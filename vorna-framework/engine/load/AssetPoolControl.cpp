/*
 * Keeps scene objects that are out of use under an inactive parent and hands them out again before
 * new copies are made. A pool type leads to an AssetPool with its limits, and an id within it to
 * an AssetQueue, which counts uses and holds one load of the template in LoadControl. The template
 * is given back once the count is zero and no copy is parked, so each counted use has to be ended
 * by one unloadOne. AssetPoolLoadTool sits on top and pairs these calls for a user that shows one
 * object after another.
 */
#include "vorna-framework/engine/load/AssetPoolControl.h"

#include "vorna-framework/engine/collections/SQueue.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/load/LoadControl.h"

namespace VornaEngine {

namespace {

using platform::SceneObject;

/// Ids from here down stand for custom objects, which have no template.
constexpr int FirstCustomID = -2;

Weak<SceneObject> poolRoot;
// Keyed by id alone, so a registered function serves the pools of every type.
IntObjectMap<Callback<Ref<SceneObject>()>> customCreateFuncs;

/// An idle object.
struct ResourceNode {
    Ref<SceneObject> obj;
    // The fixed timer's reading when the object was parked; its waiting time is measured from
    // here.
    int64_t inTime = 0;
};

/// The idle objects of one id, and the hold on their template.
class AssetQueue : public Object {
public:
    explicit AssetQueue(int id) : _id(id) {}

    const SQueue<ResourceNode>& idle() const { return _queue; }
    void increase() { ++_refCount; }

    void loadOne(Action overFunc) {
        // Counted before the load has finished, so that an unloadOne in the meantime can bring the
        // count back to zero and give the load up.
        increase();
        // In these cases overFunc runs before loadOne returns.
        if (_id <= FirstCustomID || _loadState == LoadState::Complete) return overFunc();
        _callFuncs.push_back(std::move(overFunc));
        // While a load is running, later requests only join the list of callbacks.
        if (_loadState != LoadState::Free) return;
        // The state has to change before the call: LoadControl may call back at once when the
        // asset is already there, and setting Loading afterwards would overwrite Complete.
        _loadState = LoadState::Loading;
        LoadControl::loadOne(_id, guarded(this, [this, serial = _serial] { onLoaded(serial); }));
    }

    /// Empty when the oldest idle object was destroyed while parked.
    Ref<SceneObject> getAsset() {
        // With nothing parked a new copy of the template is made, so the template must be loaded
        // by then.
        if (_queue.isEmpty()) return LoadControl::getAsset(_id);
        Ref<SceneObject> obj = _queue.poll().obj;
        return obj->exists() ? obj : nullptr;
    }

    Ref<SceneObject> getCustomAsset() {
        // Unlike getAsset, this counts the use itself.
        increase();
        if (!_queue.isEmpty()) return getAsset();
        if (!customCreateFuncs.contains(_id)) Ctrl::throwError("未注册自定义创建方法", _id);
        return customCreateFuncs.get(_id)();
    }

    // A null obj ends a use that never got an object, such as a load given up halfway.
    void unloadOne(const Ref<SceneObject>& obj) {
        --_refCount;
        if (obj) {
            obj->setParent(poolRoot.lock());
            _queue.offer({obj, Ctrl::getFixedTimer()});
        }
        // Comes after the parking, because a parked copy must hold the template. Checked earlier,
        // a count of zero with an empty queue would unload it.
        releaseUnusedTemplate();
    }

    // Needs a parked object. The count stays as it is, since parking has already ended that use.
    void releaseHead() {
        _queue.poll().obj->destroy();
        releaseUnusedTemplate();
    }

private:
    enum class LoadState { Free, Loading, Complete };

    void onLoaded(int serial) {
        // A load started with serial 0 and then given up leaves the serial at 1, so its late
        // completion is ignored here.
        if (serial != _serial) return;
        _loadState = LoadState::Complete;
        // The list is emptied before the calls, so a callback that loads or unloads the same id
        // cannot change the list being walked.
        for (const Action& func : std::exchange(_callFuncs, {})) Ctrl::catchFault(func);
    }

    void releaseUnusedTemplate() {
        // Custom ids stay in the Free state and therefore stop here. A load still in progress
        // passes and is given up.
        if (_refCount != 0 || !_queue.isEmpty() || _loadState == LoadState::Free) return;
        _loadState = LoadState::Free;
        _callFuncs.clear();
        ++_serial;
        LoadControl::unloadOne(_id);
    }

    int _id;
    LoadState _loadState = LoadState::Free;
    /// Tells the completion of a load that was given up from that of the next one.
    int _serial = 0;
    /// Objects handed out and loads requested.
    int _refCount = 0;
    SQueue<ResourceNode> _queue;
    std::vector<Action> _callFuncs;
};

class AssetPool {
public:
    int keepNum = 0;
    int keepTime = 0;

    Ref<AssetQueue> queueOf(int id) {
        return _dic.computeIfAbsent(id, [](int key) { return make<AssetQueue>(key); });
    }

    void unloadOne(int id, const Ref<SceneObject>& obj) {
        // Looks up without creating, so an id that was never requested is ignored.
        const Ref<AssetQueue> queue = _dic.get(id);
        if (!queue) return;
        queue->unloadOne(obj);
        // One call parks at most one object, so one release makes up for it. The oldest object of
        // the whole pool goes, which may belong to another id.
        if (obj && idleCount() > keepNum) head()->releaseHead();
    }

    void onSecond() {
        // The head is looked up again each time, as the next oldest object may be in another
        // queue. With a keepTime of 120000, an object that has waited exactly 120000 ms stays and
        // one at 120001 goes.
        for (Ref<AssetQueue> queue; (queue = head()) && longestWait(*queue) > keepTime;) queue->releaseHead();
    }

private:
    // The queue must not be empty. Objects are parked in order of time, so the one in front has
    // waited longest.
    static int longestWait(const AssetQueue& queue) {
        return Ctrl::getTimerSpan(queue.idle().peek().inTime, Ctrl::getFixedTimer());
    }

    int idleCount() const {
        int count = 0;
        for (const Ref<AssetQueue>& queue : _dic) count += queue->idle().size();
        return count;
    }

    /// The queue with the oldest idle object, if any.
    Ref<AssetQueue> head() const {
        Ref<AssetQueue> oldest;
        for (const Ref<AssetQueue>& queue : _dic) {
            if (!queue->idle().isEmpty() && (!oldest || longestWait(*queue) > longestWait(*oldest))) oldest = queue;
        }
        return oldest;
    }

    IntObjectMap<Ref<AssetQueue>> _dic;
};

IntObjectMap<Ref<AssetPool>> pools;

Ref<AssetPool> poolOf(int type) {
    Ref<AssetPool> pool = pools.get(type);
    if (!pool) Ctrl::warnLog("未注册AssetPoolType", type);
    return pool;
}

Ref<AssetQueue> queueOf(int type, int id) {
    const Ref<AssetPool> pool = poolOf(type);
    return pool ? pool->queueOf(id) : nullptr;
}

}  // namespace

void AssetPoolControl::init() {
    const Ref<SceneObject> root = VornaSetup::getRoot();
    // A parking object already below the root is reused, and VornaSetup must have its root by now.
    Ref<SceneObject> parking = root->find(VornaSetting::poolRootName);
    if (!parking) parking = SceneObject::create(VornaSetting::poolRootName, root);
    // An inactive parent hides whatever is parked below it.
    parking->setActive(false);
    poolRoot = parking;

    TimeDriver::instance.setInterval(&onSecond, 1000);
    registPool(AssetPoolType::Default, 200);
}

void AssetPoolControl::registPool(int type, int num, int time) {
    // Registering a type again keeps its queues and parked objects and only changes the limits.
    const Ref<AssetPool> pool = pools.computeIfAbsent(type, [](int) { return make<AssetPool>(); });
    pool->keepNum = num;
    pool->keepTime = time;
}

void AssetPoolControl::registCustomCreate(int id, Callback<Ref<SceneObject>()> func) {
    customCreateFuncs.put(id, std::move(func));
}

void AssetPoolControl::loadOne(int type, int id, Action overFunc) {
    if (const Ref<AssetQueue> queue = queueOf(type, id)) queue->loadOne(std::move(overFunc));
}

Ref<SceneObject> AssetPoolControl::getAsset(int type, int id) {
    const Ref<AssetQueue> queue = queueOf(type, id);
    return queue ? queue->getAsset() : nullptr;
}

Ref<SceneObject> AssetPoolControl::getAssetAndIncrease(int type, int id) {
    const Ref<AssetQueue> queue = queueOf(type, id);
    if (!queue) return nullptr;
    // The use is counted even if the object then turns out to be null, so it still has to be ended
    // with unloadOne.
    queue->increase();
    return queue->getAsset();
}

Ref<SceneObject> AssetPoolControl::getCustomAsset(int type, int id) {
    const Ref<AssetQueue> queue = queueOf(type, id);
    return queue ? queue->getCustomAsset() : nullptr;
}

void AssetPoolControl::unloadOne(int type, int id, const Ref<SceneObject>& obj) {
    // A destroyed object is treated as none: the use ends, but nothing is parked.
    if (const Ref<AssetPool> pool = poolOf(type)) pool->unloadOne(id, obj && obj->exists() ? obj : nullptr);
}

void AssetPoolControl::onSecond(int) {
    for (const Ref<AssetPool>& pool : pools) pool->onSecond();
}

void AssetPoolLoadTool::loadOne(int id) {
    if (id == -1) return clear();
    if (_isLoading && id == _resourceID) return;
    // Gives up a running load but leaves the shown object in place; onComplete replaces it.
    toClear(false);

    _loadVersion = LoadControl::getVersion();
    _isLoading = true;
    _resourceID = id;
    // The fields above are set first, because a loaded template calls back within this call. The
    // callback carries its own index, so a later request or a clear makes it stale.
    AssetPoolControl::loadOne(_type, id, guarded(this, [this, index = ++_index] {
                                  if (index == _index && _loadVersion == LoadControl::getVersion()) onComplete();
                              }));
}

void AssetPoolLoadTool::loadOne(int id, ObjectCall func) {
    // Also takes effect for a load of the same id that is already running, which the next call
    // leaves alone.
    _completeCall = std::move(func);
    loadOne(id);
}

void AssetPoolLoadTool::onComplete() {
    _isLoading = false;
    // The new use is already counted, so the template survives this release. When the same id is
    // loaded again, the count goes from 2 to 1 and the object just parked can be handed straight
    // back.
    releaseCache();
    // Set even if no object arrives, so that releaseCache still ends the use.
    _cacheResourceID = _resourceID;
    _cacheObject = AssetPoolControl::getAsset(_type, _resourceID);
    if (!_cacheObject) return Ctrl::throwError("获取Asset为空,可能是业务层调用了Destroy", _type, _resourceID);
    // Passes a separate reference, because the callback may call clear or loadOne and so empty
    // _cacheObject while its argument is in use.
    _completeCall(Ref(_cacheObject));
}

void AssetPoolLoadTool::toClear(bool needCache) {
    const bool wasLoading = std::exchange(_isLoading, false);
    const int id = std::exchange(_resourceID, -1);
    if (id == -1) return;
    ++_index;

    if (_loadVersion != LoadControl::getVersion()) {
        _cacheObject = nullptr;
        _cacheResourceID = -1;
        return;
    }
    // A pending load holds a counted use without an object. Once it has completed, the use belongs
    // to the cache and is ended by releaseCache.
    if (wasLoading) AssetPoolControl::unloadOne(_type, id, nullptr);
    if (needCache) releaseCache();
}

void AssetPoolLoadTool::releaseCache() {
    if (_cacheResourceID == -1) return;
    // Both fields are reset before any call goes out, so a _releaseCall that comes back here finds
    // nothing to release twice.
    const Ref<SceneObject> obj = std::exchange(_cacheObject, nullptr);
    const int id = std::exchange(_cacheResourceID, -1);
    if (obj && obj->exists()) _releaseCall(obj);
    AssetPoolControl::unloadOne(_type, id, obj);
}

}  // namespace VornaEngine
