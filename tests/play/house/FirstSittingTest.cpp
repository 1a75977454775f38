// A new player's way from an empty data folder to the second house, by taps alone.

#include "tests/play/house/Household.h"

namespace play {
namespace {

constexpr const char* HousePage = "UIMain/button1";
constexpr const char* Learn = "LayerHouse/button7";
constexpr const char* PaidLevel = "LayerHouse/button5";
constexpr const char* FreeLevel = "LayerHouse/button6";
constexpr int PiecesOfTheHut = 8, FloorOfTheSecondHouse = 6;

// Asks whether the target is on screen first, so that find is not called for one that is missing.
bool canTap(Game& game, const Target& target) { return game.sees(target) && game.find(target).tappable; }

/// Taps away whatever celebrates, until the screen has been clear twice in a row.
Game& dismissBoards(Game& game) {
    // One clear look is not enough, as another board may follow the last. It gives up quietly
    // after 60 looks of 500 ms, about 30 seconds.
    for (int clear = 0, looks = 0; clear < 2 && looks < 60; ++looks) {
        const std::string top = game.wait(500).views().back();
        const bool isBoard = top.starts_with("Board") || top == "UIUnlock";
        clear = isBoard ? 0 : clear + 1;
        // The offline board is closed by the back key, BoardUpCapacity is left to go by itself,
        // and the others take a tap low on the screen.
        if (top == "BoardOffline")
            game.back();
        else if (isBoard && top != "BoardUpCapacity")
            game.tap({375, 1150});
    }
    return game;
}

/// Takes one step in the kungfu, if there is one to take.
bool train(Game& game) {
    // The order is the preference: learning comes first, then a free level, and a paid one last.
    for (const char* button : {Learn, FreeLevel, PaidLevel}) {
        if (!canTap(game, button)) continue;
        dismissBoards(game.tap(button).wait(600));
        return true;
    }
    return false;
}

// Expects the tower's page to be open, and leaves it open for the next floor.
void climbOneFloor(Game& game) {
    game.tap("进入").wait(2200).tap("LayerTaBattle/ui/4/tiaozhanbtn").until("声望提升", 60'000);
    dismissBoards(game.wait(500).tap("领取"));
}

TEST(FirstSitting, LeadsFromTheTutorialToTheSecondHouse) {
    Game game;
    game.start().tap(Learn).tap("BoardUnlockKungfu/button1").until("出门闯荡").tap("UIMain/button3");
    dismissBoards(game.wait(20'000)).tap(HousePage);
    dismissBoards(game.tap(FreeLevel).wait(600));
    game.tap(PaidLevel).tap("BoardUplevelKungfu/button1").until("声望塔开了", 20'000).tap("UIMain/button4");
    climbOneFloor(game);

    game.tap(HousePage);
    // Trains while anything can be tapped, and otherwise rests for an hour away to earn more. Only
    // rests count towards the limit of 10, so steps of training do not use it up.
    for (int rests = 0; levelOf(game, 4) < 2 && rests < 10;) {
        if (train(game)) continue;
        dismissBoards(game.wait(30'000).away(Hour));
        ++rests;
    }
    game.tap("UIMain/button4");
    while (game.player()->tabattle->index < FloorOfTheSecondHouse) climbOneFloor(game);

    game.tap(HousePage).tap("签到").tap("BoardSign/list1/0/button1").tap("BoardGetprops/button1");
    game.tap("BoardSign/button1").tap("图鉴").tap("BoardManual/list1/0/itemkf").wait(200).gallery("BoardKungfuInfo");
    game.tap({375, 1280}).until("BoardGetprops").wait(1500).tap({375, 1150}).tap({64, 140}).wait(2000);
    // Each purchase may bring up boards that cover the price button, so they are cleared before
    // the next. The eighth piece leads straight to the preview of the next house, which is why no
    // button is tapped to open it.
    for (int piece = 0; piece < PiecesOfTheHut; ++piece) {
        dismissBoards(
            game.tap("LayerHouse/itemhouse/unlockBtn/unlockBtn").tap("BoardBuyFurniture/unlockBtn").wait(600));
    }
    game.tap("UIMoveHouse/nextLevelBtn").expect("BoardMoveHome").untilGone("BoardMoveHome");

    // Read after a restart, so the checks below are about what was saved.
    const Ref<PlayerData> saved = game.restart().player();
    EXPECT_EQ(saved->teach->teachIndex, 4);
    EXPECT_GT(saved->battle->index, 5);
    EXPECT_EQ(saved->tabattle->index, FloorOfTheSecondHouse);
    EXPECT_EQ(saved->house->level, 2);
    EXPECT_EQ(piecesIn(game, 1), PiecesOfTheHut);
    EXPECT_GT(levelOf(game, 2), 1);
}

}  // namespace
}  // namespace play
