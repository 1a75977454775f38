/*
 * Implements a video button with a saved cooldown, and the attempt button that takes a free try,
 * diamonds or a video as payment. `setCount` turns the number of used attempts into a tier and
 * shows the page for it. A tap first asks whether an installed refusal blocks it, then collects
 * the payment, then runs the action from `spender`, which advances the count and reports it. The
 * two concrete buttons supply their widgets through `faces` and their way of showing a video
 * through `playVideo`.
 */
#include "vorna-game/main/common/AttemptButtons.h"

#include "vorna-framework/engine/core/TimeUtils.h"
#include "vorna-game/app/Screen.h"
#include "vorna-system/time/TimeManageSystem.h"

namespace Vorna {

void Button11_3Logic::initItem(int adtype) {
    _adtype = adtype;
    _initStart();
}

void Button11_3Logic::_initStart() {
    model().c1->setSelectedIndex(isReward() ? Ready : Cooling);
    model().title1->setText(getCDStr());
}

void Button11_3Logic::onButton(const Action& callback) {
    if (model().c1->selectedIndex() == Cooling) return Utils::Tip("广告正在恢复中，请稍后再试");
    const int seconds = GAdvertTypeConfig::getG(_adtype)->ad_position_cd;
    const Action showCooldown = bind(this, &Button11_3Logic::_initStart);
    // The key and the seconds are captured by value, so the reward and the new countdown do not
    // depend on the button's fields once the video ends.
    AdUtils::showRewardVideo(_adtype, EAdScene::GAME, [callback, key = cdkey(), seconds, showCooldown] {
        callback();
        // The old countdown is removed first, so that the next call starts a fresh one under this
        // key.
        TimeManageSystemUtils::removeTime(key);
        TimeManageSystemUtils::getShowLaterTime(key, seconds);
        showCooldown();
    });
}

int Button11_3Logic::cd() const {
    // Asks with -1 in place of a duration. No countdown counts as 0 seconds left, which makes the
    // button ready.
    const auto countdown = TimeManageSystemUtils::getShowLaterTime(cdkey(), -1);
    return countdown ? countdown->downTime : 0;
}

std::string Button11_3Logic::getCDStr() const { return TimeUtils::getTimeStringBySecond(cd()); }

void Button11_3Logic::onUpdate(int /*dt*/) {
    if (model().c1->selectedIndex() != Cooling) return;
    _initStart();
    // `_initStart` has just turned the page to `Ready`, so the next update returns early and the
    // finished countdown is removed once.
    if (isReward()) TimeManageSystemUtils::removeTime(cdkey());
}

void AttemptButtonLogic::_initItem(int count, const Ref<const GFrequencyConfig>& rule, OnSpent onSpent) {
    // Price and limits go in before the count, because `setCount` picks the tier from the limits
    // and prints the price.
    setBuyPrice(rule->diamondNum);
    setBuyNum(rule->freeNum, rule->diamondBuyNum, rule->adsNum);
    setCount(count);
    callback = std::move(onSpent);

    const Faces face = faces();
    face.free->onClick.add(bind(this, &AttemptButtonLogic::onButton1));
    face.diamond->onClick.add(bind(this, &AttemptButtonLogic::onButton2));
    face.video->onClick.add(bind(this, &AttemptButtonLogic::onButton3));
}

void AttemptButtonLogic::setCount(int count) {
    _count = count;
    const Faces face = faces();
    const AttemptTier next = _attempts.tier(count);
    // The tier's number serves as the page index, and `tier` reads it back from the controller, so
    // the order of `AttemptTier` must match the pages.
    face.pages->setSelectedIndex(static_cast<int>(next));
    // With all attempts spent, the free button is disabled; it has to be enabled again when a new
    // count brings back the free tier.
    if (next == AttemptTier::free || next == AttemptTier::spent) face.free->setEnabled(next == AttemptTier::free);
    if (next == AttemptTier::diamond) face.price->setText(NumberExtension::ToLargeNum(_diamondPric));
}

std::string AttemptButtonLogic::getShowText() const { return Utils::attemptsLeft(_count, _attempts); }

void AttemptButtonLogic::setButtonTitle(std::string_view title1, std::string_view title2, std::string_view title3) {
    const Faces face = faces();
    face.free->setText(title1);
    face.caption->setText(title2);
    face.video->setText(title3);
}

void AttemptButtonLogic::setButtonErrCallback(Action refusal) {
    if (!_callback) _callback = std::move(refusal);
}

bool AttemptButtonLogic::isRefused() const {
    // The copy keeps the action and the answer steady even if the refusal uninstalls itself while
    // it runs.
    const Action refusal = _callback;
    refusal();
    return static_cast<bool>(refusal);
}

// Fixes the new count at the time of the tap: with 2 used, it shows and reports 3. Only the
// display is guarded, so the report still goes out after the button has gone.
Action AttemptButtonLogic::spender() {
    const int count = _count + 1;
    const Action show = guarded(this, [this, count] { setCount(count); });
    return [show, report = callback, count] {
        show();
        report(count);
    };
}

void AttemptButtonLogic::onButton1() {
    if (isRefused()) return;
    _attempts.freeLeft(_count) > 0 ? spender()() : Utils::Tip("没有次数");
}

void AttemptButtonLogic::onButton2() {
    // The order matters: a refused tap never reaches `pay`, and the attempt counts only if `pay`
    // succeeds.
    if (!isRefused() && Utils::pay(ECurrencyType::diamond, _diamondPric)) spender()();
}

void AttemptButtonLogic::onButton3() {
    // The spender is handed over as the reward, so starting the video does not yet count an
    // attempt.
    if (!isRefused()) playVideo(spender());
}

void threeBtn_1Logic::initItem(int id, int count, OnSpent onSpent) {
    const auto rule = GFrequencyConfig::getG(id);
    _initItem(count, rule, std::move(onSpent));
    setAdType(rule->adType);
}

AttemptButtonLogic::Faces threeBtn_1Logic::faces() const {
    const threeBtn_1& m = model();
    // Here the diamond button's own text is the caption and `title1` holds the price.
    // `threeBtnLogic` has it the other way round, with the price as the button's own text.
    return {m.c1, m.tiaozhanbtn, m.goldbtn, m.adbtn, m.goldbtn, m.goldbtn->title1};
}

void threeBtn_1Logic::onParseFromParent() {
    if (model().customData) setTitle(*model().customData);
}

void threeBtnLogic::initItem(int id, int count, int adtype, OnSpent onSpent) {
    _adtype = adtype;
    _initItem(count, GFrequencyConfig::getG(id), std::move(onSpent));
}

AttemptButtonLogic::Faces threeBtnLogic::faces() const {
    const threeBtn& m = model();
    return {m.c1, m.tiaozhanbtn, m.goldbtn, m.adbtn, m.goldbtn->buttonname, m.goldbtn};
}

void threeBtnLogic::playVideo(const Action& reward) { AdUtils::showRewardVideo(_adtype, EAdScene::GAME, reward); }

}  // namespace Vorna
