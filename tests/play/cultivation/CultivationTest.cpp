/*
 * Plays the screens that raise combat power: equipment, advancement, treasures, artifacts and the
 * catalogue of kungfus. Most tests follow one pattern: read a price from the screen with too
 * little in the bag, see the tap refused, start again with exactly that price, and check the
 * upgrade, the save and what is left. upgradeAndCheckPower() ties these together by comparing the
 * power shown after an upgrade with the one a restart works out. The last tests use master(), a
 * save late in the game, to see that nothing passes its top and that screens can close in the
 * middle of their effects.
 */
#include <fmt/format.h>

#include <map>

#include "tests/support/play/Game.h"
#include "vorna-system/common/Ids.h"

namespace play {
namespace {

constexpr const char* RoleButton = "LayerHouse/rightBtns/1";
constexpr const char* AdvancementButton = "LayerHouse/rightBtns/3";
constexpr const char* ArtifactButton = "LayerHouse/rightBtns/4";
constexpr const char* CatalogueButton = "LayerHouse/topBtns/1";
constexpr const char* EquipmentTab = "LayerRole/topBtns/1";
constexpr const char* TreasureTab = "LayerRole/topBtns/3";
constexpr int Relic = 1601, Spirit = 1802, Gourd = 1001, TigerTally = 1002, Diamonds = 2;

/// A player past the tutorial, as an edit for `Game::startWith`.
struct Adept {
    int floors = 25;
    /// Learnt, counted from the first.
    int kungfus = 3;
    // When false, no feature is unlocked by this edit, whatever the number of floors.
    bool featuresOpen = true;
    // Item to count. This becomes the whole bag, as the old one is cleared.
    std::map<int, int> bag{};
    /// Slot to piece and level.
    std::map<int, std::vector<int>> equipment{};
    std::map<int, int> treasures{};
    // Group to level. Groups left out are forgotten, even if an earlier start set them.
    std::map<int, int> artifacts{};
    // Kind to tier, replaced as a whole like the artifacts.
    std::map<int, int> tiers{};

    // A second start edits the save that the first one left, so equipment and treasures that are
    // not listed keep their state. The bag, the artifacts and the tiers are emptied first and hold
    // only what is given here. The tests rely on both: they pass artifacts again but not
    // equipment.
    void operator()(PlayerData& save) const {
        constexpr int TutorialOver = 4, LastFeature = 46;
        save.teach->teachIndex = TutorialOver;
        save.tabattle->index = floors;
        save.user->stage = floors + 1;
        save.martial->curKungfu = kungfus;
        for (int id = 1; id <= kungfus; ++id) {
            save.martial->kungfudatas.put(id, make<KungfuData>(KungfuData{.lv = 3, .time = StartClock}));
        }
        for (int feature = 1; featuresOpen && feature <= LastFeature; ++feature) {
            const auto gate = make<RedPositionData>();
            gate->isUnlock = true;
            save.redPosition->reds.put(std::to_string(feature), gate);
        }
        save.bag->items.clear();
        for (const auto& [id, num] : bag) save.bag->items.put(id, make<SDBagItemData>(SDBagItemData{id, num}));
        for (const auto& [slot, piece] : equipment) save.equip->equipslot.put(slot, piece);
        for (const auto& [id, stars] : treasures)
            save.treasure->treasures.put(id, make<TreasureData>(TreasureData{stars}));
        // Creates the map if the save has none, and empties it otherwise. The same goes for the
        // tiers below.
        save.shenqi->group2level.emplace();
        for (const auto& [group, level] : artifacts) save.shenqi->group2level->put(group, level);
        save.martial->type2kftypedata.emplace();
        // The tier is the second number of the pair, which the tests read with back().
        for (const auto& [kind, tier] : tiers) save.martial->type2kftypedata->put(kind, {0, tier});
    }
};

int held(Game& game, int item) {
    const auto entry = game.player()->bag->items.get(item);
    // An item that is used up may have no entry at all, which counts as 0.
    return entry ? entry->num : 0;
}

/// The number after the slash of a label such as "3/5".
int needOn(Game& game, const std::string& label) {
    const std::string cost = game.text(label);
    // A label without a slash is read from its start: the failed search gives the largest value,
    // and adding 1 wraps it to 0.
    return std::stoi(cost.substr(cost.find('/') + 1));
}

std::string power(Game& game) { return game.text("TipsTopBar/top/text5"); }

/// Taps an upgrade. The power must change at once, to what a fresh start works out from the save.
void upgradeAndCheckPower(Game& game, const Target& button, const Action& meanwhile = nullptr) {
    const std::string before = power(game);
    // The popup must both come and go: its coming shows that the upgrade was noticed, and its
    // going clears the screen for the next taps.
    game.tap(button).until("BoardUpCapacity").untilGone("BoardUpCapacity");
    // Runs while the upgrade's screen is still open, since the restart below closes it. Checks of
    // labels belong in here, and checks of the save can follow the call.
    meanwhile();
    const std::string after = power(game.wait(1500));
    EXPECT_NE(after, before);
    // A gain that was shown but not saved, or saved but worked out differently, gives another
    // number here.
    EXPECT_EQ(power(game.restart()), after);
}

TEST(Role, LockedTabsAndSlotsSayWhatOpensThem) {
    Game game;
    game.startWith(Adept{.floors = 0, .kungfus = 1, .featuresOpen = false}).tap(RoleButton).gallery("LayerRole-new");
    game.tap(EquipmentTab).expect("通关声望塔4层解锁").absent("LayerRole/equip").expect("LayerRole/info");
    EXPECT_EQ(game.text("LayerRole/info/list1/9/text2"), "0%");
    game.tap("LayerRole/button1").untilGone("LayerRole");

    game.startWith(Adept{.floors = 7}).tap(RoleButton).tap(EquipmentTab).gallery("LayerRole-equipment-early");
    game.tap("LayerRole/equip/lock3").expect("通关声望塔11层解锁").absent("头冠");
    // The tap on the locked slot must not select it, so the first piece stays on show.
    EXPECT_EQ(game.text("LayerRole/equip/text1"), "桃木剑");
    EXPECT_EQ(game.tap("LayerRole/equip/item2").text("LayerRole/equip/text1"), "粗布短打");
}

TEST(Equipment, IsEnhancedToItsLimitAndThenBrokenThrough) {
    const std::string enhance = "LayerRole/equip/button1", breakThrough = "LayerRole/equip/button2";
    Game game;
    // Level 9 is one short of the limit of piece 101, so a single enhancement leads to the
    // breakthrough. Before that its button is hidden.
    game.startWith(Adept{.equipment = {{1, {101, 9}}}}).tap(RoleButton).tap(EquipmentTab).absent(breakThrough);
    // Prices are read from the screen, so the test holds when the tables change.
    const int stones = needOn(game, enhance + "/title1");
    game.tap(enhance).expect("强化石不足");
    EXPECT_EQ(game.player()->equip->equipslot.get(1), (std::vector{101, 9}));
    // The daily quest of enhancements counts only one that is paid for.
    constexpr int EnhancingQuest = 4;
    EXPECT_EQ(game.player()->quest->id2num.get(EnhancingQuest), 0);

    // The slot still holds piece 101 at level 9 from the start above; only the bag is new.
    game.startWith(Adept{.bag = {{ItemId::enhanceStone, stones}}}).tap(RoleButton).tap(EquipmentTab);
    game.expect("LayerRole/equip/item1/red");
    int crystals = 0;
    upgradeAndCheckPower(game, enhance, [&] {
        // The price of the breakthrough shows only at the limit, so it is read here and kept for
        // the next start.
        crystals = needOn(game.absent(enhance), breakThrough + "/title1");
        game.tap(breakThrough).expect("突破石不足");
    });
    EXPECT_EQ(game.player()->equip->equipslot.get(1), (std::vector{101, 10}));
    EXPECT_EQ(held(game, ItemId::enhanceStone), 0);
    EXPECT_EQ(game.player()->quest->id2num.get(EnhancingQuest), 1);

    game.startWith(Adept{.bag = {{ItemId::advanceStone, crystals + 1}}}).tap(RoleButton).tap(EquipmentTab);
    upgradeAndCheckPower(game, breakThrough, [&] { game.expect("青锋剑").expect(enhance).absent(breakThrough); });
    // A breakthrough swaps the piece, 101 for 102, and keeps the level at 10.
    EXPECT_EQ(game.player()->equip->equipslot.get(1), (std::vector{102, 10}));
    // One crystal more than the price was given, so the one left shows that the price alone was
    // taken.
    EXPECT_EQ(held(game, ItemId::advanceStone), 1);
}

TEST(Advancement, SpendsBooksAndPreviewsTheBonusThatIsOwned) {
    const std::string claw = "UIJinjie/list/0/";
    Game game;
    game.startWith(Adept{}).tap(AdvancementButton);
    const int books = needOn(game, claw + "bar");
    game.tap(claw + "jinjiebtn").expect("进阶道具不足");
    // The last kind has no learnt kungfu among the first three, so it offers neither a preview nor
    // an advancement.
    game.tap("UIJinjie/list/9/ylbtn").absent("UIJinjieYuLan").tap("UIJinjie/list/9/jinjiebtn").expect("功夫才能进阶");
    // The bonus of the next tier, noted before the upgrade. Afterwards the same value must stand
    // in the column of what is owned.
    const std::string promised = game.tap(claw + "ylbtn").text("UIJinjieYuLan/alist/1/a1");

    game.startWith(Adept{.bag = {{ItemId::tierBook(1), books}}}).tap(AdvancementButton).expect(claw + "jinjiebtn/red");
    upgradeAndCheckPower(game, claw + "jinjiebtn", [&] {
        EXPECT_EQ(game.absent(claw + "jinjiebtn/red").text(claw + "jielb"), "1阶");
        EXPECT_EQ(game.tap(claw + "ylbtn").text("UIJinjieYuLan/alist/1/a0"), "生命:" + promised);
        // Changing the page and coming back must not bring the advancement screen with it.
        game.tap("UIJinjieYuLan/closebtn").tap("UIMain/button5").tap("UIMain/button1").absent("UIJinjie");
    });
    EXPECT_EQ(game.player()->martial->type2kftypedata->get(1).back(), 1);
    EXPECT_EQ(held(game, ItemId::tierBook(1)), 0);
}

TEST(Treasures, AStarOpensTheNextOfTheChain) {
    const std::string upgrade = "BoardTreasureInfo/button2";
    Game game;
    // Each start begins outside the role screen, so the way to the gourd is walked again.
    const auto openGourd = [&] { game.tap(RoleButton).tap(TreasureTab).tap("LayerRole/treasures/list1/0"); };
    game.startWith(Adept{.treasures = {{Gourd, 4}}});
    openGourd();
    const int relics = needOn(game, upgrade + "/title1");
    game.tap(upgrade).expect("古玉残片不足").tap("BoardTreasureInfo/button1");
    // A treasure not yet owned reads 0 stars.
    EXPECT_EQ(game.text("LayerRole/treasures/list1/1/text1"), "0星");
    // The gourd has 4 stars, one short of what opens the next treasure.
    game.tap("LayerRole/treasures/list1/1").expect("酒仙葫芦藏品升到5星解锁");

    game.startWith(Adept{.bag = {{Relic, relics}}});
    openGourd();
    upgradeAndCheckPower(game, upgrade, [&] {
        EXPECT_EQ(game.text("BoardTreasureInfo/text4"), "5星");
        game.tap("BoardTreasureInfo/button1");
        // The fifth star gives the next treasure its first star without any payment.
        EXPECT_EQ(game.text("LayerRole/treasures/list1/1/text1"), "1星");
    });
    EXPECT_EQ(game.player()->treasure->treasures.get(Gourd)->lv, 5);
    // The save's current treasure moves on to the newly opened one.
    EXPECT_EQ(game.player()->treasure->curtreasureid, TigerTally);
    EXPECT_EQ(held(game, Relic), 0);
}

TEST(Artifacts, AreLevelledAndThenStagedUp) {
    const std::string levelUp = "UIShenqi/main/lvupbtn", stageUp = "UIShenqi/main/stageupbtn";
    Game game;
    game.startWith(Adept{.artifacts = {{1, 9}}}).tap(ArtifactButton).absent(stageUp);
    const int essence = needOn(game, levelUp + "/title1");
    game.gallery("UIShenqi-short").tap(levelUp).expect("道具不足");
    // A locked artifact shows its lock, and not the floor that opens it.
    EXPECT_FALSE(game.find("UIShenqi/main/alist/1").tappable);
    game.absent("塔34层");

    // The artifact is given again because each start empties the levels; without it there would be
    // no level 9 to raise.
    game.startWith(Adept{.bag = {{ItemId::artifactStone, essence}}, .artifacts = {{1, 9}}}).tap(ArtifactButton);
    int spirits = 0;
    upgradeAndCheckPower(game, levelUp, [&] {
        // At level 10 the two buttons change places, and only now can the price of the stage be
        // read.
        spirits = needOn(game.expect("等级 10").absent(levelUp), stageUp + "/title1");
        game.tap(stageUp).expect("道具不足");
    });
    EXPECT_EQ(game.player()->shenqi->group2level->get(1), 10);
    EXPECT_EQ(held(game, ItemId::artifactStone), 0);

    game.startWith(Adept{.bag = {{Spirit, spirits}}, .artifacts = {{1, 10}}}).tap(ArtifactButton);
    upgradeAndCheckPower(game, stageUp, [&] {
        // The window closes on a tap although it shows no hint that says so.
        game.absent("点击任意处")
            .gallery("UIShenqiStageUPComp")
            .tap({375, 1100})
            .untilGone("UIShenqiStageUPComp")
            .expect(levelUp);
    });
    // Staging up counts as a level of its own, 10 to 11, unlike the breakthrough of equipment,
    // which keeps its level.
    EXPECT_EQ(game.player()->shenqi->group2level->get(1), 11);
    EXPECT_EQ(held(game, Spirit), 0);
}

TEST(Catalogue, PaysAGiftOnce) {
    Game game;
    // The leading 0 makes an empty amount read as 0, where parsing it alone would throw. It does
    // not change other amounts.
    const auto diamonds = [&] { return std::stoll("0" + game.player()->currency->currencys.get(Diamonds)); };
    game.startWith(Adept{}).tap(CatalogueButton);
    EXPECT_EQ(game.text("BoardManual/text1"), "3/50");
    EXPECT_EQ(game.tap("BoardManual/gfbtn2").text("BoardManual/text1"), "1/5");
    game.gallery("BoardManual-kind").tap("BoardManual/list1/1/itemkf").expect("功夫未解锁");

    const int64_t before = diamonds();
    game.expect("BoardManual/gfbtn2/red").tap("BoardManual/list1/0/itemkf").until("BoardKungfuInfo");
    // The first tap takes the gift on the kungfu's page and the second closes the window of
    // rewards. The last wait lets the marks be updated before they are checked.
    game.tap({375, 1280}).until("BoardGetprops").wait(1500).tap({375, 1100}).untilGone("BoardGetprops").wait(3000);
    game.absent("BoardManual/gfbtn2/red").absent("BoardManual/list1/0/red");
    const int64_t paid = diamonds();
    const int books = held(game, ItemId::tierBook(2));
    EXPECT_GT(paid, before);
    EXPECT_GT(books, 0);

    game.restart().tap(CatalogueButton).tap("BoardManual/gfbtn2").tap("BoardManual/list1/0/itemkf");
    // The same taps as before the restart. The three seconds give a second payment time to show
    // itself.
    game.until("BoardKungfuInfo").tap({375, 1280}).wait(3000).absent("BoardGetprops");
    EXPECT_EQ(diamonds(), paid);
    EXPECT_EQ(held(game, ItemId::tierBook(2)), books);
}

/// Late in the game, with the first of everything at its very top and the means for more.
Adept master() {
    Adept adept{.floors = 75, .kungfus = 38, .artifacts = {{1, 50}, {2, 34}, {3, 12}}};
    adept.bag = {{ItemId::enhanceStone, 640},
                 {ItemId::advanceStone, 99},
                 {ItemId::artifactStone, 128},
                 {Spirit, 99},
                 {Relic, 140}};
    for (int slot = 1; slot <= 8; ++slot) {
        // Slot 1 gets stage 6 and piece 106 at level 60, its top. Slot 2 gets stage 5 and piece
        // 205 at level 49, one short of the limit, so it can be enhanced once and then broken
        // through. Slot 8 ends at piece 802, level 13.
        const int stage = 6 - slot / 2;
        adept.equipment[slot] = {100 * slot + stage, 10 * stage + 1 - slot};
    }
    // The stars run 10, 10, 9, 8, 8, 7, 6, 6 and 3. Each treasure but the last has at least the 5
    // that the gourd needs to open its successor.
    for (int n = 0; n < 9; ++n) adept.treasures[Gourd + n] = n < 8 ? 10 - n * 2 / 3 : 3;
    for (int kind = 1; kind <= 10; ++kind) {
        // Kind 1 stands at tier 10, the top, and kind 10 at tier 1.
        adept.tiers[kind] = 11 - kind;
        // Kind 1 gets plenty of books, so a refusal there is due to its tier and not to a lack of
        // them.
        adept.bag[ItemId::tierBook(kind)] = kind == 1 ? 99 : 2 * kind;
    }
    return adept;
}

// The parameter is the size of the screen, which also goes into the names of the gallery pictures
// to keep the two runs apart.
class LateGame : public testing::TestWithParam<std::string> {};

TEST_P(LateGame, NothingGoesPastItsTop) {
    Game game({.size = GetParam()});
    const auto gallery = [&](const std::string& name) { game.gallery(fmt::format("{}-{}", name, GetParam())); };
    // The whole bag as text, compared again at the end: no tap on something at its top may spend
    // an item.
    const std::string bag = game.startWith(master()).record()["bag"].ToJson();

    game.tap(RoleButton);
    gallery("LayerRole-attributes");
    game.tap("LayerRole/info/button1");
    gallery("BoardRoleEffectInfo");
    game.tap("BoardRoleEffectInfo/button1").tap(EquipmentTab).absent("LayerRole/equip/button1");
    EXPECT_EQ(game.text("LayerRole/equip/button2/title1"), "max");
    EXPECT_FALSE(game.find("LayerRole/equip/button2").tappable);
    // There is no red mark on the finished piece, though the bag holds stones for more.
    game.absent("LayerRole/equip/item1/red").tap("LayerRole/equip/item2");
    gallery("LayerRole-equipment");
    game.tap(TreasureTab);
    gallery("LayerRole-treasures");
    game.tap("LayerRole/treasures/list1/0").expect("满级");
    EXPECT_FALSE(game.find("BoardTreasureInfo/button2").tappable);
    game.back().tap("LayerRole/treasures/list1/4");
    gallery("BoardTreasureInfo");
    game.tap("BoardTreasureInfo/button1").tap("LayerRole/button1");

    // At the top both cost buttons are gone and the column of the next level is empty, unheaded.
    game.tap(ArtifactButton).absent("UIShenqi/main/lvupbtn").absent("UIShenqi/main/stageupbtn");
    game.absent("已臻化境").absent("下一级");
    gallery("UIShenqi-top");
    game.tap("UIShenqi/main/alist/1");
    gallery("UIShenqi");
    game.tap("UIShenqi/main/ylbtn");
    gallery("UIShenqiYULan");
    game.tap("UIShenqiYULan/pan0/closebtn").tap("UIShenqi/pan0/closebtn");

    game.tap(CatalogueButton);
    gallery("BoardManual");
    // A type at its top tier only loses its preview; each cell names its type by its badge alone.
    game.tap("BoardManual/button1")
        .tap(AdvancementButton)
        .absent("UIJinjie/list/0/ylbtn")
        .absent("圆满")
        .absent("爪法");
    gallery("UIJinjie");
    game.tap("UIJinjie/list/3/ylbtn").absent("进阶后");
    gallery("UIJinjieYuLan");
    game.tap("UIJinjieYuLan/closebtn").tap("UIJinjie/list/0/jinjiebtn").expect("满级");
    game.tap("UIJinjie/closebtn").untilGone("UIJinjie");
    EXPECT_EQ(game.record()["bag"].ToJson(), bag);
}

// The size serves as the name of each run. Such names may hold only letters, digits and
// underscores, which "750x1334" does.
INSTANTIATE_TEST_SUITE_P(Screens, LateGame, testing::Values("750x1334", "750x1624"),
                         [](const auto& size) { return size.param; });

TEST(Cultivation, ScreensCloseSafelyDuringTheirEffectsAndLeadToTheirMaterials) {
    Game game;
    game.startWith(master()).tap(RoleButton).tap(EquipmentTab).tap("LayerRole/equip/item2");
    // The screen closes 200 ms into the effect. The four seconds that follow let the rest of it
    // run out with its screen gone.
    game.tapNow("LayerRole/equip/button1")
        .wait(200)
        .gallery("LayerRole-enhancing")
        .tapNow("LayerRole/button1")
        .wait(4000);
    // The enhancement took slot 2 from level 49 to its limit of 50, which is what makes the
    // breakthrough possible here. The two steps cannot change places.
    game.tap(RoleButton).tap(EquipmentTab).tap("LayerRole/equip/item2").tapNow("LayerRole/equip/button2");
    game.wait(200).gallery("LayerRole-breakthrough").tapNow("LayerRole/button1").wait(4000);
    game.tap(RoleButton).tap(TreasureTab).tap("LayerRole/treasures/list1/2").tapNow("BoardTreasureInfo/button2");
    game.wait(200).gallery("BoardTreasureInfo-starring").tapNow("BoardTreasureInfo/button1");
    game.tap("LayerRole/button1").wait(4000);
    game.tap(ArtifactButton).tap("UIShenqi/main/alist/1");
    game.tapNow("UIShenqi/main/lvupbtn").tapNow("UIShenqi/pan0/closebtn").wait(4000);
    game.tap(AdvancementButton).tapNow("UIJinjie/list/9/jinjiebtn").wait(200).gallery("UIJinjie-advancing");
    game.tapNow("UIJinjie/closebtn").wait(4000);
    // Although the screens closed early, the upgrades stand: 205 at 49 became 206 at 50, artifact
    // 2 went from 34 to 35, and kind 10 from tier 1 to 2.
    EXPECT_EQ(game.player()->equip->equipslot.get(2), (std::vector{206, 50}));
    EXPECT_EQ(game.player()->shenqi->group2level->get(2), 35);
    EXPECT_EQ(game.player()->martial->type2kftypedata->get(10).back(), 2);

    // A button that leads to materials must close its screen and leave the house. The last tap
    // goes back there, as the next step starts from the house's buttons.
    const auto leaves = [&](const char* view) { game.untilGone(view).absent("LayerHouse").tap("UIMain/button1"); };
    game.tap(AdvancementButton).tap("UIJinjie/getbtn");
    leaves("UIJinjie");
    game.tap(ArtifactButton).tap("UIShenqi/main/morebtn");
    leaves("UIShenqi");
    game.tap(RoleButton).tap(EquipmentTab).tap("LayerRole/equip/button4");
    leaves("LayerRole");
    game.tap(RoleButton).tap(TreasureTab).tap("LayerRole/treasures/list1/0").tap("BoardTreasureInfo/button3");
    leaves("BoardTreasureInfo");
}

}  // namespace
}  // namespace play
