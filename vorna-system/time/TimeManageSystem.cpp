/*
 * Drives a one-second tick that renews itself, and keeps named countdowns in the save. Each tick
 * samples the clock into `todayTime` and then tells the listeners. A countdown stores its end in
 * milliseconds and its full length in seconds; the seconds left are derived from `todayTime` on
 * reading, so time spent outside the game counts too. An ended countdown stays in the save,
 * reading 0, until it is removed, moved or set again. The remaining functions turn seconds into
 * texts.
 */
#include "vorna-system/time/TimeManageSystem.h"

#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-system/common/SystemUtils.h"

#include <fmt/format.h>

namespace Vorna {

namespace {

using Countdown = TimeManageSystemUtils::Countdown;

constexpr int tickMillis = 1000;

/// Seconds, split for a text.
struct Span {
    // 93784 splits into 1 day, 2 hours, 3 minutes and 4 seconds, while `allHours` keeps the
    // undivided 26.
    explicit Span(int total)
        : days(total / 86400),
          allHours(total / 3600),
          hours(allHours % 24),
          minutes(total / 60 % 60),
          seconds(total % 60) {}

    /// For a span of under a day.
    std::string hoursText() const {
        // Zero minutes are dropped: 7200 gives just the 2 hours, 7380 gives 2 hours and 3 minutes.
        return minutes >= 1 ? fmt::format("{}小时{}分钟", hours, minutes) : fmt::format("{}小时", hours);
    }

    int days, allHours, hours, minutes, seconds;
};

auto& countdowns() { return GPlayer::data->timeManage->dicLastTime; }

int secondsUntil(int64_t end) {
    // Cut to whole seconds, not rounded: 2500 ms left reads as 2, 999 ms as 0, and an end in the
    // past as 0 too.
    return toInt(static_cast<double>(std::max<int64_t>(0, end - TimeManageSystemUtils::todayTime) / 1000));
}

Countdown read(const std::string& key) {
    Countdown entry = countdowns().get(key);
    // The entry is the save's own record, so the refreshed value lands there; an absent key stays
    // absent.
    if (entry) entry->downTime = secondsUntil(entry->refreshTime);
    return entry;
}

}  // namespace

void TimeManageSystem::onInitSystem() {
    IBSystem::onInitSystem();
    // Runs the first tick at once; until then `todayTime` is 0 and every countdown would be
    // measured against 1970.
    globalDownTimeInit();
}

void TimeManageSystem::onDispose() {
    IBSystem::onDispose();
    SystemUtils::clear00TimeUpdateActions();
}

void TimeManageSystem::globalDownTimeInit() {
    // Sampled before the announcement, because listeners that read countdowns get them against
    // this value.
    TimeManageSystemUtils::todayTime = TimeManageSystemUtils::getTimeMillis();
    SystemUtils::noticeDateChange();
    announce<EventGlobalDownTimeData>();
    TimeDriver::instance.setTimeOut(bind(this, &TimeManageSystem::globalDownTimeInit), tickMillis);
}

int64_t TimeManageSystemUtils::getTimeMillis() { return DateControl::getTimeMillis(); }

// The next midnight less one day is the start of today. At 10:00 that midnight is 14 hours ahead,
// which leaves 10 hours, or 36,000,000 ms.
int64_t TimeManageSystemUtils::getDayTime(int64_t now) { return now + dayTime - TimeUtils::getNextDailyTime(now); }

void TimeManageSystemUtils::setShowLaterTime(const std::string& key, int seconds) {
    const Countdown entry = ensureRecord(countdowns(), key);
    entry->downTimeMax = seconds;
    entry->refreshTime = todayTime + int64_t{seconds} * 1000;
}

Countdown TimeManageSystemUtils::getShowLaterTime(const std::string& key, int seconds) {
    // An ended countdown still exists, so it reads 0 here instead of starting over.
    if (seconds >= 0 && !isShowLaterTime(key)) setShowLaterTime(key, seconds);
    return read(key);
}

Countdown TimeManageSystemUtils::getShowLaterTime1(const std::string& key, int seconds) {
    // Taking off the part of today already gone makes a length of whole days end at a midnight:
    // 604800 asked for at 10:00 becomes 568800. If more of today has gone than was asked for, the
    // result is negative and an absent countdown stays absent.
    return getShowLaterTime(key, seconds - static_cast<int>(getDayTime(todayTime) / 1000));
}

std::string TimeManageSystemUtils::getShowLaterTimeStr(const std::string& key, int seconds) {
    return getShowimeStr(getShowLaterTime(key, seconds));
}

bool TimeManageSystemUtils::isShowLaterTime(const std::string& key) { return countdowns().contains(key); }

void TimeManageSystemUtils::setShowFixedTime(const std::string& key, const RefreshTimes& refreshTimes) {
    const int64_t end = getRefreshTimeDate(setLastRefreshTime(refreshTimes));
    const Countdown entry = ensureRecord(countdowns(), key);
    entry->refreshTime = end;
    entry->downTimeMax = secondsUntil(end);
}

Countdown TimeManageSystemUtils::getShowFixedTime(const std::string& key, const RefreshTimes& refreshTimes) {
    if (Countdown entry = read(key)) return entry;
    setShowFixedTime(key, refreshTimes);
    return read(key);
}

std::string TimeManageSystemUtils::getShowFixedTimeStr(const std::string& key, const RefreshTimes& refreshTimes) {
    return getShowimeStr(getShowFixedTime(key, refreshTimes));
}

int64_t TimeManageSystemUtils::setLastRefreshTime(const RefreshTimes& refreshTimes) {
    // Without a time of day the search below would not end.
    if (refreshTimes.empty()) throw std::invalid_argument("a fixed countdown needs a time of day");
    const int64_t passed = getDayTime(todayTime);
    // The list must ascend for the first match to be the nearest. With 18000 and 72000 at 21:00,
    // 75,600,000 ms have passed and neither is ahead, so the second round returns 86,400,000 +
    // 18,000,000. A time that is exactly now counts as passed.
    for (int64_t dayStart = 0;; dayStart += dayTime) {
        for (int64_t seconds : refreshTimes) {
            if (dayStart + seconds * 1000 > passed) return dayStart + seconds * 1000;
        }
    }
}

int64_t TimeManageSystemUtils::getRefreshTimeDate(int64_t time) {
    const int64_t now = getTimeMillis();
    return now - getDayTime(now) + time;
}

bool TimeManageSystemUtils::beginsNewDay(const std::string& key) {
    // 86400 lies beyond every moment of the day, so the target is the midnight that closes it.
    static const RefreshTimes endOfDay{daySeconds};
    if (getShowFixedTime(key, endOfDay)->downTime >= 1) return false;
    // Removed first because getShowFixedTime returns an ended entry as it is and starts one just
    // for an absent key.
    removeTime(key);
    getShowFixedTime(key, endOfDay);
    return true;
}

void TimeManageSystemUtils::removeTime(const std::string& key) { countdowns().remove(key); }

// Moves the end alone; `downTimeMax` keeps the length that the countdown was started with.
void TimeManageSystemUtils::setShowTimeStr(const Countdown& entry, int64_t value, bool isDown) {
    if (isDown) {
        // Held at the first time that the load takes: an end brought before it is as past as one at it.
        entry->refreshTime = std::max<int64_t>(0, entry->refreshTime - value);
    } else {
        entry->refreshTime = (entry->downTime != 0 ? entry->refreshTime : getTimeMillis()) + value;
    }
}

void TimeManageSystemUtils::setShowTimeStr(const std::string& key, int64_t value, bool isDown) {
    if (const Countdown entry = countdowns().get(key)) setShowTimeStr(entry, value, isDown);
}

// The entry must not be empty, as a read with negative seconds may leave it.
std::string TimeManageSystemUtils::getShowimeStr(const Countdown& entry) {
    return TimeUtils::getTimeStringBySecond(entry->downTime, true, true);
}

std::string TimeManageSystemUtils::getShowTimeString(int seconds) {
    const Span span(seconds);
    if (span.days > 0) return fmt::format("{}天{}小时{}分钟", span.days, span.hours, span.minutes);
    return span.hours > 0 ? span.hoursText() : getShowTimeString1(seconds);
}

std::string TimeManageSystemUtils::getShowTimeString1(int seconds) {
    const Span span(seconds);
    std::string text = fmt::format("{}分钟{}秒", span.minutes, span.seconds);
    // Tests `allHours` but prints `hours`, so a zero between days and minutes is kept: 86405 gives
    // 1 day, 0 hours, 0 minutes and 5 seconds.
    if (span.allHours > 0) text = fmt::format("{}小时{}", span.hours, text);
    return span.days > 0 ? fmt::format("{}天{}", span.days, text) : text;
}

std::string TimeManageSystemUtils::getShowTimeOnlyHoursString(int seconds) {
    const Span span(seconds);
    // Days are folded into the hours, and the minutes stay even at 0: 86400 gives 24 hours and 0
    // minutes, where 7200 gives 2 hours alone.
    if (span.days > 0) return fmt::format("{}小时{}分钟", span.allHours, span.minutes);
    if (span.hours > 0) return span.hoursText();
    return span.minutes >= 1 ? fmt::format("{}分钟", span.minutes) : fmt::format("{}秒", span.seconds);
}

std::string TimeManageSystemUtils::getTimeStringBySecond(int seconds) {
    const Span span(seconds);
    return fmt::format("{:02}:{:02}:{:02}", span.allHours, span.minutes, span.seconds);
}

}  // namespace Vorna
