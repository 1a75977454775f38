#include "vorna-framework/engine/core/TimeDriver.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/IdWalk.h"
#include "vorna-framework/engine/core/MathUtils.h"

namespace VornaEngine {

namespace {

constexpr std::string_view BadDelay = "传入的时间间隔<=0";

template <class... Details>
bool checkDelay(int delay, const Details&... details) {
    if (delay < 1) Ctrl::throwError(BadDelay, details...);
    return delay >= 1;
}

}  // namespace

struct TimeDriver::Entries {
    template <class Func>
    int add(IntObjectMap<Func>& callbacks, Func func) {
        const int index = frameIndexMaker.get();
        callbacks.put(index, std::move(func));
        return index;
    }

    /// Calls them all, and drops those whose owner has gone.
    template <class Func, class... Args>
    void callAll(IntObjectMap<Func>& callbacks, Args... args) {
        walk(callbacks, [&](int index, const Func& func) {
            if (func.expired()) callbacks.remove(index);
            Ctrl::catchFault([&] { func(args...); });
        });
    }

    IntObjectMap<Ref<TimeExecuteData>> timeExDic;
    IndexMaker timeExIndexMaker;
    IntObjectMap<DelayAction> frameDic;
    IntObjectMap<Action> updateDic;
    IntObjectMap<Action> fixedUpdateDic;
    /// Shared by the three maps of callbacks.
    IndexMaker frameIndexMaker;
    std::vector<Action> callLaters;
    IdWalk walk;
};

TimeDriver& TimeDriver::instance = *new TimeDriver;

TimeDriver::TimeDriver() : _entries(std::make_unique<Entries>()) {}

TimeDriver::~TimeDriver() = default;

int TimeDriver::setTimeOut(Action func, int delay) {
    if (!checkDelay(delay, delay)) return -1;
    return addTimeEx({.func = std::move(func), .intFunc = {}, .timeMax = delay});
}

int TimeDriver::setInterval(DelayAction func, int delay) {
    if (!checkDelay(delay, delay)) return -1;
    return addTimeEx({.func = {}, .intFunc = std::move(func), .timeMax = delay, .isGoOn = true, .isCut = true});
}

int TimeDriver::setIntervalFixed(Action func, int delay) {
    if (!checkDelay(delay)) return -1;
    return addTimeEx({.func = std::move(func), .intFunc = {}, .timeMax = delay, .isGoOn = true});
}

int TimeDriver::addTimeEx(TimeExecuteData tData) {
    const int index = tData.index = _entries->timeExIndexMaker.get();
    _entries->timeExDic.put(index, make<TimeExecuteData>(std::move(tData)));
    return index;
}

void TimeDriver::removeTimeEx(int index) {
    if (index < 1) return Ctrl::throwError("timeIndex不能<=0");
    _entries->timeExDic.remove(index);
}

void TimeDriver::finishTimeOut(int index) {
    if (const auto tData = _entries->timeExDic.remove(index)) executeTimeExFunc(*tData);
}

void TimeDriver::pauseTimeEx(int index, bool value) {
    if (const auto tData = _entries->timeExDic.get(index)) tData->pause = value;
}

void TimeDriver::resetTimeEx(int index, int delay) {
    if (const auto tData = _entries->timeExDic.get(index)) {
        tData->time = 0;
        tData->timeMax = delay;
    }
}

void TimeDriver::executeTimeExFunc(const TimeExecuteData& tData) {
    Ctrl::catchFault([&] { tData.isCut ? tData.intFunc(tData.intArg) : tData.func(); });
}

int TimeDriver::setFrame(DelayAction func) { return _entries->add(_entries->frameDic, std::move(func)); }

void TimeDriver::clearFrame(int index) { _entries->frameDic.remove(index); }

int TimeDriver::setUpdate(Action func) { return _entries->add(_entries->updateDic, std::move(func)); }

void TimeDriver::clearUpdate(int index) { _entries->updateDic.remove(index); }

int TimeDriver::setFixedUpdate(Action func) { return _entries->add(_entries->fixedUpdateDic, std::move(func)); }

void TimeDriver::clearFixedUpdate(int index) { _entries->fixedUpdateDic.remove(index); }

void TimeDriver::callLater(Action func) { _entries->callLaters.push_back(std::move(func)); }

void TimeDriver::tick(int delay) {
    tickTimeEx(delay);
    _entries->callAll(_entries->frameDic, delay);
    runCallLaters();
}

void TimeDriver::tickTimeEx(int delay) {
    _entries->walk(_entries->timeExDic, [&](int index, const Ref<TimeExecuteData>& tData) {
        if (tData->pause) return;
        tData->time = static_cast<int>(std::min<int64_t>(int64_t{tData->time} + delay, INT32_MAX));
        if (tData->time < tData->timeMax) return;

        tData->intArg = tData->time;
        tData->time = tData->isCut ? 0 : wrapSub(tData->time, tData->timeMax);
        const bool ownerGone = tData->func.expired() && tData->intFunc.expired();
        if (!tData->isGoOn || ownerGone) _entries->timeExDic.remove(index);
        executeTimeExFunc(*tData);
    });
}

void TimeDriver::runCallLaters() {
    for (const Action& func : std::exchange(_entries->callLaters, {})) Ctrl::catchFault(func);
}

void TimeDriver::update() { _entries->callAll(_entries->updateDic); }

void TimeDriver::fixedUpdate() { _entries->callAll(_entries->fixedUpdateDic); }

AffairTimeOut::AffairTimeOut(Action func) : AffairTimeOut(std::move(func), VornaSetting::affairDefaultExecuteTime) {}

AffairTimeOut::AffairTimeOut(Action func, int time) : _func(std::move(func)), _timeMax(time) {}

void AffairTimeOut::onDelay(int delay) {
    if (_time == 0) return;
    _time = std::max(_time - delay, 0);
    if (_time == 0) _func();
}

AffairInterval::AffairInterval(Action func, int time) : _func(std::move(func)), _time(time) {}

void AffairInterval::start() {
    if (!isRunning()) _index = TimeDriver::instance.setInterval([func = _func] { func(); }, _time);
}

void AffairInterval::stop() {
    if (isRunning()) TimeDriver::instance.clearInterval(std::exchange(_index, -1));
}

void AffairInterval::startAndExecuteOnce() {
    start();
    onInterval(0);
}

void AffairInterval::onInterval(int) { _func(); }

AffairTimeLock::AffairTimeLock() : _timeMax(VornaSetting::affairDefaultExecuteTime) {}

void AffairTimeLock::lockOn() { _lastCheckTime = DateControl::getTimeSeconds(); }

bool AffairTimeLock::isLocking() const {
    return _lastCheckTime != -1 && DateControl::getTimeSeconds() - _lastCheckTime < _timeMax;
}

}  // namespace VornaEngine
