#include "vorna-framework/app/flow/SceneControl.h"

#include "vorna-framework/app/flow/BaseScene.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameFactoryControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-platform/engine/SceneObject.h"

namespace Vorna {

void SceneControl::init() {
    _frameIndex = TimeDriver::instance.setFrame(bind(this, &SceneControl::onFrame));
    _fixedFrameIndex = TimeDriver::instance.setFixedUpdate(bind(this, &SceneControl::onFixedUpdate));
}

void SceneControl::dispose() {
    BaseSystemEventControl::dispose();
    if (_frameIndex == -1) return;
    TimeDriver::instance.clearFrame(std::exchange(_frameIndex, -1));
    TimeDriver::instance.clearFixedUpdate(std::exchange(_fixedFrameIndex, -1));
}

void SceneControl::openScene(const Ref<BaseScene>& scene) {
    const Ref<SceneDefine> define = scene ? scene->getDefine() : nullptr;
    if (!define) return Ctrl::print("参数错误，scene或者define为null");
    openSceneWithDefine(scene, define);
}

void SceneControl::openSceneByDefine(const Ref<SceneDefine>& sceneDefine) { openSceneWithDefine(nullptr, sceneDefine); }

void SceneControl::openSceneWithDefine(const Ref<BaseScene>& scene, const Ref<SceneDefine>& sceneDefine) {
    if (_isSwitching) return Ctrl::print("客户端连续切换场景", sceneDefine->sceneName);
    if (const std::string name = sceneDefine->getSceneUseName(); _scene && _scene->getSceneUseName() == name) {
        return Ctrl::print("当前场景已经是" + name + ",无需切换");
    }
    _loadSceneDefine = sceneDefine;
    _loadScene = scene;
    _isSwitching = true;
    removeNowScene();
}

void SceneControl::removeNowScene() {
    if (_scene) _scene->preRemove();
    onRemoveNowScene();
}

void SceneControl::onRemoveNowScene() {
    clearNowScene();
    createNextScene();
    const IntSet& resources = _loadSceneDefine->sceneResSet;
    if (resources.isEmpty()) return loadEngineScene();
    LoadControl::loadSet(resources, bind(this, &SceneControl::loadEngineScene), -1);
}

void SceneControl::clearNowScene() {
    const Ref<BaseScene> scene = std::exchange(_scene, nullptr);
    if (!scene) return;
    Ctrl::catchFault([&] { scene->dispose(); });
    if (const Ref<SceneDefine> define = scene->getDefine(); define->isClearResource) {
        LoadControl::unloadSet(define->sceneResSet);
    }
}

void SceneControl::createNextScene() {
    _scene = _loadScene ? std::exchange(_loadScene, nullptr) : GameC::factory->createScene();
    _scene->construct();
    _scene->initDefine(_loadSceneDefine);
}

void SceneControl::loadEngineScene() {
    // Loading destroys scene objects, so it waits until whoever asked for the switch has returned.
    TimeDriver::instance.callLater(guarded(this, [this, name = _loadSceneDefine->getSceneUseName()] {
        platform::Scene::load(name);
        onEngineSceneLoaded(name);
    }));
}

void SceneControl::onEngineSceneLoaded(const std::string& name) {
    if (_scene && _scene->getSceneUseName() == name) doSceneLoaded();
}

void SceneControl::doSceneLoaded() {
    _scene->onSceneLoad();
    _scene->init();
    onEnterScene();
}

void SceneControl::onReloadConfig() {
    if (_scene) _scene->onReloadConfig();
}

void SceneControl::onFrame(int delay) {
    if (_scene && _scene->isInit()) _scene->onFrame(delay);
}

void SceneControl::onFixedUpdate() {
    if (_scene && _scene->isInit()) _scene->onFixedUpdate();
}

}  // namespace Vorna
