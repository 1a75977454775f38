// What the house page does when taps come faster than its effects and boards, or the money goes meanwhile.

#include "tests/support/game/RunningGame.h"
#include "vorna-data/config/HouseTables.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-game/cultivation/kungfu/KungfuBoards.h"
#include "vorna-game/house/HouseBoards.h"
#include "vorna-game/house/LayerHouseLogic.h"
#include "vorna-game/main/common/MessageBoxes.h"
#include "vorna-game/main/teach/TopTeachLogic.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/ui/Stage.h"
#include "vorna-system/currency/CurrencySystem.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"

namespace Vorna {
namespace {

// In frames, the unit that run takes.
constexpr int Second = 60;

// Starts each case on the house page with the tutorial closed, so that clicks and taps reach the
// page's own buttons.
struct Practice : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        runToMainScreen();
        run(5);
        TopTeachLogic::closeTeach();
    }

    // The page is held weakly and is not checked here, so it must be open when this is called.
    static LayerHouse& page() { return LayerHouseLogic::instance.lock()->model(); }

    // Collects every open view of a kind, and not just the first, so that a case can tell one
    // board from two opened by a double tap.
    template <class Logic>
    static std::vector<Ref<Logic>> open() {
        std::vector<Ref<Logic>> found;
        for (const auto& view : GameC::widget->views()) {
            if (auto logic = view.template as<Logic>()) found.push_back(logic);
        }
        return found;
    }

    static bool anyToast() {
        return std::ranges::any_of(GameC::widget->views(),
                                   [](const auto& view) { return !!view.template as<TipsTextLogic>(); });
    }

    /// Presses the middle of a widget and lets go, as a finger does: whatever takes taps there gets them.
    static void tap(const ui::Widget& widget) {
        using platform::InputEvent;
        // The middle is found in the widget's own units, moved to the root's, and scaled to the
        // pixels in which input positions are given.
        const platform::Vec2 middle =
            widget.localToRoot(widget.size() / 2) * ui::Root::instance()->contentScaleFactor();
        // Press and release get a frame each, so the stage handles the one before the other
        // arrives.
        for (const InputEvent::Type type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
            platform::Input::post({.type = type, .position = middle});
            run(1);
        }
    }

    static bool toastSays(std::string_view text) {
        for (const auto& view : GameC::widget->views()) {
            const auto toast = view.as<TipsTextLogic>();
            if (toast && toast->showData().text == text) return true;
        }
        return false;
    }
};

TEST_F(Practice, AKungfuTappedTwiceIsPaidForAndLearntOnce) {
    const auto kungfu = MartialSystemUtils::curKungfu();
    ASSERT_FALSE(kungfu->isUnLock());
    const BigInteger price = kungfu->unlockPrice();
    // Money for three, so a second payment would go through and show: one purchase leaves twice
    // the price, two would leave it once.
    CurrencySystemUtils::setCurrencyNum(kungfu->unlockPriceType(), price * 3);
    run(5);
    page().button7->fireClick();
    // No frame runs between the two clicks, so the second comes before the board of the first has
    // had time to appear.
    page().button7->fireClick();
    run(Second);
    ASSERT_EQ(open<BoardUnlockKungfuLogic>().size(), 1);

    open<BoardUnlockKungfuLogic>().front()->model().button1->fireClick();
    run(Second);
    EXPECT_TRUE(kungfu->isUnLock());
    EXPECT_EQ(CurrencySystemUtils::getCurrencyNum(kungfu->unlockPriceType()), price * 2);
    EXPECT_TRUE(open<BoardUnlockKungfuLogic>().empty());
}

TEST_F(Practice, AKungfuWhoseMoneyIsSpentBeforeItsBoardClosesIsNeitherPaidNorLearnt) {
    const auto kungfu = MartialSystemUtils::curKungfu();
    ASSERT_FALSE(kungfu->isUnLock());
    const ECurrencyType currency = kungfu->unlockPriceType();
    const BigInteger price = kungfu->unlockPrice();
    ASSERT_GT(price, 0);
    CurrencySystemUtils::setCurrencyNum(currency, price);
    run(5);
    page().button7->fireClick();
    run(Second);
    ASSERT_EQ(open<BoardUnlockKungfuLogic>().size(), 1);

    // The board was opened with enough money. Taking one away now means that the price has to be
    // checked again when the board's button is used.
    CurrencySystemUtils::setCurrencyNum(currency, price - 1);
    open<BoardUnlockKungfuLogic>().front()->model().button1->fireClick();
    run(Second);
    EXPECT_TRUE(open<BoardUnlockKungfuLogic>().empty());
    EXPECT_FALSE(kungfu->isUnLock());
    EXPECT_EQ(CurrencySystemUtils::getCurrencyNum(currency), price - 1);
    // The message is built from the name of the currency that this kungfu costs, so the case holds
    // whichever currency the table sets.
    EXPECT_TRUE(toastSays(CurrencySystemUtils::getCurrencyName(currency) + "不足"));
}

TEST_F(Practice, ALevelWhoseGoldIsSpentDuringItsEffectIsNeitherPaidNorMade) {
    MartialSystemUtils::unLockKungfu();
    run(5);
    const auto kungfu = MartialSystemUtils::curKungfu();
    const int level = kungfu->level();
    // Exactly one level's price, so the button can be used and nothing is left over afterwards.
    CurrencySystemUtils::setGold(kungfu->uplevelPrice());
    run(5);
    page().button5->fireClick();
    run(5);
    // Five frames after the click the effect is still running and the level is not yet paid for,
    // so the gold vanishes between the two.
    CurrencySystemUtils::setGold(0);
    bool isTold = false;
    // A toast comes and goes, so it is looked for every five frames over three seconds instead of
    // once at the end.
    for (int frame = 0; frame < 3 * Second; frame += 5) {
        run(5);
        isTold |= toastSays("金币不足");
    }
    EXPECT_TRUE(isTold);
    EXPECT_EQ(kungfu->level(), level);
    EXPECT_EQ(CurrencySystemUtils::gold(), 0);
    EXPECT_FALSE(page().button5->enabled());

    // The same button must work again once the gold is back: a refused level may not leave the
    // page waiting for an effect that is over.
    CurrencySystemUtils::setGold(kungfu->uplevelPrice());
    run(5);
    page().button5->fireClick();
    run(3 * Second);
    EXPECT_EQ(kungfu->level(), level + 1);
    EXPECT_EQ(CurrencySystemUtils::gold(), 0);
}

TEST_F(Practice, TheLevelButtonsGreyOnlyWhileLockedAndTheUnlockButtonAlsoWhileItCannotBeUsed) {
    // Position, button, locked, enabled, and whether grey is expected. The level buttons follow
    // the lock alone: disabled but unlocked, they keep their colour. The unlock button is grey if
    // it is locked or disabled.
    struct Case {
        int position;
        ui::Widget& (*button)();
        bool isLocked, isEnabled, isGreyed;
    };
    for (const Case& c :
         {Case{RedDot::kungfuLevelUp, []() -> ui::Widget& { return *page().button5; }, false, false, false},
          Case{RedDot::kungfuLevelUp, []() -> ui::Widget& { return *page().button5; }, true, true, true},
          Case{RedDot::kungfuExpFull, []() -> ui::Widget& { return *page().button6; }, false, false, false},
          Case{RedDot::kungfuExpFull, []() -> ui::Widget& { return *page().button6; }, true, true, true},
          Case{RedDot::kungfuUnlock, []() -> ui::Widget& { return *page().button7; }, false, false, true},
          Case{RedDot::kungfuUnlock, []() -> ui::Widget& { return *page().button7; }, false, true, false},
          Case{RedDot::kungfuUnlock, []() -> ui::Widget& { return *page().button7; }, true, true, true}}) {
        ui::Widget& button = c.button();
        button.setEnabled(c.isEnabled);
        // The record is put in place before the event is announced, and both say the same, so it
        // does not matter which of them a listener reads. The first field is true when the
        // position is open.
        GPlayer::data->redPosition->reds.put(std::to_string(c.position),
                                             make<RedPositionData>(RedPositionData{!c.isLocked, {}}));
        announce<EventSetRedLockData>([&](auto& event) {
            event.id = c.position;
            // Despite its name, the field is given true for an open position and false for a
            // locked one.
            event.islock = !c.isLocked;
        });
        EXPECT_EQ(button.looksGrayed(), c.isGreyed)
            << c.position << " locked " << c.isLocked << " enabled " << c.isEnabled;
        // Grey is a matter of looks: a locked button that is enabled looks grey and still takes
        // touches, which lets it answer a press with a message.
        EXPECT_EQ(button.touchable(), c.isEnabled) << c.position;
    }
}

// The prices refresh every second and at every change of the money; each refresh sets whether the button can be used.
TEST_F(Practice, EachButtonGreysByItsOwnRuleAtEveryRefreshAndTakesPressesOnlyWhileEnabled) {
    // What a tap leads to: no reaction at all, a toast that refuses it, or the board or level that
    // was asked for.
    enum Press { Nothing, Refused, Taken };
    struct Case {
        const char* what;
        int position;
        bool isLocked, isAffordable, isGreyed;
        Press press;
    };
    const auto kungfu = MartialSystemUtils::curKungfu();
    ASSERT_FALSE(kungfu->isUnLock());
    // The unlock button first, while the kungfu is still to learn; the last case learns it.
    for (const Case& c : {Case{"unlock, open, too dear", RedDot::kungfuUnlock, false, false, true, Nothing},
                          Case{"unlock, locked, affordable", RedDot::kungfuUnlock, true, true, true, Refused},
                          Case{"unlock, open, affordable", RedDot::kungfuUnlock, false, true, false, Taken},
                          Case{"level, open, too dear", RedDot::kungfuLevelUp, false, false, false, Nothing},
                          Case{"level, locked, affordable", RedDot::kungfuLevelUp, true, true, true, Refused},
                          Case{"level, open, affordable", RedDot::kungfuLevelUp, false, true, false, Taken}}) {
        const bool isLevel = c.position == RedDot::kungfuLevelUp;
        const Ref<ui::Widget> button = isLevel ? page().button5 : page().button7;
        const ECurrencyType currency = isLevel ? ECurrencyType::gold : kungfu->unlockPriceType();
        // Asked anew at each use, because the price belongs to the kungfu's present state, which
        // the cases change.
        const auto price = [&] { return isLevel ? kungfu->uplevelPrice() : kungfu->unlockPrice(); };
        if (isLevel) kungfu->setExp(0);
        // The amounts that must be too little are 0 and 1, so a price of 1 would be affordable in
        // the second round.
        ASSERT_GT(price(), 1) << c.what;
        redDot(c.position).setIsUnlock(!c.isLocked);
        // Counts the practice's experience events. One comes with each of its refreshes, so a rise
        // in the count tells the loop below that a refresh has just happened.
        int practised = 0;
        EventBinder listener;
        listener.put(EventSetKungfuExpData::evtKey, [&] { ++practised; });
        listener.subscribe(GameC::widget);
        // Too dear gives 0, 1 and 0; affordable gives twice the price, then one and two more. The
        // amount differs each round, so each is a real change of the money, but it stays on the
        // same side of the price.
        for (int round = 0; round < 3; ++round) {
            // A little more or less money each time, that leaves the price as affordable as it was.
            CurrencySystemUtils::setCurrencyNum(currency, c.isAffordable ? price() * 2 + round : BigInteger(round % 2));
            run(1);
            EXPECT_EQ(button->looksGrayed(), c.isGreyed) << c.what << ", after a change of the money " << round;
            // Frame by frame up to the practice's next refresh of its price, which comes once a second.
            int otherwise = 0;
            // Ends at the frame in which the count rises, or after two seconds if it doesn't. For
            // the unlock button the condition is false at once and no frame is run.
            for (int frame = 0, before = practised; isLevel && practised == before && frame < 2 * Second; ++frame) {
                run(1);
                // Wrong frames are counted and checked once afterwards, so a flicker between two
                // refreshes is caught without a failure for every frame.
                otherwise += button->looksGrayed() != c.isGreyed;
            }
            EXPECT_EQ(otherwise, 0) << c.what << ", up to " << practised << " refreshes";
            // The lock plays no part here: a locked button with enough money is enabled, though
            // grey.
            EXPECT_EQ(button->enabled(), c.isAffordable) << c.what;
        }
        listener.unsubscribe();
        // Three rounds must have seen a refresh each. Without this, a practice that never
        // refreshed would just let the loops run out and pass.
        EXPECT_GE(practised, isLevel ? 3 : 0) << c.what;
        if (c.press != Taken)
            gallery(fmt::format("LayerHouse-{}-{}", isLevel ? "level" : "unlock", c.isLocked ? "locked" : "dear"));

        const int level = kungfu->level();
        // A real tap and not fireClick, since whether the button takes touches is part of what is
        // checked.
        tap(*button);
        EXPECT_EQ(anyToast(), c.press == Refused) << c.what;
        if (c.press != Taken) {
            EXPECT_TRUE(open<BoardUnlockKungfuLogic>().empty()) << c.what;
            EXPECT_EQ(kungfu->level(), level) << c.what;
        } else if (!isLevel) {
            ASSERT_EQ(open<BoardUnlockKungfuLogic>().size(), 1) << c.what;
            // Learns the kungfu, which the level cases after it depend on, so the order of the
            // table matters.
            open<BoardUnlockKungfuLogic>().front()->model().button1->fireClick();
            run(Second);
            ASSERT_TRUE(kungfu->isUnLock());
            // The tutorial's next step points elsewhere.
            TopTeachLogic::closeTeach();
        } else {
            // The level comes after an effect, so the wait ends as soon as it is made and gives up
            // after five seconds.
            for (int frame = 0; frame < 5 * Second && kungfu->level() == level; ++frame) run(1);
            EXPECT_EQ(kungfu->level(), level + 1) << c.what;
        }
        // A toast left over from this case would be taken for the next one's answer.
        for (int frame = 0; frame < 5 * Second && anyToast(); ++frame) run(1);
    }
}

TEST_F(Practice, AMoveWhoseDiamondsAreSpentOnTheWayIsNeitherPaidNorMade) {
    const int level = HouseSystemUtils::level();
    const BigInteger price = GHouseConfig::getG(level)->egm;
    // The diamonds that are left when the cart arrives: one too few, then just enough.
    for (const BigInteger& left : {price - 1, price}) {
        CurrencySystemUtils::setDiamond(price);
        const auto data = BoardMoveHomeLogic::newData();
        data->price = price;
        BoardMoveHomeLogic::show(data);
        run(5);
        // The move is under way by now, so this is the amount that the cart finds on arrival.
        CurrencySystemUtils::setDiamond(left);
        // The board closes by itself when the move ends; twenty seconds is the limit for that and
        // not its length.
        for (int frame = 0; frame < 20 * Second && !open<BoardMoveHomeLogic>().empty(); ++frame) run(1);
        ASSERT_TRUE(open<BoardMoveHomeLogic>().empty());
        const bool isMade = left == price;
        EXPECT_EQ(HouseSystemUtils::level(), isMade ? level + 1 : level) << left.toString();
        EXPECT_EQ(CurrencySystemUtils::diamond(), isMade ? BigInteger(0) : left) << left.toString();
    }
}

TEST_F(Practice, ThePriceStandsWhereItsPieceStands) {
    // Looks through both furniture layers for the piece whose customData is the id written as
    // text. Gives null if neither has it.
    const auto pieceOf = [](int id) {
        for (const auto& layer : {page().itemhouse->backLayer, page().itemhouse->qianLayer}) {
            for (const Ref<ui::Widget>& piece : layer->getChildren()) {
                if (piece->customData == std::to_string(id)) return piece;
            }
        }
        // Typed, because a lambda without a stated return type must return the same type
        // everywhere, and nullptr would be another.
        return Ref<ui::Widget>();
    };
    // The first is the mat under the practising role; the others stand about the yard, some at its very edges.
    for (int bought = 0; HouseSystemUtils::curFurnitureId() != -1; ++bought) {
        run(2 * Second);
        const Ref<ui::Widget> price = page().itemhouse->unlockBtn->unlockBtn;
        const Ref<ui::Widget> piece = pieceOf(HouseSystemUtils::curFurnitureId());
        // Checked before the positions are compared, since a missing piece would be dereferenced
        // there.
        ASSERT_TRUE(piece && price->visible()) << bought;
        EXPECT_EQ(price->position(), piece->position()) << bought;
        HouseSystemUtils::unLockFurniture(1, HouseSystemUtils::curFurnitureId());
    }
}

TEST_F(Practice, ThePriceOfAPieceThatIsGoneWhenItWouldShowStaysHidden) {
    // Buys whatever piece is next. The loop below uses it until two are left, and those two are
    // then bought one shortly after the other.
    const auto buyNext = [] { HouseSystemUtils::unLockFurniture(1, HouseSystemUtils::curFurnitureId()); };
    while (HouseSystemUtils::unlockItemNum() < HouseSystemUtils::itemMax() - 2) buyNext();
    run(2 * Second);
    const Ref<ui::Widget> price = page().itemhouse->unlockBtn->unlockBtn;
    EXPECT_TRUE(price->visible());

    buyNext();
    // Too short for the price to have moved to the last piece. That piece is then bought as well,
    // so when the price is due to show there is no next piece to show it for.
    run(5);
    buyNext();
    run(2 * Second);
    EXPECT_EQ(HouseSystemUtils::curFurnitureId(), -1);
    EXPECT_FALSE(price->visible());
}

}  // namespace
}  // namespace Vorna
