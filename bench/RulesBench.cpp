#include <benchmark/benchmark.h>

#include "tests/support/rules/RulesRun.h"
#include "vorna-data/config/Tables.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/love/LoveSystem.h"
#include "vorna-system/pet/PetSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

/// Gives the player everything that the shipped tables have to offer.
void growToTheEnd() {
    PlayerData& save = *GPlayer::data;
    save.teach->teachIndex = 1000;
    save.battle->index = 1000;
    save.tabattle->index = GTowerReputationConfig::getGDic().size() - 1;
    UserSystemUtils::setStage();
    for (const auto& event : GEventConfig::getGDic()) UnlockSystemUtils::unlockEvent(event->id);

    for (const auto& kungfu : GKungfuConfig::getGDic()) {
        ensureRecord(save.martial->kungfudatas, kungfu->id)->lv = kungfu->levelmax;
    }
    for (const auto& kind : GKungfuTypeConfig::getGDic()) MartialSystem::instance->setJie(kind->id, 1);
    for (const auto& house : GHouseConfig::getGDic()) {
        for (int piece : house->furnitureids) HouseSystemUtils::unLockFurniture(house->id, piece);
    }
    for (const auto& item : GItemConfig::getGDic()) BagSystemUtils::addItem(item->id, 500);
    for (const auto& treasure : GTreasureConfig::getGDic()) {
        TreasureSystemUtils::addTreasure(treasure->id);
        TreasureInfo(treasure->id).setLevel(treasure->starMax);
    }
    for (int girl : LoveSystemUtils::getGirlIds(girlInfo::courted)) {
        for (int fragment = 0; fragment < girlInfo::debrisMax; ++fragment) girlInfo(girl).openDebris(fragment);
    }
    save.pet->level = GPet2Config::getGDic().size();
    for (const auto& pet : GPet1Config::getGDic()) PetInof(pet->id).getParkBoxId();
}

void startLateGame() {
    static RulesRun* const rules = new RulesRun;  // never taken down: the process simply ends
    if (GameC::sys) return;
    VornaSetting::logNeedConsole = false;
    rules->installShippedTables();
    rules->start();
    growToTheEnd();
    rules->restart();
    rules->run(5000);
}

void frameOfAllSystems(benchmark::State& state) {
    constexpr int frameMillis = 16;
    startLateGame();
    for (auto _ : state) {
        platform::Clock::advanceMs(frameMillis);
        GameC::sys->onFrame(frameMillis);
    }
    if (platform::faultCount() > 0) state.SkipWithError("a system had a fault");
    state.counters["limit_ms"] = 0.03;
}
BENCHMARK(frameOfAllSystems)->Name("one frame of all systems, late in the game");

/// What a save costs the main thread: the record turned into the file's bytes. The IO thread writes them.
void saveOnTheMainThread(benchmark::State& state) {
    startLateGame();
    for (auto _ : state) benchmark::DoNotOptimize(GameOfflineControl::serialise());
    state.counters["limit_ms"] = 1;
}
BENCHMARK(saveOnTheMainThread)->Name("a save on the main thread, late in the game")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vorna
