#include "vorna-framework/engine/core/TimeUtils.h"

#include <fmt/format.h>

#include <chrono>

#include "vorna-framework/engine/core/CronExpression.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/StringUtils.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-platform/engine/Clock.h"

namespace VornaEngine {

namespace {

namespace chrono = std::chrono;

chrono::year_month_day calendarDay(const DateTime& date) { return chrono::year(date.year) / date.month / date.day; }

int64_t daysBetween(int64_t startTime, int64_t endTime, int zoneOff) {
    return (TimeUtils::getNextDailyTime(endTime, zoneOff) - TimeUtils::getNextDailyTime(startTime, zoneOff)) /
           TimeUtils::dayTime;
}

std::string dayOrTimeString(int64_t time, bool autoLength, bool needHour, std::string_view suffix) {
    const int64_t days = time / TimeUtils::dayTime;
    return days >= 2 ? fmt::format("{}{}", days, suffix) : TimeUtils::getTimeStringByMillis(time, autoLength, needHour);
}

/// The numbers of a date text, in order.
std::vector<int> dateNumbers(std::string_view dateStr) {
    std::string spaced(dateStr);
    std::ranges::replace_if(
        spaced, [](char ch) { return std::string_view("-/:T").find(ch) != std::string_view::npos; }, ' ');
    std::vector<int> numbers;
    for (const std::string& part : StringUtils::split(spaced, ' ')) {
        if (!part.empty()) numbers.push_back(StringUtils::parseInt(part));
    }
    return numbers;
}

}  // namespace

DateTime DateTime::fromMillis(int64_t time) {
    const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(time)};
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day day(midnight);
    const chrono::hh_mm_ss clock(instant - midnight);
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

DateTime DateTime::now() { return TimeUtils::convertLongToDateTime(platform::Clock::nowMs()); }

int DateTime::dayOfWeek() const { return static_cast<int>(chrono::weekday(calendarDay(*this)).c_encoding()); }

int DateTime::daysInMonth() const {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int64_t TimeUtils::getNextDailyTime(int64_t now, int zoneOff) {
    return wrapSub(wrapMul(wrapAdd(now, zoneOff) / dayTime + 1, dayTime), zoneOff);
}

int64_t TimeUtils::getNextDailyTime(int64_t now) { return getNextDailyTime(now, zoneOffset); }

int64_t TimeUtils::getNextDailyTimeFromNow() { return getNextDailyTime(DateControl::getTimeMillis()); }

int TimeUtils::getDisBetweenDay(int64_t startTime, int64_t endTime) {
    return static_cast<int>(daysBetween(startTime, endTime, zoneOffset));
}

bool TimeUtils::isSameDay(int64_t time1, int64_t time2) { return isSameZoneDay(time1, time2, zoneOffset); }

bool TimeUtils::isSameZoneDay(int64_t startTime, int64_t endTime, int zoneOff) {
    return daysBetween(startTime, endTime, zoneOff) == 0;
}

int64_t TimeUtils::getTimeMillisByDateTime(const DateTime& date) {
    return getTimeSecondsByDateTime(date) * secondTime + date.millisecond;
}

int64_t TimeUtils::getTimeSecondsByDateTime(const DateTime& date) {
    const chrono::sys_seconds instant = chrono::sys_days(calendarDay(date)) + chrono::hours(date.hour) +
                                        chrono::minutes(date.minute) + chrono::seconds(date.second);
    return instant.time_since_epoch().count();
}

DateTime TimeUtils::strToDate(std::string_view dateStr) {
    std::vector<int> numbers = dateNumbers(dateStr);
    const bool isWhole = numbers.size() == 3 || numbers.size() == 5 || numbers.size() == 6;
    numbers.resize(6);
    const DateTime date{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    // A field out of range does not survive the round trip.
    if (!isWhole || DateTime::fromMillis(getTimeMillisByDateTime(date)) != date) {
        throw std::invalid_argument(fmt::format("not a date: \"{}\"", dateStr));
    }
    return date;
}

DateTime TimeUtils::convertLongToDateTime(int64_t time) {
    return DateTime::fromMillis(time + platform::Zone::offsetMs(time));
}

std::string TimeUtils::getTimeStringBySecond(int64_t seconds, bool autoLength, bool needHour) {
    const int64_t minute = seconds % 3600 / 60;
    const int64_t second = seconds % 60;
    if (needHour && seconds >= 3600) return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, minute, second);
    if (!autoLength || minute > 0) return fmt::format("{:02}:{:02}", minute, second);
    return seconds >= 10 ? fmt::format("{:02}", second) : std::to_string(second);
}

std::string TimeUtils::getTimeStringByMillis(int64_t time, bool autoLength, bool needHour, bool needMillis) {
    const std::string text = getTimeStringBySecond(time / secondTime, autoLength, needHour);
    return needMillis ? fmt::format("{}:{:03}", text, time % secondTime) : text;
}

std::string TimeUtils::getDayOrTimeStringByMillis(int64_t time, bool autoLength, bool needHour) {
    return dayOrTimeString(time, autoLength, needHour, "days");
}

std::string TimeUtils::getDayOrTimeStringByMillis2(int64_t time, bool autoLength, bool needHour) {
    return dayOrTimeString(time, autoLength, needHour, " days");
}

std::string TimeUtils::getTimeStr(int64_t time, bool onlyDay) {
    const DateTime date = DateTime::fromMillis(time);
    const std::string day = fmt::format("{}-{:02}-{:02}", date.year, date.month, date.day);
    return onlyDay ? day : fmt::format("{} {:02}:{:02}:{:02}", day, date.hour, date.minute, date.second);
}

void TimeUtils::writeTimeStr(std::string& sb, int64_t time, bool onlyDay) { sb += getTimeStr(time, onlyDay); }

CronExpression TimeUtils::createCronExpression(std::string_view cron) { return {cron, curTimeZone}; }

int64_t TimeUtils::getNextCronTime(const CronExpression& cron, int64_t time) {
    return cron.getNextValidTimeAfter(time).value_or(-1);
}

int64_t TimeUtils::getNextCronTime(std::string_view cron, int64_t time) {
    return getNextCronTime(createCronExpression(cron), time);
}

int64_t TimeUtils::getPrevCronTime(const CronExpression& cron, int64_t time) {
    int64_t window = VornaSetting::cronExpressionPrevTime;
    for (int64_t round = 0; round < VornaSetting::cronExpressionPrevTimeRound; ++round, window *= 2) {
        int64_t last = -1;
        for (auto next = cron.getNextValidTimeAfter(time - window); next && *next <= time;
             next = cron.getNextValidTimeAfter(*next)) {
            last = *next;
        }
        if (last != -1) return last;
    }
    return -1;
}

int64_t TimeUtils::getPrevCronTime(std::string_view cron, int64_t time) {
    return getPrevCronTime(createCronExpression(cron), time);
}

int64_t TimeUtils::getNextCronTimeFromNow(const CronExpression& cron) {
    return getNextCronTime(cron, DateControl::getTimeMillis());
}

int64_t TimeUtils::getNextCronTimeFromNow(std::string_view cron) {
    return getNextCronTime(cron, DateControl::getTimeMillis());
}

}  // namespace VornaEngine
