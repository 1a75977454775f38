/*
 * Everything that depends on time is tested here: daily and weekly limits, countdowns, midnight
 * actions, pay for absence, sign-in days and visitors. Tests set the device clock, let simulated
 * time pass while the game runs, is closed or is paused, and then compare counters taken before
 * and after. Two clocks are in play, the device's and the one fed by the time server, and several
 * tests pull them apart to show which feature follows which. Running time is given in milliseconds
 * and absences in seconds.
 */
#include "tests/system/rules/RulesTest.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-system/boardwalk/BusSystem.h"
#include "vorna-system/boat/ChuanSystem.h"
#include "vorna-system/factory/FeiQiGongChangSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/offline/OfflineSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/shop/ShopSystem.h"
#include "vorna-system/sign/SignSystem.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/visitor/VideoRewardSystem.h"
#include "vorna-system/wheel/Wheel2System.h"
#include "vorna-system/wheel/WheelSystem.h"

namespace Vorna {
namespace {

using Timers = TimeManageSystemUtils;
using Offline = OfflineSystemUtils;
using testing::Each;

class CalendarTest : public RulesTest {
protected:
    // The clock is set before the game starts, because starting already reads the date and records
    // it.
    void startAt(std::string_view wallClock) {
        setDeviceClock(wallClock);
        start();
    }

    /// Starts past the tutorial, with an enemy that cannot be beaten, so that a stage stays worth 10 gold.
    void startEarning() {
        // An attack of 2000 fells the player's 1000 hit points in one blow, so the stage number
        // cannot rise and change the gold that the absence tests expect.
        setRow<GRevengelevelConfig>(1, "monsterbh=[9000,2000,0,0,0,0,0,0,0]");
        start();
        save().teach->teachIndex = 3;
    }

    /// Uses each feature that is limited by the day twice.
    static void useTheDay() {
        dailyCounts();  // as the screens do, which starts the countdowns
        for (int i = 0; i < 2; ++i) {
            WheelSystem::instance->addCount();
            Wheel2System::instance->addCount();
            ChuanSystem::instance->addCount();
            FeiQiGongChangSystem::instance->addCount();
            BusSystemUtils::setBusRefreshNum(BusSystemUtils::getBusRefreshNum() + 1);
            ShopSystemUtils::updateShop(1);
            PetSystemUtils::boxUpSpeed();
            RewardInfo(1, 1, RewardKind::currencyBox).receive();
            videoRewardInfo(1).onReceive();
        }
    }

    // The order matters to the tests that compare the values one by one: the first five are reset
    // by a change of the day id, the last five by a countdown that runs out.
    static std::vector<int> dailyCounts() {
        return {WheelSystem::instance->getCount(),      Wheel2System::instance->getCount(),
                ChuanSystem::instance->getCount(),      FeiQiGongChangSystem::instance->getCount(),
                counted(QuestEvent::wheelSpin),         BusSystemUtils::getBusRefreshNum(),
                ShopSystemUtils::getGroupRefreshNum(1), PetSystemUtils::getRarkRefreshNum(),
                UserSystemUtils::getCurrencyBoxNum(1),  videoRewardInfo(1)._shownum()};
    }

    static int weeklyCount() { return QuestSystem::instance->getQuestNum(100); }
};

// The steps stop at 23:59:58 and at 00:00:02, on either side of midnight. The second use, followed
// by a restart within the same day, shows that the reset is not repeated.
TEST_F(CalendarTest, MidnightResetsTheDayOnceAndKeepsTheWeek) {
    startAt("2026-06-10 23:59:50");
    useTheDay();
    run(8000);
    EXPECT_THAT(dailyCounts(), Each(2));
    EXPECT_FALSE(redDot(RedDot::boat).isRed());

    run(4000);
    EXPECT_THAT(dailyCounts(), Each(0));
    EXPECT_EQ(weeklyCount(), 2);
    for (int dot : {RedDot::boat, RedDot::factory, RedDot::ferrisWheel}) EXPECT_TRUE(redDot(dot).isRed()) << dot;

    useTheDay();
    run(5000);
    restart(hour);
    EXPECT_THAT(dailyCounts(), Each(2));
}

// June 14, 2026 is a Sunday. A weekly id is the year times 1000 plus the day of the year on which
// that week's Sunday falls: 165 for June 14, and 172 for June 21 once Monday has begun.
TEST_F(CalendarTest, MondayResetsTheWeek) {
    startAt("2026-06-14 23:59:58");
    useTheDay();
    useTheDay();
    // Completing a weekly quest and drawing a reward gives the activity values something to lose,
    // as zeros checked below would otherwise prove nothing.
    QuestSystem::instance->CompQuest(100);
    PackageIds packages;
    EXPECT_THAT(QuestSystem::instance->drawActivity(2, packages), Not(IsEmpty()));
    EXPECT_EQ(QuestSystem::getNowTimeID(QuestSystem::weekly), 2026165);

    run(4000);
    EXPECT_EQ(QuestSystem::getNowTimeID(QuestSystem::weekly), 2026172);
    EXPECT_EQ(std::tuple(weeklyCount(), QuestSystem::instance->getActivity(QuestSystem::weekly),
                         QuestSystem::instance->getActivityCompNum(2)),
              std::tuple(0, 0, 0));
}

// The daily id is the year times 1000 plus the day of the year, so the leap year ends on 2024366
// and the next day is 2025001. December 31, 2024 is a Tuesday, so the week goes on.
TEST_F(CalendarTest, NewYearIsANewDayButNoNewWeek) {
    startAt("2024-12-31 23:59:58");
    EXPECT_EQ(SystemUtils::getNowTimeID(), 2024366);
    useTheDay();
    run(4000);
    EXPECT_EQ(SystemUtils::getNowTimeID(), 2025001);
    EXPECT_THAT(dailyCounts(), Each(0));
    EXPECT_EQ(weeklyCount(), 2);
}

// With the device on UTC, 16:00 is midnight at UTC+8, where the countdowns end. The last five
// counters therefore reset while the device's date, and with it the first five, stays the same.
TEST_F(CalendarTest, DayIdsFollowTheDeviceAndCountdownsTheFrameworksZone) {
    platform::Zone::set("UTC");
    startAt("2026-06-10 15:59:58");
    useTheDay();
    run(4000);
    EXPECT_THAT(dailyCounts(), ElementsAre(2, 2, 2, 2, 2, 0, 0, 0, 0, 0));
}

// An earlier date is a different day id too, so the first five counters reset, whereas the
// countdowns keep their end. Pay follows neither change, since moving the device clock is not an
// absence.
TEST_F(CalendarTest, AClockSetBackEarnsNothingAndEndsNoCountdown) {
    startEarning();
    useTheDay();
    run(3000);
    quit();
    setDeviceClock("2026-06-09 10:00:00");
    start();
    EXPECT_THAT(dailyCounts(), ElementsAre(0, 0, 0, 0, 0, 2, 2, 2, 2, 2));
    EXPECT_EQ(Offline::getAward(), 0);

    quit();
    setDeviceClock("2026-07-01 10:00:00");
    start();
    EXPECT_EQ(Offline::getAward(), 0) << "nor does setting it forward";
}

// The second pass goes on with the same game, so it also shows that a reset and a payment can
// happen again after a new absence.
TEST_F(CalendarTest, AMonthsAbsenceResetsAndPaysOnceWhetherClosedOrPaused) {
    startEarning();
    for (bool isClosed : {true, false}) {
        SCOPED_TRACE(isClosed ? "closed" : "paused");
        useTheDay();
        isClosed ? restart(30 * day) : away(30 * day);
        run(2500);
        EXPECT_THAT(dailyCounts(), Each(0));
        EXPECT_EQ(weeklyCount(), 0);
        EXPECT_EQ(MartialSystemUtils::curKungfu()->uplevelPrice(), 0);
        EXPECT_TRUE(Offline::isShowOfflineView());
        // The stage is worth a quarter of a gold piece per second, so the 7200 s of the cap come
        // to 1800.
        EXPECT_EQ(Offline::getAward(), 1800) << "the cap of two hours";
        restart(5);
        EXPECT_EQ(Offline::getAward(), 0);
    }
}

TEST_F(CalendarTest, MidnightActionsRunOnceEachEvenFromTheLastMillisecond) {
    start();
    // Removes the actions that the game registered while starting, so that just the one below
    // runs.
    SystemUtils::clear00TimeUpdateActions();
    setDeviceClock("2026-06-10 23:59:59");
    platform::Clock::advanceMs(998);
    run(1);
    int runs = 0;
    const Action action = [&] { ++runs; };
    SystemUtils::add00TimeUpdateAction(action);
    // Adding the same action again must not make it run twice a night.
    SystemUtils::add00TimeUpdateAction(action);
    run(3000);
    EXPECT_EQ(runs, 1);
    // Frames of ten minutes pass through a day quickly and hold just one more midnight.
    run(day * 1000, 600'000);
    EXPECT_EQ(runs, 2);
}

// No countdown from noon would have run out after these few seconds, so the jump itself has to be
// noticed. Afterwards the next midnight must be awaited from the new time and not from the old
// one.
TEST_F(CalendarTest, MidnightActionsRunWhenTheDeviceClockIsSetIntoANewDay) {
    start();
    SystemUtils::clear00TimeUpdateActions();
    setDeviceClock("2026-06-10 12:00:00");
    int runs = 0;
    SystemUtils::add00TimeUpdateAction([&] { ++runs; });
    run(3000);
    EXPECT_EQ(runs, 0);
    setDeviceClock("2026-06-11 00:00:30");
    run(3000);
    EXPECT_EQ(runs, 1);
    run(day * 1000, 600'000);
    EXPECT_EQ(runs, 2) << "and at the next midnight again";
}

TEST_F(CalendarTest, OnlyALongEnoughAbsenceAfterTheTutorialPays) {
    startEarning();
    restart(119);
    EXPECT_FALSE(Offline::isShowOfflineView());
    restart(600);
    // Ten minutes at a quarter of a gold piece per second make 150, while the 119 s before were
    // too short to be offered at all.
    EXPECT_EQ(Offline::getAward(), 150);
    EXPECT_EQ(Offline::offlineTimeString(), "10分钟");

    // Step 2 is still inside the tutorial, so the same ten minutes count for nothing.
    save().teach->teachIndex = 2;
    away(600);
    run(200);
    EXPECT_EQ(Offline::getOfflineSenonds(), 0);
}

// The pay is worked out when the resume's own request is answered. Replies to other requests move
// the server clock on but must not use up the absence.
TEST_F(CalendarTest, AnAbsenceSurvivesASlowOrMissingAnswerToTheResume) {
    startEarning();
    const int& boards = count<EventShowOfflineData>();
    run(500);
    const int64_t serverTimeBefore = DateControl::getServerTimeMillis();
    // The resume's own request is answered five seconds late; the next periodic request, two seconds on, at once.
    timeReplyDelays = {5000};
    // Leaving takes the one delay listed above for the resume's request; the list set afterwards
    // applies to the requests that follow.
    away(600);
    run(20);
    timeReplyDelays = {0, 5000};
    run(3000);
    // A periodic reply has brought the server clock past the absence while the resume still waits for its own.
    EXPECT_GE(DateControl::getServerTimeMillis() - serverTimeBefore, 600'000);
    EXPECT_EQ(boards, 0);
    run(5000);
    EXPECT_EQ(boards, 1);
    EXPECT_NEAR(Offline::getOfflineSenonds(), 600, 6);

    // Without any answer the absence stays open instead of being dropped, and it is paid when a
    // repeated request gets through.
    isTimeServerUp = false;
    away(900);
    run(1000);
    EXPECT_EQ(boards, 1);
    isTimeServerUp = true;
    // The resume asks again at the clock's pace, within 2 s.
    run(2500);
    EXPECT_EQ(boards, 2);
    EXPECT_GE(Offline::getOfflineSenonds(), 900);
}

/// The first frame after an absence lasts as long as the absence; the resume's request, sent just before it, is still
/// answered, and nothing is logged as an error.
TEST_F(CalendarTest, TheLongFrameAfterAnAbsenceTimesNoRequestOut) {
    startEarning();
    const int& boards = count<EventShowOfflineData>();
    run(500);
    timeReplyDelays = {3000};
    // Marks the end of the log so far, so that messages from the start are not searched for the
    // word for a timeout.
    const size_t logged = log.size();
    away(600);
    run(4000);
    EXPECT_EQ(boards, 1);
    EXPECT_NEAR(Offline::getOfflineSenonds(), 600, 6);
    EXPECT_THAT(log.substr(logged), testing::Not(testing::HasSubstr("超时")));
}

// Both replies arrive close together, but the absence must be shown once and not once per reply.
TEST_F(CalendarTest, OnlyTheLatestResumesAnswerCounts) {
    startEarning();
    const int& boards = count<EventShowOfflineData>();
    run(500);
    // The first resume's answer is still on its way when the player leaves and comes back again, and arrives with
    // the second resume's answer.
    timeReplyDelays = {5000};
    away(600);
    run(20);
    timeReplyDelays = {0, 4000};
    run(3000);
    away(5);
    run(3000);
    EXPECT_EQ(boards, 1);
    // The first return was not yet settled when the player left again, so the time runs on from
    // the first departure: 600 + 3 + 5 = 608 s.
    EXPECT_NEAR(Offline::getOfflineSenonds(), 608, 3);
}

// A video is bracketed by the token from beginVideo. Time away between the two calls is left out,
// and a bracket that closes at once must not swallow the absence that comes after it.
TEST_F(CalendarTest, AVideoIsNoAbsenceButOneThatNeverPlayedHidesNone) {
    startEarning();
    const int& boards = count<EventShowOfflineData>();
    const auto played = Offline::beginVideo();
    away(600);
    Offline::endVideo(played);
    run(500);
    EXPECT_EQ(std::pair(boards, Offline::getOfflineSenonds()), std::pair(0, 0.0));

    Offline::endVideo(Offline::beginVideo());
    away(600);
    run(500);
    EXPECT_EQ(boards, 1);
}

TEST_F(CalendarTest, TheSignInOffersADayAtATimeAndKeepsMissedOnes) {
    start();
    // One digit for each of the seven days: 0 is not open yet, 1 is today's, 2 was missed and 4 is
    // signed.
    const auto states = [] {
        std::string all;
        for (int id = 1; id <= 7; ++id) all += std::to_string(signInfo(id).state());
        return all;
    };
    EXPECT_EQ(states(), "0000000");
    climb(2);
    EXPECT_EQ(states(), "1000000");
    signInfo(1).onSign(true);
    EXPECT_FALSE(redDot(RedDot::signIn).isRed());

    // The game began at 10:00, so 14 hours lead to midnight, and a day and a second more to the
    // start of the third day. Day 2 is then missed and day 3 is today's. Unlocking the sign-in
    // again must not begin the count anew, nor signing day 1 again change it.
    restart(day + 14 * hour + 1);
    UnlockSystemUtils::unlockEvent(RedDot::signIn);
    signInfo(1).onSign(false);
    signInfo(1).onSign(true);
    EXPECT_EQ(states(), "4210000");
    EXPECT_EQ(redDot(RedDot::signIn).redPositionNum(), 2);
    restart(30 * day);
    // After the last day the count stays at 7, so day 7 is still offered as today's.
    EXPECT_EQ(states(), "4222221");
}

// At midnight itself none of the day has passed, so a day number rounded up from the elapsed time
// would come out as 0 and offer nothing.
TEST_F(CalendarTest, ASignInOpenedAtTheStrokeOfMidnightBeginsWithDayOne) {
    startAt("2026-06-10 00:00:00");
    SignSystemUtils::getSignTime();
    EXPECT_EQ(signInfo::_curday(), 1);
    restart(hour);
    EXPECT_EQ(signInfo::_curday(), 1);
}

// Two days before the first day a plain difference would be negative; the day number is held at 1,
// and that day can be signed.
TEST_F(CalendarTest, ASignInWithTheClockSetBeforeItsFirstDayOffersDayOne) {
    startAt("2026-06-10 10:00:00");
    SignSystemUtils::getSignTime();
    quit();
    setDeviceClock("2026-06-08 10:00:00");
    start();
    EXPECT_EQ(signInfo::_curday(), 1);
    EXPECT_EQ(signInfo(1).state(), signInfo::today);
}

// Visitor 1 arrives after 30 s of play and stays for 10 s. The frames stop just short of the
// arrival and then 4 s after it, and the hour spent closed takes nothing from the 6 s that remain.
TEST_F(CalendarTest, VisitorsComeAndGoInPlayTimeOnly) {
    start();
    const auto state = [] { return videoRewardInfo(1).state(); };
    run(29'900, 100);
    EXPECT_EQ(state(), videoRewardInfo::waiting);
    run(4100, 100);
    restart(hour);
    EXPECT_THAT(VideoRewardSystemUtils::getShowIds(), ElementsAre(1));
    EXPECT_EQ(videoRewardInfo(1).showTime(), 6000);
    run(6000, 100);
    EXPECT_EQ(state(), videoRewardInfo::waiting);

    run(30'000, 100);
    videoRewardInfo(1).onReceive();
    run(60'000, 1000);
    EXPECT_EQ(state(), videoRewardInfo::resting);
    // The claim used up the one visit of the day, so the visitor rested; the new day starts the
    // full wait of 30 s again.
    restart(day);
    EXPECT_EQ(std::pair(state(), videoRewardInfo(1).showTime()), std::pair(videoRewardInfo::waiting, 30'000));
}

TEST_F(CalendarTest, AVisitorOnShowThatTheTablesLostLoadsAndIsGone) {
    setRow<GHousevideoConfig>(2, R"(icon=["face"] timecd=[30,30] timedel=10 max=1 nexthouse=3)");
    start();
    // Visitor 2 comes first in the list, so that losing its row leaves a gap ahead of one that
    // must be kept and still be claimable.
    for (const int id : {2, 1}) VideoRewardSystemUtils::addVideoReward(id);
    dropRow<GHousevideoConfig>(2);
    ASSERT_TRUE(restartUnlessRefused()) << log;
    EXPECT_THAT(VideoRewardSystemUtils::getShowIds(), ElementsAre(1));
    videoRewardInfo(1).onReceive();
    run(1000, 100);
    EXPECT_EQ(videoRewardInfo(1).state(), videoRewardInfo::resting);
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

// Shown from 23:59:55 and claimed at 00:00:02, the visit belongs to the day of the claim. The
// midnight reset must therefore not wipe it out, and the visitor rests for the rest of the new
// day.
TEST_F(CalendarTest, AVisitorClaimedAfterMidnightCountsForTheNewDay) {
    startAt("2026-06-10 23:59:25");
    run(32'000, 100);
    ASSERT_THAT(VideoRewardSystemUtils::getShowIds(), ElementsAre(1)) << "on show from 23:59:55";
    run(5000, 100);
    videoRewardInfo(1).onReceive();
    EXPECT_EQ(std::pair(videoRewardInfo(1).state(), videoRewardInfo(1)._shownum()),
              std::pair(videoRewardInfo::resting, 1));
}

TEST_F(CalendarTest, CountdownsKeepTheirEndAndCanBeMoved) {
    start();
    // A negative length asks for an existing countdown without creating one, so an unknown name
    // yields nothing.
    EXPECT_FALSE(Timers::getShowLaterTime("a", -1));
    Timers::getShowLaterTime("a", 100);
    restart(40);
    // The 5 is ignored because the countdown exists already: 100 - 40 leaves 60 s, and the
    // millisecond lost at the start rounds that down to 59.
    EXPECT_EQ(Timers::getShowLaterTime("a", 5)->downTime, 59);  // a start takes a millisecond
    // Moves the end 70 s earlier, past the present, which reads as 0 and not as a negative time.
    // The next call then sets 90 s from now, without carrying over the overshoot.
    Timers::setShowTimeStr("a", 70'000, true);
    EXPECT_EQ(Timers::getShowLaterTime("a", 5)->downTime, 0);
    Timers::setShowTimeStr("a", 90'000, false);
    EXPECT_EQ(Timers::getShowLaterTime("a", 5)->downTime, 90);

    // Times are counted from today's midnight in milliseconds. At 10:00 the first entry still
    // ahead is taken, although 11:00 would come sooner, and a list that has passed moves on a day:
    // 24 + 9 = 33 hours.
    EXPECT_EQ(Timers::setLastRefreshTime({20 * hour, 11 * hour}), 20 * hour * 1000) << "the list's own order holds";
    EXPECT_EQ(Timers::setLastRefreshTime({9 * hour}), 33 * hour * 1000);
    // This countdown runs from the day's midnight, not from the call, so the time since then, 10
    // hours and 40 s, is already gone.
    EXPECT_EQ(Timers::getShowLaterTime1("week", 7 * day)->downTime, 7 * day - 10 * hour - 40);
}

// The four forms differ at the edges: the third drops the seconds from a minute on, and the last
// two keep counting hours past a day, so 90061 s, a day, an hour, a minute and a second, become 25
// hours there.
TEST(CountdownText, HasAFormForEachLength) {
    const std::vector<std::pair<int, std::string>> cases{
        {5, "0分钟5秒 0分钟5秒 5秒 00:00:05"},
        {3599, "59分钟59秒 59分钟59秒 59分钟 00:59:59"},
        {3600, "1小时 1小时0分钟0秒 1小时 01:00:00"},
        {3725, "1小时2分钟 1小时2分钟5秒 1小时2分钟 01:02:05"},
        {86'400, "1天0小时0分钟 1天0小时0分钟0秒 24小时0分钟 24:00:00"},
        {90'061, "1天1小时1分钟 1天1小时1分钟1秒 25小时1分钟 25:01:01"},
    };
    for (const auto& [seconds, texts] : cases) {
        EXPECT_EQ(Timers::getShowTimeString(seconds) + " " + Timers::getShowTimeString1(seconds) + " " +
                      Timers::getShowTimeOnlyHoursString(seconds) + " " + Timers::getTimeStringBySecond(seconds),
                  texts);
    }
}

}  // namespace
}  // namespace Vorna
