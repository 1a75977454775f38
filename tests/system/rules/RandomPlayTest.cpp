/*
 * Plays the game through 400 random calls and checks at every twentieth step that writing the
 * record out and reading it back changes nothing in it. The calls come in three groups, growth,
 * fights and economy, and a dice of the test's own picks among them and draws their arguments. For
 * a check the record is flattened into a set of lines, saved, loaded and flattened again. The
 * record that was played on then goes back in place, so the run carries on from it and not from
 * the loaded one.
 */
#include "tests/system/rules/RulesTest.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/JsonData.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/artifact/ShenqiSystem.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/boardwalk/BusSystem.h"
#include "vorna-system/boat/ChuanSystem.h"
#include "vorna-system/equip/EquipSystem.h"
#include "vorna-system/factory/FeiQiGongChangSystem.h"
#include "vorna-system/giftcode/CdkSystem.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/loft/BattleLouSystem.h"
#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/pavilion/WudaogeSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/shop/ShopSystem.h"
#include "vorna-system/sign/SignSystem.h"
#include "vorna-system/teach/TeachSystem.h"
#include "vorna-system/tower/TabattleSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"
#include "vorna-system/visitor/VideoRewardSystem.h"
#include "vorna-system/wheel/Wheel2System.h"
#include "vorna-system/wheel/WheelSystem.h"

namespace Vorna {
namespace {

/// Flattens JSON into "path=value" lines in sorted order, since a map's order on loading is its own.
void flatten(const JsonData& value, const std::string& path, std::set<std::string>& lines) {
    // An empty object has no keys to walk, so it becomes a line of its own; otherwise its loss on
    // loading would go unnoticed. A list isn't walked either: it is one line, so a change in one
    // element shows the whole list.
    if (value.GetJsonType() == JsonType::Object && value.Count() > 0) {
        for (const std::string& key : value.Keys()) flatten(value[key], path + "/" + key, lines);
    } else if (path != "/user/isNewUser") {
        lines.insert(path + "=" + value.ToJson());
    }
}

std::set<std::string> recordLines() {
    std::set<std::string> lines;
    flatten(JsonData::parse(RulesRun::recordJson()), "", lines);
    return lines;
}

class RandomPlayTest : public RulesTest, public testing::WithParamInterface<int> {
protected:
    // Both ends can come up: the source's upper bound is exclusive, so pick(1, 3) asks for
    // range(1, 4).
    int pick(int first, int last) { return _dice.range(first, last + 1); }

    // The draws sit inside the lambdas, so a call gets fresh arguments whenever it runs, not once
    // when the list is built.
    std::vector<Action> growthCalls() {
        return {
            [] { MartialSystemUtils::unLockKungfu(), MartialSystemUtils::upLevelKungfu(); },
            [this] { MartialSystem::instance->setJie(pick(1, 10), pick(1, 2)); },
            [this] {
                HouseSystemUtils::unLockFurniture(pick(1, 2), pick(1, 3)), HouseSystemUtils::setLevel(pick(1, 2));
            },
            [this] { EquipSystemUtils::setEquip(1, pick(1, 2)), EquipSystemUtils::setEquipLevel(1, pick(1, 3)); },
            [this] { TreasureInfo(pick(1001, 1003)).setLevel(pick(2, 3)); },
            [] {
                BagSystemUtils::addItem(1801, 2), BagSystemUtils::addItem(1802, 2), ShenqiSystem::instance->levelUp(1);
            },
            [this] { girlInfo(1).setExp(pick(0, 40)), girlInfo(1).openDebris(pick(0, 11)); },
            [] {
                int tier = 0;
                PetSystem::instance->useItem(ItemId::petFood, tier);
                if (PetSystem::instance->haveNextStage()) PetSystem::instance->stageUP();
            },
            [] { PetInof(1).createNewBox(), PetSystemUtils::boxUpSpeed(); },
        };
    }

    std::vector<Action> fightCalls() {
        return {
            [this] { TeachSystemUtils::setCurTeach(pick(2, 3)); },
            [] { BattleSystem::instance->tiaozhan(), BattleSystem::instance->VideodoubleComp(); },
            [this] {
                // As the loadout's screen saves it: a kungfu takes one slot at most.
                const int first = pick(0, 11);
                // Draws from ten numbers and steps over the first one, so the two can't be equal.
                // With first 4, the draws 1 to 3 stay and 4 to 10 become 5 to 11. With first 0 the
                // first slot is empty and the draw is used as it is.
                int second = pick(1, 10);
                if (first > 0 && second >= first) ++second;
                *BattleSystemUtils::bd->savedKongfu = std::vector{first == 0 ? BattleSystem::emptySlot : first, second};
            },
            [] {
                // A floor won earlier is claimed first, which clears the flag and raises the index
                // before the next fight starts.
                if (save().tabattle->isNextIndexWin) climb(1);
                if (!TabattleSystem::instance->battleAble()) return;
                TabattleSystem::instance->startBattle();
                TabattleSystem::instance->bd->fastbattle();
            },
            [this] {
                WudaogeSystem::instance->startBattle(GLoftConfig::getG(pick(1, 2)));
                WudaogeSystem::instance->bd->fastbattle();
            },
            [this] {
                const auto floor = GTreasureLoftConfig::getG(pick(1, 3));
                BattleLouSystem::instance->addCount(floor);
                BattleLouSystem::instance->addBuffs({pick(1, 3)}, floor);
                BattleLouSystem::instance->startBattle(floor);
                BattleLouSystem::instance->tiaozhan();
            },
            [] {
                FeiQiGongChangSystem::instance->startBattle(GFactoryConfig::getG(1));
                FeiQiGongChangSystem::instance->startRunning();
            },
        };
    }

    std::vector<Action> economyCalls() {
        // The power is odd, so a negative base gives a negative amount: the range is minus to plus
        // 9^25, about 7.2 * 10^23, far beyond 64 bits.
        return {
            [this] { CurrencySystemUtils::addCurrency(ECurrencyType(pick(1, 5)), BigInteger::pow(pick(-9, 9), 25)); },
            [this] { SystemUtils::getPropsPack(UserSystemUtils::getRewards(pick(1, 5))); },
            [this] { shopItemInfo(1, pick(1, 3)).setBuyNum(pick(0, 2)), ShopSystemUtils::updateShop(pick(1, 2)); },
            [this] { signInfo(pick(1, 7)).onSign(pick(0, 1)), videoRewardInfo(1).onReceive(); },
            [this] { QuestSystem::instance->CompQuest(pick(1, 27)); },
            [] { BusSystemUtils::randomMoveGridNum(), ChuanSystem::instance->addCount(); },
            [] { Wheel2System::instance->requestAddTeam("\"朋友\"", nullptr); },
            [] {
                RewardList rewards;
                PackageIds packages;
                int result = 0;
                WheelSystem::instance->draw(rewards, result, packages);
                WheelSystem::instance->getRewardsInPan();
                CdkSystem::instance->draw("Hello", result);
            },
            [this] { run(pick(1, 9000), pick(150, 400)); },
            [this] { away(pick(1, 3 * day)), run(40); },
            [this] { restart(pick(0, 3 * day)); },
        };
    }

private:
    // Apart from the generator seeded in the test body, so a rule that draws more or fewer numbers
    // there doesn't shift which calls are picked here.
    platform::RandomSource _dice{static_cast<uint64_t>(GetParam())};
};

TEST_P(RandomPlayTest, TheRecordSurvivesSavingAndLoading) {
    setConstant("hitMin", "0.7");
    setConstant("frenzyMax", "0.3");
    for (int id = 1; id <= 11; ++id) setRow<GKungfuConfig>(id, "jilv=0.5 value0=0.3 value1=0.8");
    platform::Random::seed(GetParam());
    start();

    const std::array groups{growthCalls(), fightCalls(), economyCalls()};
    for (int step = 1; step <= 400; ++step) {
        // The group is drawn before the call, so a call in a short group comes up more often: one
        // of the 7 fights has a chance of 1 in 21, one of the 11 economy calls 1 in 33.
        const auto& calls = groups.at(pick(0, 2));
        calls.at(pick(0, static_cast<int>(calls.size()) - 1))();
        if (step % 20 != 0) continue;

        // Holding this reference keeps the played record alive while the load puts another in its
        // place.
        const auto live = GPlayer::data;
        const auto before = recordLines();
        BytesWriteStream saved;
        GameC::player->writeToStream(saved);
        BytesReadStream stream(saved.getByteArray());
        GameC::player->loadFromStream(stream);
        // If the load left the same object in place, the comparison below would hold the record
        // against itself and prove nothing.
        ASSERT_NE(GPlayer::data, live);
        ASSERT_THAT(recordLines(), testing::ContainerEq(before)) << "after step " << step;
        GPlayer::data = live;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace Vorna
