/*
 * Runs the dice walk as a chain of states. A paid attempt draws a count of cells, the die shows
 * it, the car drives that far, and the cell where it stops gives a reward, sends the car on or
 * does neither. The states pass control through setStart, mostly from the callback of an
 * animation. BusSystemUtils keeps the cell and the cells still to go, and curGridId is the view's
 * copy of the cell. Both are updated only once the car has arrived, so an interrupted drive starts
 * over from its old cell.
 */
#include "vorna-game/leisure/boardwalk/BoardBusLogic.h"

#include "vorna-data/save/SavedRows.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/boardwalk/BusSystem.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/treasure/TreasureSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

using platform::Vec2;

constexpr int GridCount = BusSystemUtils::gridCount;
constexpr float moveAddSp = 0.5f;
constexpr float moveSpMax = 10;

constexpr float DropHeight = 900;
constexpr int DropMillis = 400;
constexpr int TumbleMillis = 700;
constexpr int FaceMillis = 500;

TreasureInfo currentTreasure() { return TreasureInfo(TreasureSystemUtils::curTreasureId()); }

std::string amountText(const RewardInfo& reward) {
    if (reward.type() == RewardKind::currency) return NumberExtension::ToLargeNum(reward.bignum());
    return reward.type() == RewardKind::currencyBox ? reward.name() : std::to_string(reward.num());
}

/// Books a paid attempt and its roll. It needs no board, which a video may outlast.
void bookRoll() {
    QuestSystem::onQuestEvent(QuestEvent::boardWalk);
    // The count is drawn before anything is animated; onStart1 and onStart2 merely read it. A
    // board closed while the die falls therefore reopens in the move state, without a second roll.
    BusSystemUtils::randomMoveGridNum();
    BusSystemUtils::setBusRefreshNum(SavedRows::raised(GPlayer::data->bus->busnum));
}

}  // namespace

void ItemBusLogic::initItem(int id) {
    _id = id;
    const busGridInfo gridInfo = BusSystemUtils::getGridInfo(id);
    // Grid types count from 1 and the controller's pages from 0, so type 1 shows page 0.
    model().c1->setSelectedIndex(gridInfo.type() - 1);
    initStepNum();
    if (gridInfo.type() == busGridInfo::rewardGrid) showReward(gridInfo.rewardId());
    if (gridInfo.type() == busGridInfo::treasureGrid) model().loader2->setUrl(currentTreasure().icon());
}

void ItemBusLogic::initStepNum() {
    const int steps = BusSystemUtils::getGridInfo(_id).stepNum();
    if (steps == 0) return;
    model().direction->setSelectedPage(steps > 0 ? "forward" : "back");
    // The direction is in the wording, so the sign is dropped: -3 reads as 后退3 步.
    model().text2->setText(steps > 0 ? fmt::format("前进{} 步", steps) : fmt::format("后退{} 步", -steps));
}

void ItemBusLogic::showReward(int rewardId) {
    const RewardList rewards = UserSystemUtils::getShowRewards(rewardId);
    // An empty reward list leaves the cell's icon and text untouched. Of several rewards the cell
    // shows the first.
    if (rewards.empty()) return;
    model().loader1->setUrl(rewards.front().icon());
    model().text1->setText(amountText(rewards.front()));
}

void BoardBusLogic::onShow() {
    config.isNotFullScreen = false;
    BoardBus& board = model();
    randskeleton = SkeletonLoader::create(board.map->loader_rand_eff, "lvtouzi");
    randskeleton->playAnim("idle", true);
    carskeleton = SkeletonLoader::create(board.map->loader_car, "icon_bus");
    carskeleton->playAnim("animation", true);
    carskeleton->setOffset({0, -30, 0});

    board.button1->setY(board.button1->y() + static_cast<float>(Utils::getLexTopHeight()));
    board.button1->onClick.add([] { dispose(-1); });
    initAttemptButton();
    showTreasure();
    for (int id = 0; id < GridCount; ++id) getItem(id)->logic()->initItem(id);
    // This sets curGridId, which the states started below use to find the car's cell.
    parkCarOn(BusSystemUtils::curGridId());
    // A count other than 0 means that an earlier drive was not finished, so the car sets off at
    // once and the die is skipped.
    setStart(BusSystemUtils::moveGridNum() != 0 ? State::move : State::ready);
    UIMainLogic::addChildPanel(refOf(this));
}

// Stops whatever is still pending. For the tween -1 means none, because 0 counts as an id there;
// for the timer and the frame update 0 means none.
void BoardBusLogic::onDispose() {
    if (timeoutid != 0) TimeDriver::instance.clearTimeOut(timeoutid);
    if (tweenid >= 0) Tween::vector2.kill(tweenid);
    if (updateid != 0) TimeDriver::instance.clearUpdate(std::exchange(updateid, 0));
}

void BoardBusLogic::initAttemptButton() {
    // The part that touches the board is guarded. bookRoll stays outside the guard, so a paid
    // attempt is counted even when the board is gone by then.
    const Action roll = guarded(this, [this] {
        showAttempts();
        setStart(State::roll);
    });
    const Ref<threeBtn_1Logic> button = model().threeBtn->logic();
    button->initItem(AttemptRule::boardWalk, BusSystemUtils::getBusRefreshNum(), [roll] {
        // Booking comes first, because roll starts the die and the die reads the count drawn here.
        bookRoll();
        roll();
    });
    button->setTitle("旅行");
    showAttempts();
}

void BoardBusLogic::showAttempts() {
    const Ref<threeBtn_1Logic> button = model().threeBtn->logic();
    model().text1->setText("今日剩余次数：" + button->getShowText());
    model().threeBtn->red->setVisible(button->isFree());
}

void BoardBusLogic::showTreasure() {
    const TreasureInfo treasure = currentTreasure();
    const std::vector<int>& unlock = treasure.config->unlock;
    model().map->loader1->setUrl(treasure.icon());
    // unlock holds the id of the next treasure and then the star that the present one must reach.
    // With {7, 3} the text says that 3 stars unlock treasure 7.
    model().text2->setText(unlock.empty() ? ""
                                          : fmt::format("{}藏品升到{}星解锁{}", treasure.name(), unlock.at(1),
                                                        TreasureInfo(unlock.at(0)).name()));
}

Ref<ItemBus> BoardBusLogic::getItem(int id) const { return model().map->getChild<ItemBus>(fmt::format("grid{}", id)); }

// Mirrors the car on the second half of the ring, from cell GridCount / 2 on.
void BoardBusLogic::setCarDir(int id) { model().map->loader_car->setScale(id >= GridCount / 2 ? -1 : 1, 1); }

void BoardBusLogic::parkCarOn(int id) {
    curGridId = id;
    setCarDir(id);
    model().map->loader_car->setPosition(getItem(id)->position());
}

void BoardBusLogic::setStart(State state) {
    // The button works in the ready state alone, so no roll can start during a move. It is set
    // before the switch because a state may call setStart again, and the innermost call must have
    // the last word.
    model().threeBtn->setEnabled(state == State::ready);
    switch (state) {
        case State::ready: return onStart0();
        case State::roll: return onStart1();
        case State::move: return onStart2();
        case State::arrive: return onStart3();
    }
}

void BoardBusLogic::onStart0() { getItem(curGridId)->c2->setSelectedPage("waiting"); }

void BoardBusLogic::onStart1() {
    randomAnim(BusSystemUtils::moveGridNum(), guarded(this, [this] { setStart(State::move); }));
}

void BoardBusLogic::onStart2() {
    getItem(curGridId)->c2->setSelectedPage("empty");
    // The speed is reset once for a whole move. It carries over from cell to cell, so the car does
    // not stop at each one.
    moveSp = 0;
    moveAnim(BusSystemUtils::curGridId(), BusSystemUtils::moveGridNum(), bind(this, &BoardBusLogic::endMove));
}

void BoardBusLogic::endMove() {
    // The target is read while the old cell and count are still in place, before the next two
    // lines replace them.
    parkCarOn(BusSystemUtils::getTargetGridId());
    BusSystemUtils::setCurGridId(curGridId);
    // The count must be cleared before the arrive state, which may store a new one for a step
    // cell.
    BusSystemUtils::setMoveGridNum(0);
    setStart(State::arrive);
}

void BoardBusLogic::onStart3() {
    const busGridInfo grid = BusSystemUtils::getGridInfo(curGridId);
    if (grid.type() == busGridInfo::moveGrid) {
        // The car takes the count that the cell has been showing. Only then does the cell draw a
        // new one for later visits.
        BusSystemUtils::setMoveGridNum(grid.stepNum());
        grid.randomStepNum();
        // The step cells of one direction share their count.
        for (int id = 0; id < GridCount; ++id) getItem(id)->logic()->initStepNum();
        return setStart(State::move);
    }
    if (grid.type() == busGridInfo::rewardGrid || grid.type() == busGridInfo::treasureGrid) {
        BoardGetpropsLogic::give(UserSystemUtils::getRewards(grid.rewardId()));
    }
    setStart(State::ready);
}

void BoardBusLogic::randomAnim(int num, const Action& callback) {
    // The animated die falls to the place of loader_rand, which later shows the face. Falling,
    // tumbling and showing the face take 400 + 700 + 500 = 1600 ms before the callback runs.
    const Ref<ui::Widget> die = model().map->loader_rand_eff;
    const Vec2 rest = model().map->loader_rand->position();
    die->setPosition(rest - Vec2{0, DropHeight});
    die->setVisible(true);
    const Action reveal = guarded(this, [this, num, callback] { showFace(num, callback); });
    const Action tumble = guarded(this, [this, reveal] {
        // The fall is over, so onDispose has no tween left to kill. From here on the timer is what
        // it must clear.
        tweenid = -1;
        timeoutid = TimeDriver::instance.setTimeOut(reveal, TumbleMillis);
    });
    tweenid = Tween::vector2.create(die->position(), rest, DropMillis, bind(die, &ui::Widget::setPosition), tumble);
}

void BoardBusLogic::showFace(int num, const Action& callback) {
    ItemBusMap& map = *model().map;
    map.loader_rand->setUrl(UserSystemUtils::getResUrl("bus", fmt::format("icon_shaizi{}", num)));
    map.loader_rand_eff->setVisible(false);
    map.loader_rand->setVisible(true);
    const Action hide = guarded(this, [this, callback] {
        timeoutid = 0;
        model().map->loader_rand->setVisible(false);
        callback();
    });
    timeoutid = TimeDriver::instance.setTimeOut(hide, FaceMillis);
}

// Drives one cell and calls itself for the rest, with num moving towards 0 from either side: -2,
// -1, 0. At 0 the callback runs at once.
void BoardBusLogic::moveAnim(int start, int num, const Action& callback) {
    if (num == 0) return callback();
    const int step = num > 0 ? 1 : -1;
    // Adding GridCount keeps the remainder from going negative: one step back from cell 0 gives
    // GridCount - 1.
    const int next = (start + step + GridCount) % GridCount;
    // The car turns only when it drives forwards. Going backwards it keeps its facing until
    // parkCarOn sets it at the end.
    if (num > 0) setCarDir(start);
    const Action driveOn = guarded(this, [=, this] { moveAnim(next, num - step, callback); });
    Vector2Tween(getItem(next)->position(), driveOn);
}

void BoardBusLogic::Vector2Tween(Vec2 end, const Action& overFunc) {
    updateid = TimeDriver::instance.setUpdate(guarded(this, [this, end, overFunc] {
        ui::Widget& car = *model().map->loader_car;
        // From a standstill the car reaches its top speed of 10 after 20 frames.
        moveSp = std::min(moveSp + moveAddSp, moveSpMax);
        const float angle = std::atan2(end.y - car.y(), end.x - car.x());
        car.setPosition(car.position() + Vec2{std::cos(angle), std::sin(angle)} * moveSp);
        // Once the rest is shorter than a frame's step, the car is put on the end point, or it
        // would overshoot. At speed 10 with 25 units to go, one frame leaves 15 and the next
        // leaves 5, which ends the run.
        if (moveSp <= std::hypot(end.x - car.x(), end.y - car.y())) return;
        // The update is cleared before overFunc, which may start the next run and store a new id
        // in updateid.
        TimeDriver::instance.clearUpdate(std::exchange(updateid, 0));
        car.setPosition(end);
        overFunc();
    }));
}

}  // namespace Vorna
