#include "vorna-framework/engine/core/VornaBehavious.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/VornaSetup.h"

namespace VornaEngine {

namespace {

/// True, and started again, when the countdown has run out.
bool countDown(int& left, int delay, int period) {
    left -= delay;
    if (left > 0) return false;
    left = period;
    return true;
}

template <class Step>
void reportFailure(Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Ctrl::throwError(e);
    }
}

}  // namespace

void VornaBehavious::testPause(int time) {
    Ctrl::print("测试暂停");
    _resumeTime = Ctrl::getTimer() + time;
    _testPause = true;
}

Ref<platform::SceneObject> VornaBehavious::instantiate(const Ref<platform::Asset>& original) {
    const auto object = original.as<platform::SceneObject>();
    return object ? object->instantiate() : nullptr;
}

void VornaBehavious::onStart() { _lastTime = Ctrl::getTimer(); }

void VornaBehavious::onUpdate() {
    if (VornaSetup::exited()) return;
    if (_testPause) {
        if (Ctrl::getTimerSpan(Ctrl::getTimer(), _resumeTime) > 0) return;
        Ctrl::print("暂停恢复");
        _testPause = false;
    }
    reportFailure([this] { runFrame(); });
}

void VornaBehavious::runFrame() {
    Ctrl::makeFixDirty();
    const int64_t now = Ctrl::getTimer();
    const int delay = Ctrl::getTimerSpan(std::exchange(_lastTime, now), now);
    if (delay > 0) {
        refreshClocks(delay);
        SystemControl::onFrame();
        TimeDriver::instance.tick(delay);
    }
    if (VornaSetup::exited()) return;
    TimeDriver::instance.update();
    if (delay > 0) ThreadControl::onFrame();
}

void VornaBehavious::refreshClocks(int delay) {
    if (countDown(_dateFixDelayTick, delay, VornaSetting::dateFixDelay)) DateControl::makeFixDirty();
    if (countDown(_serverDateFixDelayTick, delay, VornaSetting::serverDateFixDelay)) DateControl::makeServerFixDirty();
}

void VornaBehavious::onFixedUpdate() {
    if (!VornaSetup::exited()) reportFailure([] { TimeDriver::instance.fixedUpdate(); });
}

void VornaBehavious::onPause(bool paused) {
    Ctrl::print(paused ? "暂停游戏" : "暂停结束，恢复游戏");
    SystemControl::onApplicationPause(paused);
}

void VornaBehavious::onQuit() {
    if (!VornaSetting::isRelease) VornaSetting::isEditor = true;
    SystemControl::onApplicationQuit();
    Ctrl::print("应用结束");
}

void VornaBehavious::onDestroyed() { VornaSetup::exit(); }

}  // namespace VornaEngine
