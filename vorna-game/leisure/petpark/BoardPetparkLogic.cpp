/*
 * Hosts the park's ten slots and the button that hurries their boxes. A successful use runs
 * speedUp(), which works on the systems alone, and then celebrateSpeedUp(), which redraws the
 * count and plays the wind before the pets cheer. onUpdate() keeps deciding whether the button may
 * act.
 */
#include "vorna-game/leisure/petpark/BoardPetparkLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/leisure/petpark/ItemPetPark1Logic.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/time/TimeManageSystem.h"

namespace Vorna {
namespace {

/// Needs no board: a video may end after the park has closed.
void speedUp() {
    PetSystemUtils::boxUpSpeed();
    QuestSystem::onQuestEvent(QuestEvent::petParkSpeedUp);
    Utils::Tip("全体成功加速" + TimeManageSystemUtils::getShowTimeString(Constants::parkSpeedUpSeconds()));
}

}  // namespace

void BoardPetparkLogic::bindEvents(EventBinder& events) { events.on(this, &BoardPetparkLogic::handleSetRedPos); }

void BoardPetparkLogic::onShow() {
    UIMainLogic::addChildPanel(refOf(this));
    config.isNotFullScreen = false;
    const BoardPetpark& m = model();
    m.button1->setY(m.button1->y() + static_cast<float>(Utils::getLexTopHeight()));

    // The position decides the stage: item1 gets 1 and item10 gets 10, so the order matters.
    list = {m.item1, m.item2, m.item3, m.item4, m.item5, m.item6, m.item7, m.item8, m.item9, m.item10};
    int stage = 0;
    for (const auto& slot : list) slot->logic()->initItem(++stage);

    m.button1->onClick.add([] { dispose(-1); });
    m.button2->onClick.add([] { BoardPetparkHelpLogic::show(); });
    initSpeedUpButton();
    // Needs initSpeedUpButton() first, as the text comes from that button.
    showAttemptsLeft();
    onUpdate(0);
}

void BoardPetparkLogic::initSpeedUpButton() {
    const auto button = model().threeBtn->logic();
    const Action celebrate = bind(this, &BoardPetparkLogic::celebrateSpeedUp);
    button->initItem(AttemptRule::petPark, PetSystemUtils::getRarkRefreshNum(), [celebrate] {
        speedUp();
        celebrate();
    });
    // A fixed text, while the tip in speedUp() takes its time from parkSpeedUpSeconds(): a change
    // there has to be made here too.
    button->setTitle("加速2小时");
}

void BoardPetparkLogic::showAttemptsLeft() {
    model().text1->setText("今日剩余次数：" + model().threeBtn->logic()->getShowText());
}

void BoardPetparkLogic::celebrateSpeedUp() {
    showAttemptsLeft();
    const auto wind = model().effectloader->logic();
    // Set before load(), so that the end of the effect finds its follower.
    wind->onComp = bind(this, &BoardPetparkLogic::cheerPets);
    wind->load();
}

void BoardPetparkLogic::cheerPets() {
    for (const auto& slot : list) {
        if (slot->logic()->isUnlock()) slot->effectloader->logic()->load();
    }
}

void BoardPetparkLogic::onUpdate(int /*dt*/) {
    if (!hasModel() || IsDisposed()) return;
    // Countdowns can end while the board is open, so this is asked again on each call. With none
    // left to shorten, the callback makes a press answer with the tip.
    const bool isCounting = PetSystemUtils::isCanUpSpeed();
    const auto button = model().threeBtn->logic();
    model().red->setVisible(isCounting && button->isFree());
    if (isCounting) return button->removeButtonErrCallback();
    button->setButtonErrCallback([] { Utils::Tip("宝箱处于领取状态，不需要加速！"); });
}

void BoardPetparkLogic::handleSetRedPos(EventSetRedPositionData& event) {
    // Lasts until the next onUpdate(), which sets the same dot from its own condition.
    if (event.id == RedDot::petPark) model().red->setVisible(redDot(RedDot::petPark).isRed_tag("upspeed"));
}

void BoardPetparkHelpLogic::onShow() {
    config.isNotFullScreen = false;
    model().button1->onClick.add([] { dispose(-1); });
}

}  // namespace Vorna
