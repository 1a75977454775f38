/*
 * Fights are played here on a simulated clock, from single blows between two fighters up to whole
 * battle modes with their rewards, unlocks and saves. Duel drives a bare battle by hand in 250 ms
 * frames and logs the changes of hit points as text, so that a rule of combat can be checked as
 * one string. The fixture's helpers instead run the game and wait for the announced end of a
 * fight. Special table rows are set before start(), while constants are also changed between
 * duels. Where the tables lose rows, a test drops them, restarts on the save and fetches the
 * systems anew.
 */
#include <fmt/format.h>

#include <climits>

#include "tests/system/rules/RulesTest.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/battle/StageRandom.h"
#include "vorna-system/factory/FeiQiGongChangSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/loft/BattleLouSystem.h"
#include "vorna-system/offline/OfflineSystem.h"
#include "vorna-system/pavilion/WudaogeSystem.h"
#include "vorna-system/teach/TeachSystem.h"
#include "vorna-system/tower/TabattleSystem.h"

namespace Vorna {
namespace {

// Gives a change as letter, signed value and marks, so 90 points lost by the enemy to a critical
// hit read E-90:critical. The plus flag prints a sign for zero too, which makes a miss E+0:miss. A
// blow with several marks lists them in the order of the table below.
std::string describe(char who, const DamageInfo& info) {
    std::string text = fmt::format("{}{:+}", who, info.value);
    for (const auto& [isSet, mark] : {std::pair{info.isMiss, "miss"},
                                      {info.isBaoji, "critical"},
                                      {info.isGedang, "block"},
                                      {info.isZhongdu, "poison"},
                                      {info.isXiXue, "steal"},
                                      {info.isFanshang, "reflect"},
                                      {info.isWudi, "invincible"},
                                      {info.isFanji, "counter"},
                                      {info.isZhansha, "execute"},
                                      {info.isChuanci, "pierce"}}) {
        if (isSet) text += fmt::format(":{}", mark);
    }
    return text;
}

/// A fight of its own against 1000 hit points, 50 attack and 40 defence: plain hits deal 60 and take 30.
struct Duel {
    // The fighters must exist before they can be given callbacks, so startBattle comes first, and
    // the callbacks are in place before startRunning so that no blow goes unlogged. The lambdas
    // hold this, so a Duel must stay where it was built and not be copied or moved. The player's
    // attack of 100 less 40 makes the 60 dealt, and the enemy's 50 less a defence of 20 makes the
    // 30 taken.
    explicit Duel(int myKungfu, int itsKungfu = 11, std::vector<int> enemy = {1000, 50, 40, 0, 0, 0, 0, 0, 0}) {
        battle.startBattle(0, 1, 1, enemy, {itsKungfu}, 1);
        BattleSystemUtils::updateKongfu(*battle.player(), std::vector{myKungfu});
        battle.player()->onTakedamage = [this](const DamageInfo& info, bool) {
            changes.push_back(describe('P', info));
        };
        battle.enemy()->onTakedamage = [this](const DamageInfo& info, bool) { changes.push_back(describe('E', info)); };
        battle.takeDamage = [this](bool isWin) { result = isWin; };
        battle.startRunning();
    }

    /// The first changes of hit points: P is the player's fighter and E the enemy.
    std::string first(size_t count) {
        // The count is a total since the duel began, because the log is kept between calls:
        // first(3) followed by first(4) waits for one more change. The cap of 1000 frames, 250 s
        // of battle time, ends the wait when no more changes come, so a count beyond what a fight
        // yields plays it out to its result.
        for (int frame = 0; frame < 1000 && changes.size() < count; ++frame) battle.onUpdate(250);
        return fmt::format("{}", fmt::join(changes, " "));
    }

    BattleData battle{BattleType::ta};
    std::vector<std::string> changes;
    // Stays empty until the battle reports its end, which keeps an unfinished fight apart from a
    // lost one.
    std::optional<bool> result;
};

class BattleTest : public RulesTest {
protected:
    /// Starts a prepared fight and runs it to its announced end.
    bool fight(BattleMode& mode) {
        // Held through a shared handle that the listener copies, so the listener may outlive this
        // call without writing to a dead local.
        const auto outcome = make<std::optional<bool>>();
        listen<EventBattlecompData>([outcome, id = mode.bd->id](auto& event) {
            // Other modes announce their ends with the same event, and a main stage may be running
            // meanwhile, so the id picks out this fight.
            if (event.id == id) *outcome = event.isWin;
        });
        mode.tiaozhan();
        EXPECT_TRUE(runUntil([&] { return outcome->has_value(); }));
        // A fight that is not announced in time fails the expectation above and is then reported
        // as a loss.
        return outcome->value_or(false);
    }

    // Waits for that many more fights to end, counted from this call, so fightStages(4) and then
    // fightStages(1) cover five in a row. It starts nothing itself and counts wins and losses
    // alike.
    void fightStages(int fights) {
        const int& ended = count<EventBattlecompData>();
        EXPECT_TRUE(runUntil([&] { return ended == fights; }));
    }
};

// Pins the timing of a turn. The player shows status 4 at frame 10, stands 100 further on at frame
// 11, lands the blow at frame 12, shows status 5 at frame 16 and is back at 150 at frame 17. The
// enemy's turn follows from there. The round index rises after one fighter's turn, not after both,
// so it reads 2 once each has struck.
TEST_F(BattleTest, RoundsFollowTheClockFrameByFrame) {
    start();
    Duel duel(1);
    std::vector<std::string> timeline;
    std::string last;
    for (int frame = 1; frame <= 29; ++frame) {
        duel.battle.onUpdate(250);
        const BattleCell &me = *duel.battle.player(), &it = *duel.battle.enemy();
        const std::string now = fmt::format("status {}/{} x {}/{} hp {}/{} round {}", int(me.status), int(it.status),
                                            me.x, it.x, me.hp, it.hp, duel.battle.huiheIndex);
        // Just the frames on which something changed are kept; exchange stores the new state while
        // handing back the old one for the comparison.
        if (std::exchange(last, now) != now) timeline.push_back(fmt::format("{}: {}", frame, now));
    }
    EXPECT_THAT(
        timeline,
        ElementsAre("1: status 0/0 x 150/600 hp 1000/1000 round 0", "5: status 1/1 x 150/600 hp 1000/1000 round 0",
                    "10: status 4/1 x 150/600 hp 1000/1000 round 0", "11: status 2/1 x 250/600 hp 1000/1000 round 0",
                    "12: status 2/1 x 250/600 hp 1000/940 round 0", "16: status 5/1 x 250/600 hp 1000/940 round 0",
                    "17: status 1/1 x 150/600 hp 1000/940 round 1", "22: status 1/4 x 150/600 hp 1000/940 round 1",
                    "23: status 1/2 x 150/520 hp 1000/940 round 1", "24: status 1/2 x 150/520 hp 970/940 round 1",
                    "28: status 1/5 x 150/520 hp 970/940 round 1", "29: status 1/1 x 150/600 hp 970/940 round 2"));
}

// The expected strings follow from the plain 60 and 30. Stealing half of 60 heals 30, and
// reflecting half of 30 costs the enemy 15. Weakening cuts the defence from 40 to 20 and the
// attack from 50 to 40, giving 80 and 20. Poison takes an eighth of 1000. Execution strikes
// because 940 is below 95% of 1000. Piercing ignores the defence and deals the whole 100.
TEST_F(BattleTest, EachKungfuKindHasItsEffect) {
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {KungfuKind::lifeSteal, "value0=0.5", "E-60 P+30:steal P-30 E-60"},
        {KungfuKind::combo, "value0=2", "E-60 E-60 E-60 P-30"},
        {KungfuKind::reflect, "value0=0.5", "E-60 P-30 E-15:reflect E-60"},
        {KungfuKind::weaken, "value0=0.5 value1=0.8", "E-80 P-20 E-80 P-20"},
        {KungfuKind::invincible, "value0=0", "E-60 P+0:invincible E-60 P+0:invincible"},
        {KungfuKind::counter, "value0=0", "E-60 P-30 E-100:counter E-60"},
        {KungfuKind::execute, "value0=0.95", "E-60 P-30 E-940:execute"},
        {KungfuKind::stun, "value0=0", "E-60 E-60 E-60 E-60"},
        {KungfuKind::pierce, "value0=0", "E-100:pierce P-30 E-100:pierce P-30"},
        {KungfuKind::poison, "value0=0.125", "E-60 P-30 E-125:poison E-60"},
    };
    // The kind serves as the row's id as well, so the duel can be given the kind as its kungfu. A
    // jilv of 1 makes the effect certain, without which the strings would depend on chance.
    for (const auto& [kind, values, expected] : cases) setRow<GKungfuConfig>(kind, "jilv=1 " + values);
    start();
    for (const auto& [kind, values, expected] : cases) EXPECT_EQ(Duel(kind).first(4), expected) << "kind " << kind;
}

// Between 2^24 and 2^25 neighbouring floats are two apart, so an odd number of hit points cannot
// be held in one. After the first blow 33554429 - 60 = 33554369 remain, and the execution must
// take exactly that many, or the enemy would live on with one point.
TEST_F(BattleTest, AnExecutionTakesEveryHitPointEvenWhereAFloatCannotCountThem) {
    setRow<GKungfuConfig>(KungfuKind::execute, "jilv=1 value0=1");
    start();
    // 33554369 lies between two floats; the nearer one is a point short.
    Duel duel(KungfuKind::execute, 11, {33554429, 50, 40, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(duel.first(3), "E-60 P-30 E-33554369:execute");
    // No fourth change is due; the call lets the frames run on until the end of the fight has been
    // reported.
    duel.first(4);
    EXPECT_EQ(duel.result, true);
}

// The constants stay set for the duels after them, so the order of these steps matters: the block
// made certain first is still in force when the critical hit overrides it.
TEST_F(BattleTest, ChancesFallBackToTheirBoundsAndScaleTheDamage) {
    start();
    EXPECT_EQ(Duel(2, 3).first(2), "E-90 P-30") << "kind 2 counters kind 3";
    // Both attacks are below the defence they meet, 100 against 500 and 5 against 20, and a blow
    // that lands still takes one point.
    EXPECT_EQ(Duel(1, 11, {1000, 5, 500, 0, 0, 0, 0, 0, 0}).first(2), "E-1 P-1");
    setConstant("deblockingMin", "0");
    // A block leaves 70% of the 60, which is 42; the critical hit below makes one and a half times
    // of it, which is 90.
    EXPECT_EQ(Duel(1).first(1), "E-42:block");
    setConstant("frenzyMax", "1");
    EXPECT_EQ(Duel(1).first(1), "E-90:critical") << "a critical hit cannot be blocked";
    setConstant("hitMin", "0");
    // The 7 in the fourth place lets the enemy's blow land, for with a 0 there its blow in the
    // next duel is marked a miss. The critical bound still holds, so 30 becomes 45.
    EXPECT_EQ(Duel(1, 11, {1000, 50, 40, 7, 0, 0, 0, 0, 0}).first(2), "E+0:miss P-45:critical");

    Duel fixed(1);
    // Set on the striker, this fixes the damage as a share of the victim's hit points, 1000 / 3
    // rounded up to 334, so that three blows are enough where 333 would leave a point. It applies
    // even to a blow marked as a miss.
    fixed.battle.enemy()->constHurtHP = 3;
    EXPECT_EQ(fixed.first(2), "E+0:miss P-334:miss");
}

// The two rows carry different lengths, 9 for the attacker's kungfu and 3 for the victim's, so
// that the count shows which of them was used.
TEST_F(BattleTest, ADebuffLastsTheRoundsOfItsVictimsKungfuAndIsRenewedSilently) {
    setRow<GKungfuConfig>(8, "jilv=1 huihe=9");
    setRow<GKungfuConfig>(11, "huihe=3");
    start();
    Duel duel(8);
    int added = 0;
    duel.battle.enemy()->onAddBuff = [&] { ++added; };
    duel.first(2);
    // An assertion, since front() below must not be called on an empty list.
    ASSERT_EQ(duel.battle.enemy()->buffs.size(), 1u);
    EXPECT_EQ(duel.battle.enemy()->buffs.front().count, 3);
    EXPECT_EQ(added, 1);
}

// A dead enemy must not strike back, and when both fighters are down the player has lost.
TEST_F(BattleTest, AWinningHitDropsItsBacklashAndADoubleFallIsALoss) {
    setRow<GKungfuConfig>(6, "jilv=1");
    start();
    Duel countered(1, 6, {100, 500, 40, 0, 0, 0, 0, 0, 0});
    // The enemy falls from 100 to 40 and then to -20. The log shows the full 60 for the last blow,
    // not the 40 that were left. Asking for nine changes plays the fight out, so a backlash after
    // the winning blow would appear as a fourth entry.
    EXPECT_EQ(countered.first(9), "E-60 P-480 E-60");
    EXPECT_EQ(countered.result, true);

    Duel both(1);
    // Set from outside, so that both fighters are already down when the first frame looks for a
    // winner.
    both.battle.player()->hp = both.battle.enemy()->hp = 0;
    both.first(1);
    EXPECT_EQ(both.result, false);
}

// With a hit bound of 0 both fighters miss without end, so fastbattle has to give up by itself and
// hand the fight back to the frames instead of looping forever.
TEST_F(BattleTest, AFastFightThatNobodyCanWinGoesOnInRealTime) {
    setConstant("hitMin", "0");
    start();
    Duel duel(1);
    duel.battle.fastbattle();
    EXPECT_FALSE(duel.battle.isFast);
    const int rounds = duel.battle.huiheIndex;
    // Five seconds in steps of 1 ms are enough for a round, which takes 12 frames of 250 ms, or 3
    // s. Small steps matter here: a float that counts milliseconds no longer grows by 1 from
    // 16777216 on, and a clock in that state would stand still.
    for (int frame = 0; frame < 5000; ++frame) duel.battle.onUpdate(1);
    EXPECT_GT(duel.battle.huiheIndex, rounds) << "the fighters' clocks still count single milliseconds";
    EXPECT_EQ(duel.result, std::nullopt);
}

// Kungfus 3, 5, 7 and 9 cost nothing to unlock and so are at hand from the start, while kungfu 1
// with its price of 50 is not filled in.
TEST_F(BattleTest, ALoadoutIsCompletedFromTheEndOfTheCurrentKungfus) {
    for (int id : {3, 5, 7, 9}) setRow<GKungfuConfig>(id, "goldunlock=[1,0]");
    setRow<GKungfuConfig>(1, "goldunlock=[1,50]");
    start();
    // The empty first place takes 9, the last kungfu at hand. The 7 keeps its place and is not
    // used twice, then 5 and 3 follow, and the fifth place stays -1 because none is left. A longer
    // list is cut to five.
    EXPECT_THAT(BattleSystem::GetKongfu(std::vector{-1, 7}), ElementsAre(9, 7, 5, 3, -1));
    EXPECT_THAT(BattleSystem::GetKongfu(std::vector{1, 2, 3, 4, 5, 6}), ElementsAre(1, 2, 3, 4, 5));
    *TabattleSystem::instance->bd->savedKongfu = std::vector{3};
    // The save keeps what was chosen; the filling up happens when the loadout is read and is not
    // written back.
    EXPECT_EQ(save().tabattle->kongfu, std::vector{3});
    EXPECT_THAT(TabattleSystem::instance->bd->getKongfu(), ElementsAre(3, 9, 7, 5, -1));
}

// An enemy is drawn from a generator seeded for the stage, so the exact numbers matter: another
// sequence would give players other enemies on the same stage.
TEST_F(BattleTest, AStageAlwaysHasTheSameEnemy) {
    EXPECT_EQ(StageRandom(42).next(), 1434747710);
    EXPECT_EQ(StageRandom(676585745).next(), 287240614) << "this seed overflows";
    // The first number of a group is not a skill: the group [1,1,2,3] yields just 1, 2 and 3, in a
    // drawn order. From the longer group five different skills are drawn.
    setRow<GRevengelevelConfig>(1, "skillGroup=[[1,1,2,3],[2,1,2,3,4,5,6,7,8]]");
    EXPECT_THAT(BattleSystem::getSkills(0), ElementsAre(3, 2, 1));
    EXPECT_THAT(BattleSystem::getSkills(3), ElementsAre(4, 8, 7, 2, 3));

    EXPECT_EQ(BattleSystem::getAtt(1).front(), 210);
    EXPECT_EQ(BattleSystem::getAtt(2).front(), 242) << "a boss doubles only the growth";
    // Filled in by getConfig with the stage's position inside its chapter, counted from zero. The
    // first chapter holds stages 0 to 3, so stage 35 stands at 35 - 4 = 31 in the second.
    int place = 0;
    EXPECT_EQ(BattleSystem::getConfig(3, place)->id, 1);
    EXPECT_EQ(BattleSystem::getConfig(35, place)->id, 2);
    EXPECT_EQ(place, 31);
}

// Step numbers from 0 down to the smallest int must load as the first step rather than be refused
// or pass for a finished guide. Fights then wait until the guide has reached step 3.
TEST_F(BattleTest, ASaveThatNamesNoGuideStepBeginsTheGuideAndItsFightsAfterItsSecondStep) {
    start();
    for (const int stored : {0, -1, INT_MIN}) {
        save().teach->teachIndex = stored;
        ASSERT_TRUE(restartUnlessRefused()) << log;
        EXPECT_TRUE(TeachSystemUtils::isCurTeach(1)) << stored;
        EXPECT_FALSE(TeachSystemUtils::isTeachEnd(1)) << stored;
    }
    run(5000);
    EXPECT_FALSE(BattleSystemUtils::bd->running) << "the guide comes first";
    TeachSystemUtils::setCurTeach(2);
    TeachSystemUtils::setCurTeach(3);
    const int& setUp = count<EventStartbattleData>();
    EXPECT_TRUE(runUntil([&] { return setUp >= 1; }));
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

// A win moves on to the next stage, while a loss goes back one stage and marks the save as failed.
// From then on wins repeat that stage until tiaozhan() asks for the lost one again.
TEST_F(BattleTest, MainStagesAdvancePayAndFallBackAfterALoss) {
    start();
    run(5000);
    EXPECT_FALSE(BattleSystemUtils::bd->running) << "the tutorial comes first";
    TeachSystemUtils::setCurTeach(2);
    TeachSystemUtils::setCurTeach(3);

    fightStages(4);
    // Stages one, two and four add 10, 24 and 64 to the 100 the game begins with; the boss stage
    // pays diamonds instead.
    EXPECT_EQ(gold(), 100 + 10 + 24 + 64);
    EXPECT_EQ(diamonds(), 55) << "the third stage is a boss";
    EXPECT_TRUE(redDot(RedDot::fastBattle).isUnlock());
    // Stages lie 750 apart and the fighter starts 150 into one, so the fourth stage, index 3,
    // begins at 2400.
    EXPECT_EQ(BattleSystemUtils::bd->player()->sourceX, 3 * 750 + 150);

    fightStages(1);  // a loss in the second chapter
    // Counting starts here, after the loss and before the next fight is set up, so that 1 means
    // the fallback stage and 2 its repetition.
    const int& setUp = count<EventStartbattleData>();
    EXPECT_TRUE(runUntil([&] { return setUp == 1; }));
    EXPECT_EQ(BattleSystemUtils::bd->player()->x, 3 * 750 + 150) << "at the start of the stage it falls back to";
    fightStages(1);  // then the stage before it again
    EXPECT_EQ(save().battle->index, 3);
    EXPECT_EQ(gold(), 198 + 64);
    const float wonAt = BattleSystemUtils::bd->player()->x;
    EXPECT_NE(wonAt, 3 * 750 + 150) << "the last blow was struck a step forward";
    EXPECT_TRUE(runUntil([&] { return setUp == 2; }));
    EXPECT_EQ(BattleSystemUtils::bd->player()->x, wonAt) << "a stage fought again starts where the last fight ended";
    EXPECT_TRUE(redDot(RedDot::stageChallenge).isRed());

    BattleSystem::instance->tiaozhan();
    EXPECT_EQ(save().battle->index, 4);
    EXPECT_FALSE(redDot(RedDot::stageChallenge).isRed());
    fightStages(1);
    EXPECT_EQ(BattleSystemUtils::bd->mapid, 72);
    EXPECT_EQ(save().battle->index, 3);
}

TEST_F(BattleTest, DoubledDropsFlyAsPackages) {
    start();
    save().teach->teachIndex = 3;
    restart();
    // Fetched after the restart, so that the flags below are set on the system that is now
    // running.
    const auto stages = BattleSystem::instance.lock();
    stages->isFlyGold = true;
    stages->VideodoubleComp();
    fightStages(1);
    EXPECT_EQ(gold(), 100);
    // The stage paid gold alone, so no diamond package exists. The gold waits in its package,
    // leaving the balance at 100 until it is used, and then adds the doubled 2 * 10.
    EXPECT_EQ(stages->gemID, 0);
    CurrencySystemUtils::useCurrecycPackage(stages->goldID);
    EXPECT_EQ(gold(), 120);
    run(60'000, 1000);
    EXPECT_FALSE(stages->doubleing());
}

// There is no stage to fall back to, so the failed mark stays off and the stage simply begins
// again. The lost fight still counts for the quest.
TEST_F(BattleTest, ALossAtTheFirstStageIsFoughtAgain) {
    start();
    BattleSystem::instance->takedamage(false);
    EXPECT_EQ(save().battle->index, 0);
    EXPECT_FALSE(save().battle->isFail);
    EXPECT_EQ(counted(QuestEvent::stageFight), 1);
}

// At the top there is no next stage, so a win must still pay but leave the index alone, and so
// must a challenge after a loss. An index one higher could not be relied on to load again.
TEST_F(BattleTest, AtTheHighestStageTheGoldStillHoldsAndAWinOrAChallengeStaysThere) {
    start();
    save().teach->teachIndex = 3;
    const int highest = SDBattleData::highestIndex();
    ASSERT_LT(highest, SavedRows::mostCount) << "the small tables' last chapter pays more with each stage";
    for (const int stage : {highest - 1, highest}) EXPECT_GT(BattleSystemUtils::getCurrentGold(stage), 0) << stage;
    save().battle->index = highest;
    ASSERT_TRUE(restartUnlessRefused()) << log;

    const auto stages = BattleSystem::instance.lock();
    stages->VideodoubleComp();
    const int& setUp = count<EventStartbattleData>();
    EXPECT_TRUE(runUntil([&] { return setUp == 1; }));
    // Gold and diamonds are added up because a stage pays in one or the other, depending on
    // whether it has a boss.
    const BigInteger before = gold() + diamonds();
    stages->takedamage(true);
    EXPECT_GT(gold() + diamonds(), before) << "doubled, and still a gain";
    EXPECT_EQ(save().battle->index, highest);
    save().battle->isFail = true;
    stages->tiaozhan();
    EXPECT_EQ(save().battle->index, highest);

    // Four days away pay the stage's gold, and the save that the return writes loads again.
    const BigInteger home = gold();
    ASSERT_TRUE(restartUnlessRefused()) << log;
    restart(4 * day);
    EXPECT_GT(OfflineSystemUtils::getAward(OfflineSystemUtils::getOfflineSenonds(), true), 0);
    // The return only offers the award; the balance stays the same until it is claimed.
    EXPECT_EQ(gold(), home);
    EXPECT_TRUE(restartUnlessRefused()) << log;
    EXPECT_EQ(save().battle->index, highest);
}

TEST_F(BattleTest, TheTowerWaitsForClaimsAndForTheRanksKungfu) {
    start();
    TabattleSystem& tower = *TabattleSystem::instance.lock();
    EXPECT_EQ(tower.getNeedPower(GTowerReputationConfig::getG(1)), "110");
    tower.startBattle();
    EXPECT_EQ(tower.bd->enemy()->high, 151);
    EXPECT_TRUE(fight(tower));
    // The player strikes first, so between five blows the enemy gets in four, each worth 55.
    EXPECT_EQ(tower.bd->player()->hp, 1000 - 4 * 55) << "450 hit points take five hits";
    EXPECT_FALSE(tower.battleAble());

    climb(1);
    EXPECT_FALSE(redDot(RedDot::tower).isRed()) << "the last floor of a rank needs kungfu 1 at level 2";
    MartialSystemUtils::upLevelKungfu();
    EXPECT_TRUE(redDot(RedDot::tower).isRed());

    // Taken before the fast fight, so that its end is counted even if it is announced at once.
    const int& ended = count<EventBattlecompData>();
    tower.startBattle();
    tower.bd->fastbattle();
    run(40);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(save().tabattle->isNextIndexWin);
    climb(3);
    EXPECT_FALSE(tower.battleAble()) << "the last row only names the top rank";
}

// The save claims more than the tables now hold, with three floors climbed and a fourth won.
// Loading drops the unclaimed win and keeps the climb at stage 4, whose name and rank then come
// from the last floor left, number 3. That floor can still be fought, but winning it must not
// record a floor that has no row.
TEST_F(BattleTest, TowerFloorsWonBeforeTheTablesLostThemLoadAndTheClimbIsAtItsTop) {
    start();
    climb(3);
    save().tabattle->isNextIndexWin = true;  // floor 4 won, not yet claimed
    dropRow<GTowerReputationConfig>(5);
    dropRow<GTowerReputationConfig>(4);
    ASSERT_TRUE(restartUnlessRefused()) << log;
    TabattleSystem& tower = *TabattleSystem::instance.lock();
    EXPECT_FALSE(save().tabattle->isNextIndexWin) << "the floor won is gone";
    EXPECT_EQ(std::tuple(UserSystemUtils::stage(), UserSystemUtils::stageName(), UserSystemUtils::rank()->rucksack),
              std::tuple(4, "floor3", 30));
    EXPECT_FALSE(tower.battleAble());
    EXPECT_FALSE(redDot(RedDot::tower).isRed());
    tower.startBattle();
    EXPECT_TRUE(fight(tower)) << "the last floor is prepared";
    EXPECT_TRUE(restartUnlessRefused()) << log;
    EXPECT_FALSE(save().tabattle->isNextIndexWin) << "nor is a floor beyond the tables won";
}

TEST_F(BattleTest, ThePavilionOpensOnItsDaysAndCountsEachKind) {
    start();
    WudaogeSystem& pavilion = *WudaogeSystem::instance.lock();
    const auto easy = GLoftConfig::getG(1), hard = GLoftConfig::getG(2);
    EXPECT_FALSE(pavilion.tiaozhanAble(2));
    EXPECT_FALSE(pavilion.tiaozhanAbleDifficulty(hard));

    const int& rewards = count<EventBattleRewardData>();
    // Two fights use up the day for this kind, which is why its red dot is off afterwards. The win
    // is listed once although the difficulty was beaten twice, and both fights pay 10 gold.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(WudaogeSystemUtils::tiaozhanAble(1));
        pavilion.startBattle(easy);
        EXPECT_TRUE(fight(pavilion));
    }
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(gold(), 120);
    EXPECT_EQ(save().wudaoge->wins, SList<int>{1});
    EXPECT_TRUE(pavilion.tiaozhanAbleDifficulty(hard));
    EXPECT_FALSE(redDot(RedDot::pavilion).isRed_tag(1));

    skip(day);
    run(20);
    EXPECT_TRUE(redDot(RedDot::pavilion).isRed_tag(1));
    pavilion.addCount(easy);
    EXPECT_EQ(pavilion.getCount(1), 1);
    // The second skipped day: the game began on a Wednesday, so Thursday is still open and Friday
    // is not.
    skip(day);
    EXPECT_FALSE(WudaogeSystemUtils::tiaozhanAble(1)) << "closed on Fridays";
}

// A win is saved before it is announced. If the next fight is prepared in between, the late
// announcement has to be dropped, because listeners would take it for the end of the new fight.
TEST_F(BattleTest, AFightPreparedBeforeTheLastEndWasAnnouncedHearsOnlyOfItsOwnEnd) {
    start();
    WudaogeSystem& pavilion = *WudaogeSystem::instance.lock();
    pavilion.startBattle(GLoftConfig::getG(1));
    const int& ended = count<EventBattlecompData>();
    pavilion.tiaozhan();
    // Stops in the gap between the saved win and its announcement, which is the moment under test.
    ASSERT_TRUE(runUntil([&] { return save().wudaoge->wins.has_value(); }));
    pavilion.startBattle(GLoftConfig::getG(1));
    run(3000);
    EXPECT_EQ(ended, 0) << "the news of the fight before would pass for the end of this one";
    EXPECT_TRUE(fight(pavilion));
    EXPECT_EQ(ended, 1);
}

// Hit points and buffs belong to the run and pass from floor to floor, whereas the floors won
// belong to the day and outlive a lost run.
TEST_F(BattleTest, ALoftRunCarriesHitPointsAndBuffsToTheTop) {
    start();
    BattleLouSystem& loft = *BattleLouSystem::instance.lock();
    const auto first = loft.map().at(1).at(1), second = loft.map().at(1).at(2);
    loft.addCount(first);
    EXPECT_EQ(loft.getCount(), 0) << "the first entry is free";
    loft.addBuffs({1}, first);
    loft.startBattle(first);
    EXPECT_TRUE(fight(loft));
    // The buff lifts the attack from 100 to 150, so the enemy falls at the second blow and has
    // struck just once, for 30.
    EXPECT_EQ(save().battleLou->hp, 970) << "150 attack needs two hits";
    EXPECT_TRUE(loft.battleing());

    loft.addBuffs({2, 3}, second);
    loft.startBattle(second);
    EXPECT_EQ(loft.bd->player()->hp, 985) << "only the last healing counts";
    EXPECT_EQ(loft.bd->player()->dam, 150);
    // With a single point left the enemy's first blow ends the fight, which makes the loss
    // certain.
    loft.bd->player()->hp = 1;
    EXPECT_FALSE(fight(loft));
    EXPECT_FALSE(loft.battleing());

    loft.addCount(first);
    EXPECT_EQ(loft.getCount(), 1);
    EXPECT_EQ(save().battleLou->level, 2) << "today's floors stay won";
    loft.startBattle(second);
    EXPECT_TRUE(fight(loft));
    EXPECT_TRUE(loft.tiaozhanAbleDifficulty(loft.map().at(2).at(1)));
    EXPECT_FALSE(loft.battleing());

    int others = 0, stones = 0;
    loft.getAllJiangli(1, others, stones);
    EXPECT_EQ(std::pair(others, stones), std::pair(20, 4));
    loft.addAllJiangli(1);
    EXPECT_EQ(held(ItemId::advanceStone), 8);
    skip(day);
    loft.addCount(first);
    // The new day clears both the count and the floors won, but the free entry does not come back:
    // this entry counts as 1, where the very first counted as 0.
    EXPECT_EQ(std::pair(loft.getCount(), save().battleLou->level), std::pair(1, 1));
    EXPECT_TRUE(loft.battleing());
    loft.addAllJiangli(1);
    EXPECT_EQ(held(ItemId::advanceStone), 12);
    EXPECT_FALSE(loft.battleing()) << "a swept difficulty is not also open floor by floor";
}

// Rows 1 and 2 are the floors of the first difficulty and row 3 is the first floor of the second.
// The run stands on row 3 when that row goes, so it must end on loading, while the buff list kept
// for it loses just the buff that no longer has a row.
TEST_F(BattleTest, ALoftRunOnADifficultyOrFloorsThatTheTablesLostLoadsAndIsOverAndItsLostBuffsAreGone) {
    start();
    BattleLouSystem& loft = *BattleLouSystem::instance.lock();
    const auto first = loft.map().at(1).at(1), second = loft.map().at(1).at(2), hard = loft.map().at(2).at(1);
    loft.addCount(first);
    for (const auto& floor : {first, second}) {
        loft.startBattle(floor);
        ASSERT_TRUE(fight(loft));
    }
    loft.addCount(hard);
    loft.addBuffs({1, 3}, hard);
    ASSERT_TRUE(loft.battleing());
    dropRow<GTreasureLoftConfig>(3);  // the run's difficulty
    dropRow<GTreasureLoftConfig>(2);  // the second floor won today
    dropRow<GBuffConfig>(3);
    ASSERT_TRUE(restartUnlessRefused()) << log;
    BattleLouSystem& updated = *BattleLouSystem::instance.lock();
    EXPECT_FALSE(updated.battleing());
    EXPECT_EQ(save().battleLou->buffLevel->get(3), std::vector{1});
    // The level stays at 3 although a single floor is left, so code that looks up the current
    // floor has to cope with a level past the last one.
    updated.addCount(first);
    EXPECT_EQ(save().battleLou->level, 3);
    EXPECT_TRUE(updated.isCurrentAllWin()) << "past the last floor that the tables keep";
    EXPECT_TRUE(updated.isWin(1));
    EXPECT_TRUE(restartUnlessRefused()) << log;
    skip(day);
    // With the day's floors cleared, the one remaining floor is the whole difficulty, and winning
    // it completes the run.
    BattleLouSystem& nextDay = *BattleLouSystem::instance.lock();
    nextDay.addCount(first);
    EXPECT_TRUE(nextDay.battleing());
    nextDay.startBattle(first);
    EXPECT_TRUE(fight(nextDay));
    EXPECT_TRUE(nextDay.isCurrentAllWin());
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

TEST_F(BattleTest, TheFactoryPaysForEachFifthTaken) {
    setRow<GFactoryConfig>(2, "attribute=[700,1,0,0,0,0,0,0,0]");
    start();
    FeiQiGongChangSystem& factory = *FeiQiGongChangSystem::instance.lock();
    EXPECT_FALSE(factory.isUnlock(2));
    factory.startBattle(GFactoryConfig::getG(1));
    EXPECT_TRUE(fight(factory));
    // An assertion, because reading the size of an empty optional is undefined.
    ASSERT_TRUE(factory.lastReward);
    EXPECT_EQ(factory.lastReward->size(), 5u);

    factory.startBattle(GFactoryConfig::getG(2));
    // A lost fight can pay as well: the reward follows the share of hit points taken, here 500 of
    // 700, and replaces the list of the fight before.
    EXPECT_FALSE(fight(factory)) << "five attacks take 500 of 700";
    EXPECT_THAT(factory.lastReward,
                testing::Optional(ElementsAre(RewardInfo(ECurrencyType::gold, 20), item(1402, 4),
                                              RewardInfo(ECurrencyType::diamond, 3), item(1702, 1))));
    // Difficulty 2 was opened by winning the first and stays open after the loss, which in turn
    // keeps 3 closed. The two fights have used up the day's entries, so the dot is off.
    EXPECT_TRUE(factory.isUnlock(2));
    EXPECT_FALSE(factory.isUnlock(3));
    EXPECT_FALSE(redDot(RedDot::factory).isRed());
}

// The save still names difficulty 2 as won when its row is gone; it has to load, and the first
// difficulty must remain open and playable.
TEST_F(BattleTest, AFactoryDifficultyWonBeforeTheTablesLostItLoadsAndTheFactoryGoesOn) {
    start();
    FeiQiGongChangSystem& factory = *FeiQiGongChangSystem::instance.lock();
    for (const int difficulty : {1, 2}) {
        factory.startBattle(GFactoryConfig::getG(difficulty));
        ASSERT_TRUE(fight(factory)) << difficulty;
    }
    dropRow<GFactoryConfig>(2);
    ASSERT_TRUE(restartUnlessRefused()) << log;
    FeiQiGongChangSystem& loaded = *FeiQiGongChangSystem::instance.lock();
    EXPECT_TRUE(loaded.isUnlock(1));
    loaded.startBattle(GFactoryConfig::getG(1));
    EXPECT_TRUE(fight(loaded));
    EXPECT_TRUE(restartUnlessRefused()) << log;
}

// An empty list and no list mean different things: the first is a paid fight whose row holds no
// rewards, the second a fight that earned nothing. Taking 500 of 5000 is a tenth and falls short
// of the first fifth. The second fight also clears the list left by the first, and both use up an
// entry.
TEST_F(BattleTest, AFactoryFightThatTakesLessThanAFifthPaysNoneButOneWithoutRewardsPaysAnEmptyList) {
    setRow<GFactoryConfig>(1, "reward=[]");
    setRow<GFactoryConfig>(2, "attribute=[5000,1,0,0,0,0,0,0,0]");
    start();
    FeiQiGongChangSystem& factory = *FeiQiGongChangSystem::instance.lock();
    factory.startBattle(GFactoryConfig::getG(1));
    EXPECT_TRUE(fight(factory));
    EXPECT_THAT(factory.lastReward, testing::Optional(IsEmpty()));

    factory.startBattle(GFactoryConfig::getG(2));
    EXPECT_FALSE(fight(factory)) << "five attacks take 500 of 5000";
    EXPECT_EQ(factory.lastReward, std::nullopt);
    EXPECT_EQ(factory.getCount(), 2);
}

}  // namespace
}  // namespace Vorna
