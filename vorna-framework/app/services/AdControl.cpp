/*
 * Runs advertisements through a handler found among the plug-ins and tells the caller whether the
 * reward is due. `init` finds the handler, `initADSDK` starts it, and `showAd` asks `checkPlay`
 * before it plays. `_isShowing` keeps a second ad from starting while one is on, and the outcome
 * of a played ad returns through the main thread.
 */
#include "vorna-framework/app/services/AdControl.h"

#include "vorna-framework/engine/core/AssemblyControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"

namespace Vorna {

namespace {

constexpr int soundUpdateMs = 1000;
// The code for refusals and exceptions reported by this class itself, told apart by their message.
constexpr int cannotPlay = -1;

}  // namespace

void AdControl::init() {
    _adHandle = getADHandle();
    if (!_adHandle) Ctrl::errorLog("[AdControl] 为配置adHandle对象，实现 IAdHandle 接口来配置广告处理对象");
    _timeIndex = TimeDriver::instance.setInterval(bind(this, &AdControl::onUpdate), soundUpdateMs);
}

void AdControl::dispose() {
    if (!markDisposed()) return;
    if (_adHandle) _adHandle->dispose();
    // 0 stands for no timer, so the index is zeroed as the timer is cleared.
    if (_timeIndex != 0) TimeDriver::instance.clearInterval(std::exchange(_timeIndex, 0));
}

Ref<IAdHandle> AdControl::getADHandle() {
    if (!AssemblyControl::pluginAssembly) {
        Ctrl::throwError("找不到 vorna-plugin 工程");
        return nullptr;
    }
    const auto handles = AssemblyControl::getTargetInterfaceType<IAdHandle>(AssemblyControl::pluginAssembly);
    // With several implementations the first one found is used.
    return handles.empty() ? nullptr : handles.front();
}

void AdControl::onUpdate() {
    if (_adHandle) _adHandle->onSoundUpdate();
}

void AdControl::initADSDK(const ResultFunc& over) {
    if (!_adHandle) {
        // Without a handler the start still counts as done, so the game can go on. A later `play`
        // is refused with "adHandle is null".
        isInit = true;
        over({0, "无广告接入"});
        return;
    }
    try {
        _adHandle->init(guarded(this, [this, over](const ResultData& result) {
            over(result);
            isInit = true;
        }));
    } catch (const std::exception& e) {
        Ctrl::errorLog(e.what(), Ctrl::stackTraceToString(e));
        over({cannotPlay, "init error"});
    }
}

void AdControl::showAd(int adPoint, const Action& sucessFunc, const ResultFunc& failFunc) {
    const ADResultData check = checkPlay(adPoint, sucessFunc, failFunc);
    switch (check.checkState) {
        case EnumCheckResult::fail: failFunc(check.result); break;
        // A jump shows no ad but is reported as OK and runs `sucessFunc` directly, on the caller's
        // thread.
        case EnumCheckResult::jump:
            onPlayOver(adPoint, {{ResultData::OK}, EnumCheckResult::jump});
            sucessFunc();
            break;
        case EnumCheckResult::pass:
            onStartPlay(adPoint);
            play(adPoint, guarded(this, [=, this](const ResultData& result) {
                     _onHandleAdResultCall(adPoint, {result, EnumCheckResult::pass}, sucessFunc, failFunc);
                 }));
            break;
    }
}

void AdControl::play(int adPoint, const ResultFunc& deliver) {
    if (!_adHandle) return deliver({cannotPlay, "adHandle is null"});
    if (!isInit) return deliver({cannotPlay, "adHandle is not init"});
    // Tests and sets the flag in one step, so two threads cannot both start an ad. It comes after
    // the other checks, whose refusals would otherwise leave it set.
    if (_isShowing.exchange(true)) return deliver({cannotPlay, "ad is playing"});

    // Only the first answer counts, so that no provider can pay a reward twice.
    const auto answered = make<std::atomic<bool>>(false);
    const ResultFunc answer = guarded(this, [this, answered, deliver](const ResultData& result) {
        if (answered->exchange(true)) return;
        _isShowing = false;
        deliver(result);
    });
    try {
        // The first callback just frees the flag; a result comes through `answer` alone.
        _adHandle->onShow(adPoint, guarded(this, [this] { _isShowing = false; }), answer);
    } catch (const std::exception& e) {
        Ctrl::errorLog(e);
        // Dropped if the handler had already answered before it threw, so a success is not
        // followed by a failure.
        answer({cannotPlay, e.what()});
    }
}

void AdControl::_onHandleAdResultCall(int adPoint, const ADResultData& outcome, const Action& sucessFunc,
                                      const ResultFunc& failFunc) {
    // Queued for the main thread, whichever thread the handler answers on. `onPlayOver` runs
    // before the caller's callback, for refusals as well.
    ThreadControl::addMainFunc(guarded(this, [=, this] {
        onPlayOver(adPoint, outcome);
        outcome.result.code == ResultData::OK ? sucessFunc() : failFunc(outcome.result);
    }));
}

AdControl::ADResultData AdControl::checkPlay(int /*adPoint*/, const Action& /*sucessFunc*/,
                                             const ResultFunc& /*failFunc*/) {
    return {};
}

// Passes on the result without the check state, so listeners cannot tell a jump from an ad that
// was played with OK.
void AdControl::onPlayOver(int point, const ADResultData& adResultData) { _playOverAction(point, adResultData.result); }

}  // namespace Vorna
