/*
 * Drives the progression rules (kungfu, pets, houses, equipment, treasures, artifacts, girls and
 * red dots) through their own calls and compares the results with hand-computed numbers. A test
 * may change table rows or constants, starts the game, lets time pass with run or skip, and then
 * reads values back from the systems, the red dots or the save record. Many tests form a load
 * check: play or edit the record, change or drop a table row, and restart, after which the loaded
 * value must fit the new tables. The play that follows must again leave a save that loads. Row
 * changes therefore come before start, or between play and a restart, since the order decides
 * which tables the save was made under.
 */
#include <climits>
#include <limits>

#include "tests/system/rules/RulesTest.h"
#include "vorna-data/event/BIEvents.h"
#include "vorna-framework/app/sdk/BIControl.h"
#include "vorna-platform/engine/Preferences.h"
#include "vorna-system/artifact/ShenqiSystem.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/equip/EquipSystem.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"

namespace Vorna {
namespace {

using Martial = MartialSystemUtils;

struct GrowthTest : RulesTest {
    /// Kungfu 1 trained three levels up under one row of the tables, which then change under the save.
    void trainThreeLevelsAndChangeTheRow(std::string_view before, int reached, std::string_view after) {
        // The row is set before the start so that the levels are trained under it. A kungfu begins
        // at level 1, so three calls reach 4 when levelmax is 5, but stop at 3 when that is the
        // highest and next is 0.
        setRow<GKungfuConfig>(1, before);
        start();
        for (int i = 0; i < 3; ++i) Martial::upLevelKungfu();
        // A fatal assertion leaves only this helper, not the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(std::pair(Martial::curKungfuId(), Martial::curKungfu()->level()), std::pair(1, reached));
        setRow<GKungfuConfig>(1, after);
        ASSERT_TRUE(restartUnlessRefused()) << log;
    }
};

TEST_F(GrowthTest, TrainingFillsALevelAndGoldBuysWhatIsMissing) {
    start();
    const auto kungfu = Martial::curKungfu();
    run(2500);
    // One point is earned per whole second: 2500 ms give 2 points, and the 500 ms left over wait
    // in timeindex for the next step.
    EXPECT_EQ(std::pair(kungfu->exp(), MartialSystem::instance->timeindex), std::pair(int64_t{2}, 500));
    // The price covers only the points still to be trained. Level 1 needs 10, 2 are there, and the
    // other 8 cost 2 gold each.
    EXPECT_EQ(kungfu->uplevelPrice(), 2 * 8);
    // Twenty seconds are more than the bar takes. Experience stops at the need of 10, so nothing
    // is left to buy.
    run(20'000, 500);
    EXPECT_EQ(kungfu->uplevelPrice(), 0);

    std::pair<int, int> power;
    listen<EventSetCapacityData>([&](auto& event) { power = {event.oldCapacity, event.newCapacity}; });
    Martial::upLevelKungfu();
    EXPECT_EQ(power, std::pair(215, 218));
    // The new level starts from no experience, so the whole need of 25 is priced, now at 3 gold a
    // point.
    EXPECT_EQ(kungfu->uplevelPrice(), 3 * 25);
    EXPECT_TRUE(redDot(RedDot::loadout).isUnlock()) << "level 2 opens it";

    // This call reaches level 3, the highest of kungfu 1, and in the same step training moves on
    // to kungfu 2, which arrives locked.
    Martial::upLevelKungfu();
    ASSERT_EQ(Martial::curKungfuId(), 2);
    run(3000);
    EXPECT_EQ(Martial::curKungfu()->exp(), 0) << "a locked kungfu is not trained";
    Martial::unLockKungfu();
    EXPECT_THAT(Martial::curKungfus(), ElementsAre(1, 2));
    EXPECT_EQ(UserSystemUtils::getRoleAttr(Attribute::hp), 1100);
    EXPECT_TRUE(redDot(RedDot::kungfuAward).isRed_tag(2));
    Martial::curKungfu()->onGetAward();
    EXPECT_FALSE(redDot(RedDot::kungfuAward).isRed_tag(2));
    // No kungfu of type 3 is owned yet, and the lookup answers with an empty reference instead of
    // a default object.
    EXPECT_FALSE(Martial::getKungfuByType(3));
}

TEST_F(GrowthTest, TheLastKungfuStaysTrainedAtItsHighestLevel) {
    start();
    for (int i = 0; i < 30; ++i) {
        // Unlocking comes first in each round because the level-up that completes a kungfu hands
        // the training to one that is still locked.
        Martial::unLockKungfu();
        Martial::upLevelKungfu();
    }
    restart();
    EXPECT_EQ(std::pair(Martial::curKungfuId(), Martial::curKungfu()->level()), std::pair(11, 3));
    // Kungfu 11 shares type 1 with kungfu 1 and takes over its place at the front, so eleven
    // trained kungfus fill ten places.
    EXPECT_THAT(Martial::curKungfus(), ElementsAre(11, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Martial::getKungfuByType(1)->id(), 11);
    EXPECT_EQ(Martial::getKungfuByType(4)->id(), 4);
}

TEST_F(GrowthTest, AKungfuSavedInTrainingAtItsHighestIsRefusedOrLevelsUpToASaveThatLoads) {
    start();
    // In play the level-up that reaches the highest moves training to kungfu 2, so this pair of
    // values, kungfu 1 current and already at levelmax, is written straight into the record.
    save().martial->kungfudatas.get(1)->lv = Martial::curKungfu()->levelmax();
    // Both answers of the load are accepted. What must not happen is a load that succeeds and then
    // plays on to a save that is refused.
    if (restartUnlessRefused()) {
        Martial::upLevelKungfu();
        EXPECT_TRUE(restartUnlessRefused()) << log;
    }
}

TEST_F(GrowthTest, AKungfuGivenANextAfterItReachedItsHighestLoadsAndMovesTheTrainingOn) {
    ASSERT_NO_FATAL_FAILURE(trainThreeLevelsAndChangeTheRow("next=0", 3, "next=2"));
    // The level is already at its highest, so this call adds none: the record stays at 3 and only
    // the training moves, to the kungfu that the row now names.
    Martial::upLevelKungfu();
    EXPECT_EQ(Martial::curKungfuId(), 2);
    EXPECT_EQ(save().martial->kungfudatas.get(1)->lv, 3);
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(GrowthTest, ALevelAboveAHighestThatTheTablesLoweredLoadsAndIsHeldThere) {
    ASSERT_NO_FATAL_FAILURE(trainThreeLevelsAndChangeTheRow("levelmax=5", 4, "levelmax=3"));
    const auto kungfu = Martial::curKungfu();
    // The need is worked out for level 3, the level held by the table, and not for the 4 that was
    // trained.
    EXPECT_EQ(std::pair(kungfu->level(), kungfu->expmax()), std::pair(3, SDMartialData::expNeeded(*kungfu->config, 3)));
    // The handler keeps its own reference to this list, so the list stays alive for as long as the
    // handler does, even past the end of the test body.
    const auto reported = make<std::vector<std::pair<int, int>>>();
    BIControl::addHandleDataFunc([reported](BIDictDynamicData& event, const auto&, const auto&) {
        // In this event level carries the id of the kungfu and num its level. The switch to kungfu
        // 2 gives (2, 0), and the switch back gives (1, 3) rather than (1, 4).
        if (const auto* trained = dynamic_cast<BIWugongData*>(&event))
            reported->emplace_back(trained->level, trained->num);
    });
    Martial::setCurKungfuId(2);
    Martial::setCurKungfuId(1);
    EXPECT_THAT(*reported, ElementsAre(std::pair(2, 0), std::pair(1, 3))) << "analytics hear the level that rules read";
    // At the held level a further call works as at any highest level: no level is added and kungfu
    // 2 becomes the current one.
    Martial::upLevelKungfu();
    EXPECT_EQ(std::pair(Martial::curKungfuId(), kungfu->level()), std::pair(2, 3));
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(GrowthTest, ATierAboveTheLastThatTheTablesKeepLoadsAndIsHeldThere) {
    start();
    MartialSystem& martial = *MartialSystem::instance.lock();
    martial.setJie(1, 2);
    dropRow<GKungfuAdvancedConfig>(2);
    ASSERT_TRUE(restartUnlessRefused()) << log;
    // The system is looked up again after the restart, so that the values come from the loaded
    // state and not from an object of the earlier session.
    MartialSystem& loaded = *MartialSystem::instance.lock();
    EXPECT_EQ(std::pair(loaded.getJie(1), loaded.getJieJiacheng()), std::pair(1, 0.5F));
    // Ten books rule out a shortage, which leaves the held tier as the reason that no challenge is
    // possible.
    loaded.addBook(1, 10);
    EXPECT_FALSE(MartialSystemUtils::tiaozhanAble(1)) << "at the last tier";
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(GrowthTest, ExperienceTrainedBeforeTheTablesLoweredTheNeedLoadsAndCountsAsTheNeed) {
    start();
    run(20'000, 500);
    ASSERT_EQ(Martial::curKungfu()->exp(), 10);
    setRow<GKungfuConfig>(1, "exp=4");
    ASSERT_TRUE(restartUnlessRefused()) << log;
    const auto kungfu = Martial::curKungfu();
    // The 10 points trained earlier read as 4, the new need, so the bar counts as full and the
    // price is 0 rather than negative.
    EXPECT_EQ(std::pair(kungfu->exp(), kungfu->uplevelPrice()), std::pair(int64_t{4}, BigInteger(0)));
    run(3000);
    // Three more seconds of training leave the record at the held 4. They neither keep the old 10
    // nor count up from it.
    EXPECT_EQ(save().martial->kungfudatas.get(1)->exp, 4);
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(GrowthTest, ALevelUpIsPricedInLargeNumbersWhateverThePricePerPoint) {
    // Each value fits in 32 bits but their sum does not. The price per point at level 2 is gold
    // plus goldadd, 4,000,000,000, against a largest int of 2,147,483,647, and 25 points bring it
    // to 100,000,000,000.
    setRow<GKungfuConfig>(1, "gold=2000000000 goldadd=2000000000");
    start();
    Martial::upLevelKungfu();
    EXPECT_EQ(Martial::curKungfu()->uplevelPrice(), BigInteger(4'000'000'000) * 25);
}

TEST_F(GrowthTest, AKungfuWhoseNextNamesNoRowStaysInTrainingAtItsHighest) {
    setRow<GKungfuConfig>(1, "next=99");
    start();
    // Two calls are enough to reach level 3. The other three meet a next of 99 that has no row,
    // and must change neither the level nor the current kungfu.
    for (int i = 0; i < 5; ++i) Martial::upLevelKungfu();
    EXPECT_EQ(std::pair(Martial::curKungfuId(), Martial::curKungfu()->level()), std::pair(1, 3));
    EXPECT_TRUE(Martial::curKungfu()->isMastered());
    ASSERT_TRUE(restartUnlessRefused()) << log;
    EXPECT_EQ(save().martial->kungfudatas.get(1)->lv, 3);
}

TEST_F(GrowthTest, APetFedPastTheMostThatItsExperienceHoldsKeepsTheMostAndLoads) {
    start();
    // One below the largest int is the most that the record keeps. Any further experience would
    // run past it, so feeding has to leave the value where it is.
    save().pet->exp = std::numeric_limits<int>::max() - 1;
    ASSERT_TRUE(restartUnlessRefused()) << log;
    BagSystemUtils::addItem(ItemId::petFood, 1);
    int tier = 0;
    PetSystem::instance->useItem(ItemId::petFood, tier);
    EXPECT_EQ(save().pet->exp, std::numeric_limits<int>::max() - 1);
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(GrowthTest, AnAbsenceTrainsWithoutFurnitureAndNeverBackwards) {
    // A need of 100000 keeps the bar from filling up, which would hide how much the absence added.
    setRow<GKungfuConfig>(1, "exp=100000");
    start();
    HouseSystemUtils::unLockFurniture(1, 1);
    run(1000);
    // With the furniture one second of play is worth 3 points instead of 1.
    EXPECT_EQ(Martial::curKungfu()->exp(), 3);
    restart(hour);
    // The hour away adds 3600, one point a second. At the furnished rate it would have added
    // 10800.
    EXPECT_EQ(Martial::curKungfu()->exp(), 3603);

    quit();
    // The clock is set back between the two sessions, which makes the time away negative. The
    // start must then add nothing and take nothing away.
    setDeviceClock("2026-06-01 10:00:00");
    start();
    EXPECT_EQ(Martial::curKungfu()->exp(), 3603);
    // Training counts on from the clock as it now stands: ten seconds away are worth ten points
    // again.
    restart(10);
    EXPECT_EQ(Martial::curKungfu()->exp(), 3613);
}

TEST_F(GrowthTest, TimesAtTheEndsThatTheLoadTakesPlayOnToASaveThatLoads) {
    start();
    run(1000);
    // Zero and the largest int64 are the outermost training times that the load accepts. The check
    // for experience of at least 0 catches a time difference that wraps round to a negative gain.
    for (const int64_t trained : {int64_t{0}, std::numeric_limits<int64_t>::max()}) {
        save().martial->kungfudatas.get(save().martial->curKungfu)->time = trained;
        ASSERT_TRUE(restartUnlessRefused()) << log;
        run(2000);
        EXPECT_GE(Martial::curKungfu()->exp(), 0) << trained;
        ASSERT_TRUE(restartUnlessRefused()) << log;
    }
    for (const int left : {0, INT_MAX}) {
        for (const auto& [id, visitor] : save().videoReward->datas.entrySet()) visitor->showTime = left;
        ASSERT_TRUE(restartUnlessRefused()) << log;
        run(2000);
        ASSERT_TRUE(restartUnlessRefused()) << log;
    }
    // A countdown ended at the first time that the load takes and brought forward stays ended there.
    TimeManageSystemUtils::setShowLaterTime("ended", 10);
    save().timeManage->dicLastTime.get("ended")->refreshTime = 0;
    // A whole day in milliseconds is taken off a time that is already 0, which would leave it
    // below the first time that the load takes.
    TimeManageSystemUtils::setShowTimeStr("ended", int64_t{day} * 1000, true);
    EXPECT_EQ(save().timeManage->dicLastTime.get("ended")->refreshTime, 0);
    EXPECT_TRUE(restartUnlessRefused()) << log;
    EXPECT_EQ(TimeManageSystemUtils::getShowLaterTime("ended", -1)->downTime, 0);
}

TEST_F(GrowthTest, TiersAndFurnitureRaiseTheShareOfKungfu) {
    start();
    MartialSystem& martial = *MartialSystem::instance.lock();
    // Two books of kind 1 allow a challenge. Kind 2 has nine, but no kungfu to use them on, so the
    // dot counts one.
    martial.addBook(1, 2);
    martial.addBook(2, 9);
    run(20);
    EXPECT_EQ(redDot(RedDot::kungfuTier).getRedPositionNum(), 1) << "kind 2 has no kungfu yet";
    martial.setJie(1, 1);
    EXPECT_FALSE(Martial::tiaozhanAble(1)) << "the next tier takes four books";
    // The last term is the share on top of the kungfu's 10 attack: tier 1 gives 0.5, so 5.
    EXPECT_EQ(UserSystemUtils::getRoleAttr(Attribute::attack), 90 + 10 + 5);

    HouseSystemUtils::unLockFurniture(1, 1);
    martial.setJie(1, 2);
    // Nine books are more than enough, so the refusal that follows comes from the tier and not
    // from the books.
    martial.addBook(1, 9);
    EXPECT_FALSE(Martial::tiaozhanAble(1)) << "the last tier";
    // Tier 2 and the piece of furniture together bring the share to 1.5, which makes 15 of the
    // same 10.
    EXPECT_EQ(UserSystemUtils::getRoleAttr(Attribute::attack), 90 + 10 + 15);
}

TEST_F(GrowthTest, CombatPowerWeighsEachAttribute) {
    start();
    EXPECT_EQ(UserSystemUtils::makeCapacity({100, 10, 5, 4, 4, 2, 2, 1, 1}), 39);
    // The fourth attribute alone shows its weight: 100 points count as 125, so 1.25 each. The
    // overload below takes a last argument that multiplies the sum, and 2 gives 250.
    EXPECT_EQ(UserSystemUtils::makeCapacity({0, 0, 0, 100, 0, 0, 0, 0, 0}), 125);
    EXPECT_EQ(UserSystemUtils::makeCapacity(0, 0, 0, 100, 0, 0, 0, 0, 0, 2), 250);
    // The argument scales here too. 430 is twice the 215 that a new player starts with.
    EXPECT_EQ(UserSystemUtils::getCapacity(2), 430);
}

TEST_F(GrowthTest, SkillsOfEverySourceRaiseOnlyThePlayersKungfu) {
    start();
    const auto poison = Martial::getKungfu(10);
    EXPECT_EQ(poison->huihe(true), 1 + 2) << "the pet's first stage";
    climb(2);  // a treasure adds 2 rounds and an artifact half a round
    // The sum is 1 + 2 + 2 + 0.5 = 5.5 rounds and reads as 5, so half a round does not count until
    // something else completes it.
    EXPECT_EQ(poison->huihe(true), 5);
    save().love->girls.get(1)->keynum = 12;  // a fragment takes a key
    for (int fragment = 0; fragment < 12; ++fragment) girlInfo(1).openDebris(fragment);
    EXPECT_EQ(poison->huihe(true), 6);
    EXPECT_FLOAT_EQ(poison->jilv(true), 0.1f);
    EXPECT_FLOAT_EQ(poison->value0(true), 0.5f);
    // With false the bonuses are left out, which leaves the one round of the kungfu itself. Kungfu
    // 9 below stays at 1 even with true, because these bonuses do not apply to it.
    EXPECT_EQ(poison->huihe(false), 1);
    EXPECT_EQ(Martial::getKungfu(9)->huihe(true), 1);

    EXPECT_EQ(UserSystemUtils::getAddEffectTextSimple(1), "毒概率+5%回合+2");
    EXPECT_EQ(UserSystemUtils::getAddEffectTextSimple1(2), "毒回合:0.5数值:0.25");
    EXPECT_EQ(UserSystemUtils::getAddEffectTextSimple2(1), "5%2");
    EXPECT_EQ(UserSystemUtils::getAddEffectText(1), "毒效果触发几率增加5%持续回合增加2");
    // An effect without a row gives the word null as text, not an empty string.
    EXPECT_EQ(UserSystemUtils::getAddEffectText(99), "null");
}

TEST_F(GrowthTest, AHouseIsFurnishedInOrderAndLeftWithItsBonuses) {
    start();
    // The counter is held by reference and goes on counting. A copy would stay at the value it has
    // here.
    const int& bought = count<EventUnLockFurnitureData>();
    EXPECT_TRUE(redDot(RedDot::furniture).isRed());
    HouseSystemUtils::unLockFurniture(1, 1);
    // The second purchase of the same piece raises no event, and the next piece to buy stays 2.
    HouseSystemUtils::unLockFurniture(1, 1);
    EXPECT_EQ(std::pair(bought, HouseSystemUtils::curFurnitureId()), std::pair(1, 2));
    // The dot follows what can be paid for. It goes out after the purchase and comes back once 60
    // diamonds are held.
    EXPECT_FALSE(redDot(RedDot::furniture).isRed());
    CurrencySystemUtils::setDiamond(60);
    EXPECT_TRUE(redDot(RedDot::furniture).isRed());

    HouseSystemUtils::unLockFurniture(1, 2);
    EXPECT_FALSE(redDot(RedDot::houseMove).isRed()) << "the next house needs the first floor";
    climb(1);
    EXPECT_TRUE(redDot(RedDot::houseMove).isRed());
    HouseSystemUtils::setLevel(2);
    restart();
    // The new house starts with no piece unlocked, and its first one to buy is 3. The attack rate
    // of 150 checked next still comes from the house that was left.
    EXPECT_EQ(std::pair(HouseSystemUtils::curFurnitureId(), HouseSystemUtils::unlockItemNum()), std::pair(3, 0));
    EXPECT_EQ(HouseSystemUtils::getAttrRate(Attribute::attack), 150);
    EXPECT_FALSE(redDot(RedDot::houseMove).isRed());
}

TEST_F(GrowthTest, EquipmentOpensWithTheTowerAndKeepsItsLevelWhenAdvanced) {
    using Equip = EquipSystemUtils;
    start();
    EXPECT_FALSE(Equip::isUnlockSlot(1));
    climb(1);
    EXPECT_EQ(Equip::getAttr(Attribute::hp), 100);
    EXPECT_FALSE(Equip::isUnlockSlot(2)) << "it has no starting piece";

    BagSystemUtils::addItem(ItemId::enhanceStone, 2);
    EXPECT_TRUE(redDot(RedDot::equipment).isRed_tag(1));
    Equip::setEquipLevel(1, 2);
    EXPECT_FALSE(redDot(RedDot::equipment).isRed_tag(1)) << "now it takes advance stones";
    EXPECT_EQ(Equip::getNextLvEquip(1)->getAttr(Attribute::hp), 230);
    Equip::setEquip(1, 2);
    // Id 0 names no piece and must not empty the slot. The 1230 hp that follow are 1000 plus the
    // 230 of the advanced piece, so piece 2 is still worn and still at level 2.
    Equip::setEquip(1, 0);
    EXPECT_EQ(UserSystemUtils::getRoleAttr(Attribute::hp), 1230);
    Equip::setEquipLevel(1, 3);
    EXPECT_FALSE(Equip::isNextLvEquip(1));
    // Plenty of stones are in the bag, so a dot that stays out can only mean that no step is left.
    BagSystemUtils::addItem(ItemId::advanceStone, 99);
    EXPECT_FALSE(redDot(RedDot::equipment).isRed_tag(1)) << "a finished piece has nothing left to do";
}

TEST_F(GrowthTest, TreasuresFormAChainThatAStartRepairs) {
    using Treasures = TreasureSystemUtils;
    start();
    const TreasureInfo first(1001);
    EXPECT_EQ(Treasures::getAttr(Attribute::defence), 0) << "the feature is locked";
    climb(1);
    EXPECT_EQ(Treasures::getAttr(Attribute::defence), 6);
    EXPECT_FALSE(first.isCanUpLevel());
    BagSystemUtils::addItem(1901, 4);
    EXPECT_TRUE(redDot(RedDot::treasures).isRed_tag(1001));

    first.setLevel(2);
    EXPECT_EQ(Treasures::curTreasureId(), 1003);
    // Treasure 1001 gives 7 at level 2, and the two that its rise opened give 6 each.
    EXPECT_EQ(Treasures::getAttr(Attribute::defence), 7 + 6 + 6);
    EXPECT_EQ(std::pair(TreasureInfo(1002).unlockID(), TreasureInfo(1002).unlockLevel()), std::pair(1001, 2));

    // The row now makes 1002 wait for 1003, which stood behind it in the chain. The start works
    // the unlocks out again instead of trusting the saved ones: 1003 closes, and the sum falls
    // from 19 to 13.
    setRow<GTreasureConfig>(1002, "unlock=[1003,2]");
    restart();
    EXPECT_FALSE(TreasureInfo(1003).isUnlock());
    EXPECT_EQ(Treasures::getAttr(Attribute::defence), 7 + 6);
}

TEST_F(GrowthTest, ATreasureAboveTheMostStarsThatTheTablesLoweredLoadsAndIsHeldThere) {
    start();
    climb(1);
    TreasureInfo(1001).setLevel(3);
    setRow<GTreasureConfig>(1001, "starMax=2");
    ASSERT_TRUE(restartUnlessRefused()) << log;
    const TreasureInfo first(1001);
    // The saved level 3 reads as 2, and the defence of 19 is the same as for a treasure that was
    // raised to 2 and no further.
    EXPECT_EQ(std::pair(first.level(), TreasureSystemUtils::getAttr(Attribute::defence)), std::pair(2, 7 + 6 + 6));
    BagSystemUtils::addItem(1901, 9);
    EXPECT_FALSE(first.isCanUpLevel());
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(GrowthTest, AnArtifactStepsThroughLevelsAndAStageUp) {
    start();
    ShenqiSystem& artifacts = *ShenqiSystem::Instance.lock();
    BagSystemUtils::addItem(ItemId::artifactStone, 10);
    EXPECT_FALSE(redDot(RedDot::artifacts).isRed());
    EXPECT_EQ(artifacts.getUserAttValue(Attribute::hit), 0);
    climb(2);
    EXPECT_TRUE(redDot(RedDot::artifacts).isRed());

    artifacts.levelUp(1);
    // No piece of item 1802 is held, so this stage up does nothing: the hit value stays at 8 and
    // no quest counts it.
    artifacts.stageUp(1);
    EXPECT_EQ(std::pair(artifacts.getUserAttValue(Attribute::hit), counted(QuestEvent::artifactStageUp)),
              std::pair(8, 0));
    BagSystemUtils::addItem(1802, 3);
    artifacts.stageUp(1);
    EXPECT_EQ(std::pair(artifacts.getUserAttValue(Attribute::hit), held(1802)), std::pair(24, 0));
    artifacts.levelUp(1);
    // Only one of these two calls finds a step to take. The steps cost 1 and then 3 stones, so
    // level 3 is reached with 6 stones left, and the dot stays out although stones are held.
    artifacts.levelUp(1);
    EXPECT_EQ(std::pair(artifacts.getLevel(1), held(ItemId::artifactStone)), std::pair(3, 10 - 1 - 3));
    EXPECT_FALSE(redDot(RedDot::artifacts).isRed());
}

TEST_F(GrowthTest, AGirlGainsOneStageAtATimeAndMarriesWithTheLastFragment) {
    start();
    const girlInfo girl(2);
    // Her floor has not been reached, so experience is not taken at all.
    girl.setExp(99);
    EXPECT_EQ(girl.exp(), 0);
    climb(1);
    EXPECT_THAT(LoveSystemUtils::getGirlIds(girlInfo::courted), ElementsAre(1, 2)) << "reaching her floor is enough";
    // A gift of 99 would cover several stages but lifts her by one only. At stage 3 more
    // experience changes neither the stage nor the 12 keys.
    for (const auto& [exp, stage, keys] : {std::tuple{9, 1, 1}, {99, 2, 6}, {99, 3, 12}, {200, 3, 12}}) {
        girl.setExp(exp);
        EXPECT_EQ(std::pair(girl.stage(), girl.keyNum()), std::pair(stage, keys));
    }

    const int& weddings = count<EventMarryGirlData>();
    // Fragment 0 is asked for twice but takes one key, so five fragments leave 12 - 5 = 7 keys.
    for (int fragment : {0, 0, 1, 2, 3, 4}) girl.openDebris(fragment);
    EXPECT_EQ(std::pair(girl.keyNum(), UserSystemUtils::getRoleAttr(Attribute::critical)), std::pair(7, 10));
    EXPECT_TRUE(redDot(RedDot::girls).isRed_tag(2));
    // The loop runs over the five open fragments as well. They take no key, so the seven keys left
    // are just enough for the other seven, and the wedding is announced once.
    for (int fragment = 0; fragment < 12; ++fragment) girl.openDebris(fragment);
    EXPECT_EQ(std::pair(weddings, UserSystemUtils::getRoleAttr(Attribute::critical)), std::pair(1, 74));
    EXPECT_FALSE(redDot(RedDot::girls).isRed_tag(2));
}

TEST_F(GrowthTest, AGirlsLoveStageAboveTheLastThatTheTablesKeepLoadsAndIsHeldThere) {
    start();
    climb(1);
    const girlInfo girl(2);
    girl.setExp(99);
    girl.setExp(99);  // at the last stage
    // Unspent keys could light her dot as well. With none left, the dot shows only whether a gift
    // could still raise her.
    save().love->girls.get(2)->keynum = 0;
    dropRow<GLoveStageConfig>(3);
    ASSERT_TRUE(restartUnlessRefused()) << log;
    BagSystemUtils::addItem(ItemId::smallGift, 1);
    EXPECT_EQ(std::tuple(girl.stage(), girl.isStageMax(), girl.expMax(), redDot(RedDot::girls).isRed_tag(2)),
              std::tuple(2, true, 20, false));
    girl.setExp(150);
    EXPECT_EQ(std::tuple(girl.stage(), girl.keyNum(), girl.exp()), std::tuple(2, 0, 150)) << "no stage to rise to";
    EXPECT_TRUE(restartUnlessRefused()) << log;
    EXPECT_EQ(girl.stage(), 2);
}

TEST_F(GrowthTest, APetIsFedToItsStagesEndAndThenRollsForTheNext) {
    start();
    PetSystem& pet = *PetSystem::instance.lock();
    BagSystemUtils::addItem(ItemId::petFood, 2);
    int tier = 0;
    // The call returns the experience given, 20, and writes the number of levels gained to tier:
    // from level 1 to 3 is 2, and the quest counts the same 2.
    EXPECT_EQ(pet.useItem(ItemId::petFood, tier), 20);
    EXPECT_EQ(std::tuple(tier, save().pet->level, counted(QuestEvent::petLevel)), std::tuple(2, 3, 2));
    pet.useItem(ItemId::petFood, tier);
    // Level 3 ends the stage. More food adds no level there, and only a successful roll leads on.
    EXPECT_EQ(std::pair(save().pet->level, pet.isLevelUp()), std::pair(3, false));

    EXPECT_FALSE(pet.stageUP());
    EXPECT_FLOAT_EQ(pet.stageUPJilv(), 0.05f);
    // The wait is over only after more than six hours: at exactly six the roll is still closed,
    // and one second later it opens.
    skip(6 * hour);
    EXPECT_FALSE(pet.stageUPTimeAble());
    skip(1);
    EXPECT_TRUE(pet.stageUPTimeAble());

    BagSystemUtils::addItem(1301, 1);
    pet.itemsid.at(0) = 1301;
    BagSystemUtils::removeItem(1301, 1);  // sold while in its slot
    // The count of earlier tries is cleared so that it cannot help this roll. The charm left in
    // the slot is then the only thing that could, and it is no longer in the bag.
    save().pet->upStageCount = 0;
    EXPECT_FALSE(pet.stageUP()) << "only a charm that is still held raises the chance";
    // A failed roll starts the six hours anew, so they have to pass again before the next one.
    skip(6 * hour + 1);

    BagSystemUtils::addItem(1301, 1);
    pet.itemsid.at(2) = 1301;
    EXPECT_TRUE(pet.stageUP());
    // Success uses up the charm and starts the chance of the next stage at 0.
    EXPECT_EQ(std::tuple(pet.stage(), held(1301), pet.stageUPJilv()), std::tuple(2, 0, 0.f));
    EXPECT_EQ(UserSystemUtils::getRoleAttr(Attribute::dodge), 9);
}

TEST_F(GrowthTest, APetLevelGivesItsAttributesByKindInWhateverOrderTheyAreListed) {
    // Each pair is a kind and its value, so attack (2) gives 12 and dodge (5) gives 4. Reading by
    // position would mix them up, and a kind that is not listed gives 0.
    setRow<GPet2Config>(2, "exp1=16 initialAttribute=[[2,12],[5,4]]");
    start();
    const PetSystem& pet = *PetSystem::instance.lock();
    EXPECT_EQ(std::tuple(pet.getAttValue(Attribute::dodge, 2), pet.getAttValue(Attribute::attack, 2),
                         pet.getAttValue(Attribute::attack, 1), pet.getAttValue(Attribute::critical, 2)),
              std::tuple(4, 12, 0, 0));
}

TEST_F(GrowthTest, APetLevelAboveTheLastThatTheTablesKeepLoadsAndIsHeldThere) {
    start();
    save().pet->level = 5;  // at the end of the last stage
    save().pet->exp = 40;
    dropRow<GPet2Config>(5);
    ASSERT_TRUE(restartUnlessRefused()) << log;
    PetSystem& pet = *PetSystem::instance.lock();
    EXPECT_EQ(std::tuple(pet.level(), pet.stage(), pet.isLevelUp(), UserSystemUtils::getRoleAttr(Attribute::dodge)),
              std::tuple(4, 2, false, 9));
    BagSystemUtils::addItem(ItemId::petFood, 1);
    int tier = 0;
    pet.useItem(ItemId::petFood, tier);
    // The row returned must match the held level, because level 5 no longer has one.
    EXPECT_EQ(std::pair(pet.level(), pet.config()->lv), std::pair(4, 4));
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(GrowthTest, AParkBoxIsReadyAtOnceTheFirstTimeAndThenTakesItsTime) {
    start();
    const PetInof pet(1);
    EXPECT_FALSE(pet.isCanBox());
    EXPECT_EQ(pet.getParkBoxId(), 2);
    run(20);
    EXPECT_TRUE(redDot(RedDot::petPark).isRed_tag(1));
    // A box that is ready has no countdown left to shorten.
    EXPECT_FALSE(PetSystemUtils::isCanUpSpeed());

    pet.createNewBox();
    run(20);
    EXPECT_TRUE(redDot(RedDot::petPark).isRed_tag("upspeed"));
    PetSystemUtils::boxUpSpeed();
    // The speed-up leaves 200 seconds and is counted once. Being away for those 200 seconds is
    // then enough to make the box ready.
    EXPECT_EQ(std::pair(pet.getDownTime()->downTime, PetSystemUtils::getRarkRefreshNum()), std::pair(200, 1));
    restart(200);
    EXPECT_TRUE(pet.isCanBox());
}

TEST_F(GrowthTest, AParkBoxThatTheTablesLostLoadsAndANewOneIsDrawn) {
    start();
    ASSERT_EQ(PetInof(1).getParkBoxId(), 2);
    run(20);
    ASSERT_TRUE(PetInof(1).isCanBox());
    dropRow<GBoxPetConfig>(2);
    // The pet's rewards have to name a box that still exists. With box 1 there, the result of the
    // new draw is known in advance.
    setRow<GPet1Config>(1, "reward=[1,0]");
    ASSERT_TRUE(restartUnlessRefused()) << log;
    EXPECT_EQ(PetInof(1).getParkBoxId(), 1);
    // In the place of the lost one, on its countdown: a box that was ready stays ready.
    EXPECT_TRUE(PetInof(1).isCanBox());
    EXPECT_EQ(PetInof(1).getBoxIcon(), UserSystemUtils::getResUrl("petPark", GBoxPetConfig::getG(1)->icon));
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(GrowthTest, RedDotsAddUpAndAreAnnouncedToEveryParent) {
    start();
    std::vector<int> announced;
    listen<EventSetRedPositionData>([&](auto& event) { announced.push_back(event.id); });
    redDot(28).setRedPositionNum(7, 2);
    EXPECT_FALSE(redDot(2).isRed()) << "a locked child adds nothing";
    UnlockSystemUtils::unlockEvent(28);
    UnlockSystemUtils::unlockEvent(28);
    // A count without a tag is separate from the one under tag 7, which keeps its 2. That is why
    // position 2 reads 2 + 3 = 5 further down.
    redDot(28).setRedPositionNum(0);
    EXPECT_THAT(announced, testing::UnorderedElementsAre(28, 2, 3, 28, 2, 3));
    redDot(26).setRedPositionNum(3);
    EXPECT_EQ(redDot(2).getRedPositionNum(), 5);
    // The number 7 and the text "7" are the same tag, so this clears the 2 written at the start
    // and leaves the 3 of position 26.
    redDot(28).setRedPositionNum("7", 0);
    EXPECT_EQ(redDot(2).getRedPositionNum(), 3);

    setRow<GEventConfig>(28, "eventName=宝物");
    EXPECT_EQ(UnlockSystemUtils::getEventName(28), "宝物");
    EXPECT_EQ(UnlockSystemUtils::getEventName(999), "") << "no row";
    EXPECT_EQ(UnlockSystemUtils::getKungfuUnlockID(31), 10002);
    EXPECT_EQ(BattleSystemUtils::getUnlockID(34), 100002);
}

// Counts written before the links, a leaf under two parents, a negative count, and the switch that opens everything.
TEST_F(GrowthTest, RedDotTotalsFollowEveryChangeBelow) {
    start();
    redPosition& top = redDot(901);
    redPosition& leaf = redDot(904);
    leaf.setRedPositionNum("a", 2);
    redDot(902).addChild(904);
    redDot(903).addChild(904);
    top.addChild(902);
    top.addChild(903);
    for (int id : {901, 902, 903}) redDot(id).setIsUnlock(true);
    EXPECT_EQ(top.getRedPositionNum(), 0) << "the leaf is locked";
    setConstant("unlockgame", "0");
    EXPECT_EQ(top.getRedPositionNum(), 4);
    setConstant("unlockgame", "1");
    leaf.setIsUnlock(true);
    EXPECT_EQ(top.getRedPositionNum(), 4) << "once by each path";

    struct Step {
        std::function<void()> write;
        int total;
    };
    // Each step builds on the one before, and a count of the leaf reaches the top twice. The
    // untagged -1 joins the tagged 2: (2 - 1) * 2 = 2. Clearing the tag leaves -1 * 2 = -2, and
    // clearing the -1 gives 0. Position 903 has a single path to the top, and a new value under a
    // tag replaces the old one: 3, then 5 and not 8.
    for (const auto& [write, total] :
         {Step{[&] { leaf.setRedPositionNum(-1); }, 2}, Step{[&] { leaf.setRedPositionNum("a", 0); }, -2},
          Step{[&] { leaf.setRedPositionNum(0); }, 0}, Step{[&] { redDot(903).setRedPositionNum(7, 3); }, 3},
          Step{[&] { redDot(903).setRedPositionNum(7, 5); }, 5}}) {
        write();
        EXPECT_EQ(top.getRedPositionNum(), total);
    }
}

// A record may hold a position as locked: the position opens, once, as one without an entry would.
TEST_F(GrowthTest, APositionSavedAsLockedOpensAtItsFirstUnlock) {
    start();
    // The entries are created with their default values, in which the position is locked. Position
    // 2 must open regardless, while 28 waits for its event.
    for (const char* id : {"2", "28"}) save().redPosition->reds.put(id, make<RedPositionData>());
    restart();
    EXPECT_TRUE(redDot(2).isUnlock()) << "open from the start";
    EXPECT_FALSE(redDot(28).isUnlock());
    std::vector<int> opened;
    listen<EventSetRedLockData>([&](auto& event) {
        if (event.islock) opened.push_back(event.id);
    });
    UnlockSystemUtils::unlockEvent(28);
    UnlockSystemUtils::unlockEvent(28);
    EXPECT_THAT(opened, ElementsAre(28));
    restart();
    EXPECT_TRUE(redDot(28).isUnlock());
    EXPECT_TRUE(save().redPosition->reds.get("28")->isUnlock);
}

TEST_F(GrowthTest, TheTestSwitchOpensEverythingWithoutTouchingTheSave) {
    start();
    EXPECT_EQ(UnlockSystemUtils::getTowerLayer(35), 2);
    setConstant("unlockgame", "0");
    EXPECT_TRUE(redDot(35).isUnlock());
    // Only the rule that decides about unlocking answers 0 under the switch. The layer in the
    // table still reads 2.
    EXPECT_EQ(std::pair(UnlockSystemUtils::getTowerLayer(35), RedPositionSystemUtils::getTowerLayer(35)),
              std::pair(0, 2));
    setConstant("unlockgame", "1");
    EXPECT_FALSE(redDot(35).isUnlock());
    platform::Preferences::setInt("unlockgame__", 1);
    EXPECT_TRUE(redDot(35).isUnlock());
    // Preferences are not part of the save, so the switch is removed here to keep it from opening
    // everything in a later test.
    platform::Preferences::deleteAll();
}

// Each system that hears the event writes a dot of its own, which shows the order.
TEST_F(GrowthTest, SystemsHearAnEventInTheirFixedOrder) {
    start();
    std::vector<int> dots;
    listen<EventSetRedPositionData>([&](auto& event) {
        // Positions up to 3 are left out, since parents such as 2 and 3 are announced along with
        // their children. A position that is announced again keeps its first place in the order.
        if (event.id > 3 && !holds(dots, event.id)) dots.push_back(event.id);
    });
    const auto dotsAfter = [&](auto change) {
        dots.clear();
        change();
        return dots;
    };
    const auto gain = [&](int id) { return dotsAfter([id] { BagSystemUtils::addItem(id, 1); }); };
    EXPECT_THAT(gain(ItemId::enhanceStone), ElementsAre(RedDot::artifacts, RedDot::equipment, RedDot::treasures));
    EXPECT_THAT(gain(ItemId::smallGift), ElementsAre(RedDot::artifacts, RedDot::girls, RedDot::treasures));
    EXPECT_THAT(gain(ItemId::petFood), ElementsAre(RedDot::artifacts, RedDot::treasures, RedDot::pet));

    // Two pieces of furniture and a first tower floor make the next house available, so that the
    // house system has a dot to write when the stage changes.
    HouseSystemUtils::unLockFurniture(1, 1);
    HouseSystemUtils::unLockFurniture(1, 2);
    save().tabattle->index = 1;
    EXPECT_THAT(dotsAfter(UserSystemUtils::setStage),
                ElementsAre(RedDot::quests, RedDot::artifacts, RedDot::tower, RedDot::houseMove, RedDot::girls));
    EXPECT_THAT(dotsAfter([] { Martial::curKungfu()->setLevel(2); }),
                ElementsAre(RedDot::tower, RedDot::loadout, RedDot::equipment));
}

}  // namespace
}  // namespace Vorna
