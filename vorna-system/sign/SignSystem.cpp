/*
 * Tracks which days of the sign-in window were claimed and lights a red dot for the days still
 * waiting. The feature's unlock event starts the window's countdown, and the time left in it gives
 * the present day. Each claim goes into the save, after which the dot is recounted.
 */
#include "vorna-system/sign/SignSystem.h"

#include "vorna-data/config/DailyTables.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

int signInfo::_curday() {
    // The -1 reads without starting, so asking for the day cannot open the window.
    const auto window = TimeManageSystemUtils::getShowLaterTime(TimerKey::signWindow, -1);
    if (!window) return 0;
    // A window opened in the first second of a day is a whole number of days long, and still begins with day 1.
    constexpr int day = TimeManageSystemUtils::daySeconds;
    // A 604800-second window opened at 10:00 has a `downTimeMax` of 568800, and (568800 - 1) /
    // 86400 is 6. With 500000 seconds left, 5 whole days, this gives 6 - 5 + 1 = day 2.
    return std::max(1, (window->downTimeMax - 1) / day - window->downTime / day + 1);
}

int signInfo::state() const {
    if (const bool* isTwice = GPlayer::data->sign->signs.find(_id)) return *isTwice ? claimedTwice : claimedOnce;
    if (_curday() < _id) return future;
    return _curday() == _id ? today : missed;
}

RewardList signInfo::reward() const { return UserSystemUtils::getRewards(GSignConfig::getG(_id)->reward); }

void signInfo::onSign(bool isfirst) const {
    auto& signs = GPlayer::data->sign->signs;
    // A repeated first claim must not turn a day claimed twice (true) back into false.
    if (isfirst && signs.contains(_id)) return;
    signs.put(_id, !isfirst);
    SignSystemUtils::_initred();
}

void SignSystem::onInitSystem() {
    IBSystem::onInitSystem();
    SignSystemUtils::_initred();
}

void SignSystem::bindEvents(EventBinder& events) { events.on(this, &SignSystem::handleUnlock); }

void SignSystem::handleUnlock(EventUnLockData& event) {
    if (event.type != UnlockKind::feature || event.id != RedDot::signIn) return;
    // The window has to open first: without it the present day is 0 and the recount finds nothing
    // waiting.
    SignSystemUtils::getSignTime();
    SignSystemUtils::_initred();
}

int SignSystemUtils::getSignTime() {
    return TimeManageSystemUtils::getShowLaterTime1(TimerKey::signWindow, Constants::signWindowSeconds())->downTime;
}

int SignSystemUtils::getSignNum() { return GSignConfig::getGDic().size(); }

void SignSystemUtils::_initred() {
    int waiting = 0;
    for (int day = 1; day <= getSignNum(); ++day) waiting += signInfo(day).isRed();
    redDot(RedDot::signIn).setRedPositionNum(waiting);
}

}  // namespace Vorna
