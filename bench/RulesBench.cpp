/*
 * Measures one frame of the game's systems, and the snapshot of a save with mailboxes of several
 * sizes, for a player far into the game. startLateGame builds that player once in the process, and
 * all the rows share it. What one row changes is therefore still there for the next, which is why
 * fillMailbox empties the mailbox before it fills it.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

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
        // The TreasureInfo is a temporary, gone at the end of the line, so the level lasts only
        // because setLevel reaches state kept under the id. The treasure is added first for the
        // same id.
        TreasureInfo(treasure->id).setLevel(treasure->starMax);
    }
    for (int girl : LoveSystemUtils::getGirlIds(girlInfo::courted)) {
        for (int fragment = 0; fragment < girlInfo::debrisMax; ++fragment) girlInfo(girl).openDebris(fragment);
    }
    save.pet->level = GPet2Config::getGDic().size();
    // The returned id is dropped, so the call can matter here only through what it does on the
    // way.
    for (const auto& pet : GPet1Config::getGDic()) PetInof(pet->id).getParkBoxId();
}

void startLateGame() {
    static RulesRun* const rules = new RulesRun;  // never taken down: the process simply ends
    // The library may call a benchmark function several times while it settles on a number of
    // iterations, and several rows call this one. Once the systems exist, the later calls return
    // at once and keep the grown player.
    if (GameC::sys) return;
    VornaSetting::logNeedConsole = false;
    rules->installShippedTables();
    rules->start();
    // Comes after start, as it works through GPlayer::data and the systems' instances. The restart
    // and the 5000 run follow the growth, and all of it is over before a caller's loop begins.
    growToTheEnd();
    rules->restart();
    rules->run(5000);
}

void frameOfAllSystems(benchmark::State& state) {
    constexpr int frameMillis = 16;
    startLateGame();
    for (auto _ : state) {
        // The clock moves by the same 16 ms that onFrame is told of, so that the two measures of
        // time agree. Game time is thus tied to iterations and not to real time: 1,000 iterations
        // are 16 seconds of play.
        platform::Clock::advanceMs(frameMillis);
        GameC::sys->onFrame(frameMillis);
    }
    if (platform::faultCount() > 0) state.SkipWithError("a system had a fault");
    // 0.03 ms is about 0.2 percent of the 16 ms frame.
    state.counters["limit_ms"] = 0.03;
}
BENCHMARK(frameOfAllSystems)->Name("one frame of all systems, late in the game");

/// A mailbox of `count` mails from the server, each with a gift.
void fillMailbox(int count) {
    SDEmailData::Mails& mails = GPlayer::data->email->emailMap.edit();
    mails.clear();
    for (int id = 1; id <= count; ++id) {
        // Ids run from 1 to `count`, so a count of 0 leaves the mailbox empty. Even the last of
        // 10,000 mails is created at 1,800,010,000, before the common expiry, and every second
        // mail is new.
        mails.put(id,
                  make<EmailItem>(EmailItem{.id = id,
                                            .title = "江湖来信",
                                            .content = "少侠近来可好？门派大比在即，随信附上薄礼一份，望少侠勤加修炼。",
                                            .create_time = 1'800'000'000 + id,
                                            .expire_time = 1'900'000'000,
                                            .attachment = EmailItem::Attachments{EmailItemAttachment{"1101", 5, 1}},
                                            .is_new = id % 2 == 0}));
    }
}

/// What a save costs the main thread: the snapshot of the record that the IO thread turns into the file's bytes.
void saveOnTheMainThread(benchmark::State& state, int mails) {
    startLateGame();
    fillMailbox(mails);
    // DoNotOptimize keeps the unused snapshot from being optimised away. Filling the mailbox stays
    // outside the loop and is not timed.
    for (auto _ : state) benchmark::DoNotOptimize(GameOfflineControl::takeSnapshot());
    state.counters["limit_ms"] = 1;
}

/// The same with no mails, beside which a save with many may take at most twice as long.
void saveWithoutMails(benchmark::State& state) {
    saveOnTheMainThread(state, 0);
    // The call above has already set the limit in milliseconds, so it can be taken out only
    // afterwards. This row then carries just the ratio.
    state.counters.erase("limit_ms");
    state.counters["limit"] = 2;
}

constexpr auto SaveName = "a save on the main thread, late in the game";
BENCHMARK_CAPTURE(saveOnTheMainThread, none, 0)
    ->Name(fmt::format("{}, no mail", SaveName))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(saveOnTheMainThread, some, 1000)
    ->Name(fmt::format("{}, 1,000 mails", SaveName))
    ->Unit(benchmark::kMicrosecond);
// Times an empty mailbox, whatever its name suggests. The part before " vs " repeats the name of
// the row above, so the two are to be renamed together.
BENCHMARK(saveWithoutMails)->Name(fmt::format("{}, 1,000 mails vs no mail", SaveName))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(saveOnTheMainThread, many, 10000)
    ->Name(fmt::format("{}, 10,000 mails", SaveName))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(saveWithoutMails)->Name(fmt::format("{}, 10,000 mails vs no mail", SaveName))->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vorna
