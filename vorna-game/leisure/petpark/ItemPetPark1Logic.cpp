/*
 * Runs one slot of the park: a pet, its box with a countdown, and the bubble it talks in.
 * initItem() ties the slot to a pet, after which onUpdate() drives the bubble's timers and rereads
 * the countdown about once a second. The countdown governs the bubble: initTimeText() opens it
 * while time is left and shuts it when the box is ready.
 */
#include "vorna-game/leisure/petpark/ItemPetPark1Logic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/time/TimeManageSystem.h"

namespace Vorna {
namespace {

constexpr int RefreshMillis = 1000;
/// Narrow enough to stay on the screen at the park's right edge.
constexpr float BubbleWidth = 212;

}  // namespace

void ItemPetPark1Logic::bindEvents(EventBinder& events) { events.on(this, &ItemPetPark1Logic::handleSetRedPos); }

void ItemPetPark1Logic::initItem(int id) {
    info = PetSystemUtils::getPet(id);
    setRedpos(RedDot::petPark);
    model().c1->setSelectedIndex(isUnlock() ? Unlocked : Locked);
    if (isUnlock()) {
        model().box->onClick.add(bind(this, &ItemPetPark1Logic::openBox));
        initBox();
    }
    initFigure();
    initTimeText();
}

void ItemPetPark1Logic::initFigure() {
    const auto pet = info->config();
    const Ref<ui::Loader3D>& host = model().image2;
    _figure = SkeletonLoader::create(host, std::to_string(pet->model));
    _figure->playAnim("0/idle", true);
    _figure->scale(pet->zoom);
    // Mirrors by negating the present scale, so a second call would turn the pet back.
    if (pet->trend == 1) host->setScaleX(-host->scaleX());
}

void ItemPetPark1Logic::initBox() { model().box->setIcon(info->getBoxIcon()); }

void ItemPetPark1Logic::setRedpos(int type) {
    if (info && type == RedDot::petPark) model().box->red->setVisible(redDot(type).isRed_tag(info->id()));
}

void ItemPetPark1Logic::initTimeText() {
    if (!isUnlock()) return;
    const auto countdown = info->getDownTime();
    const bool isCounting = countdown && countdown->downTime >= 1;
    const std::string idleText = countdown ? "点击领取" : "";
    model().box->text1->setText(isCounting ? TimeManageSystemUtils::getTimeStringBySecond(countdown->downTime)
                                           : idleText);
    setBubbleOpen(isCounting);
}

void ItemPetPark1Logic::openBox() {
    if (!info->isCanBox()) return Utils::Tip("宝箱处于倒计时中，还不能打开哦！");
    // The report and the reward are taken first, because createNewBox() replaces the box they
    // describe.
    SystemUtils::sendBIData(BIKind::petPark, info->id(), info->getParkBoxId());
    BoardGetpropsLogic::give(info->parkReward());
    info->createNewBox();
    initBox();
}

void ItemPetPark1Logic::onUpdate(int dt) {
    if (!info) return;
    bubbleUpdate(dt);
    if ((index += dt) < RefreshMillis) return;
    // Keeps the remainder: 990 + 33 leaves 23, so the refresh does not drift.
    index -= RefreshMillis;
    initTimeText();
}

void ItemPetPark1Logic::setBubbleOpen(bool isOpen) {
    // initTimeText() repeats its answer every second; without this check the pause would start
    // over each time and could keep a bubble from ever coming.
    if (std::exchange(isBubble, isOpen) == isOpen) return;
    if (!isOpen) return removeBubble();
    bubbleCD = ItemBubbleLogic::pauseOf(*GBubblesConfig::getG(info->config()->talkid));
}

void ItemPetPark1Logic::bubbleUpdate(int dt) {
    if (!isBubble) return;
    // showTime runs only while a bubble is up, bubbleCD all along: 3000 for the one and 8000 for
    // the other give 3 seconds of talk, then 5 of silence.
    if (itembubble && (showTime -= dt) <= 0) removeBubble();
    if ((bubbleCD -= dt) <= 0) showBubble();
}

void ItemPetPark1Logic::showBubble() {
    removeBubble();
    const auto pet = info->config();
    // The pet's drawn height: zoom 0.5 and high 240 put the bubble 120 above the box.
    const auto height = static_cast<float>(toInt(pet->zoom * static_cast<float>(pet->high)));
    itembubble = ItemBubble::create();
    model().addChild(itembubble);
    itembubble->setWidth(BubbleWidth);
    itembubble->setPosition(model().box->position() + platform::Vec2{30, -height});
    itembubble->logic()->initItem(pet->talkid);
    bubbleCD = itembubble->logic()->getCD();
    showTime = GBubblesConfig::getG(pet->talkid)->deltime * 1000;
}

void ItemPetPark1Logic::removeBubble() {
    // The member is emptied before dispose() runs, so a repeated call finds nothing.
    if (const Ref<ItemBubble> shown = std::exchange(itembubble, nullptr)) shown->dispose();
}

}  // namespace Vorna
