// The city map, the top bar, the tutorial and the settings, as a player meets them.

#include "tests/support/play/Game.h"

namespace play {
namespace {

constexpr int Diamonds = 2;
constexpr const char* Settings = "LayerHouse/topBtns/0";
constexpr const char* DiamondsOnShow = "TipsTopBar/top/text4";

// Opens a feature straight in the save, so a test need not play up to it. The table is keyed by
// the number as text.
void unlock(PlayerData& save, int feature) {
    const auto gate = make<RedPositionData>();
    gate->isUnlock = true;
    save.redPosition->reds.put(std::to_string(feature), gate);
}

// The value that the tutorial test finds in the save once the last hint is gone.
void pastTheTutorial(PlayerData& save) { save.teach->teachIndex = 4; }

void lateInTheGame(PlayerData& save) {
    pastTheTutorial(save);
    for (int feature = 1; feature <= 46; ++feature) unlock(save, feature);
    save.tabattle->index = 72;
    save.user->stage = 73;
    // Amounts are kept as text and may exceed 32 bits, as this one does; savedDiamonds() reads an
    // int and suits small amounts only.
    save.currency->currencys.put(1, "3460000000000");
    save.currency->currencys.put(Diamonds, "12800");
}

// The leading zero makes an empty amount read as 0 and changes no other: "012800" is still 12800.
int savedDiamonds(Game& game) { return std::stoi("0" + game.player()->currency->currencys.get(Diamonds)); }

void redeem(Game& game, const char* code) {
    game.tap(Settings).tap("UISetting/duihuanbtn").tap("UIDuihuan/inputid").type(code).tap("UIDuihuan/okbtn");
}

TEST(Tutorial, LeadsFromTheFirstKungfuToTheRoadAndTheTower) {
    Game game;
    game.start().restart(3 * Hour).until("万丈高楼").gallery("TopTeach");
    // While the first hint is up, the way to the road is closed; it opens in the next steps.
    EXPECT_FALSE(game.find("UIMain/button3").tappable);
    game.tap("LayerHouse/button7").absent("TopTeach").tap("BoardUnlockKungfu/button1");
    game.until("出门闯荡").gallery("TopTeach-road");

    game.restart(3 * Hour).until("出门闯荡").tap("UIMain/button3").expect("LayerBattle").absent("TopTeach");
    EXPECT_EQ(game.player()->teach->teachIndex, 3);

    // Unlocking feature 5 in the save brings up the tower's hint without the fights that lead
    // there.
    game.startWith([](PlayerData& save) { unlock(save, 5); }).until("声望塔开了").tap("UIMain/button4");
    game.wait(3000).absent("TopTeach");
    EXPECT_EQ(game.player()->teach->teachIndex, 4);
}

TEST(City, ALockedBuildingSaysWhatOpensIt) {
    Game game;
    game.startWith([](PlayerData& save) {
        pastTheTutorial(save);
        // Enough to enter the street, while the two buildings tapped below stay locked and name
        // the floor that opens them.
        unlock(save, 3);
    });
    game.absent("TipsTopBar/top/addGoldBtn").tap("UIMain/button2").gallery("LayerLife-locked");
    game.tap("LayerLife/qian/wudaogebtn").expect("通关声望塔12层解锁");
    // The second building lies further along the street. Two long drags bring it into view, and
    // the wait lets the street come to rest before the tap.
    game.drag({700, 760}, {40, 760}).drag({700, 760}, {40, 760}).wait(2000);
    game.tap("LayerLife/qian/gcbtn").expect("通关声望塔23层解锁");
}

TEST(City, TheStreetFollowsTheFingerCoastsAndStopsAtItsEnds) {
    for (const std::string size : {"750x1334", "750x1624"}) {
        Game game({.size = size});
        game.startWith(&lateInTheGame).tap("UIMain/button2").gallery("LayerLife-" + size);
        const auto loftX = [&] { return game.find("LayerLife/qian/baozenggebtn").rect.x; };
        const float atFirst = loftX();
        // The street begins at its western end, so pulling it further right must leave it exactly
        // where it was.
        game.drag({100, 500}, {600, 500}).wait(3000);
        EXPECT_EQ(loftX(), atFirst);

        // Starting on a building does not open it.
        game.drag({560, 600}, {500, 600}).wait(3000);
        // The finger moved 60 to the left. The street has to follow at least that far, less 1 for
        // rounding, and may coast beyond.
        EXPECT_LT(loftX(), atFirst - 59);
        game.drag({700, 760}, {40, 760}).drag({700, 760}, {40, 760}).wait(3000).gallery("LayerLife-east-" + size);
        // The same place is expected on both screen heights, so the eastern stop does not depend
        // on the height.
        EXPECT_NEAR(game.find("LayerLife/qian/gcbtn").rect.x, 340, 1);
    }
}

TEST(GiftCode, PaysOnceAndItsDiamondsLandOnTheTopBar) {
    Game game({.size = "750x1624"});
    game.startWith(&pastTheTutorial);
    const int before = savedDiamonds(game);
    redeem(game, "VORNA");
    game.absent("空白处收下").gallery("BoardGetprops");
    EXPECT_EQ(savedDiamonds(game), before + 100);
    game.tap({375, 1350});
    // The save has the 100 already, but the top bar keeps the old amount until the reward has been
    // put away and has landed.
    EXPECT_EQ(game.text(DiamondsOnShow), std::to_string(before));
    game.wait(1500).gallery("UIDuihuan");
    EXPECT_EQ(game.text(DiamondsOnShow), std::to_string(before + 100));

    // The restart shows that the used code is remembered in the save and not just in memory.
    game.restart();
    redeem(game, "VORNA");
    game.expect("已经领取过").absent("BoardGetprops").untilGone("TipsText");
    // The earlier tip had to vanish first, or this wait would be met by it and not by the answer
    // to the unknown code.
    game.tap("UIDuihuan/inputid").type("X").tap("UIDuihuan/okbtn").until("TipsText").absent("BoardGetprops");
    EXPECT_EQ(savedDiamonds(game), before + 100);
}

TEST(Settings, VolumesSurviveARestart) {
    Game game;
    game.startWith(&lateInTheGame).tap(Settings).tap("UISetting/bgsd").tap("UISetting/soundcb");
    game.absent("UISetting/button1").absent("UISetting/yhxylb").tap("UISetting/fzbtn").expect("已经复制到剪贴板");
    const auto gripX = [&](const std::string& slider) { return game.find("UISetting/" + slider + "/grip").rect.x; };
    const float half = gripX("bgsd"), silent = gripX("soundsd");
    // One volume was tapped to the middle and the other switched off, so their grips stand half a
    // slider apart, give or take 8.
    EXPECT_NEAR(half - silent, game.find("UISetting/bgsd").rect.width / 2, 8);

    game.restart().tap(Settings).gallery("UISetting");
    EXPECT_NEAR(gripX("bgsd"), half, 1);
    EXPECT_EQ(gripX("soundsd"), silent);
    game.tap("UISetting/soundcb");
    // Switching the sound on again goes to full volume, as far above half as silence is below it:
    // with silence at 100 and half at 250, the grip belongs at 400.
    EXPECT_NEAR(gripX("soundsd"), 2 * half - silent, 2);
}

TEST(Settings, WorkWithoutAKnownChannelAndCanQuit) {
    Game game;
    game.setting("channel", "").startWith(&pastTheTutorial).tap(Settings).tap("UISetting/jiaqunbtn");
    game.absent("UISetting/text1").tap("UISetting/bgcb").expect("关");
    game.tapNow("UISetting/quitbtn");
    EXPECT_TRUE(game.hasQuit());
}

}  // namespace
}  // namespace play
