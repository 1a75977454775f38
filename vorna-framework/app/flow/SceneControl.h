#pragma once

#include "vorna-framework/app/flow/BaseSystemEventControl.h"

namespace Vorna {

class BaseScene;
struct SceneDefine;

/// Switches between scenes, drives the current one and is the second stage of the event bus.
class SceneControl : public BaseSystemEventControl {
public:
    void init() override;
    void dispose() override;

    /// Without a `scene`, the game's factory makes one. Ignored during a switch, and for the scene that is open.
    virtual void openSceneWithDefine(const Ref<BaseScene>& scene, const Ref<SceneDefine>& sceneDefine);
    virtual void openScene(const Ref<BaseScene>& scene);
    virtual void openSceneByDefine(const Ref<SceneDefine>& sceneDefine);

    const Ref<BaseScene>& getScene() const { return _scene; }
    bool isSwitching() const { return _isSwitching; }
    void onReloadConfig();

protected:
    // The steps of a switch, in order.
    virtual void removeNowScene();
    virtual void onRemoveNowScene();
    virtual void doSceneLoaded();
    virtual void onEnterScene() { enterSceneOver(); }
    virtual void enterSceneOver() { _isSwitching = false; }

private:
    void clearNowScene();
    void createNextScene();
    void loadEngineScene();
    void onEngineSceneLoaded(const std::string& name);
    void onFrame(int delay);
    void onFixedUpdate();

    Ref<BaseScene> _scene;
    bool _isSwitching = false;
    Ref<SceneDefine> _loadSceneDefine;
    Ref<BaseScene> _loadScene;
    int _frameIndex = -1;
    int _fixedFrameIndex = -1;
};

}  // namespace Vorna
