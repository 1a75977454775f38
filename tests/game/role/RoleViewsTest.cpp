/*
 * Drives the role screens of the running game and checks what their widgets show. Views are opened
 * through their logic classes, given time with run(), and then found by searching the widget tree
 * from the root for their model type. The same search checks that a board has closed, since it
 * comes back null once no such widget is left.
 */
#include "elements/xingButton.h"
#include "tests/support/game/RunningGame.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/cultivation/role/LayerRoleLogic.h"
#include "vorna-game/cultivation/role/RoleInfo.h"
#include "vorna-game/cultivation/treasure/Treasures.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/topbar/BoardUpCapacityLogic.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

struct RoleViews : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreenWithoutTutorial();
    }

    /// The first of its class on the screen, once it has had time to open or close.
    template <class Model>
    static Ref<Model> shown() {
        run(60);
        return search<Model>(ui::Root::instance());
    }

    // Walks depth first and tests a widget before its parts, so an outer match wins over a nested
    // one. Null means that the whole subtree holds no such model.
    template <class Model>
    static Ref<Model> search(const Ref<ui::Widget>& widget) {
        if (auto model = widget.as<Model>()) return model;
        for (const auto& part : widget->parts()) {
            if (auto model = search<Model>(part)) return model;
        }
        return nullptr;
    }
};

TEST_F(RoleViews, GoToButtonsOpenTheirTabAndAnUnlockUngreysIt) {
    for (const auto& [way, gate, page] : {std::tuple{Way::equipment, RedDot::equipment, "equipment"},
                                          {Way::pet, RedDot::pet, "pet"},
                                          {Way::treasures, RedDot::treasures, "treasures"}}) {
        LayerRoleLogic::show();
        // The enumerators from RedDot::equipment on must follow the order of the tabs: equipment
        // itself gives child 1, the next value child 2.
        const auto tab = shown<LayerRole>()->topBtns->getChildAt(gate - RedDot::equipment + 1);
        EXPECT_TRUE(tab->grayed());
        redDot(gate).setIsUnlock(true);
        EXPECT_FALSE(tab->grayed());
        // Closed here so that the next search can only find the screen that gotoPanel() opens.
        LayerRoleLogic::dispose(-1);

        UIMainLogic::gotoPanel(way);
        EXPECT_EQ(shown<LayerRole>()->c1->selectedPage(), page);
        LayerRoleLogic::dispose(-1);
    }
}

TEST_F(RoleViews, TheAttributeBoardListsTheRolesTotals) {
    BoardUserInfoLogic::show();
    const auto board = shown<BoardUserInfo>();
    EXPECT_EQ(board->text3->text(), fmt::format("生命:{}", UserSystemUtils::getRoleAttr(Attribute::hp)));
    gallery("BoardUserInfo");
    board->button1->fireClick();
    EXPECT_FALSE(shown<BoardUserInfo>());
}

TEST_F(RoleViews, TheTreasureResultLightsAStarForEachLevel) {
    const auto data = BoardTreasureUpLevelLogic::newData();
    data->tiled = "升星成功";
    data->oldattr = 720;
    data->newattr = 960;
    // Set before show(): the stars are expected to follow this stored level, as data is given none
    // here.
    TreasureInfo(data->id).setLevel(3);
    BoardTreasureUpLevelLogic::show(data);
    const auto board = shown<BoardTreasureUpLevel>();
    std::string stars;
    for (const auto& star : board->list2->list1->getChildren()) {
        stars += star.as<xingButton>()->button->selectedPage() == "lit" ? '*' : '.';
    }
    // One character for each child pins both count and order: three lit stars, then seven unlit.
    EXPECT_EQ(stars, "***.......");
    EXPECT_EQ(board->list1->getChildAt<ItemHouse_1>(0)->text3->text(), "960");
    gallery("BoardTreasureUpLevel");
    board->button1->fireClick();
    EXPECT_FALSE(shown<BoardTreasureUpLevel>());
}

}  // namespace
}  // namespace Vorna
