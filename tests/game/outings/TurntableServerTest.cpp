// The turntable against a server that is slow, fails or talks nonsense, and the screen that nothing opens.

#include "tests/game/outings/Shown.h"
#include "tests/support/game/RunningGame.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/services/LocalService.h"
#include "vorna-game/app/GWidgetControl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/leisure/turntable/TurntableParts.h"
#include "vorna-game/leisure/turntable/UIWheel2Logic.h"
#include "vorna-game/leisure/wheel/UIQijiLogic.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-platform/engine/Folders.h"
#include "vorna-system/wheel/Wheel2System.h"

namespace Vorna {
namespace {

// In frames, as run counts them.
constexpr int Second = 60;

struct Outings : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreenWithoutTutorial();
        // The configuration comes by request, so up to ten seconds are run until it is there.
        for (int i = 0; i < 10 && !Wheel2System::instance->config; ++i) run(Second);
        // A known start for the sums below: 70 after a draw for 30, and 150 after a prize of 50.
        CurrencySystemUtils::setDiamond(100);
    }

    /// From now on every reply takes a second, and with `fails` it is an error.
    static void slowServer(bool fails) {
        // The handler owns its local service, captured by value, so it goes on working after this
        // function has returned.
        platform::Transfer::setLocalHandler([fails, service = LocalService(platform::Folders::streaming())](
                                                const platform::TransferRequest& request) {
            platform::TransferReply reply = fails ? platform::TransferReply{.status = 500} : service.answer(request);
            // Failures are delayed as well, which leaves a case time to close the screen before it
            // learns how the request ended.
            reply.delayMs = 1000;
            return reply;
        });
    }

    // Gives null if the screen has not appeared within 600 frames.
    static Ref<UIWheel2> open() {
        UIWheel2Logic::show();
        for (int i = 0; i < 600 && !shown<UIWheel2>(); ++i) run(1);
        run(5);
        return shown<UIWheel2>();
    }

    static void press(const Ref<ui::Widget>& button) {
        button->fireClick();
        // Five frames are far less than the second that a slow reply takes, so a request started
        // by this press is still under way when the next step runs.
        run(5);
    }

    static SDWheel2Data& save() { return *GPlayer::data->wheel2; }
};

TEST_F(Outings, AFailedDrawReturnsItsDiamondsAndItsAttempt) {
    // The turntable's own rule sells no draws.
    const_cast<GFrequencyConfig&>(*Wheel2System::instance->gFrequencyConfig).diamondBuyNum = 1;
    // With the 100 diamonds of the set-up, a paid draw leaves 70 until it fails and 100 after.
    const_cast<GFrequencyConfig&>(*Wheel2System::instance->gFrequencyConfig).diamondNum = 30;
    slowServer(true);
    const Ref<UIWheel2> page = open();
    press(page->okbtn->tiaozhanbtn);
    run(10 * Second);
    // The free draw has failed and been given back, so the button offers it again.
    EXPECT_TRUE(page->okbtn->logic()->isFree());

    Wheel2System::instance->addCount();
    press(page->addbtn);
    press(page->okbtn->goldbtn);
    EXPECT_EQ(CurrencySystemUtils::diamond(), 70);
    // Closed while the request is still out, so the diamonds and the attempt have to be returned
    // without the screen.
    press(page->closebtn);
    run(10 * Second);
    EXPECT_EQ(CurrencySystemUtils::diamond(), 100);
    EXPECT_EQ(save().count, 1);
}

TEST_F(Outings, ReopeningDuringARequestStartsNoSecondDraw) {
    CurrencySystemUtils::addCurrency(ECurrencyType::wheelAddMan, 1);
    slowServer(false);
    const Ref<UIWheel2> first = open();
    press(first->okbtn->tiaozhanbtn);
    // The disc turns before the reply is in, so the draw has visibly begun.
    EXPECT_GT(first->pan->rotation(), 0);
    press(first->closebtn);

    // The first screen's request is still unanswered here. Both draw buttons are pressed on the
    // new screen, and neither may start another: one draw and one prize are recorded in the end.
    const Ref<UIWheel2> second = open();
    press(second->okbtn->tiaozhanbtn);
    press(second->okbtn2);
    run(5 * Second);
    EXPECT_EQ(save().currentCount, 1);
    EXPECT_EQ(save().rewardIDs.value().size(), 1);
    EXPECT_FALSE(second->okbtn->logic()->isFree());
}

TEST_F(Outings, AJoinThatOutlastsTheScreenStillPays) {
    slowServer(false);
    const Ref<UIWheel2> page = open();
    page->inputid->setText("FRIEND");
    press(page->sendbtn);
    // The screen closes before the reply comes, so the prize and the team have to be stored
    // without it.
    press(page->closebtn);
    run(2 * Second);
    EXPECT_TRUE(shown<BoardGetprops>());
    EXPECT_EQ(save().myteam, "FRIEND");
    // Read from the record, where amounts are kept as text: the 100 of the set-up and 50 for
    // joining.
    EXPECT_EQ(GPlayer::data->currency->currencys.get(static_cast<int>(ECurrencyType::diamond)), "150");
}

TEST_F(Outings, UnknownPrizesStayBlankAndOneWithoutASlotIsPaidWithoutASpin) {
    // Neither id belongs to a known prize, so the slots stay without text and the preview list
    // without entries.
    Wheel2System::instance->config->actInfoData->ids = {-1, 4242};
    const Ref<UIWheel2> page = open();
    for (const auto& slot : page->pan->items->getChildren()) EXPECT_EQ(slot->text(), "");
    press(page->button2);
    EXPECT_EQ(shown<wheel2yulancell>()->alist->numChildren(), 0);

    press(page->okbtn->tiaozhanbtn);
    // The prize is there within half a second, as there is no slot for the disc to turn to.
    run(Second / 2);
    EXPECT_TRUE(shown<BoardGetprops>());
    // A prize that has no slot on the disc is not entered among those drawn from it.
    EXPECT_TRUE(save().rewardIDs.value().isEmpty());
}

TEST_F(Outings, ATeamsChestOpensOnceWhenEnoughFriendsHaveJoined) {
    // Two friends are enough for the second chest but not for the fifth.
    Wheel2System::instance->myteam->uids = {"one", "two"};
    const Ref<UIWheel2> page = open();
    const auto chest = [&](int index) { return page->boxlist->getChildAt<WheelActiveItem>(index); };
    press(page->addbtn);
    press(chest(4));
    EXPECT_TRUE(chest(4)->itemlistwrapper->visible());
    EXPECT_FALSE(chest(0)->itemlistwrapper->visible());
    // Chests are counted from 0 and activities from 1, so chest 4 is activity 5. Pressing a chest
    // that is not yet earned shows what is in it and completes nothing.
    EXPECT_EQ(Wheel2System::instance->getActivityCompNum(5), 0);
    gallery("UIWheel2-chests");

    press(chest(1));
    // An earned chest is paid and disappears, while the contents shown for the other chest stay
    // open.
    EXPECT_FALSE(chest(1)->visible());
    EXPECT_TRUE(chest(4)->itemlistwrapper->visible());
    EXPECT_EQ(Wheel2System::instance->getActivityCompNum(2), 1);
    EXPECT_TRUE(shown<BoardGetprops>());
}

TEST_F(Outings, ThePlaceScreenNamesTheWheelsTown) {
    UIWheelMapLogic::show();
    // The screen does not appear at once, so frames are run until it does, 600 at most.
    for (int i = 0; i < 600 && !shown<UIWheelMap>(); ++i) run(1);
    run(5);
    EXPECT_EQ(shown<UIWheelMap>()->infolb->text(), "青石镇");
    gallery("UIWheelMap");
    press(shown<UIWheelMap>()->closebtn);
    EXPECT_FALSE(shown<UIWheelMap>());
}

}  // namespace
}  // namespace Vorna
