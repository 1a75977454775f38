/*
 * Keeps the figures in the strip current and lands winnings on it. `initTop` fills the labels
 * once; after that the handlers bound in `bindEvents` refresh the label that changed, and a new
 * capacity is counted up from the figure on show. The static flights find the bar through the weak
 * `instance`, which `onShow` sets, and do without it when there is none.
 */
#include "vorna-game/main/topbar/TipsTopBarLogic.h"

#include "vorna-framework/app/view/WidgetControl.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-game/app/FlyUtils.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

/// What the add buttons grant in the test mode.
constexpr int64_t TestGold = 10'000'000'000;
constexpr int64_t TestDiamonds = 1000;

// When `isUnLockGame` holds, the amount is granted at once and the shop stays closed. Otherwise
// `testGrant` goes unused and the shop opens.
void onAdd(ECurrencyType type, int64_t testGrant) {
    if (UserSystemUtils::isUnLockGame()) return CurrencySystemUtils::addCurrency(type, testGrant);
    UIMainLogic::gotoPanel(Way::shop);
}

void onAddGold() { onAdd(ECurrencyType::gold, TestGold); }

void onAddDiamond() { onAdd(ECurrencyType::diamond, TestDiamonds); }

}  // namespace

void TipsTopBarLogic::bindEvents(EventBinder& events) {
    events.on(this, &TipsTopBarLogic::handleSetCurrency);
    events.on(this, &TipsTopBarLogic::onevet);
    // `setStage` and the capacity handler take no argument, so the event type has to be spelled
    // out for them.
    events.on<EventSetStageData>(this, &TipsTopBarLogic::setStage);
    events.on<EventUpdateCapacityData>(this, &TipsTopBarLogic::handleSetCapacity1);
}

void TipsTopBarLogic::onShow() {
    resetBtn();
    instance = refOf(this);
}

void TipsTopBarLogic::onDispose() { Tween::normal.kill(palycapacityid); }

void TipsTopBarLogic::initTop() {
    // The offset is added to the present position, so a second call would push the bar down again.
    bar().setY(bar().y() + static_cast<float>(Utils::getLexTopHeight()));
    config.isBackDispose = config.isNotFullScreen = false;
    bar().addGoldBtn->onClick.add(&onAddGold);
    bar().addDiamond->onClick.add(&onAddDiamond);
    bar().text3->setText(NumberExtension::ToLargeNum(CurrencySystemUtils::gold()));
    bar().text4->setText(NumberExtension::ToLargeNum(CurrencySystemUtils::diamond()));
    // `_shownCapacity` is still 0 the first time, so the power counts up from 0.
    setCapacity();
    setStage();
}

void TipsTopBarLogic::resetBtn() {
    const bool hasShop = redDot(RedDot::shop).isUnlock();
    bar().addGoldBtn->setVisible(hasShop);
    bar().addDiamond->setVisible(hasShop);
}

void TipsTopBarLogic::setStage() {
    bar().text1->setText(UserSystemUtils::stageName());
    bar().text6->setText(std::to_string(UserSystemUtils::stage()));
}

void TipsTopBarLogic::setCapacity() {
    constexpr int CountMs = 250;
    const int target = UserSystemUtils::getCapacity();
    // Each step also records its figure. If a count from 100 to 200 is cut off at 150 by a new
    // target of 300, the next one runs from 150 to 300 without a jump.
    const auto show = [this](int capacity) { bar().text5->setText(std::to_string(_shownCapacity = capacity)); };
    // Ends the count before it, or two tweens would write to the same label in turn.
    Tween::normal.kill(palycapacityid);
    // The steps are floats, which cannot hold every large int: 16777217 becomes 16777216. The
    // closing call therefore shows `target` itself.
    palycapacityid = Tween::normal.create(static_cast<float>(_shownCapacity), static_cast<float>(target), CountMs,
                                          guarded(this, [show](float value) { show(platform::toInt(value)); }),
                                          guarded(this, [show, target] { show(target); }));
}

void TipsTopBarLogic::handleSetCurrency(EventSetCurrencyData& event) {
    const auto type = static_cast<ECurrencyType>(event.type);
    if (type == ECurrencyType::gold) bar().text3->setText(NumberExtension::ToLargeNum(event.newcurrency));
    if (type == ECurrencyType::diamond) bar().text4->setText(NumberExtension::ToLargeNum(event.newcurrency));
}

void TipsTopBarLogic::handleSetCapacity1() {
    Utils::playEffect("UI_Zhanli_01", bar().text6);
    Utils::playEffect("UI_Zhanli_02", bar().text6, {100, 20}, 2);
    setCapacity();
}

void TipsTopBarLogic::onevet(EventUnLockData& event) {
    if (event.type == UnlockKind::feature && event.id == RedDot::shop) resetBtn();
}

// Being static, it can be called before a bar has shown or after it was disposed, and then gives
// null.
Ref<ui::Widget> TipsTopBarLogic::getCurrencyIcon(ECurrencyType type) {
    if (!instance || instance->isDisposed()) return nullptr;
    if (type == ECurrencyType::gold) return instance->bar().goldicon;
    if (type == ECurrencyType::diamond) return instance->bar().diamondicon;
    return nullptr;
}

void TipsTopBarLogic::flyCurrency_1(platform::Vec2 pos, int64_t packageid, const Action& cb) {
    const auto package = CurrencySystemUtils::getCurrecycPackage(packageid);
    const Ref<ui::Widget> icon = package ? getCurrencyIcon(package->type) : nullptr;
    // Reached with an unknown package, no bar, or a type without an icon. The package is not used
    // up in that case.
    if (!icon) return cb();
    FlyUtils::flyCurrency_1(package->type, pos, icon, package->num, [packageid, cb, type = package->type] {
        // The package is used before `cb` runs. Its type was copied at the start, so nothing here
        // reads the package after that.
        CurrencySystemUtils::useCurrecycPackage(packageid);
        cb();
        instance->playCommonSound(type == ECurrencyType::diamond ? "getdiamond" : "getgold");
    });
}

void TipsTopBarLogic::flyCurrency_2(int64_t packageid, const Action& cb) {
    flyCurrency_1(ui::Root::instance()->size() / 2, packageid, cb);
}

void TipsTopBarLogic::flyLevel(const Ref<ui::Widget>& item) {
    item->tweenMove(bar().levelbg->localToRoot(), 1);
    // Both tweens are given the same duration, so the end of the scaling also stands for the
    // arrival.
    item->tweenScale({1, 1}, 1)->onComplete(guarded(this, [this, item] {
        playCommonSound("shengwangdjbh");
        bar().loader->logic()->load("UI_Shengwang_02", true);
        item->dispose();
    }));
}

}  // namespace Vorna
