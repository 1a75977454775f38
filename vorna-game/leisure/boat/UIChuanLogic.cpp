/*
 * Shows the boat's landing with the hostess and the quizzes left, and sells the entry to a quiz. A
 * tap on okbtn passes the current count to Utils::tiaozhanSaodang along with startQuiz, which
 * books the quiz, opens it and redraws the landing. The static instance lets refresh reach the
 * open landing from outside, as the quiz does when it ends.
 */
#include "vorna-game/leisure/boat/UIChuanLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/leisure/boat/UIDatiLogic.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/AttemptButtons.h"

namespace Vorna {
namespace {

constexpr int HostessSkeleton = 9999;
constexpr float HostessScale = 0.35f;
constexpr int HostessTalk = 1;
constexpr int QuizAdType = 9;

void startQuiz() {
    // The quiz is counted before the landing is redrawn, so that refresh shows the lowered number.
    ChuanSystem::instance->addCount();
    UIDatiLogic::show();
    UIChuanLogic::refresh();
}

void payForQuiz() {
    const ChuanSystem& boat = *ChuanSystem::instance.lock();
    Utils::tiaozhanSaodang(boat.getCount(), boat.countConfig(), &startQuiz, QuizAdType);
}

}  // namespace

// The girl's id is ignored: the same skeleton is loaded for every visit.
Girl::Girl(const Ref<ui::Loader3D>& loader, int /*girlid*/) : girl(make<SkeletonLoader>(loader)) {
    girl->setScaleX(HostessScale);
    girl->setScaleY(HostessScale);
    updateUI();
}

void Girl::updateUI() {
    girl->loadAnim(HostessSkeleton);
    girl->setAnimBattle(true, 0, "idle", true);
}

void UIChuanLogic::show(int girlID) {
    const auto data = newData();
    data->girlId = girlID;
    show(data);
}

void UIChuanLogic::refresh() {
    // The landing may never have been opened or may be closed already; then there is nothing to
    // redraw.
    if (instance && !instance->IsDisposed()) instance->updateUI();
}

void UIChuanLogic::onShow() {
    UIChuan& page = model();
    page.up->setY(page.up->y() + static_cast<float>(Utils::getLexTopHeight()));
    instance = refOf(this);
    // Kept in a static, so it outlives this page.
    lastGirlID = showData().girlId;
    page.talktf->setText(GBubblesConfig::getG(HostessTalk)->desc.at(0));
    girl.emplace(page.modelloader, lastGirlID);
    UIMainLogic::addChildPanel(refOf(this));
    page.okbtn->logic()->setTitle("答题");
    page.okbtn->onClick.set(&payForQuiz);
    page.button2->onClick.set([] { Utils::Message(GLanguageConfig::getText("boatask")); });
    page.closebtn->onClick.set([] { dispose(-1); });
    updateUI();
}

void UIChuanLogic::updateUI() {
    const ChuanSystem& boat = *ChuanSystem::instance.lock();
    model().infotf->setText(Utils::shengyucishu(boat.getCount(), boat.countConfig(), false, 20));
    Utils::tiaozhanSaodangBtn(boat.getCount(), boat.countConfig(), model().okbtn, true);
}

}  // namespace Vorna
