#pragma once

#include <map>

#include "vorna-framework/app/flow/EventBinder.h"
#include "vorna-framework/engine/collections/SSet.h"

namespace Vorna {

/// What a scene is loaded from.
struct SceneDefine {
    /// The file of the engine's scene.
    std::string sceneName;
    /// Loaded before the scene.
    IntSet sceneResSet;
    /// Unloads those resources with the scene.
    bool isClearResource = false;

    void addLoadRes(const std::vector<int>& resIds);
    void addLoadRes(const std::vector<std::string>& resNames);
    /// `sceneName` without folder and extension.
    std::string getSceneUseName() const;
};

/// Base of scenes and their logics: hears system events on the scene stage from `construct` to `dispose`.
class BaseEventScene : public Object {
public:
    virtual void construct();
    virtual void init() {}
    void dispose() override;
    virtual void onFrame(int /*delay*/) {}
    virtual void bindEvents(EventBinder& events);

    const int serialID = ++curSerialID;

private:
    static inline int curSerialID = 0;

    EventBinder _events;
};

class BaseScene;

/// One concern of a scene, driven by it while `enabled`.
class BaseSceneLogic : public BaseEventScene {
public:
    virtual void onSceneLoad() {}
    virtual void onFixedUpdate() {}
    virtual void onSecond() {}
    virtual void preRemove() {}

    bool enabled = true;
    Weak<BaseScene> scene;
};

/// A scene: constructed, loaded, initialised, pre-removed and disposed, in that order.
class BaseScene : public BaseEventScene {
public:
    void construct() override;
    virtual void initDefine(const Ref<SceneDefine>& define) { _sceneDefine = define; }
    virtual Ref<SceneDefine> getDefine() { return _sceneDefine; }
    virtual std::string getSceneName() { return getDefine()->sceneName; }
    virtual std::string getSceneUseName() { return getDefine()->getSceneUseName(); }
    virtual void onSceneLoad();
    void init() override;
    virtual void preRemove();
    void dispose() override;

    void onFrame(int delay) override;
    virtual void onFixedUpdate();
    virtual void onReloadConfig() {}

    /// Gives the logic's serial id.
    template <class Logic>
    int addLogic() {
        const Ref<BaseSceneLogic> logic = make<Logic>();
        logic->scene = refOf(this);
        _logicDict[logic->serialID] = logic;
        return logic->serialID;
    }
    void removeLogic(int logicID);

    void pause(bool value) { _pause = value; }
    bool isPause() const { return _pause; }
    bool isInit() const { return _inited; }
    bool isPreRemove() const { return _preRemoved; }
    virtual int64_t getTimeMillis() const;
    int64_t fixedTimer() const { return _fixedTimer; }

protected:
    /// Where a subclass adds its logics.
    virtual void registLogics() {}
    virtual void doFrame(int delay);
    virtual void onSecond();

private:
    /// A logic that throws does not stop the others.
    void forEachEnabled(const Callback<void(BaseSceneLogic&)>& call);

    std::map<int, Ref<BaseSceneLogic>> _logicDict;
    Ref<SceneDefine> _sceneDefine;
    int64_t _fixedTimer = 0;
    int _secondTimeTick = 0;
    bool _inited = false;
    bool _preRemoved = false;
    bool _pause = false;
};

}  // namespace Vorna
