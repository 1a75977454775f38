/*
 * Reads the device's local clock for day ids and weekdays, runs a list of actions at each local
 * midnight, and delivers rewards and analytics events. The day functions and the timer share one
 * clock reading function, so they agree on when a day begins. A single timer serves the whole
 * action list: adding an action arms it if it is idle, firing arms it again for the next day, and
 * clearing the list stops it. A nonzero timer id means that it is armed.
 */
#include "vorna-system/common/SystemUtils.h"

#include "vorna-data/event/BIEvents.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/currency/CurrencySystem.h"
#include "vorna-system/mail/EmailSystem.h"
#include "vorna-system/user/UserSystem.h"

#include <fmt/format.h>

#include <chrono>

namespace Vorna {

namespace {

namespace chrono = std::chrono;

std::vector<Action> updateOn00TimeActionList;
int midnightTimer = 0;
// The day on which the timer was last armed. If today differs from it, the date has changed and
// the timer has not yet answered.
chrono::local_days armedDay;

chrono::local_time<chrono::milliseconds> wallClock() {
    const int64_t now = platform::Clock::nowMs();
    return chrono::local_time<chrono::milliseconds>(chrono::milliseconds(now + platform::Zone::offsetMs(now)));
}

chrono::local_days today() { return chrono::floor<chrono::days>(wallClock()); }

void onUpdateTime();

void disarmMidnight() {
    // The id goes back to 0 in the same step, since 0 is what the other functions read as "no
    // timer".
    if (midnightTimer != 0) TimeDriver::instance.clearTimeOut(std::exchange(midnightTimer, 0));
}

void armMidnight() {
    disarmMidnight();
    armedDay = today();
    // At 23:59:58.500 this leaves 1500 ms. The clock is read again after `today()`, so midnight
    // may fall in between and make the rest zero or negative; the minimum of 1 covers that.
    const auto left = armedDay + chrono::days(1) - wallClock();
    midnightTimer = TimeDriver::instance.setTimeOut(onUpdateTime, std::max(1, static_cast<int>(left.count())));
}

void onUpdateTime() {
    // Arming comes first so that an action which clears the list also stops the new timer. Arming
    // last would start one again for an empty list.
    armMidnight();
    // The loop walks a copy because an action may add to the list or clear it, which would
    // invalidate the iterators. An action added meanwhile waits for the next midnight.
    for (const Action& action : std::vector(updateOn00TimeActionList)) Ctrl::catchFault(action);
}

bool isShownInTopBar(const RewardInfo& reward) {
    const auto currency = static_cast<ECurrencyType>(reward.id());
    return reward.type() == RewardKind::currency &&
           (currency == ECurrencyType::gold || currency == ECurrencyType::diamond);
}

}  // namespace

int SystemUtils::getNowTimeID() { return getTimeIDAfter(0); }

int SystemUtils::getTimeIDAfter(int days) {
    const chrono::local_days day = today() + chrono::days(days);
    const chrono::year year = chrono::year_month_day(day).year();
    // The 1 makes 1 January day 1. For 1 March 2024 the count is 60 + 1, so the id is 2024061. Ids
    // rise with the date, but their difference is no count of days: 2023365 is followed by
    // 2024001.
    const auto dayOfYear = (day - chrono::local_days(year / 1 / 1)).count() + 1;
    return static_cast<int>(year) * 1000 + static_cast<int>(dayOfYear);
}

int SystemUtils::getWeekday() { return static_cast<int>(chrono::weekday(today()).c_encoding()); }

double SystemUtils::getTime(const DateTime& time) {
    return static_cast<double>(TimeUtils::getTimeMillisByDateTime(time));
}

// Present readings, around 1.7e12, lie far below 2^53, so the double holds each millisecond
// exactly.
double SystemUtils::getNowTime() { return static_cast<double>(wallClock().time_since_epoch().count()); }

void SystemUtils::add00TimeUpdateAction(Action ac) {
    if (!holds(updateOn00TimeActionList, ac)) updateOn00TimeActionList.push_back(std::move(ac));
    if (midnightTimer == 0) armMidnight();
}

void SystemUtils::clear00TimeUpdateActions() {
    updateOn00TimeActionList.clear();
    disarmMidnight();
}

void SystemUtils::noticeDateChange() {
    // Testing for inequality also catches a clock that was set back to an earlier day. With no
    // timer armed there is nothing to run.
    if (midnightTimer != 0 && today() != armedDay) onUpdateTime();
}

std::string SystemUtils::GenerateStringID() {
    constexpr int guidBytes = 16;
    uint64_t product = 1;
    for (int i = 0; i < guidBytes; ++i) product *= platform::Random::next() % 256 + 1;
    return fmt::format("{:x}", product - static_cast<uint64_t>(Ctrl::getNanoTime()));
}

void SystemUtils::sendBIData(int bitype, int first, int second) {
    // Kinds that need fewer values ignore the rest: the tower sends only `first`, its two floor
    // events send neither. An unknown kind sends nothing.
    switch (bitype) {
        case BIKind::kungfu: return BIWugongData::create(first, second)->sendAndDispose();
        case BIKind::mainStage: return BIGuankaData::create(first, second)->sendAndDispose();
        case BIKind::tower: return BIShengwangtaData::create(first)->sendAndDispose();
        case BIKind::house: return BIZhuangbanData::create(first, second)->sendAndDispose();
        case BIKind::loft: return BISenlingongyuanData::create(first, second)->sendAndDispose();
        case BIKind::pavilion: return BIWudaogeData::create(first, second)->sendAndDispose();
        case BIKind::petPark: return BIChongwuleyuanData::create(first, second)->sendAndDispose();
        case BIKind::love: return BILianaiData::create(first, second)->sendAndDispose();
        case BIKind::towerFloor16: return BISwt_id_16Data::create()->sendAndDispose();
        case BIKind::towerFloor40: return BISwt_id_40Data::create()->sendAndDispose();
        case BIKind::turntable: return BIWheel2Data::create(first)->sendAndDispose();
        default: return;
    }
}

PackageIds SystemUtils::getPropsPack(const RewardList& rewards) {
    PackageIds packages;
    // Packages are keyed by the reward's place in the list, and the place advances for rewards
    // without a package too. Gold, a practical item and diamonds give the keys 0 and 2, so a
    // caller can match each package to its reward.
    int position = 0;
    for (RewardInfo reward : rewards) {
        if (reward.type() == RewardKind::currencyBox) {
            // A box becomes its worth in gold, times the number of boxes, before the kinds are
            // told apart, so it takes the gold branch below.
            reward =
                RewardInfo(ECurrencyType::gold, UserSystemUtils::getCurrencyBoxGold(reward.id()) * reward.bignum());
        }
        if (isShownInTopBar(reward)) {
            const auto currency = static_cast<ECurrencyType>(reward.id());
            packages.emplace(position, CurrencySystemUtils::addCurrencyPackage(currency, true, reward.bignum()));
        } else if (reward.type() == RewardKind::practical) {
            EmailSystemUtils::addEmail("开服庆典", fmt::format("kfqd{}", reward.id()));
        } else {
            reward.receive();
        }
        ++position;
    }
    return packages;
}

}  // namespace Vorna
