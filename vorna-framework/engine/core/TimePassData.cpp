#include "vorna-framework/engine/core/TimePassData.h"

#include "vorna-framework/engine/core/DateControl.h"

namespace VornaEngine {

Ref<TimePassData> TimePassData::create(int timeMax) {
    auto data = make<TimePassData>();
    data->init(timeMax);
    return data;
}

Ref<TimePassData> TimePassData::createForOver(int timeMax) {
    Ref<TimePassData> data = create(timeMax);
    data->timePass = timeMax;
    return data;
}

void TimePassData::init(int limit) {
    timeMax = limit;
    reStart();
}

void TimePassData::reStart() {
    timePass = 0;
    _lastCheckTime = DateControl::getTimeMillis();
}

int TimePassData::getTimePass() {
    runTime();
    return timePass;
}

int TimePassData::getLastTime() {
    runTime();
    return isNone() ? 0 : std::max(wrapSub(timeMax, timePass), 0);
}

bool TimePassData::isOver() {
    runTime();
    return !isNone() && (timePass < 0 || timePass >= timeMax);
}

void TimePassData::fullTime() {
    if (timeMax >= 0) addTimePass(timeMax);
}

void TimePassData::addTimePass(int time) {
    runTime();
    if (isNone()) return;
    timePass = wrapAdd(timePass, time);
    checkAddMax();
}

void TimePassData::setTimeMax(int limit) {
    runTime();
    timeMax = limit;
    checkAddMax();
}

void TimePassData::pause(bool value) {
    if (value == _isPause) return;
    runTime();
    _isPause = value;
}

void TimePassData::setNeedCut(bool value) {
    if (std::exchange(_needCut, value) == value) return;
    runTime();
    checkAddMax();
}

void TimePassData::checkAddMax() {
    if (_needCut && timeMax > 0) timePass = std::min(timePass, timeMax);
}

void TimePassData::afterRead() {
    timePass = std::max(timePass, 0);
    _lastCheckTime = DateControl::getTimeMillis();
}

void TimePassData::runTime() {
    const int64_t now = DateControl::getTimeMillis();
    const auto delay = static_cast<int>(now - std::exchange(_lastCheckTime, now));
    if (isNone() || _isPause || delay <= 0) return;
    toAddTime(delay);
    checkAddMax();
}

void SecondPassData::reStart() {
    TimePassData::reStart();
    _lastMilli = 0;
}

void SecondPassData::toAddTime(int delay) {
    const int64_t millis = int64_t{_lastMilli} + delay;
    TimePassData::toAddTime(static_cast<int>(millis / 1000));
    _lastMilli = static_cast<int>(millis % 1000);
}

}  // namespace VornaEngine
