// A player who has everything that the shipped tables offer, at its highest: every kungfu at its last level and every
// kind at its last advance, all furniture of every house, every slot at the last piece of its line and its last level,
// every treasure at its last star, every artifact group at its last level, the pet at its last level, every girl at her
// last love stage and married, and the tower climbed, the tutorial long behind. The game's own code works out the
// attributes and the combat power, which must be what the rows add up to in wide arithmetic (so that nothing wrapped
// round or was cut off), and the power must stay exact in a float. The record, and balances far beyond 64 bits, must
// come back whole from the save.

#include <regex>

#include "tests/system/rules/RulesTest.h"
#include "vorna-data/config/EquipTables.h"
#include "vorna-data/config/HouseTables.h"
#include "vorna-data/config/KungfuTables.h"
#include "vorna-data/config/LeisureTables.h"
#include "vorna-data/config/RoleTables.h"
#include "vorna-data/config/TowerTables.h"
#include "vorna-data/config/TreasureTables.h"
#include "vorna-data/config/UnlockTables.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-system/artifact/ShenqiSystem.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/equip/EquipSystem.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/offline/OfflineSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/tower/TabattleSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"

namespace Vorna {
namespace {

constexpr double exactInFloat = 16'777'216;  // 2^24
constexpr int mostCounters = 5;              // a loadout holds five kungfu, each of which may counter
constexpr int farStage = 9'999;              // main stages won after many months
constexpr std::string_view yearsOfGold = "123456789012345678901234567890123456789";

/// base + increase x steps of the first row of that attribute, in 64 bits.
int64_t grown(const std::vector<std::vector<int>>& rows, int attribute, int64_t steps) {
    for (const auto& row : rows) {
        if (row.at(0) == attribute) return row.at(1) + row.at(2) * steps;
    }
    return 0;
}

template <class Table>
int64_t sumOver(const Callback<int64_t(const Table&)>& share) {
    int64_t total = 0;
    for (const auto& row : Table::getGDic()) total += share(*row);
    return total;
}

class EverythingAtItsMaximum : public testing::Test, public RulesRun {
protected:
    EverythingAtItsMaximum() { installShippedTables(); }
    void TearDown() override {
        EXPECT_EQ(platform::faultCount(), 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
    }

    static PlayerData& save() { return *GPlayer::data; }
    static int floors() { return GTowerReputationConfig::getGDic().size(); }
    static int lastTier() { return GKungfuAdvancedConfig::getGDic().size(); }

    /// Wins the tower floors up to `index` as the tower's screen settles them, firing what each opens.
    static void climbTo(int index) {
        while (save().tabattle->index < index) {
            const auto floor = GTowerReputationConfig::getG(++save().tabattle->index);
            UserSystemUtils::setStage();
            for (int event : floor->unlocknum) UnlockSystemUtils::unlockEvent(event);
        }
    }

    /// Everything but the tower, which `climbTo` reaches.
    static void growEverything() {
        save().teach->teachIndex = GQydConfig::getGDic().size() + 1;
        for (const auto& row : GEventConfig::getGDic()) UnlockSystemUtils::unlockEvent(row->id);

        SDMartialData& martial = *save().martial;
        for (const auto& kungfu : GKungfuConfig::getGDic()) {
            const auto learnt = make<KungfuData>();
            learnt->lv = kungfu->levelmax;
            learnt->isAward = true;
            martial.kungfudatas.put(kungfu->id, learnt);
            if (kungfu->next < 1) martial.curKungfu = kungfu->id;
        }
        for (const auto& kind : GKungfuTypeConfig::getGDic()) MartialSystem::instance->setJie(kind->id, lastTier());

        SDHouseData& house = *save().house;
        for (auto level = GHouseConfig::getG(1); level; level = GHouseConfig::getG(level->nexthouse)) {
            const auto bought = make<SDHouseLevelData>();
            for (int piece : level->furnitureids) bought->locks.put(piece, true);
            house.levels.put(level->id, bought);
            house.level = level->id;
        }

        for (const auto& slot : GEquipTypeConfig::getGDic()) {
            auto piece = GEquipConfig::getG(slot->initial);
            while (piece->next) piece = GEquipConfig::getG(piece->next);
            save().equip->equipslot.put(slot->id, {piece->id, piece->levelmax});
        }

        for (const auto& treasure : GTreasureConfig::getGDic()) {
            const auto owned = make<TreasureData>();
            owned->lv = treasure->starMax;
            save().treasure->treasures.put(treasure->id, owned);
        }

        auto& artifacts = ensure(save().shenqi->group2level);
        for (const auto& stage : GArtifactConfig::getGDic()) {
            artifacts.put(stage->group, std::max(artifacts.get(stage->group), stage->lvMax));
        }

        const auto lastPetLevel = GPet2Config::getG(GPet2Config::getGDic().size());
        save().pet->level = lastPetLevel->lv;
        save().pet->exp = lastPetLevel->exp1;

        const int loveStages = GLoveStageConfig::getGDic().size();
        for (const auto& girl : GLoveConfig::getGDic()) {
            const auto met = make<LoveData>();
            met->stage = loveStages - 1;
            met->exp = GLoveStageConfig::getG(loveStages)->exp;
            for (int fragment = 1; fragment <= girlInfo::debrisMax; ++fragment) met->debris.put(fragment, true);
            save().love->girls.put(girl->id, met);
        }
    }

    /// What the rows give of an attribute at their highest, worked out apart from the game, in wide arithmetic.
    static double expected(int attribute) {
        const int64_t kungfu = sumOver<GKungfuConfig>(
            [&](const GKungfuConfig& row) { return grown(row.hhd, attribute, row.levelmax - 1); });
        const int64_t housePercent = sumOver<GFurnitureConfig>([&](const GFurnitureConfig& piece) {
            int64_t percent = 0;
            for (const auto& bonus : piece.addattr) percent += bonus.at(0) == attribute ? bonus.at(1) : 0;
            return percent;
        });
        const double tiers = static_cast<double>(GKungfuTypeConfig::getGDic().size()) *
                             GKungfuAdvancedConfig::getG(lastTier())->attributeAdd;
        const int64_t equipment = sumOver<GEquipConfig>([&](const GEquipConfig& piece) {
            return piece.next ? 0 : grown(piece.initialAttribute, attribute, piece.levelmax - 1);
        });
        const int64_t treasures = sumOver<GTreasureConfig>(
            [&](const GTreasureConfig& row) { return grown({row.attribute}, attribute, row.starMax); });
        const int64_t artifacts = sumOver<GArtifactConfig>([&](const GArtifactConfig& stage) {
            const auto next = GArtifactConfig::getG(stage.id + 1);
            return next && next->group == stage.group ? 0 : grown(stage.attribute2, attribute, stage.lvMax);
        });
        const int64_t girls = sumOver<GLoveConfig>(
            [&](const GLoveConfig& girl) { return grown({girl.initialAttribute}, attribute, girlInfo::debrisMax); });
        int64_t pet = 0;
        for (const auto& pair : GPet2Config::getG(GPet2Config::getGDic().size())->initialAttribute) {
            if (pair.at(0) == attribute) pet += pair.at(1);
        }
        return static_cast<double>(GAttrTypeConfig::getG(attribute)->AttrInitial) +
               static_cast<double>(kungfu) * (1 + static_cast<double>(housePercent) / 100 + tiers) +
               static_cast<double>(equipment + treasures + artifacts + girls + pet);
    }

    /// The records that growth is kept in, as the save writes them, less the moment that practice last counted.
    static std::vector<std::string> growthRecords() {
        static const std::regex practised(R"("time":[0-9]+)");
        return {std::regex_replace(JsonMapper::ToJson(*save().martial), practised, R"("time":0)"),
                JsonMapper::ToJson(*save().house),
                JsonMapper::ToJson(*save().equip),
                JsonMapper::ToJson(*save().treasure),
                JsonMapper::ToJson(*save().shenqi),
                JsonMapper::ToJson(*save().pet),
                JsonMapper::ToJson(*save().love),
                JsonMapper::ToJson(*save().tabattle)};
    }
};

TEST_F(EverythingAtItsMaximum, CombatPowerStaysExactInAFloatAndNothingWrapsRound) {
    start();
    climbTo(floors() - 2);
    growEverything();
    restart();
    ASSERT_EQ(save().tabattle->index, floors() - 2);

    // The strongest guardian is beaten, in a fight that the sanitizers watch at these magnitudes.
    TabattleSystem& tower = *TabattleSystem::instance.lock();
    ASSERT_TRUE(tower.battleAble());
    tower.startBattle();
    tower.tiaozhan();
    tower.bd->fastbattle();
    ASSERT_TRUE(runUntil([&] { return save().tabattle->isNextIndexWin; }, 120)) << "the last floor is not won";
    save().tabattle->isNextIndexWin = false;
    climbTo(floors() - 1);
    save().currency->currencys.put(static_cast<int>(ECurrencyType::gold), std::string(yearsOfGold));
    save().currency->currencys.put(static_cast<int>(ECurrencyType::diamond), std::to_string(int64_t{1} << 40));
    const std::vector<std::string> grownRecords = growthRecords();
    restart();

    double weighedPower = 0;
    for (int attribute = 1; attribute <= Attribute::count; ++attribute) {
        const double want = expected(attribute);
        const int have = UserSystemUtils::getRoleAttr(attribute);
        EXPECT_GT(have, 0) << "attribute " << attribute;
        EXPECT_NEAR(have, want, 2 + want * 1e-6) << "attribute " << attribute;
        std::vector<int> alone(Attribute::count, 0);
        alone.at(attribute - 1) = have;
        weighedPower += UserSystemUtils::makeCapacity(alone);
    }
    const int power = UserSystemUtils::getCapacity();
    EXPECT_NEAR(power, weighedPower, 2 + weighedPower * 1e-6);
    EXPECT_LT(UserSystemUtils::getCapacity(mostCounters), exactInFloat);
    EXPECT_GT(UserSystemUtils::getCapacity(mostCounters), power);
    EXPECT_GT(power, std::stod(TabattleSystem::getNeedPower(GTowerReputationConfig::getG(floors() - 1))));

    // Every level and star comes back from the save as it went in.
    EXPECT_EQ(growthRecords(), grownRecords);
    for (const auto& kungfu : GKungfuConfig::getGDic()) {
        EXPECT_EQ(MartialSystemUtils::getKungfu(kungfu->id)->level(), kungfu->levelmax) << "kungfu " << kungfu->id;
    }
    EXPECT_EQ(EquipSystemUtils::getEquipLevel(1), EquipSystemUtils::getEquip(1).levelmax());
    EXPECT_EQ(save().tabattle->index, floors() - 1);
    EXPECT_EQ(CurrencySystemUtils::gold(), BigInteger::parse(yearsOfGold));
    EXPECT_EQ(CurrencySystemUtils::diamond(), BigInteger(int64_t{1} << 40));

    // Far along the main stages, a long absence earns what that stage pays, for as long as it may.
    save().battle->index = farStage;
    const int64_t stageGold = BattleSystemUtils::getCurrentGold();
    restart(int64_t{7} * day);
    EXPECT_GT(stageGold, 0);
    EXPECT_EQ(OfflineSystemUtils::getAward(),
              OfflineSystemUtils::getAward(OfflineSystemUtils::offlineTimeMax(), false));
    EXPECT_GT(OfflineSystemUtils::getAward(), BigInteger(stageGold));

    // And the fights there go on, with an enemy whose attributes still fit.
    int fights = 0;
    listen<EventBattlecompData>([&](EventBattlecompData& event) { fights += event.id == BattleSystemUtils::bd->id; });
    run(30'000);
    EXPECT_GE(fights, 1);
    EXPECT_GE(save().battle->index, farStage - 1);
}

}  // namespace
}  // namespace Vorna
