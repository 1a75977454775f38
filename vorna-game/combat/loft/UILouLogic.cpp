/*
 * Plays a run through the floors of one difficulty. A tap on the current floor leads to the buff
 * choice, or straight to the battle if buffs were already chosen for it; flyBuff can start the
 * battle once its card has landed. The screen has to be opened through showDifficulty, because
 * onShow reads floor 1 from the data given there. When a battle ends, the event either redraws the
 * floors or sends the player back to the entry.
 */
#include "vorna-game/combat/loft/UILouLogic.h"

#include "elements/LouCell.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/battle/BattleUILogic.h"
#include "vorna-game/combat/loft/LoftBuffs.h"
#include "vorna-game/combat/loft/UILouEnterLogic.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-system/loft/BattleLouSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

BattleLouSystem& loft() { return *BattleLouSystem::instance.lock(); }

// Outside the loft's current time the saved level is ignored and floor 1 is current. A saved level
// of 0 also gives 1.
int currentFloor() { return loft().isCurrentTime() ? std::max(1, loft().saveData->level) : 1; }

// The map of chosen buffs may be absent, and is keyed by the floor's id rather than its number.
bool hasChosenBuffs(const LoftFloor& floor) {
    const auto& chosen = loft().saveData->buffLevel;
    return chosen && chosen->contains(floor->id);
}

// Takes no screen as an argument, so that handleCompBattle can hand it to the battle view as a
// plain callback.
void returnToEntry() {
    UILouEnterLogic::show();
    UILouLogic::dispose(-1);
}

// With floor 3 current, 1 and 2 are marked as passed and greyed, 3 has the light and the button,
// and from 4 on neither shows.
void showFloor(LouCell& node, const LoftFloor& floor, int current) {
    const int number = floor->checkpoint;
    node.yitongguanimg->setVisible(number < current);
    node.g0->setVisible(number >= current);
    node.light->setVisible(number == current);
    node.tzbtn->setVisible(number == current);
    // Undoes the disabling in onFloor; without it the button would stay dead after a redraw.
    node.tzbtn->setEnabled(true);
    node.levellb->setText(std::to_string(number));
    node.levellb->setVisible(!BattleLouSystem::isBoss(floor));
    node.bossimg->setVisible(BattleLouSystem::isBoss(floor));
    node.faceimg->setUrl(UserSystemUtils::getResUrl(GMonsterConfig::getG(floor->model)->icon));
    node.faceimg->setGrayed(number < current);

    const RewardList rewards = UserSystemUtils::getRewards(floor->reward);
    // A floor without rewards leaves the number and icon as they were. Otherwise only the first
    // reward is shown.
    if (rewards.empty()) return;
    node.numlb->setText(std::to_string(rewards.front().num()));
    node.itemicon->setUrl(rewards.front().icon());
}

}  // namespace

void UILouLogic::showDifficulty(int difficulty) {
    const auto floors = newData();
    floors->data = loft().map().at(difficulty);
    show(floors);
}

void UILouLogic::bindEvents(EventBinder& events) { events.on(this, &UILouLogic::handleCompBattle); }

void UILouLogic::onShow() {
    instance = refOf(this);
    UIMainLogic::addChildPanel(refOf(this));

    UILou& m = model();
    for (int i = 0; i < m.guankas->numChildren(); ++i) {
        m.guankas->getChildAt<LouCell>(i)->tzbtn->onClick.set(guarded(this, [this, i] { onFloor(i + 1); }));
    }
    m.closebtn->onClick.set([] { dispose(-1); });
    m.allbufbtn->onClick.set([] { UILouBuffsLogic::show(); });

    const LoftFloor& first = showData().data.at(1);
    m.bgloader->setUrl(fmt::format("ui://battle/slgy{}", GMapConfig::getG(first->mapid)->mapid));
    updateUI();
}

void UILouLogic::updateUI() {
    const int current = currentFloor();
    const ui::Component& nodes = *model().guankas;
    for (int i = 0; i < nodes.numChildren(); ++i) {
        showFloor(*nodes.getChildAt<LouCell>(i), showData().data.at(i + 1), current);
    }
}

void UILouLogic::onFloor(int number) {
    // A running battle comes before all other checks, so a tap on any floor's button returns to
    // it, with the loft's own config instead of the tapped floor.
    if (loft().bd->running) return showBD(loft().config);
    if (!loft().battleing()) return returnToEntry();
    if (number != currentFloor()) return Utils::Tip("不能进入此关卡");

    const LoftFloor& floor = showData().data.at(number);
    // Stops a second tap while the choice or the battle opens; the next updateUI enables the
    // button again.
    model().guankas->getChildAt<LouCell>(number - 1)->tzbtn->setEnabled(false);
    if (hasChosenBuffs(floor)) return showBD(floor);
    const auto choice = UILouBuffSelectLogic::newData();
    choice->config = floor;
    UILouBuffSelectLogic::show(choice);
}

void UILouLogic::flyBuff(const Ref<ui::Widget>& buffitem, platform::Vec2 worldPos, const LoftFloor& floor,
                         bool isShowDb) {
    constexpr float Seconds = 1;
    constexpr float EndScale = 0.3f;
    model().addChild(buffitem);
    // The card is now a child of this view, so the root position has to be converted to the view's
    // space.
    buffitem->setPosition(model().rootToLocal(worldPos));
    buffitem->setTouchable(false);

    // The copies keep the card and the floor alive until the tween ends, after the caller's
    // references may have gone.
    const Action onLanded = guarded(this, [=, this] {
        buffitem->dispose();
        if (!isShowDb) return;
        const Ref<ui::Tween> pulse = model().allbufbtn->tweenScale({2, 2}, 0.1f);
        // One repeat played backwards brings the button from double size back to normal before the
        // battle opens.
        pulse->setRepeat(1, true)->setEase(ui::Ease::ElasticIn);
        pulse->onComplete(guarded(this, [this, floor] { showBD(floor); }));
    });
    buffitem->tweenScale({EndScale, EndScale}, Seconds);
    // Half the final size is taken off: a card 100 wide shrinks to 30, so 15 is subtracted, which
    // centres a card scaled from its corner on the button's position.
    buffitem->tweenMove(model().allbufbtn->position() - buffitem->size() * (EndScale / 2), Seconds)
        ->onComplete(onLanded);
}

void UILouLogic::showBD(const LoftFloor& floor) {
    Ctrl::log("进入" + floor->name);
    // The old view goes first, so that at most one battle view hangs on this screen.
    disposeBD();
    // `floor` matters only when nothing runs; otherwise the running battle is shown as it is.
    if (!loft().bd->running) loft().startBattle(floor);
    bui = BattleUI::create();
    bui->logic()->onback = bind(this, &UILouLogic::updateUI);
    bui->logic()->MyShow(loft().bd, AutoDispose::always);
    model().addChild(bui);
}

void UILouLogic::disposeBD() {
    // The member is emptied before the view is disposed, so a call made during disposal finds
    // nothing to do.
    if (bui) std::exchange(bui, nullptr)->dispose();
}

// A win with floors still to come, or a run that is already under way, needs only a redraw.
// Otherwise the run is over, and the way back to the entry depends on whether its battle view
// still exists.
void UILouLogic::handleCompBattle(EventBattlecompData& event) {
    if (event.id != loft().bd->id) return;
    // The news comes two seconds late, and a quick player has begun the next run by then.
    if ((event.isWin && !loft().isCurrentAllWin()) || loft().battleing()) return updateUI();
    // With no battle view left there is nothing whose closing could lead back, so the return
    // happens at once.
    if (!bui || bui->isDisposed()) return returnToEntry();
    // Either way out of the finished battle now leads to the entry instead of a redraw.
    bui->battlecomp->logic()->onRemoveAc = &returnToEntry;
    bui->logic()->onback = &returnToEntry;
}

}  // namespace Vorna
