/*
 * Runs the economy rules (currencies, bag, shop, quests, wheel, boat quiz and board walk) against
 * a live game and checks both their answers and what they save. A test calls start(), drives the
 * systems through their public calls, and often edits save() or the config tables before a restart
 * to see how the load copes. restart() expects the save to load, while restartUnlessRefused()
 * reports whether it did. Table rows changed with setRow or dropRow reach rules that read them
 * afterwards, so their order relative to start(), the first read and the restart is part of each
 * scenario.
 */
#include "tests/system/rules/RulesTest.h"
#include "vorna-system/boardwalk/BusSystem.h"
#include "vorna-system/boat/ChuanSystem.h"
#include "vorna-system/factory/FeiQiGongChangSystem.h"
#include "vorna-system/loft/BattleLouSystem.h"
#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/mail/EmailSystem.h"
#include "vorna-system/pavilion/WudaogeSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/shop/ShopSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"
#include "vorna-system/visitor/VideoRewardSystem.h"
#include "vorna-system/wheel/Wheel2System.h"
#include "vorna-system/wheel/WheelSystem.h"

namespace Vorna {
namespace {

using EconomyTest = RulesTest;
using Currency = CurrencySystemUtils;

/// One spin of the ferris wheel as the wheel screen asks for it: the slot that it stops on.
int spin() {
    // What the draw writes here is dropped. Tests that check the prizes or the reward id call
    // draw() themselves.
    RewardList rewards;
    PackageIds packages;
    int rewardId = 0;
    return WheelSystem::instance->draw(rewards, rewardId, packages);
}

// Accepts any range whose elements have id(), and keeps its order, so an ElementsAre on the result
// checks the sorting as well as the membership.
std::vector<int> idsOf(const auto& views) {
    std::vector<int> ids;
    for (const auto& view : views) ids.push_back(view.id());
    return ids;
}

TEST_F(EconomyTest, OnlyANewPlayerGetsTheStartingGifts) {
    start();
    EXPECT_EQ(std::tuple(gold(), diamonds(), held(1901)), std::tuple(100, 50, 1));
    Currency::reduceCurrency(ECurrencyType::gold, 100);
    EXPECT_EQ(save().currency->currencys.get(1), "");
    // The second start finds a save in which the gold is spent, so it must leave gold at 0 and not
    // hand out a second item 1901.
    restart();
    EXPECT_EQ(std::tuple(gold(), diamonds(), held(1901)), std::tuple(0, 50, 1));
}

TEST_F(EconomyTest, BalancesHaveNoBounds) {
    start();
    // 10^30 does not fit in 64 bits, so the sum with the starting 100 must be exact through both
    // the addition and the save. The diamonds go the other way: 50 - 70 is kept as -20, not
    // stopped at zero.
    Currency::addCurrency(ECurrencyType::gold, BigInteger::pow(10, 30));
    Currency::reduceCurrency(ECurrencyType::diamond, 70);
    restart();
    EXPECT_EQ(gold().toString(), "1000000000000000000000000000100");
    EXPECT_EQ(diamonds(), -20);

    // The counter is held by reference, so it shows later events without being fetched again.
    // Setting gold to its present value raises no event, but adding zero does raise one.
    const int& changes = count<EventSetCurrencyData>();
    Currency::setGold(gold());
    EXPECT_EQ(changes, 0);
    Currency::addCurrency(ECurrencyType::gold, 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(EconomyTest, APackageIsSavedAtOnceAndShownOnce) {
    start();
    // A package splits a gain in two: the saved balance rises at once, while the balance that the
    // rules read rises only when the package is used. The second use of the same id must add
    // nothing, or 7 would become 14.
    const int64_t package = Currency::addCurrencyPackage(ECurrencyType::strongfossil_1, true, 7);
    EXPECT_EQ(save().currency->currencys.get(4), "7");
    EXPECT_FALSE(Currency::isEnough(ECurrencyType::strongfossil_1, 1)) << "even for a balance never read before";
    Currency::useCurrecycPackage(package);
    Currency::useCurrecycPackage(package);
    EXPECT_EQ(Currency::getCurrencyNum(ECurrencyType::strongfossil_1), 7);

    // The restart comes before the package is used. The balance is read back from the save, which
    // already holds 100 + 5.
    Currency::addCurrencyPackage(ECurrencyType::gold, true, 5);
    restart();
    EXPECT_EQ(gold(), 105) << "a package that was never used still counts";
}

TEST_F(EconomyTest, RewardListsAreDrawnByWeightAndMergedByTypeAndId) {
    start();
    EXPECT_THAT(UserSystemUtils::getRewards(999), IsEmpty());
    EXPECT_THAT(UserSystemUtils::getShowRewards(1), ElementsAre(item(1901, 9)));
    // The draw is repeated because one lucky result would prove little. Both items must come every
    // time, and the matcher leaves their order open.
    for (int i = 0; i < 20; ++i) {
        EXPECT_THAT(UserSystemUtils::getRewards(4), testing::UnorderedElementsAre(item(1401, 1), item(1701, 1)));
    }
    // List 2 is asked for twice. Rewards that agree in both type and id become one entry with
    // their numbers added, while the same id under another type stays an entry of its own.
    const RewardList total = UserSystemUtils::getRewardsTotal({2, 5, 2});
    ASSERT_EQ(total.size(), 5u) << "gold and the box both have id 1";
    EXPECT_EQ(total.at(0), RewardInfo(ECurrencyType::gold, 20));
    EXPECT_EQ(std::tuple(total.at(0).name(), total.at(0).icon(), total.at(0).quality()),
              std::tuple("coin1", "ui://Common/c1", 1));
    EXPECT_EQ(std::pair(total.at(2).name(), total.at(2).quality()), std::pair(std::string("box"), 5));
}

TEST_F(EconomyTest, ACurrencyBoxGrowsWithTheDaysClaims) {
    start();
    // 120 s is 2 minutes, which at 1.5 stages a minute makes 3 stages, or 30 gold a box, so three
    // boxes give 90. The three arrive in one reward and count as one claim, after which a box is
    // worth 45.
    RewardInfo(1, 3, RewardKind::currencyBox).receive();  // 120 s at 1.5 stages a minute, 10 gold a stage
    EXPECT_EQ(gold(), 100 + 3 * 30);
    EXPECT_EQ(UserSystemUtils::getCurrencyBoxGold(1), 45);

    const PackageIds packages = SystemUtils::getPropsPack(UserSystemUtils::getRewards(5));
    ASSERT_THAT(packages, ElementsAre(testing::Key(0)));
    EXPECT_EQ(Currency::getCurrecycPackage(packages.at(0))->num, 90);
    EXPECT_EQ(UserSystemUtils::getCurrencyBoxNum(1), 1) << "delivering a list counts no claim";
    EXPECT_EQ(EmailSystemUtils::getEmailByID(-1)->content, "kfqd7");
    EXPECT_EQ(Currency::getCurrencyNum(ECurrencyType::wheelAddMan), 1);

    // A plain gold reward that carries a boxid stands for a box already turned into gold.
    // Receiving it must still count as a claim of box 1, so the count goes from 1 to 2.
    RewardInfo converted(ECurrencyType::gold, 1);
    converted.boxid = 1;
    converted.receive();
    EXPECT_EQ(UserSystemUtils::getCurrencyBoxNum(1), 2);
    // The claims belong to a day, so a restart one day later brings the box back from its raised
    // value to the base of 30.
    restart(day);
    EXPECT_EQ(UserSystemUtils::getCurrencyBoxGold(1), 30);
}

TEST_F(EconomyTest, TheBagListsByTabAndGrowsWithRankAndExpansions) {
    start();
    BagSystemUtils::addItem(1101, 3);
    // The stack is filled to the largest int and then given one more. A plain sum would overflow,
    // so the add has to cope with this and the item must still be listed below.
    BagSystemUtils::addItem(1401, std::numeric_limits<int>::max());
    BagSystemUtils::addItem(1401, 1);
    EXPECT_THAT(idsOf(BagSystemUtils::getItems()), ElementsAre(1901, 1401, 1101));
    EXPECT_THAT(idsOf(BagSystemUtils::getItems(1)), ElementsAre(1401, 1101));
    // Removing 5 of the 3 held stops at zero, and the emptied item no longer counts, which leaves
    // 1901 and 1401.
    BagSystemUtils::removeItem(1101, 5);
    EXPECT_EQ(std::pair(held(1101), BagSystemUtils::count()), std::pair(0, 2));

    // Each expansion adds 50 to a base price of 100, so after two of them the next costs 200.
    BagSystemUtils::addCapacity();
    BagSystemUtils::addCapacity();
    EXPECT_EQ(BagSystemUtils::getPrice(), 200);
    EXPECT_EQ(BagSystemUtils::capacity(), 30);
    climb(2);
    EXPECT_EQ(BagSystemUtils::capacity(), 40);
}

TEST_F(EconomyTest, TheShopSellsOutAndRestocks) {
    start();
    redPosition& dot = redDot(RedDot::shop);
    EXPECT_THAT(idsOf(ShopSystemUtils::getItemInfos(1)), ElementsAre(2, 1));
    EXPECT_EQ(ShopSystemUtils::getGroupRefreshNum(2), 0);

    const shopItemInfo gift(2, 4);  // the only unlocked good of its group
    // Each round buys the group's one good until it is sold out and then restocks it. The flag
    // follows the restock hint: it is lit before the first two restocks and dark before the third,
    // which still goes through and is counted.
    for (bool isRestockFree : {true, true, false}) {
        EXPECT_TRUE(gift.isFree() && dot.isRed_tag(4));
        // A group with something left to buy cannot be restocked, so this must be asked before the
        // purchase below.
        EXPECT_FALSE(ShopSystemUtils::isCanUpDate(2));
        gift.setBuyNum(1);
        EXPECT_FALSE(gift.isCanBuy() || dot.isRed_tag(4));
        EXPECT_EQ(dot.isRed_tag("upspeed2"), isRestockFree);
        ShopSystemUtils::updateShop(2);
    }
    EXPECT_EQ(ShopSystemUtils::getGroupRefreshNum(2), 3);
    restart(day);
    EXPECT_EQ(ShopSystemUtils::getGroupRefreshNum(2), 0);

    climb(1);
    EXPECT_THAT(idsOf(ShopSystemUtils::getItemInfos(1)), ElementsAre(2, 1, 3));
    // The row is changed while the game runs, and the shop reads it at once. With next=0 the good
    // has no limit, so 50 purchases leave it on sale.
    setRow<GShopGoodsConfig>(1, "next=0");
    shopItemInfo(1, 1).setBuyNum(50);
    EXPECT_TRUE(shopItemInfo(1, 1).isCanBuy());
    ShopSystemUtils::updateShop(1);
    EXPECT_TRUE(ShopSystemUtils::isCanUpDate(1)) << "a good without a limit counts as sold out";
}

TEST_F(EconomyTest, QuestsGivePointsOnceAndPointsOpenABoxOnce) {
    start();
    QuestSystem& quests = *QuestSystem::Instance.lock();
    EXPECT_FALSE(redDot(RedDot::quests).isRed());
    // Five events are sent, but the quest counter stops at 2. Both kinds of event are needed,
    // since two quests must become ready for the red dot to show 2.
    for (int i = 0; i < 5; ++i) {
        QuestSystem::onQuestEvent(QuestEvent::shopPurchase);
        QuestSystem::onQuestEvent(QuestEvent::videoWatched);
    }
    EXPECT_EQ(counted(QuestEvent::shopPurchase), 2);
    EXPECT_EQ(redDot(RedDot::quests).getRedPositionNum("type1"), 2);

    PackageIds packages;
    // Claiming quest 4 twice must count its points once. If the repeat counted as well, the box
    // could open too early; it takes the points of quest 5 to reach it.
    quests.CompQuest(4);
    quests.CompQuest(4);
    EXPECT_THAT(quests.drawActivity(1, packages), IsEmpty());
    quests.CompQuest(5);
    EXPECT_TRUE(redDot(RedDot::quests).isRed_tag("box1"));
    EXPECT_EQ(quests.drawActivity(1, packages).size(), 2u);
    EXPECT_EQ(packages.size(), 1u);
    EXPECT_THAT(quests.drawActivity(1, packages), IsEmpty());
    EXPECT_EQ(held(1402), 2);
    EXPECT_FALSE(redDot(RedDot::quests).isRed());
}

TEST_F(EconomyTest, TheFerrisWheelKeepsItsSlotsUntilASpinAndHonoursGuarantees) {
    start();
    const auto pan = WheelSystem::instance->getRewardsInPan();
    restart();
    // The system is looked up after the restart, not held across it, as in the other tests that
    // restart.
    WheelSystem& wheel = *WheelSystem::instance.lock();
    EXPECT_EQ(wheel.getRewardsInPan(), pan);

    RewardList rewards;
    PackageIds packages;
    int rewardId = 0;
    for (int slot : {0, 0, 0, 2, 2}) {
        EXPECT_EQ(wheel.draw(rewards, rewardId, packages), slot);
        EXPECT_EQ(rewards, pan.at(slot));
        // A spin clears the saved slots, so the next one rolls them again. They still match pan
        // each round because the packs of these slots give the same rewards every time.
        EXPECT_FALSE(save().wheel->rewardsInPan);
    }
    EXPECT_EQ(std::tuple(wheel.getCount(), held(1402), held(1702)), std::tuple(5, 6, 2));

    // Writing the reward into the save opens an exploration without having to win one. Once it
    // ends, a further call returns -1 and the wheel has moved on to the one with id 2.
    save().wheel->qijishiReward = 1;
    EXPECT_FALSE(wheel.isExploreOver());
    EXPECT_EQ(wheel.explore(rewards), 1) << "the missing second building ends the exploration";
    EXPECT_EQ(wheel.explore(rewards), -1);
    ASSERT_EQ(wheel.config()->id, 2);

    int third = 0;
    for (int i = 0; i < 400; ++i) third += wheel.draw(rewards, rewardId, packages) == 2;
    // The third slot has 2 of the 4 weights, so 400 spins give about 200. The standard deviation
    // is the root of 400 x 0.5 x 0.5, or 10, which makes the tolerance four deviations wide.
    EXPECT_NEAR(third, 200, 40) << "weights 1, 1 and 2";
}

TEST_F(EconomyTest, AWheelSavedWithACountOrStepBelowZeroIsRefusedOrSpinsToASaveThatLoads) {
    start();
    save().wheel->currentCount = -7;
    // Either answer passes: the load may turn the save down, or accept it. Only in the second case
    // must a spin work and leave a save that loads again.
    if (restartUnlessRefused()) {
        spin();
        EXPECT_TRUE(restartUnlessRefused()) << log;
    }
}

TEST_F(EconomyTest, AnExplorationSavedWithAStepBelowZeroIsRefusedOrExploresWithoutAFault) {
    start();
    save().wheel->qijishiReward = 1;
    save().wheel->qijishiStep = -1;
    if (restartUnlessRefused()) {
        RewardList rewards;
        // The returned step is left open on purpose. The test asks only that the call does not
        // throw and that the state it leaves can be loaded.
        EXPECT_NO_THROW(WheelSystem::instance->explore(rewards));
        EXPECT_TRUE(restartUnlessRefused()) << log;
    }
}

TEST_F(EconomyTest, AWheelSlotWhosePackGivesNothingIsRolledEmptyAndSpunAfterARestart) {
    // The first slot's pack has no row, and only that slot has weight.
    setRow<GFerrisWheelConfig>(1, "reward=[[99,1,0],[4,0,0],[3,0,0]]");
    start();
    ASSERT_THAT(WheelSystem::instance->getRewardsInPan().at(0), IsEmpty());
    ASSERT_TRUE(restartUnlessRefused()) << log;
    WheelSystem& wheel = *WheelSystem::instance.lock();
    ASSERT_THAT(wheel.getRewardsInPan().at(0), IsEmpty());
    // The list starts with an item in it, so finding it empty afterwards shows that the draw
    // clears what the caller passed in, even when the slot gives nothing.
    RewardList rewards{item(1901, 1)};
    PackageIds packages;
    int rewardId = 0;
    EXPECT_EQ(wheel.draw(rewards, rewardId, packages), 0);
    EXPECT_EQ(rewardId, 99);
    EXPECT_THAT(rewards, IsEmpty());
    ASSERT_TRUE(restartUnlessRefused()) << log;
    // The history records the pack id, not the rewards, so a spin that gave nothing still leaves
    // an entry.
    EXPECT_THAT(*save().wheel->rewards, ElementsAre(99));
}

TEST_F(EconomyTest, SlotsRolledBeforeTheWheelsTableChangedLoadAndAreRolledAnew) {
    // Each entry pairs the changed slots with the number of rewards expected in each slot after
    // the reload. Packs 2, 3 and 4 give two each, and 99 has no row and gives none.
    const std::pair<const char*, std::vector<size_t>> changes[] = {
        {"reward=[[2,1,0],[4,0,0]]", {2, 2}},                        // a slot fewer
        {"reward=[[2,1,0],[4,0,0],[3,0,3],[2,1,0]]", {2, 2, 2, 2}},  // a slot more
        {"reward=[[99,1,0],[4,0,0],[3,0,3]]", {0, 2, 2}},            // a pack that gives less than was rolled
    };
    start();
    for (const auto& [slots, sizes] : changes) {
        // Each round first puts the base row back and reads the slots, so that they are rolled and
        // saved under the old table. The draw that ended the round before had cleared them;
        // without this read there would be no outdated slots for the load to meet.
        setRow<GFerrisWheelConfig>(1, "reward=[[2,1,0],[4,0,0],[3,0,3]]");
        ASSERT_EQ(WheelSystem::instance->getRewardsInPan().size(), 3u);
        setRow<GFerrisWheelConfig>(1, slots);
        ASSERT_TRUE(restartUnlessRefused()) << slots << "\n" << log;
        WheelSystem& wheel = *WheelSystem::instance.lock();
        std::vector<size_t> rolled;
        for (const RewardList& slot : wheel.getRewardsInPan()) rolled.push_back(slot.size());
        EXPECT_EQ(rolled, sizes) << slots;
        RewardList rewards;
        PackageIds packages;
        int rewardId = 0;
        EXPECT_NO_THROW(wheel.draw(rewards, rewardId, packages)) << slots;
        EXPECT_TRUE(restartUnlessRefused()) << slots << "\n" << log;
    }
}

TEST_F(EconomyTest, AHistoryPrizeThatTheChangedTablesNoLongerNameLoads) {
    // Only the first slot has weight, and its pack has no row.
    setRow<GFerrisWheelConfig>(1, "reward=[[99,1,0],[4,0,0],[3,0,0]]");
    start();
    RewardList rewards;
    PackageIds packages;
    int rewardId = 0;
    WheelSystem::instance->draw(rewards, rewardId, packages);
    // The new row no longer names pack 99, yet the history must keep it: past prizes are not
    // checked against the present slots.
    setRow<GFerrisWheelConfig>(1, "reward=[[2,1,0],[4,0,0],[3,0,3]]");
    ASSERT_TRUE(restartUnlessRefused()) << log;
    EXPECT_THAT(*save().wheel->rewards, ElementsAre(99));
}

TEST_F(EconomyTest, ASlotRolledWithAnItemThatTheTablesLostLoadsAndIsRolledAnew) {
    setRow<GItemConfig>(1999, "name=item1999 icon=i1999 quality=3");
    setRow<GRewardConfig>(2, "type=1 pack=[[1,1999,1]]");
    start();
    ASSERT_EQ(WheelSystem::instance->getRewardsInPan().at(0).at(0).id(), 1999);
    // The saved slot still names item 1999 when its row goes, and pack 2 now gives 1402. The load
    // must therefore drop the old roll, not look up the lost item.
    dropRow<GItemConfig>(1999);
    setRow<GRewardConfig>(2, "type=1 pack=[[1,1402,1]]");
    ASSERT_TRUE(restartUnlessRefused()) << log;
    WheelSystem& wheel = *WheelSystem::instance.lock();
    EXPECT_EQ(wheel.getRewardsInPan().at(0).at(0).id(), 1402);
    EXPECT_EQ(spin(), 0);
    EXPECT_EQ(held(1402), 1);
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(EconomyTest, AWheelThatTheTablesLostLoadsAndMovesOnToTheNextTheyHave) {
    // A third wheel is added so that wheel 2 has a successor once it is lost.
    setRow<GFerrisWheelConfig>(3, "reward=[[2,1,0]] buildingReward1=1");
    start();
    RewardList rewards;
    // The wheel lost, the one moved to, and where an exploration closed there moves on: after the last, the first.
    const std::tuple<int, int, int> changes[] = {{2, 3, 1}, {3, 1, 1}};
    for (const auto& [lost, next, afterExplore] : changes) {
        save().wheel->currentID = lost;
        // The spin gives the doomed wheel a count and a history, so the checks for 0 and for no
        // rewards below prove that both are reset with the move.
        spin();
        dropRow<GFerrisWheelConfig>(lost);
        ASSERT_TRUE(restartUnlessRefused()) << lost << "\n" << log;
        WheelSystem& wheel = *WheelSystem::instance.lock();
        EXPECT_EQ(std::pair(save().wheel->currentID, save().wheel->currentCount), std::pair(next, 0)) << lost;
        EXPECT_FALSE(save().wheel->rewards) << lost;
        EXPECT_NO_THROW(spin()) << lost;
        save().wheel->qijishiReward = 1;
        save().wheel->qijishiStep = 0;
        EXPECT_EQ(wheel.explore(rewards), 1) << lost;
        EXPECT_EQ(std::pair(wheel.isExploreOver(), save().wheel->currentID), std::pair(true, afterExplore)) << lost;
        EXPECT_TRUE(restartUnlessRefused()) << lost << "\n" << log;
    }
}

TEST_F(EconomyTest, TheSlotsRolledOnAWheelThatTheTablesLostAreRolledAnewOnTheNext) {
    // The next wheel's slots take as many rewards as the lost one's, from other packs.
    setRow<GFerrisWheelConfig>(3, "reward=[[1,1,0],[3,1,0],[2,2,0]]");
    start();
    save().wheel->currentID = 2;
    ASSERT_EQ(WheelSystem::instance->getRewardsInPan().at(1).at(0).id(), 1);
    // A row that the load leaves unread while its wheel is lost.
    auto rolled = *save().wheel->rewardsInPan;
    rolled.set(0, SList<std::vector<int>>{std::vector<int>{1, 1901}});
    save().wheel->rewardsInPan = rolled;
    dropRow<GFerrisWheelConfig>(2);
    ASSERT_TRUE(restartUnlessRefused()) << log;
    WheelSystem& wheel = *WheelSystem::instance.lock();
    ASSERT_EQ(save().wheel->currentID, 3);
    const auto slots = wheel.getRewardsInPan();
    // Wheel 3 names pack 1 first, which gives item 1901, and pack 3 second, whose first reward has
    // id 2. The lost wheel had id 1 in that second slot, so a 2 there shows that the old roll was
    // not carried over.
    EXPECT_EQ(std::pair(slots.at(0).at(0).id(), slots.at(1).at(0).id()), std::pair(1901, 2));
    EXPECT_NO_THROW(spin());
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(EconomyTest, AWheelWithoutSlotsTakesTheSpinAndGivesNothing) {
    setRow<GFerrisWheelConfig>(1, "reward=[]");
    start();
    WheelSystem& wheel = *WheelSystem::instance.lock();
    RewardList rewards{item(1901, 1)};
    PackageIds packages;
    int rewardId = -1;
    // With nothing to land on the draw returns -1 and empties the caller's list, but the spin is
    // still counted, and that state must load.
    EXPECT_EQ(wheel.draw(rewards, rewardId, packages), -1);
    EXPECT_THAT(rewards, IsEmpty());
    EXPECT_EQ(std::pair(save().wheel->currentCount, wheel.getCount()), std::pair(1, 1));
    ASSERT_TRUE(restartUnlessRefused()) << log;
    EXPECT_THAT(WheelSystem::instance->getRewardsInPan(), IsEmpty());
}

TEST_F(EconomyTest, ACountSavedAtTheMostThatLoadsIsRaisedToASaveThatLoadsAndStillLimits) {
    constexpr int most = SavedRows::mostCount;
    // Daily counts are saved beside the id of their day. The cases stamp today's id so that the
    // planted count is taken as today's.
    const auto today = [] { return SystemUtils::getNowTimeID(); };
    // One counter at its limit: put it there in the save, raise it by one action of the game, then
    // read the same field back.
    struct Case {
        const char* name;
        std::function<void(PlayerData&)> atTheMost;  // after the day's countdowns have started
        std::function<void()> raise;                 // one action of the rules
        std::function<int(PlayerData&)> count;
    };
    // The lambdas use most without capturing it because it is a constexpr. Those that call today
    // capture it by reference, which holds as both locals live to the end of the test.
    const std::vector<Case> cases = {
        {"wheel spins", [](PlayerData& s) { s.wheel->currentCount = most; },
         [] {
             RewardList rewards;
             PackageIds packages;
             int rewardId = 0;
             WheelSystem::instance->draw(rewards, rewardId, packages);
         },
         [](PlayerData& s) { return s.wheel->currentCount; }},
        {"wheel spins today", [&](PlayerData& s) { s.wheel->count = most, s.wheel->timeid = today(); },
         [] { WheelSystem::instance->addCount(); }, [](PlayerData& s) { return s.wheel->count; }},
        {"turntable draws today", [&](PlayerData& s) { s.wheel2->count = most, s.wheel2->timeid = today(); },
         [] { Wheel2System::instance->addCount(); }, [](PlayerData& s) { return s.wheel2->count; }},
        {"boat trips today", [&](PlayerData& s) { s.chuan->count = most, s.chuan->timeid = today(); },
         [] { ChuanSystem::instance->addCount(); }, [](PlayerData& s) { return s.chuan->count; }},
        {"boat answers right", [](PlayerData& s) { s.chuan->rightCount = most; },
         [] { ChuanSystem::instance->dati(ChuanSystem::instance->configMap.at(1).front(), true); },
         [](PlayerData& s) { return s.chuan->rightCount; }},
        {"factory fights today",
         [&](PlayerData& s) { s.feiQiGongChang->count = most, s.feiQiGongChang->timeid = today(); },
         [] { FeiQiGongChangSystem::instance->addCount(); }, [](PlayerData& s) { return s.feiQiGongChang->count; }},
        {"loft entries today",
         [&](PlayerData& s) {
             s.battleLou->count = most, s.battleLou->timeid = today();
             s.battleLou->noFirstPlay = SList<int>{1};
         },
         [] { BattleLouSystem::instance->addCount(BattleLouSystem::instance->map().at(1).at(1)); },
         [](PlayerData& s) { return s.battleLou->count; }},
        {"pavilion fights today",
         [&](PlayerData& s) {
             // The map is optional and may be absent, so it is created before the count is put in.
             // This also discards any counts of other types.
             s.wudaoge->typecount.emplace().put(1, most);
             s.wudaoge->timeid = today();
         },
         [] { WudaogeSystem::instance->addCount(GLoftConfig::getG(1)); },
         [](PlayerData& s) { return s.wudaoge->typecount->get(1); }},
        {"park speed-ups today", [](PlayerData& s) { s.pet->parknum = most; }, [] { PetSystemUtils::boxUpSpeed(); },
         [](PlayerData& s) { return s.pet->parknum; }},
        {"bag expansions", [](PlayerData& s) { s.bag->count = most; }, [] { BagSystemUtils::addCapacity(); },
         [](PlayerData& s) { return s.bag->count; }},
        {"shop restocks today", [](PlayerData& s) { s.shop->shopInfo.get(1)->num = most; },
         [] { ShopSystemUtils::updateShop(1); }, [](PlayerData& s) { return s.shop->shopInfo.get(1)->num; }},
        {"visits claimed today", [](PlayerData& s) { s.videoReward->datas.get(1)->count = most; },
         [] { videoRewardInfo(1).onReceive(); }, [](PlayerData& s) { return s.videoReward->datas.get(1)->count; }},
        {"gold box claims today", [](PlayerData& s) { s.user->currencyBoxNums.put(1, most); },
         [] { RewardInfo(1, 1, RewardKind::currencyBox).receive(); },
         [](PlayerData& s) { return s.user->currencyBoxNums.get(1); }},
        {"quest claims", [](PlayerData& s) { s.quest->id2CompNum.put(4, most); },
         [] { QuestSystem::instance->CompQuest(4); }, [](PlayerData& s) { return s.quest->id2CompNum.get(4); }},
        {"a girl's keys", [](PlayerData& s) { s.love->girls.get(1)->keynum = most; }, [] { girlInfo(1).setExp(10); },
         [](PlayerData& s) { return s.love->girls.get(1)->keynum; }},
        {"quest activity", [](PlayerData& s) { s.quest->type2activity.put(1, most); },
         [] { QuestSystem::instance->CompQuest(5); }, [](PlayerData& s) { return s.quest->type2activity.get(1); }},
    };

    start();
    // The day's counts begin as their screens first read them.
    ShopSystemUtils::getGroupRefreshNum(1);
    PetSystemUtils::getRarkRefreshNum();
    UserSystemUtils::getCurrencyBoxNum(1);
    videoRewardInfo(1)._shownum();
    // The order matters: the planted limit must load, the action must leave the count at the
    // limit, and the result must load again. The cases share one save, so the earlier limits stay
    // in place, which the two checks after the loop rely on.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        each.atTheMost(save());
        ASSERT_TRUE(restartUnlessRefused()) << log;
        each.raise();
        EXPECT_EQ(each.count(save()), most);
        ASSERT_TRUE(restartUnlessRefused()) << log;
    }
    EXPECT_FALSE(redDot(RedDot::ferrisWheel).isRed()) << "the day's free spins are used up";
    EXPECT_FALSE(WudaogeSystemUtils::tiaozhanAble(1)) << "and so are the pavilion's free fights";
}

TEST_F(EconomyTest, ABagWithCountlessExpansionsKeepsItsSizeAndItsPrice) {
    start();
    // One below the largest int, so that adding the expansions to the base size would overflow.
    // The capacity must stop at the largest int instead.
    const int expansions = std::numeric_limits<int>::max() - 1;
    save().bag->count = expansions;
    ASSERT_TRUE(restartUnlessRefused()) << log;
    EXPECT_EQ(BagSystemUtils::capacity(), std::numeric_limits<int>::max());
    // The price is not capped: 100 + 50 x 2147483646 is 107374182400, far beyond an int, so the
    // expected value is also built with BigInteger.
    EXPECT_EQ(BagSystemUtils::getPrice(), BigInteger(100) + BigInteger(50) * expansions);
}

TEST_F(EconomyTest, AQuizWithoutAMistakeAddsABonus) {
    start();
    ChuanSystem& boat = *ChuanSystem::instance.lock();
    const auto question = boat.configMap.at(1).front();
    const RewardInfo perFive(ECurrencyType::diamond, 15), perFour(ECurrencyType::diamond, 12);
    // Each right answer brings 3 diamonds and one item 1702. Five right and none wrong give 15
    // diamonds and 5 + 2 items, the 2 being the bonus. With one wrong there is no bonus, and the
    // mistake brings its own item 1901.
    EXPECT_THAT(boat.draw(ChuanSystem::Questions(5, question), {}), ElementsAre(perFive, item(1702, 7)));
    EXPECT_THAT(boat.draw(ChuanSystem::Questions(4, question), {question}),
                ElementsAre(perFour, item(1702, 4), item(1901, 1)));
    // The two quizzes add up: 50 + 15 + 12 diamonds and 7 + 4 items.
    EXPECT_EQ(std::tuple(diamonds(), held(1702), counted(QuestEvent::boatQuiz)), std::tuple(77, 11, 2));

    // The bonus is two items: a reward of another kind that shares the item's id does not take it.
    setRow<GRewardConfig>(question->rewardRight, "type=1 pack=[[5,1702,3]]");
    EXPECT_THAT(boat.draw(ChuanSystem::Questions(5, question), {}),
                ElementsAre(RewardInfo(1702, 15, RewardKind::practical), item(1702, 2)));
}

TEST_F(EconomyTest, TheBoardWalkIsARingLaidOutByTheLatestTreasure) {
    start();
    // The ring has 16 cells, numbered 0 to 15. From 14, 5 steps reach 19, which wraps to 3; from
    // 1, 4 steps back reach -3, which wraps to 13.
    for (const auto& [from, move, to] : {std::tuple{14, 5, 3}, {1, -4, 13}}) {
        BusSystemUtils::setCurGridId(from);
        BusSystemUtils::setMoveGridNum(move);
        EXPECT_EQ(BusSystemUtils::getTargetGridId(), to);
    }
    std::set<int> rolls, pushes;
    // The loop is long enough for every value to turn up. If the five rolls are equally likely,
    // the chance that a given one is missing after 100 tries is 0.8^100, about 2 in 10 billion.
    // The sets sort their values, so ElementsAre can list them in order.
    for (int i = 0; i < 100; ++i) {
        BusSystemUtils::randomMoveGridNum();
        rolls.insert(BusSystemUtils::moveGridNum());
        busGridInfo(2).randomStepNum();
        pushes.insert(busGridInfo(2).stepNum());
    }
    EXPECT_THAT(rolls, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(pushes, ElementsAre(-4, -3, -2, -1));
    EXPECT_EQ(std::pair(busGridInfo(1).stepNum(), busGridInfo(15).stepNum()), std::pair(1, 0));
    // 16 is the first id past the end of the ring, and asking for it yields an empty result.
    EXPECT_THAT(BusSystemUtils::_getinfo(16), IsEmpty());
    // The layout follows the treasure gained last, so cell 0 must report its new type without a
    // restart.
    TreasureSystemUtils::addTreasure(1003);
    EXPECT_EQ(busGridInfo(0).type(), busGridInfo::treasureGrid);
}

}  // namespace
}  // namespace Vorna
