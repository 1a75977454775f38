/*
 * Checks the popups over the main screen: rewards, combat power, unlocked features, the store
 * review and the tutorial's overlay. Popups are opened directly or through a queue that shows one
 * after another, and frames are run to let them open, pay, fly their icons and close. The cases
 * look at the open views, the player's money, the icons in flight and the events sent, above all
 * to see that a thing happens once and not twice or never.
 */
#include "tests/support/game/RunningGame.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/common/MessageBoxes.h"
#include "vorna-game/main/dormant/RetiredItems.h"
#include "vorna-game/main/dormant/StoreReview.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-game/main/rewards/UIUnlockLogic.h"
#include "vorna-game/main/teach/TopTeachLogic.h"
#include "vorna-game/main/topbar/BoardUpCapacityLogic.h"
#include "vorna-game/main/topbar/TipsTopBarLogic.h"

namespace Vorna {
namespace {

// In frames, as run counts them.
constexpr int Second = 60;

// Starts on the main screen with the tutorial closed, so that no teaching overlay is among the
// views that the cases look for.
struct Popups : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreen();
        run(5);
        TopTeachLogic::closeTeach();
    }

    // The first open view of this kind, or null. Some cases use the result unchecked, where the
    // popup has to be open.
    template <class Logic>
    static Ref<Logic> open() {
        for (const auto& view : GameC::widget->views()) {
            if (auto logic = view.template as<Logic>()) return logic;
        }
        return nullptr;
    }

    // Icons in flight are children of the root beside its fixed layers, so what exceeds the number
    // of layers is counted. It is 0 when nothing flies.
    static int flying() { return ui::Root::instance()->numChildren() - EnumViewType::Debug; }

    static void queuePower(int before, int after) {
        const auto data = BoardUpCapacityLogic::newData();
        data->oldCapacity = before;
        data->newCapacity = after;
        // Goes through the queue, so the popup may have to wait for one that is already open.
        Utils::showListView(make<BoardUpCapacityLogic>(), data, 0);
    }

    /// Counts, while it lives, how often the top bar is told of a new combat power.
    struct PowerTold {
        PowerTold() {
            listener.put(EventUpdateCapacityData::evtKey, [this] { ++count; });
            listener.subscribe(GameC::widget);
        }
        ~PowerTold() { listener.unsubscribe(); }
        // The listener's callback holds this object's address, so a copy would go on counting into
        // the original.
        PowerTold(const PowerTold&) = delete;
        PowerTold& operator=(const PowerTold&) = delete;

        int count = 0;
        EventBinder listener;
    };
};

TEST_F(Popups, AnUnknownRewardIsLeftOutAndTheOpenersPackagesStillLand) {
    const BigInteger before = CurrencySystemUtils::diamond();
    // No item has the id 0, so this reward can be neither given nor shown, and must not stop the
    // others.
    const RewardInfo unknown(0, 3, RewardKind::item);
    BoardGetpropsLogic::give({unknown});
    // The opener has already booked 60 diamonds as a package. They are not part of the balance
    // until the package lands, which happens after the popup has closed.
    const PackageIds packages{{1, CurrencySystemUtils::addCurrencyPackage(ECurrencyType::diamond, true, 60)}};
    int closed = 0;
    BoardGetpropsLogic::show(
        {unknown, {ECurrencyType::diamond, 60}}, "", [&] { ++closed; }, false, packages);
    run(Second);
    EXPECT_EQ(open<BoardGetpropsLogic>()->model().list1->numChildren(), 0);

    open<BoardGetpropsLogic>()->model().button1->fireClick();
    run(Second);
    EXPECT_FALSE(open<BoardGetpropsLogic>());
    EXPECT_EQ(closed, 1);
    // The popup is gone but the package is still on its way; a second later the balance has risen.
    EXPECT_EQ(CurrencySystemUtils::diamond(), before);
    run(Second);
    EXPECT_EQ(CurrencySystemUtils::diamond(), before + 60);
}

TEST_F(Popups, APopupThatPaysLandsItsOwnPackagesBesideTheOpeners) {
    const BigInteger gold = CurrencySystemUtils::gold();
    const BigInteger diamonds = CurrencySystemUtils::diamond();
    const PackageIds packages{{1, CurrencySystemUtils::addCurrencyPackage(ECurrencyType::diamond, true, 60)}};
    const auto data = BoardGetpropsLogic::newData();
    // The gold is the popup's own to pay, while the diamonds are already in the opener's package.
    // Paying both as its own would add 120 diamonds instead of 60.
    data->rewards = {{ECurrencyType::gold, 100}, {ECurrencyType::diamond, 60}};
    data->isReward = true;
    data->currencyPackageids = packages;
    BoardGetpropsLogic::show(data);
    run(Second);
    open<BoardGetpropsLogic>()->model().button1->fireClick();
    run(3 * Second);
    EXPECT_EQ(CurrencySystemUtils::gold(), gold + 100);
    EXPECT_EQ(CurrencySystemUtils::diamond(), diamonds + 60);
}

TEST_F(Popups, RewardsThatAreOnlyShownFlyAsIconsAndPayNothing) {
    const BigInteger before = CurrencySystemUtils::gold();
    RewardList rewards{{ECurrencyType::gold, 24000}};
    for (const auto& item : GItemConfig::getGDic()) {
        // Stops at twelve rewards with the gold included, the number of icons that must fly later.
        if (rewards.size() < 12) rewards.emplace_back(item->id, 30, RewardKind::item);
    }
    BoardGetpropsLogic::show(rewards, "扫荡所得", nullptr, false);
    run(Second);
    gallery("BoardGetprops-many");
    // A cell shows its picture, its frame and its count, and no other words.
    const Ref<ItemGoods> cell = open<BoardGetpropsLogic>()->model().list1->getChildAt<ItemGoods>(1);
    for (const Ref<ui::Widget>& child : cell->getChildren()) {
        const auto label = child.as<ui::TextField>();
        if (label && label != cell->text2) {
            EXPECT_FALSE(label->isShown() && !label->text().empty()) << label->text();
        }
    }
    // Closed without its button, and the icons must fly all the same.
    BoardGetpropsLogic::dispose(-1);
    run(5);
    EXPECT_EQ(flying(), 12);
    run(2 * Second);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(CurrencySystemUtils::gold(), before);
}

TEST_F(Popups, ACellThatCannotBeFilledIsLoggedAsItsExceptionText) {
    BoardGetpropsLogic::show({{ECurrencyType::gold, 10}}, "扫荡所得", nullptr, false);
    run(Second);
    const Ref<ItemGoods> cell = open<BoardGetpropsLogic>()->model().list1->getChildAt<ItemGoods>(0);
    std::vector<std::string> lines;
    // Collects the log lines in a local vector, so the function is taken out again before the
    // vector goes.
    Ctrl::setPrintFunc([&](const std::string& line) { lines.push_back(line); });
    cell->logic()->initItem(RewardInfo(-5, 1, RewardKind::item), nullptr);
    Ctrl::setPrintFunc(nullptr);
    // The faulty reward is meant to be logged, so the fixture is told to expect that one fault.
    expectedFaults = 1;
    // The checks below read the first line, which has to exist.
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines[0], testing::EndsWith("\n\n")) << testing::PrintToString(lines);
    EXPECT_THAT(lines[0], testing::Not(testing::HasSubstr(": ")));
}

TEST_F(Popups, ThePowerPopupTellsTheTopBarOnceHoweverItCloses) {
    const PowerTold told;

    queuePower(1200, 1500);
    run(Second / 3);
    const Ref<ItemHouse_2> row = open<BoardUpCapacityLogic>()->model().item1;
    // At first the old power stands beside the difference: 1500 less 1200 is +300.
    EXPECT_EQ(row->text1->text() + row->text2->text(), "战力:1200+300");
    gallery("BoardUpCapacity");
    // After 95 frames in all, the two numbers have become the new power, but the top bar has not
    // been told yet.
    run(Second * 5 / 4);
    EXPECT_EQ(row->text1->text(), "战力:1500");
    EXPECT_EQ(told.count, 0);
    run(Second);
    EXPECT_FALSE(open<BoardUpCapacityLogic>());
    EXPECT_EQ(told.count, 1);

    queuePower(1500, 1200);
    run(Second * 3 / 4);
    // Closed by hand before its time is up. The three seconds after that would bring a second
    // notice if the popup's own timing still ran on.
    open<BoardUpCapacityLogic>()->onBack();
    run(3 * Second);
    EXPECT_EQ(told.count, 2);
}

TEST_F(Popups, APowerChangeClosesTheRunningPopupAndItsSuccessorWaitsItsTurn) {
    const PowerTold told;

    queuePower(1200, 1500);
    run(Second / 3);
    const Ref<BoardUpCapacityLogic> running = open<BoardUpCapacityLogic>();
    ASSERT_TRUE(running);
    // A board that the queue opens after the popup has let it go, and that the next popup must wait for.
    const auto blocker = make<UIPanel4Logic>();
    Utils::showListView(blocker, nullptr, 0);
    run(5);
    ASSERT_EQ(blocker->state(), EnumUIState::idle);

    // The change closes the running popup, which must still tell the top bar, and queues a new one
    // behind the board that is open.
    announce<EventSetCapacityData>();
    run(Second / 2);
    EXPECT_TRUE(running->IsDisposed());
    EXPECT_FALSE(open<BoardUpCapacityLogic>());
    EXPECT_EQ(told.count, 1);

    blocker->close();
    run(Second);
    const Ref<BoardUpCapacityLogic> next = open<BoardUpCapacityLogic>();
    ASSERT_TRUE(next);
    // The popup after the change is a new one, not the disposed one shown again.
    EXPECT_NE(next, running);
    run(4 * Second);
    EXPECT_FALSE(open<BoardUpCapacityLogic>());
    EXPECT_EQ(told.count, 2);
}

TEST_F(Popups, APowerPopupClosedAsItOpensMovesTheQueueOnOnce) {
    queuePower(1200, 1500);
    ASSERT_TRUE(open<BoardUpCapacityLogic>());
    const auto first = make<UIPanel4Logic>(), second = make<UIPanel4Logic>();
    Utils::showListView(first, nullptr, 0);
    Utils::showListView(second, nullptr, 0);
    // No frame has run since the popup was queued, so it is closed while still opening.
    announce<EventSetCapacityData>();
    run(Second);
    EXPECT_EQ(first->state(), EnumUIState::idle);
    // If that close moved the queue on twice, the second board would have been opened as well. It
    // may open only when the first one closes.
    EXPECT_EQ(second->state(), EnumUIState::none);
    first->close();
    run(Second);
    EXPECT_EQ(second->state(), EnumUIState::idle);
}

TEST_F(Popups, AFinishedStepLeavesNoOverlayQueuedOrScheduled) {
    const auto blocker = make<UIPanel4Logic>();
    const Ref<ui::Widget> target = TipsTopBarLogic::getCurrencyIcon(ECurrencyType::gold);
    Utils::showListView(blocker, nullptr, 0);
    // The board holds the queue, so the overlay of this step has to wait. It is then asked for
    // again and the step is finished, all before its turn comes.
    TopTeachLogic::createTeach(3, target, true);
    run(5);
    TopTeachLogic::createTeach(3, target, false);
    TopTeachLogic::finishTeach(3);
    blocker->close();
    run(Second);
    // Neither the queued overlay nor a scheduled one may appear once the queue is free again.
    EXPECT_FALSE(open<TopTeachLogic>());
    EXPECT_EQ(GPlayer::data->teach->teachIndex, 4);
}

TEST_F(Popups, UnlockedFeaturesFlyIntoTheMenu) {
    const auto data = UIUnlockLogic::newData();
    for (const int feature : {RedDot::shop, RedDot::loft}) {
        data->unlocks.push_back(GEventTypeConfig::getG(feature));
        // The text of a feature is stored under 100 plus its number.
        data->unlockNames.push_back(GEventConfig::getG(100 + feature));
    }
    UIUnlockLogic::show(data);
    run(Second);
    gallery("UIUnlock");
    const Ref<ui::Component> notice = open<UIUnlockLogic>()->component();
    notice->fireClick();
    // Two clicks without a frame between them: the two features must send off two icons and not
    // four.
    notice->fireClick();
    EXPECT_EQ(flying(), 2);
    run(Second + 5);
    EXPECT_EQ(flying(), 0);
    EXPECT_FALSE(open<UIUnlockLogic>());
}

TEST_F(Popups, TheStoreReviewLeadsToFeedbackAndThanks) {
    BoardStoreReviewLogic::show();
    run(Second);
    gallery("BoardStoreReview");
    open<BoardStoreReviewLogic>()->model().button2->fireClick();
    run(Second);
    EXPECT_FALSE(open<BoardStoreReviewLogic>());
    gallery("BoardStoreReview_1");
    // The second button leads on from the review to feedback, and from feedback to the thanks.
    // Each board has to be gone before the next is used.
    open<BoardStoreReview_1Logic>()->model().button2->fireClick();
    run(Second);
    EXPECT_FALSE(open<BoardStoreReview_1Logic>());
    EXPECT_EQ(open<UIPanel5Logic>()->model().okbtn->title(), "感谢");
    open<UIPanel5Logic>()->model().okbtn->fireClick();
}

TEST_F(Popups, ARetiredNameLabelDisposesItsModelAfterASecond) {
    const auto label = make<ui::Component>();
    const auto logic = make<kongfuname2Logic>();
    logic->bindModel(label);
    logic->show();
    run(Second / 2);
    // Still alive after half a second and disposed by one and a half, so the label's time ends
    // between the two.
    EXPECT_FALSE(label->isDisposed());
    run(Second);
    EXPECT_TRUE(label->isDisposed());
    logic->dispose();
}

}  // namespace
}  // namespace Vorna
