#pragma once

// The table ids and numbers that the rules and the screens know by name.

namespace Vorna {

/// Red-dot positions, which are also the feature gates (rows of `GEventTypeConfig`).
struct RedDot {
    static constexpr int kungfuUnlock = 7;
    static constexpr int kungfuExpFull = 8;
    static constexpr int kungfuLevelUp = 9;
    static constexpr int houseMove = 11;
    static constexpr int furniture = 12;
    static constexpr int stageChallenge = 13;
    static constexpr int tower = 14;
    static constexpr int kungfuTier = 16;   ///< tagged by kungfu kind
    static constexpr int kungfuAward = 18;  ///< tagged by kungfu id
    static constexpr int shop = 19;         ///< tagged by good id, and "upspeed" + group
    static constexpr int girls = 20;        ///< tagged by girl id
    static constexpr int pavilion = 21;     ///< tagged by kungfu kind
    static constexpr int loft = 22;
    static constexpr int petPark = 23;  ///< tagged by pet id, and "upspeed"
    static constexpr int ferrisWheel = 24;
    static constexpr int equipment = 26;  ///< tagged by slot
    static constexpr int pet = 27;
    static constexpr int treasures = 28;  ///< tagged by treasure id
    static constexpr int boat = 29;
    static constexpr int loadout = 31;
    static constexpr int quests = 32;  ///< tagged by quest id, "box" + box id, "type1" and "type2"
    static constexpr int fastBattle = 34;
    static constexpr int signIn = 35;
    static constexpr int artifacts = 39;
    static constexpr int boardWalk = 41;
    static constexpr int factory = 42;
    static constexpr int turntable = 44;  ///< tagged "type1" (draws left) and "type2" (invitation rewards)
    static constexpr int mail = 46;
};

/// What an unlock event opens (`GEventConfig::type`).
struct UnlockKind {
    static constexpr int feature = 1;
    static constexpr int kungfu = 7;
    static constexpr int girl = 20;
    static constexpr int equipSlot = 30;
    static constexpr int artifact = 40;
};

/// The actions that quests count (`GTaskConfig::evt`).
struct QuestEvent {
    static constexpr int kungfuLevelUp = 1;
    static constexpr int kungfuTier = 2;
    static constexpr int furniture = 3;
    static constexpr int shopPurchase = 4;
    static constexpr int videoWatched = 5;
    static constexpr int equipEnhance = 6;
    static constexpr int equipAdvance = 7;
    static constexpr int petLevel = 8;
    static constexpr int petStage = 9;
    static constexpr int pavilionFight = 13;
    static constexpr int loftFight = 14;
    static constexpr int stageFight = 15;
    static constexpr int petParkSpeedUp = 16;
    static constexpr int wheelSpin = 17;
    static constexpr int boatQuiz = 19;
    static constexpr int girlUnlock = 20;
    static constexpr int girlExp = 21;
    static constexpr int girlMarry = 22;
    static constexpr int treasureLevelUp = 23;
    static constexpr int boardWalk = 24;
    static constexpr int artifactLevelUp = 25;
    static constexpr int artifactStageUp = 26;
    static constexpr int factoryFight = 27;
};

/// The analytics events of `SystemUtils::sendBIData`.
struct BIKind {
    static constexpr int kungfu = 1;
    static constexpr int mainStage = 2;
    static constexpr int tower = 3;
    static constexpr int house = 4;
    static constexpr int loft = 5;
    static constexpr int pavilion = 6;
    static constexpr int petPark = 7;
    static constexpr int love = 8;
    static constexpr int towerFloor16 = 12;
    static constexpr int towerFloor40 = 13;
    static constexpr int turntable = 14;
};

/// The daily attempt rules (rows of `GFrequencyConfig`).
struct AttemptRule {
    static constexpr int petPark = 1;
    static constexpr int boat = 2;
    static constexpr int loft = 3;
    static constexpr int pavilion = 4;
    static constexpr int ferrisWheel = 5;
    static constexpr int boardWalk = 6;
    static constexpr int factory = 7;
    static constexpr int turntable = 53;
    static constexpr int shopRestock(int group) { return 50 + group; }
};

/// The bag items that rules spend.
struct ItemId {
    static constexpr int petFood = 1101;
    static constexpr int enhanceStone = 1401;
    static constexpr int advanceStone = 1402;
    static constexpr int smallGift = 1701;
    static constexpr int largeGift = 1702;
    static constexpr int artifactStone = 1801;
    static constexpr int tierBook(int kungfuKind) { return 1500 + kungfuKind; }
};

/// What the id of a reward names.
struct RewardKind {
    static constexpr int item = 1;
    static constexpr int currency = 2;
    static constexpr int treasure = 3;
    static constexpr int currencyBox = 4;
    static constexpr int practical = 5;  ///< a prize outside the game, announced by mail
};

/// The kungfu kinds, by what their effect does in a fight.
struct KungfuKind {
    static constexpr int lifeSteal = 1;
    static constexpr int combo = 2;
    static constexpr int reflect = 3;
    static constexpr int weaken = 4;
    static constexpr int invincible = 5;
    static constexpr int counter = 6;
    static constexpr int execute = 7;
    static constexpr int stun = 8;
    static constexpr int pierce = 9;
    static constexpr int poison = 10;
};

/// The fighting attributes. A list of attribute values holds attribute n at position n - 1.
struct Attribute {
    static constexpr int hp = 1;
    static constexpr int attack = 2;
    static constexpr int defence = 3;
    static constexpr int hit = 4;
    static constexpr int dodge = 5;
    static constexpr int critical = 6;
    static constexpr int criticalResistance = 7;
    static constexpr int blockBreak = 8;
    static constexpr int block = 9;
    static constexpr int count = 9;
};

}  // namespace Vorna
