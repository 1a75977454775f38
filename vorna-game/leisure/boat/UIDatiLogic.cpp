/*
 * Plays one quiz and then shows its result. onShow shuffles the set of questions, updateUI lays
 * out the present one, and onAnswer marks the tap and sets updateTime. onUpdate waits for that
 * moment, books the answer and moves on to the next question or to finish. There the rewards are
 * drawn and handed to the result page, so a quiz given up halfway draws none.
 */
#include "vorna-game/leisure/boat/UIDatiLogic.h"

#include "elements/chuanbuttonwrapper.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/leisure/boat/UIChuanLogic.h"
#include "vorna-game/main/rewards/ItemGoodsLogic.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

using platform::Clock;

/// The pages of an answer button's two marks.
enum Mark { Unmarked, Right, Wrong };

constexpr int AnswerCount = 3;
constexpr int RevealMillis = 300;
constexpr double BookingSeconds = 1;

template <class T>
std::vector<T> shuffled(std::vector<T> items) {
    // Each round fills the last open place with one of the items not yet placed, and the open part
    // shrinks by one. Empty and single-item lists pass through unchanged.
    for (int left = static_cast<int>(items.size()); left > 1; --left) {
        std::swap(items.at(left - 1), items.at(platform::Random::range(0, left)));
    }
    return items;
}

}  // namespace

void UIDatiLogic::onShow() {
    model().closebtn->onClick.set(guarded(this, [this] {
        Utils::MessageBox("放弃答题，您将失去本次答题奖励。您确定要放弃吗？", bind(this, &BaseLogic::close),
                          "放弃答题");
    }));
    ts = shuffled(ChuanSystem::instance->configMap.at(showData().id));
    updateUI();
}

void UIDatiLogic::updateUI() {
    isRight = false;
    // The set must hold at least numTi questions, since curp runs up to numTi - 1 and at() throws
    // past the end.
    const GBoatRoseConfig& question = *ts.at(curp);
    model().nametf->setText(fmt::format("答题进度：{}/{}", curp + 1, ChuanSystem::numTi));
    model().titf->setText(question.topic);
    model().info2tf->setText(Utils::colorTxt("9f7b5c", "已答对：") +
                             Utils::colorTxt("d18e00", std::to_string(rights.size())) +
                             Utils::colorTxt("9f7b5c", "题"));
    // answer1 is the right answer in the table, so the order must be mixed before it is shown.
    const auto answers = shuffled<std::string>({question.answer1, question.answer2, question.answer3});
    for (int i = 0; i < AnswerCount; ++i) offerAnswer(i, answers.at(i));
}

Ref<chuanButton1> UIDatiLogic::answerButton(int index) const {
    return model().alist->getChildAt<chuanbuttonwrapper>(index)->btn;
}

void UIDatiLogic::offerAnswer(int index, const std::string& answer) {
    chuanButton1& button = *answerButton(index);
    // The same three buttons serve every question, so marks, selection and touch are reset here.
    button.duicuo2->setSelectedIndex(Unmarked);
    button.duicuo1->setSelectedIndex(Unmarked);
    button.setX(-400);
    // Each button starts 0.1 s after the one before it; the third is in place after 0.2 + 0.3 =
    // 0.5 s.
    button.tweenMoveX(0, 0.3f)->setDelay(0.1f * static_cast<float>(index))->setEase(ui::Ease::BackOut);
    button.setSelected(false);
    button.setTouchable(true);
    button.setTitle(answer);
    button.userValue = answer == ts.at(curp)->answer1;
    button.onClick.set(guarded(this, [this, index] { onAnswer(index); }));
}

void UIDatiLogic::onAnswer(int index) {
    Ref<chuanButton1> right;
    for (int i = 0; i < AnswerCount; ++i) {
        const Ref<chuanButton1> button = answerButton(i);
        button->setSelected(i == index);
        // All the buttons are locked, so a question takes one answer and updateTime is set once
        // for it.
        button->setTouchable(false);
        if (button->userValue) right = button;
    }
    chuanButton1& tapped = *answerButton(index);
    isRight = tapped.userValue;
    tapped.duicuo1->setSelectedIndex(isRight ? Right : Wrong);
    tapped.duicuo2->setSelectedIndex(isRight ? Right : Wrong);
    if (!isRight) {
        // After a wrong tap the right answer lights up 300 ms later, well before the next question
        // replaces it at one second.
        const Action reveal = guarded(this, [right] { right->duicuo2->setSelectedIndex(Right); });
        TimeDriver::instance.setTimeOut(reveal, RevealMillis);
    }
    updateTime = Clock::secondsSinceStart() + BookingSeconds;
}

void UIDatiLogic::onUpdate(int /*dt*/) {
    if (!updateTime || Clock::secondsSinceStart() <= *updateTime) return;
    // Cleared first, so that the following frames do not book the same answer again.
    updateTime.reset();
    const Row<GBoatRoseConfig> question = ts.at(curp++);
    (isRight ? rights : wrongs).push_back(question);
    ChuanSystem::instance->dati(question, isRight);
    curp < ChuanSystem::numTi ? updateUI() : finish();
}

void UIDatiLogic::finish() {
    const auto result = UIDatiCompLogic::newData();
    result->rs = ChuanSystem::instance->draw(rights, wrongs);
    result->rights = rights;
    result->wrongs = wrongs;
    UIDatiCompLogic::show(result);
    UIChuanLogic::refresh();
    // The page closes itself only after the result page is open and the landing has been
    // refreshed.
    TimeDriver::instance.callLater(bind(this, &BaseLogic::close));
}

void UIDatiCompLogic::onShow() {
    UIDatiComp& page = model();
    const size_t score = showData().rights.size();
    page.onClick.set(bind(this, &BaseLogic::close));
    // The picture is named by the whole percentage: 3 right out of 5 would give T_60. The product
    // comes first, because score / numTi alone would round down to 0.
    page.loader->setUrl(UserSystemUtils::getResUrl("chuan", fmt::format("T_{}", score * 100 / ChuanSystem::numTi)));
    page.info1tf->setText(fmt::format("本轮答对{}/{}道题", score, ChuanSystem::numTi));
    page.alist->removeChildrenToPool();
    for (const RewardInfo& reward : showData().rs) page.alist->addItemFromPool<ItemGoods>()->logic()->initItem(reward);
}

}  // namespace Vorna
