/*
 * Runs a board walk whose state lives in the player's save, while the current treasure's row
 * supplies the grids. A grid view copies its type and value when made but reads its step count
 * from the save on demand, so a new draw shows in existing views too. Setting the walk count also
 * refreshes the red dot.
 */
#include "vorna-system/boardwalk/BusSystem.h"

#include "vorna-data/config/DailyTables.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"

#include <array>

namespace Vorna {

namespace {

constexpr int highestRoll = SDBusData::highestRoll;
constexpr int longestPush = SDBusData::longestPush;

SDBusData& walk() { return *GPlayer::data->bus; }

}  // namespace

busGridInfo::busGridInfo(int id) : _id(id), _info(BusSystemUtils::_getinfo(id)) {}

int busGridInfo::stepNum() const {
    if (type() != moveGrid) return 0;
    // Both counts are saved as positive numbers, and the back one is negated here: a saved 3 gives
    // -3.
    return _isFront() ? walk().frontnum : -walk().backnum;
}

void busGridInfo::randomStepNum() const {
    if (type() != moveGrid) return;
    (_isFront() ? walk().frontnum : walk().backnum) = platform::Random::range(1, longestPush + 1);
}

void BusSystem::onInitSystem() {
    IBSystem::onInitSystem();
    BusSystemUtils::_initBusRed();
}

std::vector<int> BusSystemUtils::_getinfo(int id) {
    using T = GTreasureConfig;
    static constexpr std::array grids{&T::grid1,  &T::grid2,  &T::grid3,  &T::grid4,  &T::grid5,  &T::grid6,
                                      &T::grid7,  &T::grid8,  &T::grid9,  &T::grid10, &T::grid11, &T::grid12,
                                      &T::grid13, &T::grid14, &T::grid15, &T::grid16};
    // Ids start at 0, which is `grid1`. Outside the ring the list is empty, and
    // `busGridInfo::type` throws on it.
    if (id < 0 || id >= gridCount) return {};
    return (*T::getG(TreasureSystemUtils::curTreasureId())).*grids.at(id);
}

void BusSystemUtils::randomMoveGridNum() { setMoveGridNum(platform::Random::range(1, highestRoll + 1)); }

int BusSystemUtils::getBusRefreshNum() {
    // Resets before the count is read, so merely asking for the count can move the token.
    if (TimeManageSystemUtils::beginsNewDay(TimerKey::boardWalk)) walk().busnum = walk().buspos = 0;
    return walk().busnum;
}

void BusSystemUtils::setBusRefreshNum(int num) {
    walk().busnum = num;
    _initBusRed();
}

void BusSystemUtils::_initBusRed() {
    redDot(RedDot::boardWalk)
        .setRedPositionNum(walk().busnum < GFrequencyConfig::getG(AttemptRule::boardWalk)->freeNum);
}

}  // namespace Vorna
