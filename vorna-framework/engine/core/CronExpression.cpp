/*
 * Turns the text of a time rule into fire times. A cron rule is split into fields, kept as sorted
 * sets of allowed values or, for forms such as `L`, as marks to test a day against. The search
 * walks local days, drops those that the date fields rule out, and takes the first allowed hour,
 * minute and second on the rest; only there do local times become instants, through the zone's
 * offset. `TimeExpression` stands in front and chooses between such a schedule and a plain period,
 * which needs only arithmetic. Queries change nothing, so they may come in any order.
 */
#include "vorna-framework/engine/core/CronExpression.h"

#include <date/tz.h>
#include <fmt/format.h>

#include <algorithm>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/StringUtils.h"

namespace VornaEngine {

namespace {

/// What one field may hold. `names` lists three-letter names of the values, from `min` on.
struct Field {
    int min;
    int max;
    std::string_view names;
};

constexpr Field SecondOrMinute{0, 59};
constexpr Field Hour{0, 23};
constexpr Field DayOfMonth{1, 31};
constexpr Field Month{1, 12, "janfebmaraprmayjunjulaugsepoctnovdec"};
constexpr Field DayOfWeek{1, 7, "sunmontuewedthufrisat"};
constexpr Field Year{1970, 2199};
// Weekdays as `DateTime::dayOfWeek` counts them, one less than in a rule, where Saturday is 7.
constexpr int Sunday = 0;
constexpr int Saturday = 6;

void require(bool condition, std::string_view text) {
    if (!condition) throw std::invalid_argument(fmt::format("malformed time rule at \"{}\"", text));
}

int parseValue(std::string_view text, const Field& field) {
    // Each name takes three letters, so the offset divided by 3 is the distance from `min`: `mar`
    // is at 6 and gives 1 + 2 = 3. The names are in lower case, so the text must be too.
    for (size_t at = 0; at < field.names.size(); at += 3) {
        if (field.names.substr(at, 3) == text) return field.min + static_cast<int>(at / 3);
    }
    const int value = StringUtils::parseInt(text);
    require(value >= field.min && value <= field.max, text);
    return value;
}

/// One of `*`, `5` and `5-9`, each with an optional `/2`. A range may wrap round, as `22-2` does.
void addRange(std::set<int>& values, std::string_view text, const Field& field) {
    const std::vector<std::string> stepped = StringUtils::split(text, '/');
    const std::vector<std::string> ends = StringUtils::split(stepped.front(), '-');
    require(stepped.size() <= 2 && ends.size() <= 2, text);
    const bool hasStep = stepped.size() == 2;
    const int span = field.max - field.min + 1;
    // A step of 0 has to be refused, because the loop below would never end with it.
    const int step = hasStep ? parseValue(stepped.back(), {1, span}) : 1;

    int first = field.min;
    int last = field.max;
    if (stepped.front() != "*" && !(hasStep && stepped.front().empty())) {
        first = parseValue(ends.front(), field);
        // A lone `5` ends where it starts, but `5/20` keeps the field's maximum as its end: for
        // minutes 5, 25 and 45.
        if (ends.size() == 2 || !hasStep) last = parseValue(ends.back(), field);
    }
    // Hours `22-2` run from 22 to 2 + 24 = 26, and the remainder below turns 24, 25 and 26 into 0,
    // 1 and 2. Taking `min` off first does the same for fields that start at 1: months `11-2` run
    // to 14, and 13 becomes 1.
    if (last < first) last += span;
    for (int value = first; value <= last; value += step) values.insert(field.min + (value - field.min) % span);
}

// The set merges overlapping ranges and keeps the values ascending, which `firstTimeOnDay` needs
// in order to stop at its first hit.
std::set<int> parseList(std::string_view text, const Field& field) {
    std::set<int> values;
    for (const std::string& range : StringUtils::split(text, ',')) addRange(values, range, field);
    return values;
}

bool dropSuffix(std::string_view& text, char suffix) {
    const bool found = text.ends_with(suffix);
    if (found) text.remove_suffix(1);
    return found;
}

/// Monday to Friday, and in the same month.
int nearestWorkingDay(const DateTime& date) {
    // The nearer weekday wins unless it lies in another month: Saturday the 1st moves on to Monday
    // the 3rd, and Sunday the 31st moves back to Friday the 29th.
    switch (date.dayOfWeek()) {
        case Saturday: return date.day == 1 ? 3 : date.day - 1;
        case Sunday: return date.day == date.daysInMonth() ? date.day - 2 : date.day + 1;
        default: return date.day;
    }
}

/// The largest multiple of `step` that is not above `value`.
int64_t floorTo(int64_t value, int64_t step) { return value - (value % step + step) % step; }

/// Any whole number but 0: the times a period of -60 seconds gives are those of one of 60, counted back.
int parsePeriod(std::string_view text) {
    const int period = StringUtils::parseInt(text);
    // A period of 0 would make `floorTo` divide by zero.
    require(period != 0, text);
    return period;
}

}  // namespace

// The milliseconds to add to an instant to get the local clock time. The time zone library counts
// in seconds, hence the conversion both ways; it throws for an id that it does not know.
int ClockZone::offsetAt(int64_t time) const {
    if (isFixed) return fixedOffset;
    const date::sys_seconds instant{std::chrono::seconds(time / TimeUtils::secondTime)};
    return static_cast<int>(date::locate_zone(id)->get_info(instant).offset.count() * TimeUtils::secondTime);
}

CronExpression::CronExpression(std::string_view text, ClockZone zone) : _zone(std::move(zone)) {
    std::vector<std::string> fields =
        StringUtils::split(StringUtils::replaceAll(StringUtils::toLower(text), "\t", " "), ' ');
    // Repeated spaces leave empty parts, which would otherwise count as fields.
    std::erase(fields, "");
    if (fields.size() == 6) fields.emplace_back("*");
    // Exactly one day field must be `?`, since `matchesDay` tests either the day of the month or
    // the weekday, never both.
    require(fields.size() == 7 && (fields[3] == "?") != (fields[5] == "?"), text);

    _seconds = parseList(fields[0], SecondOrMinute);
    _minutes = parseList(fields[1], SecondOrMinute);
    _hours = parseList(fields[2], Hour);
    _months = parseList(fields[4], Month);
    _years = parseList(fields[6], Year);
    if (fields[5] == "?") {
        parseDayOfMonth(fields[3]);
    } else {
        parseDayOfWeek(fields[5]);
    }
}

void CronExpression::parseDayOfMonth(std::string_view field) {
    // The suffix goes first, so that `lw` and `l-3w` reach the tests below as `l` and `l-3`.
    _nearestWorkingDay = dropSuffix(field, 'w');
    if (field == "l") {
        _beforeLastDay = 0;
    } else if (field.starts_with("l-")) {
        _beforeLastDay = parseValue(field.substr(2), {0, 30});
    } else {
        // With `w` only a single day is accepted, because `matchesDayOfMonth` looks at the first
        // value alone.
        _daysOfMonth = _nearestWorkingDay ? Values{parseValue(field, DayOfMonth)} : parseList(field, DayOfMonth);
    }
}

void CronExpression::parseDayOfWeek(std::string_view field) {
    if (field == "l") {
        // `L` by itself is simply day 7, Saturday, in every week.
        _daysOfWeek = {DayOfWeek.max};
    } else if (const size_t hash = field.find('#'); hash != std::string_view::npos) {
        _daysOfWeek = {parseValue(field.substr(0, hash), DayOfWeek)};
        _nthWeekday = parseValue(field.substr(hash + 1), {1, 5});
    } else {
        _lastOfWeekday = dropSuffix(field, 'l');
        _daysOfWeek = _lastOfWeekday ? Values{parseValue(field, DayOfWeek)} : parseList(field, DayOfWeek);
    }
}

std::optional<int64_t> CronExpression::getNextValidTimeAfter(int64_t time) const {
    // The search counts in local time, which may differ from UTC by some hours, so it starts up to
    // a day before the first year. An earlier `time` is raised to that point to avoid walking
    // years that cannot match.
    const int64_t start =
        std::max(time, TimeUtils::getTimeMillisByDateTime({.year = *_years.begin()}) - TimeUtils::dayTime);
    const int64_t end = TimeUtils::getTimeMillisByDateTime({.year = *_years.rbegin() + 1});
    if (start > end + TimeUtils::dayTime) return std::nullopt;

    // `midnight` is a local date written as if it were UTC, so a step of 24 hours is exactly one
    // date even when the clocks change. A rule that no date meets, such as 30 February, walks
    // every day up to its last year.
    for (int64_t midnight = floorTo(start + _zone.offsetAt(start), TimeUtils::dayTime); midnight < end;
         midnight += TimeUtils::dayTime) {
        if (!matchesDay(DateTime::fromMillis(midnight))) continue;
        // The first day may already be partly or wholly past, so the caller's `time` decides here
        // and not the raised `start`.
        if (const std::optional<int64_t> found = firstTimeOnDay(midnight, time)) return found;
    }
    return std::nullopt;
}

bool CronExpression::matchesDay(const DateTime& date) const {
    // `parseDayOfWeek` leaves at least one value, so an empty set means that the weekday field was
    // `?`.
    return _years.contains(date.year) && _months.contains(date.month) &&
           (_daysOfWeek.empty() ? matchesDayOfMonth(date) : matchesDayOfWeek(date));
}

bool CronExpression::matchesDayOfMonth(const DateTime& date) const {
    if (!_beforeLastDay && !_nearestWorkingDay) return _daysOfMonth.contains(date.day);
    DateTime named = date;
    named.day = _beforeLastDay ? date.daysInMonth() - *_beforeLastDay : *_daysOfMonth.begin();
    // A month without the named day is skipped and not rounded: `31` with `w` never fires in
    // April, nor does `L-30`.
    if (named.day < 1 || named.day > date.daysInMonth()) return false;
    return date.day == (_nearestWorkingDay ? nearestWorkingDay(named) : named.day);
}

bool CronExpression::matchesDayOfWeek(const DateTime& date) const {
    if (!_daysOfWeek.contains(date.dayOfWeek() + 1)) return false;
    // The last such weekday is in the month's last seven days: of 31 days, the 25th passes with 25
    // + 7 = 32 and the 24th does not.
    if (_lastOfWeekday) return date.day + 7 > date.daysInMonth();
    // Days 1 to 7 hold the first of each weekday, 8 to 14 the second; `6#3` takes the Friday among
    // 15 to 21.
    return _nthWeekday == 0 || _nthWeekday == (date.day - 1) / 7 + 1;
}

std::optional<int64_t> CronExpression::firstTimeOnDay(int64_t localMidnight, int64_t after) const {
    for (const int hour : _hours) {
        const int64_t localHour = localMidnight + hour * TimeUtils::hourTime;
        // The offset depends on the instant being sought, so a first lookup treats the local time
        // as UTC and a second corrects it. If clocks go from UTC-5 to UTC-4 at 07:00 UTC, local
        // 03:00 first finds -5, which points to 08:00 UTC; there the offset is -4, and the result
        // is 07:00 UTC.
        const int64_t hourStart = localHour - _zone.offsetAt(localHour - _zone.offsetAt(localHour));
        if (hourStart + TimeUtils::hourTime <= after) continue;
        for (const int minute : _minutes) {
            const int64_t minuteStart = hourStart + minute * TimeUtils::minuteTime;
            if (minuteStart + TimeUtils::minuteTime <= after) continue;
            for (const int second : _seconds) {
                if (const int64_t time = minuteStart + second * TimeUtils::secondTime; time > after) return time;
            }
        }
    }
    return std::nullopt;
}

TimeExpression::TimeExpression(std::string_view str) {
    if (str.empty()) return;
    const size_t colon = str.find(':');
    if (colon == std::string_view::npos) {
        _type = Cron;
        try {
            _cron = TimeUtils::createCronExpression(str);
        } catch (const std::invalid_argument& e) {
            // If this call returns, the rule stays of type `Cron` without a schedule, and its
            // queries give -1.
            Ctrl::throwError("cron表达式错误", e);
        }
        return;
    }

    _type = StringUtils::parseInt(str.substr(0, colon));
    const std::string_view rest = str.substr(colon + 1);
    if (_type == SecondTimeOut) {
        _arg = parsePeriod(rest);
    } else if (_type == SecondRound) {
        const std::vector<std::string> parts = StringUtils::split(rest, ',');
        require(parts.size() >= 2, str);
        _arg = parsePeriod(parts[0]);
        _arg2 = TimeUtils::getTimeSecondsByDateTime(TimeUtils::strToDate(parts[1]));
    }
}

int64_t TimeExpression::getNextTime(int64_t from, int64_t lastTime) const {
    // The previous time is at or before `from` by less than a period, so one period more is
    // strictly after it. With `1:60`, a last time of 10 s and `from` at 75 s, previous is 70 s and
    // next 130 s.
    if (isPeriodic()) return getPrevTime(from, lastTime) + periodMillis();
    // Without a schedule, next and previous are the same answer.
    return _cron ? TimeUtils::getNextCronTime(*_cron, from) : getPrevTime(from);
}

int64_t TimeExpression::getPrevTime(int64_t from, int64_t lastTime) const {
    if (isPeriodic()) {
        int64_t base = _arg2 * TimeUtils::secondTime;
        // Without a last time the count begins at `from`, so previous is `from` itself and next is
        // one whole period later.
        if (_type == SecondTimeOut) base = lastTime > 0 ? lastTime : from;
        return base + floorTo(from - base, periodMillis());
    }
    if (_cron) return TimeUtils::getPrevCronTime(*_cron, from);
    if (_type == None || _type == Cron) return -1;
    Ctrl::throwError("不支持的时间表达式类型", _type);
    return from;
}

// Widened before `abs`, because the smallest `int` has no positive counterpart, and 30 days in
// milliseconds already exceed an `int`.
int64_t TimeExpression::periodMillis() const { return std::abs(int64_t{_arg}) * TimeUtils::secondTime; }

int64_t TimeExpression::getNextTime() const { return getNextTime(DateControl::getTimeMillis()); }

int64_t TimeExpression::getPrevTime() const { return getPrevTime(DateControl::getTimeMillis()); }

}  // namespace VornaEngine
