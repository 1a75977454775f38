/*
 * Fills in the toast and the message boxes from their show data and wires their buttons. The toast
 * runs by itself, from rise to fade to disposal, while the boxes wait for a tap.
 */
#include "vorna-game/main/common/MessageBoxes.h"

#include "vorna-game/app/Screen.h"

namespace Vorna {

void TipsTextLogic::onShow() {
    constexpr float Margin = 40, Narrowest = 240;
    TipsText& m = model();
    m.test->setText(showData().text);
    // The text must be set before it is measured. On a page 750 wide, a text of 300 gives a plate
    // of 380, one of 50 is raised to 240, and one of 900 is cut to 670.
    const float width = std::clamp(m.test->textWidth() + 2 * Margin, Narrowest, m.width() - 2 * Margin);
    m.plate->setWidth(width);
    m.plate->setX((m.width() - width) / 2);
}

void TipsTextLogic::onEnterStart() {
    constexpr float Rise = 300;
    model().tweenMoveY(model().y() - Rise, 1)->onComplete(bind(this, &TipsTextLogic::fadeAway));
}

void TipsTextLogic::fadeAway() {
    // Captures the id instead of the object, so the callback does not depend on this logic.
    model().tweenFade(0, 0.5f)->setDelay(0.3f)->onComplete([id = serialID()] { dispose(id); });
}

void UIPanel4Logic::onShow() {
    model().lb->setText(showData().txt);
    model().pan0->pan0->closebtn->onClick.set(bind(this, &UIPanel4Logic::close));
}

void UIPanel5Logic::onShow() {
    Panel2& frame = *model().pan0->pan0;
    model().lb->setText(showData().txt);
    // An empty label or title leaves the text from the layout in place.
    if (!showData().btnlb.empty()) model().okbtn->setTitle(showData().btnlb);
    if (!showData().title.empty()) frame.title->setText(showData().title);
    frame.closebtn->onClick.set(bind(this, &UIPanel5Logic::close));
    model().okbtn->onClick.set(bind(this, &UIPanel5Logic::onOk));
}

void UIPanel5Logic::onOk() {
    // The box goes before the action runs, so it is not in the way of what that opens. The show
    // data is read afterwards and must outlast this call.
    dispose(-1);
    showData().action();
}

void UIPanel6Logic::onShow() {
    model().lb->setText(showData().txt);
    if (!showData().btnlb.empty()) model().okbtn->setTitle(showData().btnlb);
    model().pan0->closebtn->onClick.set(bind(this, &UIPanel6Logic::close));
    model().okbtn->onClick.set(bind(this, &UIPanel6Logic::onOk));
}

void UIPanel6Logic::onOk() {
    dispose(-1);
    AdUtils::showRewardVideo(showData().adtype, EAdScene::GAME, showData().action);
}

}  // namespace Vorna
