/*
 * Tracks the furniture bought in each house, the bonuses it adds up to, and the red dots for
 * buying the next piece and for moving house. `unLockFurniture` and `setLevel` only announce a
 * change; the handlers of `HouseSystem` write it to the save and then refresh what is derived from
 * it. `bonuses` and `curfurnitureId` are file-wide results of that work, which the getters and the
 * dots read without going through the save again.
 */
#include "vorna-system/house/HouseSystem.h"

#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/currency/CurrencySystem.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

constexpr int noFurniture = -1;

struct Bonuses {
    IntIntMap addpower;
    int64_t addspeed = 0;
} bonuses;

int curfurnitureId = noFurniture;  // the next piece to unlock in the current house

Row<GHouseConfig> currentHouse() { return GHouseConfig::getG(HouseSystemUtils::level()); }

bool canPay(const BigInteger& diamonds) { return CurrencySystemUtils::isEnough(ECurrencyType::diamond, diamonds); }

void _initAddAttr() {
    // The sums are rebuilt from zero, so running this again after each purchase counts no piece
    // twice.
    bonuses = {};
    // Furniture counts in every house of the save, not just in the current one.
    for (const auto& house : GPlayer::data->house->levels) {
        for (const auto& [id, isBought] : house->locks.entrySet()) {
            if (!isBought) continue;
            const auto piece = GFurnitureConfig::getG(id);
            for (const auto& bonus : piece->addattr) bonuses.addpower.addValue(bonus.at(0), bonus.at(1));
            bonuses.addspeed += piece->addspeed;
        }
    }
    announce<EventRefreshOutputStrengthData>();
}

void _initCurFurnitureId() {
    const auto house = currentHouse();
    // The order of `furnitureids` is the order of purchase. With 11, 12 and 13 in the list and 11
    // and 13 bought, the next piece is 12.
    const auto locked =
        std::ranges::find_if(house->furnitureids, [&](int id) { return !HouseSystemUtils::isUnLock(house->id, id); });
    curfurnitureId = locked == house->furnitureids.end() ? noFurniture : *locked;
}

}  // namespace

HouseSystem::HouseSystem() { bonuses = {}; }

void HouseSystem::onInitSystem() {
    IBSystem::onInitSystem();
    _initAddAttr();
    refreshProgress();
}

void HouseSystem::bindEvents(EventBinder& events) {
    events.on<EventSetStageData>(this, &HouseSystem::_initMoveHouseRed);
    events.on(this, &HouseSystem::handleSetCurrency);
    events.on(this, &HouseSystem::handleSetLevel);
    events.on(this, &HouseSystem::handleUnLockFurniture);
}

void HouseSystem::handleUnLockFurniture(EventUnLockFurnitureData& event) {
    // The purchase is stored first because the bonuses and the next piece below are worked out
    // from `locks`.
    HouseSystemUtils::getlevelData(event.level)->locks.putIfAbsent(event.id, true);
    QuestSystem::onQuestEvent(QuestEvent::furniture);
    _initAddAttr();
    refreshProgress();
    // Sent after the refresh, so the report carries the piece that is next now, or -1 when the
    // house is complete.
    reportProgress();
}

void HouseSystem::handleSetLevel(EventSetHouseLevelData& event) {
    saveData->level = event.level;
    refreshProgress();
    reportProgress();
}

void HouseSystem::handleSetCurrency(EventSetCurrencyData& event) {
    if (static_cast<ECurrencyType>(event.type) != ECurrencyType::diamond) return;
    _initMoveHouseRed();
    initRed();
}

void HouseSystem::refreshProgress() {
    // Must come before the two dots, which both read `curfurnitureId`.
    _initCurFurnitureId();
    initRed();
    _initMoveHouseRed();
}

void HouseSystem::reportProgress() { SystemUtils::sendBIData(BIKind::house, saveData->level, curfurnitureId); }

void HouseSystem::initRed() {
    redDot(RedDot::furniture)
        .setRedPositionNum(curfurnitureId != noFurniture && canPay(HouseSystemUtils::getItemPrice(curfurnitureId)));
}

void HouseSystem::_initMoveHouseRed() {
    // A move needs a complete house, the diamonds and a stage beyond the next house's `unlock`: a
    // value of 30 asks for stage 31. The test for the last house comes first, so the row of a next
    // house is looked up only when there is one.
    const bool canMove = !HouseSystemUtils::isLevelMax() && curfurnitureId == noFurniture &&
                         canPay(currentHouse()->egm) &&
                         GHouseConfig::getG(HouseSystemUtils::nextLevel())->unlock < UserSystemUtils::stage();
    redDot(RedDot::houseMove).setRedPositionNum(canMove);
}

void HouseSystemUtils::setLevel(int value) {
    // Setting the current level again announces nothing, so no report is repeated.
    if (value != level()) announce<EventSetHouseLevelData>([value](auto& event) { event.level = value; });
}

int HouseSystemUtils::nextLevel() { return currentHouse()->nexthouse; }
int HouseSystemUtils::curFurnitureId() { return curfurnitureId; }
int HouseSystemUtils::itemMax() { return static_cast<int>(currentHouse()->furnitureids.size()); }

int HouseSystemUtils::unlockItemNum() {
    const auto house = GPlayer::data->house->levels.get(level());
    return house ? house->locks.size() : 0;
}

bool HouseSystemUtils::isUnLock(int level, int furnitureid) {
    const auto house = GPlayer::data->house->levels.get(level);
    // A house without a record counts as having nothing unlocked; the query does not create one.
    return house && house->locks.get(furnitureid);
}

void HouseSystemUtils::unLockFurniture(int level, int furnitureid) {
    // A piece already on record stops here, so it cannot count for the furniture quest a second
    // time.
    if (getlevelData(level)->locks.contains(furnitureid)) return;
    announce<EventUnLockFurnitureData>([&](auto& event) {
        event.level = level;
        event.id = furnitureid;
    });
    // Follows the unlock event, whose handler rebuilds the speed that `getAddSpeed` returns.
    announce<EventSetExpSpeedData>();
}

Ref<SDHouseLevelData> HouseSystemUtils::getlevelData(int level) {
    return ensureRecord(GPlayer::data->house->levels, level);
}

int HouseSystemUtils::getAttrRate(int type) { return bonuses.addpower.get(type); }
int64_t HouseSystemUtils::getAddSpeed() { return bonuses.addspeed; }

}  // namespace Vorna
