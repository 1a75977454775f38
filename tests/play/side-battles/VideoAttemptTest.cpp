// A side battle paid for by a video is fought even when its screen has closed while the video played.

#include "tests/play/side-battles/Challenger.h"

using namespace play;

namespace {

constexpr int Claw = 1, ClawBook = 1501, Essence = 1801;

struct Mode {
    const char* name;
    /// Learnt kungfus: enough to win, and few enough that the first hall open is the claw's.
    int kungfus;
    /// Spends the day's free and diamond attempts.
    Callback<void(PlayerData&)> spendPaidAttempts;
    Callback<void(Game&)> enter;
    const char* attempt;
    const char* screen;
    const char* close;
    Callback<int(const PlayerData&)> fights;
    int reward;
};

}  // namespace

TEST(SideBattles, AnAttemptPaidByAVideoAfterItsScreenClosedIsStillFoughtAndPaid) {
    const std::vector<Mode> modes{
        {"pavilion", 20,
         [](PlayerData& save) {
             save.wudaoge->timeid = FirstDay;
             save.wudaoge->typecount.emplace().put(Claw, 3);
         },
         [](Game& game) { game.tap("LayerLife/qian/wudaogebtn"); }, "UIWudaoge/main/tiaozhanlist/0/tiaozhanbtn",
         "UIWudaoge", "UIWudaoge/pan0/closebtn",
         [](const PlayerData& save) { return save.wudaoge->typecount->get(Claw); }, ClawBook},
        {"factory", 40,
         [](PlayerData& save) {
             save.feiQiGongChang->timeid = FirstDay;
             save.feiQiGongChang->count = 3;
         },
         [](Game& game) {
             // It stands at the far end of the street.
             for (int i = 0; i < 2; ++i) game.drag({700, 300}, {50, 300});
             game.wait(1000).tap("LayerLife/qian/gcbtn");
         },
         "UIFeiQiGongChang/okbtn", "UIFeiQiGongChang", "UIFeiQiGongChang/closebtn",
         [](const PlayerData& save) { return save.feiQiGongChang->count; }, Essence},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        Game game;
        startInCity(game, mode.kungfus, 0, mode.spendPaidAttempts);
        mode.enter(game);
        const int before = mode.fights(*game.player());
        // A video that fails uses up the one loaded ahead, so the next must load, and the screen can close meanwhile.
        game.ad("fail").tap(mode.attempt).ad("slow").tap(mode.attempt).tap(mode.close).absent(mode.screen);
        for (int64_t waited = 0; mode.fights(*game.player()) == before && waited < 15'000 + LongestFight;
             waited += 500) {
            game.wait(500);
        }
        EXPECT_EQ(mode.fights(*game.player()), before + 1);
        EXPECT_GT(held(game, mode.reward), 0);
        game.absent(mode.screen);
    }
}
