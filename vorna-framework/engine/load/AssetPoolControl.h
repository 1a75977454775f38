#pragma once

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-platform/engine/SceneObject.h"

namespace VornaEngine {

struct AssetPoolType {
    static constexpr int Default = 0;
    static constexpr int UnitMain = 1;
    static constexpr int UnitModel = 2;
    static constexpr int UnitPart = 3;
    static constexpr int UnitHead = 4;
    static constexpr int SceneFrontUI = 5;
    static constexpr int SceneEffect = 6;
};

/// Parks copies of templates that are no longer shown and hands them out again. A template stays loaded while any copy
/// of it is requested, handed out or parked. An operation on a pool type that is not registered only warns.
struct AssetPoolControl {
    static void init();
    /// The pool keeps at most `num` idle objects, each for at most `time` ms.
    static void registPool(int type, int num = 100, int time = 120'000);
    static void registCustomCreate(int id, Callback<Ref<platform::SceneObject>()> func);

    /// Counts one use and loads the template. An id of -2 or below stands for a custom object and needs none.
    static void loadOne(int type, int id, Action overFunc);
    /// An object for a use that `loadOne` has counted.
    static Ref<platform::SceneObject> getAsset(int type, int id);
    static Ref<platform::SceneObject> getAssetAndIncrease(int type, int id);
    static Ref<platform::SceneObject> getCustomAsset(int type, int id);
    /// Ends one use, and parks its object if there is one.
    static void unloadOne(int type, int id, const Ref<platform::SceneObject>& obj);
    static void onSecond(int delay);
};

/// Shows one pooled object at a time. The last one stays until the next has arrived.
class AssetPoolLoadTool : public Object {
public:
    using ObjectCall = Callback<void(const Ref<platform::SceneObject>&)>;

    explicit AssetPoolLoadTool(int type, ObjectCall completeCall = nullptr, ObjectCall releaseCall = nullptr)
        : _type(type), _completeCall(std::move(completeCall)), _releaseCall(std::move(releaseCall)) {}

    /// An id of -1 only gives the object back.
    void loadOne(int id);
    void loadOne(int id, ObjectCall func);
    void clear() { toClear(true); }
    int getResourceID() const { return _resourceID; }
    bool isLoading() const { return _isLoading; }

private:
    void onComplete();
    void toClear(bool needCache);
    void releaseCache();

    int _type;
    ObjectCall _completeCall;
    ObjectCall _releaseCall;
    /// The serial and the registry generation of the current load.
    int _index = 0;
    int _loadVersion = 0;
    int _resourceID = -1;
    bool _isLoading = false;
    int _cacheResourceID = -1;
    Ref<platform::SceneObject> _cacheObject;
};

}  // namespace VornaEngine
