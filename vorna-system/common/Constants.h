#pragma once

#include "vorna-data/config/TextTables.h"

namespace Vorna {

/// The tuning constants of the tables, by name. Each throws when its row is missing or holds no number.
struct Constants {
    static int initialGold() { return GConstantConfig::getInt("Initialgold"); }
    static int initialDiamonds() { return GConstantConfig::getInt("Initialgem"); }
    /// The reward id of a new player's gift.
    static int initialReward() { return GConstantConfig::getInt("Initialitem"); }
    static int slotsPerBagExpansion() { return GConstantConfig::getInt("knapsackNum"); }
    /// The multiple of the price that selling with a video pays.
    static int videoSellFactor() { return GConstantConfig::getInt("sellitem"); }
    static int signWindowSeconds() { return GConstantConfig::getInt("signTime"); }

    static float hitMin() { return GConstantConfig::getFloat("hitMin"); }
    static float frenzyMax() { return GConstantConfig::getFloat("frenzyMax"); }
    static float deblockingMin() { return GConstantConfig::getFloat("deblockingMin"); }
    static float restraintGains() { return GConstantConfig::getFloat("restraintgains"); }
    static int restraintGainsPercent() { return GConstantConfig::getHundredths("restraintgains"); }
    static float leadZoom() { return GConstantConfig::getFloat("leadzoom"); }
    static int videoDoubleSeconds() { return GConstantConfig::getInt("videodouble"); }

    static int parkSpeedUpSeconds() { return GConstantConfig::getInt("timePet"); }
    /// The seconds that a video takes off the wait after a failed stage-up.
    static int petVideoSeconds() { return GConstantConfig::getInt("petfailcd"); }
    /// "chance,multiplier;chance,multiplier"
    static std::string petCriticalTiers() { return GConstantConfig::getG("petstrong")->value; }

    static int offlineMinSeconds() { return GOfflineConstantConfig::getInt("offlineTime"); }
    static double offlineMaxSeconds() { return GOfflineConstantConfig::getDouble("offlineTimeMax"); }
    static double offlineUnitSeconds() { return GOfflineConstantConfig::getDouble("offlineTimeInsulate"); }
    /// The stages' worth of gold that each unit of absence pays.
    static double offlineGoldRatio() { return GOfflineConstantConfig::getDouble("offlinegoldratio"); }
    static int offlineVideoFactor() { return GOfflineConstantConfig::getInt("offlineTimebeishu"); }
};

}  // namespace Vorna
