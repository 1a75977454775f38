/*
 * Checks the time helpers, the cron and period expressions and the elapsed-time counters against
 * fixed instants. Many expected values are dates in text, which utc() turns into milliseconds so
 * that a case can be read against a calendar. StartTime, 2024-01-05 08:03:09 UTC and a Friday, is
 * where many of the cron cases begin. Elapsed time is simulated: pass() raises the clock's offset,
 * and the counters see that as time gone by.
 */
#include "tests/support/framework/FrameworkTest.h"
#include "vorna-framework/engine/core/BytesControl.h"
#include "vorna-framework/engine/core/CronExpression.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/DateData.h"
#include "vorna-framework/engine/core/TimePassData.h"
#include "vorna-platform/engine/Clock.h"

using namespace VornaEngine;
using namespace testing_support;

namespace {

using Times = FrameworkTest;
using TimeRules = FrameworkTest;
using ElapsedTime = FrameworkTest;

int64_t utc(std::string_view text) { return TimeUtils::getTimeMillisByDateTime(TimeUtils::strToDate(text)); }

void pass(int milliseconds) { DateControl::setOffTime(DateControl::getOffTime() + milliseconds); }

TEST_F(Times, DaysChangeAtSixteenHundredUtc) {
    EXPECT_EQ(utc("2024-01-05 08:03:09"), StartTime);
    // The next daily time is strictly later than its argument: one millisecond before 16:00 gives
    // that 16:00, while 16:00 itself gives the one a day later.
    EXPECT_EQ(TimeUtils::getNextDailyTime(utc("2024-01-05 16:00") - 1), utc("2024-01-05 16:00"));
    EXPECT_EQ(TimeUtils::getNextDailyTime(utc("2024-01-05 16:00")), utc("2024/1/6 16:00"));
    EXPECT_FALSE(TimeUtils::isSameDay(utc("2024-01-05 15:59"), utc("2024-01-05 16:01")));
    EXPECT_TRUE(TimeUtils::isSameDay(utc("2024-01-05 16:01"), utc("2024-01-06T15:59:00")));
    EXPECT_EQ(TimeUtils::getDisBetweenDay(utc("2024-03-01"), utc("2024-02-27")), -3);
    EXPECT_EQ(TimeUtils::dayToMillisecond(25), 2'160'000'000);
    for (const char* bad : {"", "2023-02-29", "2024-01-05 24:00", "2024-01", "noon"}) {
        EXPECT_THROW(TimeUtils::strToDate(bad), std::invalid_argument) << bad;
    }
}

TEST_F(Times, DurationTexts) {
    // With autoLength, a time under a minute loses its padding, so 5 gives "5". Without needHour
    // the hours are dropped, not folded into the minutes: 3725 s is 1 h 2 min 5 s and gives
    // "02:05".
    const std::tuple<int, bool, bool, const char*> cases[] = {
        {65, false, true, "01:05"},    {3725, false, true, "01:02:05"},
        {3725, false, false, "02:05"}, {5, false, true, "00:05"},
        {5, true, true, "5"},          {10, true, true, "10"},
        {65, true, true, "01:05"},     {3605, true, true, "01:00:05"},
        {3605, true, false, "05"},     {360'000, false, true, "100:00:00"}};
    for (const auto& [seconds, autoLength, needHour, text] : cases) {
        EXPECT_EQ(TimeUtils::getTimeStringBySecond(seconds, autoLength, needHour), text);
    }
    EXPECT_EQ(TimeUtils::getTimeStringByMillis(61'005, false, true, true), "01:01:005");
    EXPECT_EQ(TimeUtils::getDayOrTimeStringByMillis(TimeUtils::hourTime * 36), "36:00:00");
    EXPECT_EQ(TimeUtils::getDayOrTimeStringByMillis(TimeUtils::dayTime * 2), "2days");
}

TEST_F(Times, TheDeviceClockUsesTheOffsetInForceAtThatTime) {
    ASSERT_TRUE(platform::Zone::set("Europe/Berlin"));
    EXPECT_EQ(TimeUtils::convertLongToDateTime(utc("2024-07-01 12:00")).hour, 14);
    EXPECT_EQ(DateControl::getNow().ToString(), "2024-01-05 09:03:09");
}

TEST_F(TimeRules, CronExpressionsFireAtTheRightTimes) {
    TimeUtils::curTimeZone.fixedOffset = 0;
    // A start that itself matches is passed over: second 9 is StartTime, so "5,9 3 8" waits for
    // second 5 of the next day. W moves to the nearest weekday within the month: 14 January 2024
    // is a Sunday and gives Monday 15, but 1 June, a Saturday, gives Monday 3 rather than a day in
    // May. Weekdays count from Sunday as 1, so 6 is Friday.
    const std::pair<const char*, const char*> cases[] = {
        {"* * * * * ?", "2024-01-05 08:03:10"},           {"0 0/15 * * * ?", "2024-01-05 08:15:00"},
        {"0 0 22-2 * * ?", "2024-01-05 22:00:00"},        {"5,9 3 8 * * ?", "2024-01-06 08:03:05"},
        {"0 0 0 L FEB ?", "2024-02-29 00:00:00"},         {"0 0 0 L-3 * ?", "2024-01-28 00:00:00"},
        {"0 0 0 LW 3 ?", "2024-03-29 00:00:00"},          {"0 0 0 1W jun ?", "2024-06-03 00:00:00"},
        {"0 0 0 14W * ?", "2024-01-15 00:00:00"},         {"0 0 0 ? * MON-WED", "2024-01-08 00:00:00"},
        {"0 0 0 ? * 6L", "2024-01-26 00:00:00"},          {"0 0 0 ? * 6#3", "2024-01-19 00:00:00"},
        {"0 0 0 29 2 ? 2025-2030", "2028-02-29 00:00:00"}};
    for (const auto& [cron, next] : cases) {
        EXPECT_EQ(TimeUtils::getTimeStr(TimeUtils::getNextCronTime(cron, StartTime)), next) << cron;
    }
    EXPECT_EQ(TimeUtils::getNextCronTime("0 0 0 30 2 ?", StartTime), -1);
    EXPECT_EQ(TimeUtils::getNextCronTime("0 0 0 * * ? 2020", StartTime), -1);
    // Looking back includes the given moment, unlike looking forward. The search is also bounded:
    // 10 December is found, but 1 June 2023, about seven months back, gives -1, so -1 does not
    // prove that a rule never matched.
    EXPECT_EQ(TimeUtils::getPrevCronTime("9 3 8 * * ?", StartTime), StartTime);
    EXPECT_EQ(TimeUtils::getPrevCronTime("0 0 0 10 * ?", StartTime), utc("2023-12-10"));
    EXPECT_EQ(TimeUtils::getPrevCronTime("0 0 0 1 6 ?", StartTime), -1);
    for (const char* bad : {"* * * * * *", "* * * ? * ?", "60 * * * * ?", "*/0 * * * * ?", "* * *", "0 0 0 ? * 1#6"}) {
        EXPECT_REPORT(TimeExpression{bad}, "cron表达式错误") << bad;
    }
}

TEST_F(TimeRules, CronFollowsTheClockZoneThroughDaylightSaving) {
    VornaSetting::timeZone = "Europe/Berlin";
    DateControl::init();
    EXPECT_EQ(TimeExpression::getNextTimeS("0 0 12 * * ?"), utc("2024-01-05 11:00"));
    // Berlin goes to summer time on 31 March 2024, so noon moves from 11:00 to 10:00 UTC and the
    // next firing is 23 hours away, not 24.
    EXPECT_EQ(TimeExpression::getNextTimeS("0 0 12 * * ?", utc("2024-03-30 11:00")), utc("2024-03-31 10:00"));
}

TEST_F(TimeRules, PeriodsCountFromALastTimeOrADate) {
    const TimeExpression minutely("1:60");
    // Periods form a grid through the last time, here 61'000, 121'000, 181'000, and a moment on
    // the grid gives the following point. Without a last time the count starts from the moment
    // itself: 7 + 60'000.
    EXPECT_EQ(minutely.getNextTime(121'000, 1000), 181'000);
    EXPECT_EQ(minutely.getPrevTime(500, 1000), -59'000);
    EXPECT_EQ(minutely.getNextTime(7), 60'007);
    EXPECT_EQ(TimeExpression("1:2592000").getNextTime(0), 2'592'000'000);
    const TimeExpression hourly("2:3600,2050-01-01 00:00:00");
    EXPECT_EQ(hourly.getNextTime(StartTime), utc("2024-01-05 09:00"));
    EXPECT_EQ(hourly.getPrevTime(StartTime), utc("2024-01-05 08:00"));
    EXPECT_EQ(TimeExpression("").getNextTime(5), -1);
    const TimeExpression backwards("1:-60");
    EXPECT_EQ(backwards.getNextTime(121'000, 1000), 181'000);
    EXPECT_EQ(backwards.getPrevTime(500, 1000), -59'000);
    EXPECT_EQ(TimeExpression("2:-3600,2050-01-01 00:00:00").getNextTime(StartTime), utc("2024-01-05 09:00"));
    // The sign must be dropped in more than 32 bits, as 2,147,483,648 has no 32-bit signed form.
    EXPECT_EQ(TimeExpression("1:-2147483648").getNextTime(0), 2'147'483'648'000);
    for (const char* bad : {"1:0", "2:0,2024-01-01", "2:60", "x:1"}) {
        EXPECT_THROW(TimeExpression{bad}, std::invalid_argument) << bad;
    }
    EXPECT_REPORT(TimeExpression("5:x").getNextTime(1), "不支持的时间表达式类型,5");
}

TEST_F(ElapsedTime, CountsUpToItsLimitExceptWhilePaused) {
    DateControl::init();
    const auto cut = TimePassData::create(1000);
    const auto uncut = TimePassData::create(1000);
    uncut->setNeedCut(false);
    pass(400);
    cut->pause(true);
    pass(500);
    cut->pause(false);
    EXPECT_EQ(cut->getLastTime(), 600);
    pass(700);
    EXPECT_TRUE(cut->isOver());
    EXPECT_EQ(cut->getTimePass(), 1000);
    EXPECT_EQ(uncut->getTimePass(), 1600);
    // cut ran for 400 + 700 ms but stopped at 1000. Taking 1 off leaves 999, below the limit; had
    // the extra 100 been kept, it would still be over.
    cut->disTimePass(1);
    EXPECT_FALSE(cut->isOver());
    cut->clear();
    pass(5);
    EXPECT_EQ(cut->getTimePass(), 0);
    EXPECT_FALSE(cut->isOver());
}

TEST_F(ElapsedTime, SecondsKeepTheirRemainderAndStoredTimeDoesNotCount) {
    DateControl::init();
    BytesControl::init();
    const auto seconds = make<SecondPassData>();
    seconds->init(60);
    for (const int expected : {0, 0, 1, 1}) {
        pass(400);
        EXPECT_EQ(seconds->getTimePass(), expected);
    }
    // These 400 ms are not read before the write, so writing must count them itself: 1600 + 400
    // stored and 1000 after reading make 3 seconds, and the 30 seconds in between are left out.
    pass(400);
    BytesWriteStream out;
    out.writeDataFullNotNull(seconds);
    out.writeDataSimpleNotNull(make<DateData>(DateData::createByTimeSeconds(86'400)));

    pass(30'000);
    BytesReadStream in(out.getByteArray());
    const auto restored = in.readDataFullNotNull().as<SecondPassData>();
    pass(1000);
    EXPECT_EQ(restored->getTimePass(), 3);
    EXPECT_EQ(in.readDataSimpleNotNull().as<DateData>()->ToString(), "1970-01-02 00:00:00");
}

}  // namespace
