/*
 * Scrolls a street of building buttons sideways under the finger, lets it glide on after release,
 * and shifts a background along with it. A touch has to begin on the street, but moves and the
 * release are taken from the stage, so the drag goes on when the finger leaves it. Dragging and
 * gliding both end in `moveStrip`, which keeps the limits and moves the background. The buildings
 * are kept by red-dot position, so that events can update their dots and locks.
 */
#include "vorna-game/main/city/LayerLifeLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/loft/UILouEnterLogic.h"
#include "vorna-game/combat/loft/UILouLogic.h"
#include "vorna-game/leisure/wheel/UIQijiLogic.h"
#include "vorna-game/leisure/wheel/UIWheelLogic.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-system/loft/BattleLouSystem.h"

namespace Vorna {

using platform::Clock;

void LayerLifeLogic::bindEvents(EventBinder& events) {
    events.on(this, &LayerLifeLogic::handleSetRedPos);
    events.on(this, &LayerLifeLogic::handleSetRedLock);
}

void LayerLifeLogic::onShow() {
    instance = refOf(this);
    lifeqiajingui& street = *model().qian;
    moveBg();
    street.onTouchBegin.add(bind(this, &LayerLifeLogic::onTouchBegin));
    ui::Stage::onTouchMove.add(bind(this, &LayerLifeLogic::onTouchMoveFun));
    ui::Stage::onTouchEnd.add(bind(this, &LayerLifeLogic::onTouchEnd));

    // The router knows the screen at the end of each way.
    const auto way = [](int id) { return [id] { UIMainLogic::gotoPanel(id); }; };
    addBuilding(RedDot::pavilion, street.wudaogebtn, way(Way::pavilion));
    addBuilding(RedDot::loft, street.baozenggebtn, &openLou);
    addBuilding(RedDot::petPark, street.abtn, way(Way::petPark));
    addBuilding(RedDot::ferrisWheel, street.motianlunbtn, &onMotianlun);
    addBuilding(RedDot::boat, street.tingbtn, way(Way::boat));
    addBuilding(RedDot::boardWalk, street.busbtn, way(Way::boardWalk));
    addBuilding(RedDot::factory, street.gcbtn, way(Way::factory));
}

void LayerLifeLogic::onDispose() {
    // The stage signals are static and outlive this view. The bindings are built anew here, so
    // they must name the same object and method as in `onShow` for the removal to match.
    ui::Stage::onTouchMove.remove(bind(this, &LayerLifeLogic::onTouchMoveFun));
    ui::Stage::onTouchEnd.remove(bind(this, &LayerLifeLogic::onTouchEnd));
}

// Checks the lock itself because it is public and can be called without a tap on the building,
// whose handler makes the same check first.
void LayerLifeLogic::openLou() {
    if (!Utils::checkRedPosIsUnlock(RedDot::loft)) return;
    const auto loft = BattleLouSystem::instance.lock();
    // A fight that began before midnight outlasts its run.
    if (loft->battleing() || loft->bd->running) return UILouLogic::showDifficulty(loft->saveData->difficulty);
    UILouEnterLogic::show();
}

void LayerLifeLogic::onMotianlun() {
    if (!Utils::checkRedPosIsUnlock(RedDot::ferrisWheel)) return;
    GPlayer::data->wheel->qijishiReward < 1 ? UIWheelLogic::show() : UIQijiLogic::show();
}

void LayerLifeLogic::addBuilding(int position, const Ref<ui::Button>& building, Action open) {
    // The lock is asked at the time of the tap, so a building that opens later needs no rewiring.
    building->onClick.set([position, open = std::move(open)] {
        if (Utils::checkRedPosIsUnlock(position)) open();
    });
    // The button must be in the map before the two calls below, which ignore positions they do not
    // find there.
    btns[position] = building;
    setRedpos(position);
    setButtonLock(position);
}

void LayerLifeLogic::setRedpos(int type) {
    if (btns.contains(type)) btns.at(type)->getChild("red1")->setVisible(redDot(type).isRed());
}

void LayerLifeLogic::setButtonLock(int type) {
    if (btns.contains(type)) btns.at(type)->setGrayed(!redDot(type).isUnlock());
}

void LayerLifeLogic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

void LayerLifeLogic::handleSetRedLock(EventSetRedLockData& event) { setButtonLock(event.id); }

void LayerLifeLogic::onTouchBegin(ui::Event& touch) {
    lastTouchPos = startTouchPos = model().rootToLocal(touch.position);
    startPos = model().qian->position();
    moving = true;
}

void LayerLifeLogic::onTouchMoveFun(ui::Event& touch) {
    if (!moving) return;
    const platform::Vec2 finger = model().rootToLocal(touch.position);
    // Moves that arrive in one frame share its time, and only the first of them measures the speed.
    const double now = Clock::frameStartSeconds();
    // Works from the whole drag since the touch began, not from the last move, so clamping at an
    // end adds up no error. With the street at -200 and a finger going from 500 to 440, x becomes
    // -260.
    moveStrip(startPos.x + finger.x - startTouchPos.x);
    // The first move of a drag has no earlier time and sets no speed. The time test also prevents
    // a division by zero. A move of 12 units in 0.016 s gives 750 units a second.
    if (lastTime && now > *lastTime) speed = (finger - lastTouchPos) / static_cast<float>(now - *lastTime);
    lastTouchPos = finger;
    lastTime = now;
}

void LayerLifeLogic::onTouchEnd(ui::Event& /*touch*/) {
    moving = false;
    // Otherwise the pause between two drags would count as travel time in the next speed.
    lastTime.reset();
}

void LayerLifeLogic::onUpdate(int /*dt*/) {
    constexpr float RestingSpeed = 0.1f;
    constexpr float KeptEachFrame = 0.95f;
    if (!moving && std::hypot(speed.x, speed.y) > RestingSpeed && model().onStage()) {
        moveStrip(model().qian->x() + speed.x * Clock::deltaTime());
    }
    // The decay also runs while the finger is down, so a finger that rests before lifting leaves
    // little glide. A speed of 600 falls to about 28 after 60 frames.
    speed = speed * KeptEachFrame;
}

void LayerLifeLogic::moveStrip(float x) {
    // A page 750 wide and a street of 2000 allow x from -1250 to 0. The inner `min` pins a street
    // narrower than the page at 0; without it the lower bound would exceed the upper, which
    // `std::clamp` does not permit.
    model().qian->setX(std::clamp(x, std::min(model().width() - model().qian->width(), 0.0f), 0.0f));
    moveBg();
}

void LayerLifeLogic::moveBg() {
    LayerLife& page = model();
    const float travel = page.qian->width() - page.width();
    // With 1250 of travel and the street at -625, the share is 0.5, and a background 1000 wide on
    // a page of 750 goes to -125. No travel gives 0 instead of a division by zero.
    const float share = travel > 0 ? -page.qian->x() / travel : 0;
    page.bg->setX(std::min(page.width() - page.bg->width(), 0.0f) * share);
}

}  // namespace Vorna
