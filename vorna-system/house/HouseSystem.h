#pragma once

#include "vorna-data/config/HouseTables.h"
#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// The house: stores bought furniture and moves as their events arrive, and keeps the bonuses and red dots current.
class HouseSystem final : public GameSystem<HouseSystem, SDHouseData> {
public:
    HouseSystem();
    void onInitSystem() override;

private:
    void bindEvents(EventBinder& events) override;
    void handleUnLockFurniture(EventUnLockFurnitureData& event);
    void handleSetLevel(EventSetHouseLevelData& event);
    void handleSetCurrency(EventSetCurrencyData& event);
    void refreshProgress();
    void reportProgress();
    void initRed();
    void _initMoveHouseRed();
};

/// A house's level is its `GHouseConfig` id. Callers test and take the diamonds.
struct HouseSystemUtils {
    static int level() { return GPlayer::data->house->level; }
    /// Moves house.
    static void setLevel(int value);
    /// The next house; below 1 in the last.
    static int nextLevel();
    static bool isLevelMax() { return nextLevel() < 1; }

    /// The next piece to buy in this house; -1 when it is complete.
    static int curFurnitureId();
    /// The pieces that this house has room for.
    static int itemMax();
    /// The pieces bought in this house.
    static int unlockItemNum();
    static bool isUnLock(int level, int furnitureid);
    /// Buys a piece unless it is bought.
    static void unLockFurniture(int level, int furnitureid);
    /// A house's record, made on first use.
    static Ref<SDHouseLevelData> getlevelData(int level);

    static Row<GFurnitureConfig> getFurnitureData(int id) { return GFurnitureConfig::getG(id); }
    static BigInteger getItemPrice(int id) { return getFurnitureData(id)->egm; }
    static std::string getItemName(int id) { return getFurnitureData(id)->name; }

    /// The percentage that the furniture of all houses adds to an `Attribute` from kungfu.
    static int getAttrRate(int type);
    /// The experience a second that it adds to training.
    static int64_t getAddSpeed();
};

}  // namespace Vorna
