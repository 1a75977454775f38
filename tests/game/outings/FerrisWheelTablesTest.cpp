// The ferris wheel's screen on wheels whose rows hold fewer slots than the disc has cabins, or none.

#include "elements/wheelitem.h"
#include "tests/game/outings/Shown.h"
#include "tests/support/game/RunningGame.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/save/SaveCheck.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/leisure/wheel/UIWheelLogic.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/wheel/WheelSystem.h"

namespace Vorna {
namespace {

constexpr int Second = 60;

// Starts on the main screen without the tutorial, so the wheel can be opened straight away.
struct FerrisWheelTables : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreenWithoutTutorial();
    }

    /// The current wheel with these slots, rolled anew.
    static void setSlots(std::vector<std::vector<int>> slots) {
        // Writes into the loaded configuration itself. The slots already rolled are kept in the
        // player's record, so they are dropped too; otherwise the wheel would go on with the old
        // ones.
        const_cast<GFerrisWheelConfig&>(*WheelSystem::instance->config()).reward = std::move(slots);
        GPlayer::data->wheel->rewardsInPan.reset();
    }

    static Ref<UIWheel> open() {
        UIWheelLogic::show();
        // Waits up to 600 frames for the screen, then five more for it to settle. Gives null if it
        // never appears, which the cases check first.
        for (int i = 0; i < 600 && !shown<UIWheel>(); ++i) run(1);
        run(5);
        return shown<UIWheel>();
    }

    /// Spins once, for free, and waits for the prize.
    static void spin(const Ref<UIWheel>& page) {
        page->okbtn->fireClick();
        // Stops at the prize or after ten seconds, so the caller has to check that the prize is
        // there.
        for (int i = 0; i < 10 * Second && !shown<BoardGetprops>(); ++i) run(1);
    }
};

TEST_F(FerrisWheelTables, CabinsWithoutASlotStayBlankAndTheSpinStopsOnASlot) {
    setSlots({{601, 1, 0}, {602, 1, 0}});
    const Ref<UIWheel> page = open();
    ASSERT_TRUE(page);
    // Two slots fill cabins 0 and 1, so cabin 2 is the first without one.
    EXPECT_EQ(page->pan->items->getChildAt<wheelitem>(2)->title->text(), "");
    EXPECT_NE(page->pan->items->getChildAt<wheelitem>(0)->title->text(), "");
    spin(page);
    EXPECT_TRUE(shown<BoardGetprops>());
    EXPECT_EQ(GPlayer::data->wheel->currentCount, 1);
    // The spin changed the record, which must still pass the check made on saves.
    EXPECT_NO_THROW(SaveCheck::check(*GPlayer::data));
}

TEST_F(FerrisWheelTables, AWheelWithoutSlotsTakesTheSpinWithoutTurning) {
    setSlots({});
    const Ref<UIWheel> page = open();
    ASSERT_TRUE(page);
    // With no slot to stop on, the prize still has to come and the spin still has to count.
    spin(page);
    EXPECT_TRUE(shown<BoardGetprops>());
    EXPECT_EQ(GPlayer::data->wheel->currentCount, 1);
    EXPECT_NO_THROW(SaveCheck::check(*GPlayer::data));
}

}  // namespace
}  // namespace Vorna
