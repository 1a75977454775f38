#include "elements/BoardLoveMarry.h"
#include "elements/BoardOffline.h"
#include "elements/BoardTreasureUpLevel.h"
#include "elements/BoardUplevelKungfu.h"
#include "elements/BoardVideoReward.h"
#include "elements/ItemLove2.h"
#include "elements/ItemRoleInfo.h"
#include "elements/ItemRoleinfo_1.h"
#include "elements/JinjieCell.h"
#include "elements/LayerHouse.h"
#include "elements/ShenqiUI.h"
#include "elements/UILouBuffs.h"
#include "elements/UIPetLevelUP.h"
#include "elements/UIShenqiStageUPComp.h"
#include "elements/UITaNewStage.h"
#include "tests/support/game/RunningGame.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/WidgetResLoader.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-platform/render/Offscreen.h"
#include "vorna-platform/ui/Controller.h"
#include "vorna-platform/ui/List.h"
#include "vorna-platform/ui/Stage.h"

#include <functional>

namespace Vorna {
namespace {

using platform::Color;
using platform::Rect;
using platform::Vec2;

constexpr float ScreenMiddle = 1334 / 2.0f;

/// How boards and screens place what they hold, as the layouts build them.
struct Layouts : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreenWithoutTutorial();
    }

    void TearDown() override {
        // What a test builds is its own: nothing else lets it go.
        for (const Ref<ui::Widget>& widget : _built) widget->dispose();
        _built.clear();
        RunningGame::TearDown();
    }

    template <class Model>
    Ref<Model> build() {
        WidgetResLoader::loadPackageRes(std::string(Model::element.package), nullptr);
        run(30);
        const Ref<ui::Widget> widget = Model::element.create("none");
        _built.push_back(widget);
        return widget.template as<Model>();
    }

    std::vector<Ref<ui::Widget>> _built;

    static Rect box(const Ref<ui::Component>& owner, std::string_view name) {
        const Ref<ui::Widget> part = owner->getChild(name);
        EXPECT_TRUE(part) << name;
        return part ? part->bounds() : Rect{};
    }

    /// The middle, top to bottom, of a run of things from the top of the first to the bottom of the last.
    static float middle(const Rect& first, const Rect& last) { return (first.y + last.bottom()) / 2; }
};

/// A board ends a margin below the last thing that it holds, and stands in the middle of the screen.
TEST_F(Layouts, BoardsEndBelowTheirLastRowAndStandInTheMiddle) {
    struct Case {
        std::string_view name;
        Rect frame, last;
    };
    const auto kungfu = build<BoardUplevelKungfu>();
    const auto treasure = build<BoardTreasureUpLevel>();
    for (const auto& [name, frame, last] :
         {Case{"kungfu level-up", kungfu->bg->bounds(), kungfu->list1->bounds()},
          Case{"treasure star-up", box(treasure, "board"), treasure->list1->bounds()}}) {
        EXPECT_GE(frame.bottom() - last.bottom(), 24) << name;
        EXPECT_LE(frame.bottom() - last.bottom(), 60) << name;
        EXPECT_NEAR(frame.center().y, ScreenMiddle, 20) << name;
    }
}

TEST_F(Layouts, OfflineEarningsFollowTheirPictureAsCloselyAsTheirButtonsFollowThem) {
    const auto board = build<BoardOffline>();
    const float underPicture = box(board, "purse").y - box(board, "picture").bottom();
    const float overButtons = board->button1->bounds().y - board->text4->bounds().bottom();
    EXPECT_LE(underPicture, 40);
    EXPECT_LE(underPicture, overButtons + 12);
}

/// Whatever her state, a heroine's lines stand together in the middle of her card, and no empty panel waits for a
/// skill that she has not taught yet.
TEST_F(Layouts, AHeroinesCardCentresTheLinesOfEachState) {
    const auto card = build<ItemLove2>();
    struct Case {
        std::string_view page;
        std::vector<std::string_view> lines;
        bool skill;
    };
    for (const auto& [page, lines, skill] :
         {Case{"locked", {"text3", "lock"}, false}, Case{"courted", {"text1", "loader1", "text5"}, false},
          Case{"married", {"text1", "loader1", "text5", "text2"}, true}}) {
        card->c1->setSelectedPage(page);
        std::vector<Rect> shown;
        for (const std::string_view line : lines) {
            EXPECT_TRUE(card->getChild(line)->isShown()) << page << ": " << line;
            shown.push_back(box(card, line));
        }
        EXPECT_NEAR(middle(shown.front(), shown.back()), card->height() / 2, 8) << page;
        for (size_t n = 1; n < shown.size(); ++n)
            EXPECT_LE(shown[n].y - shown[n - 1].bottom(), 40) << page << ": " << lines[n];
        EXPECT_EQ(card->getChild("skill")->isShown(), skill) << page;
    }
}

TEST_F(Layouts, TheWeddingsTwoLinesStandInTheMiddleOfTheirPaper) {
    const auto board = build<BoardLoveMarry>();
    EXPECT_NEAR(middle(board->text1->bounds(), board->text2->bounds()), box(board, "paper").center().y, 4);
}

TEST_F(Layouts, TheTenEffectsFillTheirPaper) {
    const auto page = build<ItemRoleInfo>();
    for (int n = 0; n < 10; ++n) page->list1->addItemFromPool();
    run(1);
    const Ref<ui::Widget> last = page->list1->getChildAt(9);
    const float bottom = page->list1->localToRoot({0, last->bounds().bottom()}).y - page->localToRoot().y;
    EXPECT_GE(box(page, "effects").bottom() - bottom, 24);
    EXPECT_LE(box(page, "effects").bottom() - bottom, 40);
}

/// Each column of the effects is named above it: the number after the chance is the turns, and says so.
TEST_F(Layouts, EachEffectColumnIsNamedAboveIt) {
    const auto page = build<ItemRoleInfo>();
    for (int n = 0; n < 10; ++n) page->list1->addItemFromPool();
    run(1);
    const auto inRoot = [](const Ref<ui::Widget>& widget) {
        const Vec2 corner = widget->localToRoot();
        return Rect{corner.x, corner.y, widget->width(), widget->height()};
    };
    std::vector<std::pair<std::string, Rect>> labels;
    const std::function<void(const Ref<ui::Widget>&)> collect = [&](const Ref<ui::Widget>& widget) {
        if (!widget->text().empty()) labels.emplace_back(widget->text(), inRoot(widget));
        for (const Ref<ui::Widget>& part : widget->parts()) collect(part);
    };
    collect(page);
    for (const int column : {0, 1}) {
        const auto row = page->list1->getChildAt<ItemRoleinfo_1>(column);
        for (const auto& [field, heading] :
             {std::pair{row->text1, "特效"}, {row->text2, "几率"}, {row->text3, "回合"}}) {
            const Rect value = inRoot(field);
            const auto above = std::find_if(labels.begin(), labels.end(), [&](const auto& label) {
                const Rect& place = label.second;
                return place.bottom() <= value.y && value.y - place.bottom() <= 16 && place.center().x >= value.x &&
                       place.center().x <= value.right();
            });
            ASSERT_NE(above, labels.end()) << "column " << column << ": " << heading;
            EXPECT_EQ(above->first, heading) << "column " << column;
        }
    }
}

/// Screens that show a picture alone place it in the middle of what the bars leave.
TEST_F(Layouts, PicturesAloneStandInTheMiddle) {
    const auto failure = build<UIPetLevelUP>();
    failure->c1->setSelectedIndex(1);
    EXPECT_NEAR(middle(box(failure, "ribbon"), failure->petui->bounds()), ScreenMiddle, 50)
        << "a failed transformation";
    const auto artifact = build<UIShenqiStageUPComp>();
    EXPECT_NEAR(middle(box(artifact, "icon"), artifact->bg->bounds()), ScreenMiddle, 30) << "an artifact's new grade";

    // Between the top bar and the tabs.
    constexpr float Room = (85 + 1200) / 2.0f;
    const auto rank = build<UITaNewStage>();
    EXPECT_NEAR(middle(box(rank, "word"), box(rank, "dais")), Room, 30) << "a new rank";
}

/// The visitor at the gate stands clear of the speech bubble: below it the straw hat shows, where a shut leaf of the
/// gate would hide the one who waits.
TEST_F(Layouts, TheVisitorShowsInTheGatewayBesideTheBubble) {
    const auto board = build<BoardVideoReward>();
    ui::Root::instance()->addChild(board);
    run(30);
    const float scale = ui::Root::instance()->contentScaleFactor();
    // The gateway stands 40 in from the board's left and 68 from its top; the hat is at 112, 224 in it.
    const Vec2 hat = board->localToRoot({40 + 112, 68 + 224}) * scale;
    const Color seen = platform::Offscreen::renderScreen().at(static_cast<int>(hat.x), static_cast<int>(hat.y));
    board->removeFromParent();
    // Straw, lit or in its shade.
    constexpr Color Straw = Color::rgb(0xd9b26a);
    EXPECT_NEAR(seen.r, Straw.r, 0.2f);
    EXPECT_NEAR(seen.g, Straw.g, 0.2f);
    EXPECT_NEAR(seen.b, Straw.b, 0.2f);
}

/// What the house tab hides or empties at the end takes its frame with it: no empty tile where the next house would
/// be, no bare band under the last kungfu.
TEST_F(Layouts, TheHouseTabsFramesGoWithWhatTheyFrame) {
    const auto tab = build<LayerHouse>();
    struct Case {
        std::string_view frame;
        std::function<void(bool)> fill;
    };
    for (const auto& [frame, fill] : {Case{"nextFrame", [&](bool shown) { tab->icon2->setVisible(shown); }},
                                      Case{"needBand", [&](bool shown) {
                                               tab->text2->setText(shown ? "解锁[color=#FBF8E8]连环拳[/color]" : "");
                                           }}}) {
        fill(true);
        EXPECT_TRUE(tab->getChild(frame)->visible()) << frame;
        fill(false);
        EXPECT_FALSE(tab->getChild(frame)->visible()) << frame;
        fill(true);
        EXPECT_TRUE(tab->getChild(frame)->visible()) << frame;
    }
}

/// At the top tier a type's cell loses its preview and keeps no bare slot: the advance button fills its row, and the
/// preview stands beside the tier that it previews.
TEST_F(Layouts, AnAdvancementCellIsWholeWithoutItsPreview) {
    const auto cell = build<JinjieCell>();
    const Rect advance = cell->jinjiebtn->bounds();
    EXPECT_LE(advance.x, 24);
    EXPECT_GE(advance.right(), cell->width() - 24);
    EXPECT_LE(cell->ylbtn->bounds().bottom(), cell->bar->bounds().y);
    EXPECT_GE(cell->ylbtn->bounds().x, cell->jielb->bounds().right());
}

/// Before the first floor the list of the run's buffs holds no card, and shows the places where cards will be.
TEST_F(Layouts, AnEmptyBuffListShowsThePlacesOfItsCards) {
    const auto screen = build<UILouBuffs>();
    screen->alist->removeChildrenToPool();
    run(1);
    for (const std::string_view place : {"blank0", "blank5"}) {
        const Ref<ui::Widget> blank = screen->alist->getChild(place);
        ASSERT_TRUE(blank) << place;
        EXPECT_TRUE(blank->isShown()) << place;
    }
}

/// The artifact screen's bottom row reads whole whichever cost button shows, and with none at the last level: the
/// workshop button then stands alone in the middle.
TEST_F(Layouts, TheArtifactButtonsCloseUpAroundTheOneThatShows) {
    const auto screen = build<ShenqiUI>();
    struct Case {
        std::string_view name;
        bool levelUp, stageUp;
    };
    for (const auto& [name, levelUp, stageUp] :
         {Case{"last level", false, false}, Case{"level-up", true, false}, Case{"stage-up", false, true},
          Case{"last level again", false, false}}) {
        screen->lvupbtn->setVisible(levelUp);
        screen->stageupbtn->setVisible(stageUp);
        const Rect workshop = screen->morebtn->bounds();
        const Ref<ui::Widget> cost = levelUp ? screen->lvupbtn : stageUp ? screen->stageupbtn : nullptr;
        const float right = cost ? cost->bounds().right() : workshop.right();
        EXPECT_NEAR((workshop.x + right) / 2, screen->width() / 2, 1) << name;
        if (!cost) continue;
        EXPECT_GE(cost->bounds().x - workshop.right(), 40) << name;
        EXPECT_NEAR(cost->bounds().y, workshop.y, 1) << name;
    }
}

}  // namespace
}  // namespace Vorna
