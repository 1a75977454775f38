/*
 * Runs a scene by passing lifecycle steps and frames on to its logics, which lie in a map by
 * serial id and so run in the order they were made. Most steps go through `forEachEnabled`, which
 * walks a copy of the map, so a logic may add or remove others meanwhile. Pausing holds back
 * frames and fixed updates, but not the lifecycle steps.
 */
#include "vorna-framework/app/flow/BaseScene.h"

#include <filesystem>

#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/SceneControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/load/LoadControl.h"

namespace Vorna {

void SceneDefine::addLoadRes(const std::vector<int>& resIds) {
    for (const int id : resIds) sceneResSet.add(id);
}

void SceneDefine::addLoadRes(const std::vector<std::string>& resNames) {
    for (const std::string& name : resNames) sceneResSet.add(LoadControl::getResourceIDByName(name, true));
}

// "maps/town.scene" gives "town".
std::string SceneDefine::getSceneUseName() const { return std::filesystem::path(sceneName).stem(); }

void BaseEventScene::construct() {
    bindEvents(_events);
    _events.subscribe(GameC::scene);
}

void BaseEventScene::dispose() {
    _events.unsubscribe();
    Object::dispose();
}

void BaseEventScene::bindEvents(EventBinder&) { Ctrl::log("[BaseEventScene.onGetSysRegisters] 子类没有实现事件接口"); }

void BaseScene::construct() {
    BaseEventScene::construct();
    registLogics();
    // Disabled logics are constructed too, unlike in the steps that go through `forEachEnabled`.
    for (const auto& [id, logic] : std::map(_logicDict)) logic->construct();
}

void BaseScene::onSceneLoad() {
    forEachEnabled([](BaseSceneLogic& logic) { logic.onSceneLoad(); });
}

void BaseScene::init() {
    _inited = true;
    _fixedTimer = Ctrl::getFixedTimer();
    forEachEnabled([](BaseSceneLogic& logic) { logic.init(); });
}

void BaseScene::preRemove() {
    // The flag is set before the logics run, so one removed during this step does not get
    // `preRemove` again from `removeLogic`.
    if (std::exchange(_preRemoved, true)) return;
    forEachEnabled([](BaseSceneLogic& logic) { logic.preRemove(); });
}

void BaseScene::dispose() {
    BaseEventScene::dispose();
    for (const auto& entry : std::exchange(_logicDict, {})) Ctrl::catchFault([&] { entry.second->dispose(); });
    _inited = false;
}

void BaseScene::onFrame(int delay) {
    if (!_pause) doFrame(delay);
}

void BaseScene::doFrame(int delay) {
    constexpr int Second = 1000;
    _fixedTimer = Ctrl::getFixedTimer();
    _secondTimeTick += delay;
    // The sum must pass 1000: with frames of 16 the 63rd brings it to 1008, and counting restarts
    // at 0.
    if (_secondTimeTick > Second) {
        _secondTimeTick = 0;
        onSecond();
    }
    forEachEnabled([delay](BaseSceneLogic& logic) { logic.onFrame(delay); });
}

void BaseScene::onSecond() {
    forEachEnabled([](BaseSceneLogic& logic) { logic.onSecond(); });
}

void BaseScene::onFixedUpdate() {
    if (!_pause) forEachEnabled([](BaseSceneLogic& logic) { logic.onFixedUpdate(); });
}

void BaseScene::removeLogic(int logicID) {
    // Taken out of the map first, so its own hooks no longer find it there.
    const auto entry = _logicDict.extract(logicID);
    if (!entry) {
        return Ctrl::errorLog(fmt::format("[BaseScene.removeLogic] 不该找不到 指定 serialID 的 logic : {}", logicID));
    }
    if (!_preRemoved && entry.mapped()->enabled) entry.mapped()->preRemove();
    entry.mapped()->dispose();
}

int64_t BaseScene::getTimeMillis() const { return DateControl::getTimeMillis(); }

void BaseScene::forEachEnabled(const Callback<void(BaseSceneLogic&)>& call) {
    for (const auto& entry : std::map(_logicDict)) {
        BaseSceneLogic& logic = *entry.second;
        // Checked right before each call, because an earlier logic may have disabled or disposed
        // this one while the copy still holds it.
        if (logic.enabled && !logic.isDisposed()) Ctrl::catchFault([&] { call(logic); });
    }
}

}  // namespace Vorna
