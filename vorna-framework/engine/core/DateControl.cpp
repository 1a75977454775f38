/*
 * Keeps two clocks, the cached local time and the last server sample, each with the moment of its
 * next daily rollover. `init` must run first, since it sets the zone offset before the first
 * rollover is computed.
 */
#include "vorna-framework/engine/core/DateControl.h"

#include <fmt/format.h>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeUtils.h"
#include "vorna-platform/engine/Clock.h"

namespace VornaEngine {

void DateControl::init() {
    const std::optional<int64_t> offset = platform::Zone::standardOffsetMs(VornaSetting::timeZone);
    // Without a known offset the previous `zoneOffset` stays and the zone is marked as fixed.
    if (offset) TimeUtils::zoneOffset = static_cast<int>(*offset);
    // Integer division drops part hours toward zero: five and a half hours become five.
    const auto wholeHours = static_cast<int>(TimeUtils::zoneOffset / TimeUtils::hourTime * TimeUtils::hourTime);
    TimeUtils::curTimeZone = {.id = VornaSetting::timeZone, .isFixed = !offset, .fixedOffset = wholeHours};

    _timeMillis = getCurrentTimeMillis();
    _nextDailyTime = TimeUtils::getNextDailyTime(_timeMillis);
}

int64_t DateControl::getNativeTimeMillis() { return platform::Clock::nowMs(); }

int64_t DateControl::getCurrentTimeMillis() { return getNativeTimeMillis() + _offTime; }

void DateControl::makeFixDirty() {
    _timeMillis = getCurrentTimeMillis();
    if (_timeMillis >= _nextDailyTime) _nextDailyTime = TimeUtils::getNextDailyTime(_timeMillis);
}

void DateControl::doMakeServerFixDirty(int64_t serverTimeMillis) {
    _serverTimeMillis = serverTimeMillis;
    const int64_t seconds = serverTimeMillis / TimeUtils::secondTime;
    // The millisecond sample is already stored, but seconds and rollover only move forward: 5900
    // after 5100 is still second 5 and stops here.
    if (seconds <= _serverTimeSeconds) {
        Ctrl::errorLog("服务器时间",
                       fmt::format("获取到了比记录时间更早的时间 new:{} cur:{}", seconds, _serverTimeSeconds));
        return;
    }
    _serverTimeSeconds = seconds;
    if (serverTimeMillis >= _serverNextDailyTime) _serverNextDailyTime = TimeUtils::getNextDailyTime(serverTimeMillis);
}

bool DateControl::isServerTimeValid() {
    const int64_t window = 2 * int64_t{VornaSetting::serverDateFixDelay} + 2;
    const int64_t now = getNativeTimeMillis();
    // Both bounds are exclusive.
    return _serverTimeMillis > now - window && _serverTimeMillis < now + window;
}

}  // namespace VornaEngine
