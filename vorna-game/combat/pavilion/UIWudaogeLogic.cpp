/*
 * Sorts the stages into halls by kind and difficulty, shows each hall as a tab, and fills the rows
 * with the selected hall's stages. All that is drawn below the tabs follows from the selected tab,
 * so setAbleType changes it and showHall redraws, also when a pavilion battle ends. A row's button
 * leads to a sweep for a stage already won and to a battle otherwise. The screen is reached
 * through a weak instance because it can close before a paid attempt is delivered.
 */
#include "vorna-game/combat/pavilion/UIWudaogeLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/battle/BattleUILogic.h"
#include "vorna-game/combat/loadout/BagGridSub2Logic.h"
#include "vorna-game/main/common/AttemptButtons.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/rewards/BoardGetpropsLogic.h"
#include "vorna-system/pavilion/WudaogeSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

constexpr int PavilionAd = 2;

WudaogeSystem& pavilion() { return *WudaogeSystem::instance.lock(); }

std::string openDays(const GLoftConfig& stage) {
    constexpr std::array<std::string_view, 7> weekdays{"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
    std::string days;
    // The remainder lets both 0 and 7 stand for Sunday. Days 1, 3 and 7 give "周一,周三,周日开放".
    for (const int day : stage.openTime) (days += days.empty() ? "" : ",") += weekdays.at(day % weekdays.size());
    return days + "开放";
}

// Goes over the kinds twice, open ones first, and keeps their number order in each pass. With
// three kinds of which only 2 is open the result is 2, 1, 3. Kinds must be numbered from 1 without
// gaps.
std::vector<int> kindsInTabOrder() {
    std::vector<int> kinds;
    for (const bool isOpen : {true, false}) {
        for (int kind = 1; kind <= GKungfuTypeConfig::getGDic().size(); ++kind) {
            if (pavilion().tiaozhanAble(kind) == isOpen) kinds.push_back(kind);
        }
    }
    return kinds;
}

}  // namespace

void UIWudaogeLogic::bindEvents(EventBinder& events) {
    events.on<EventWudaogecompData>(this, &UIWudaogeLogic::showHall);
}

void UIWudaogeLogic::onShow() {
    instance = refOf(this);
    WudaogeMain& main = *model().main;
    model().pan0->logic()->initUI(refOf(this), model().main);
    fillTabs();
    const auto first = main.typelist->getChildAt<wudaogeTypeUI>(0)->logic();
    // Must follow fillTabs, which gives the tabs their kinds. Open halls come first, so if the
    // first tab is closed then all are, and nothing is selected.
    setAbleType(first->tiaozhanAble() ? first : nullptr);

    const Ref<ui::ScrollPane> tabs = main.typelist->scrollPane();
    main.leftbtn->onClick.set([tabs] { tabs->scrollLeft(1, true); });
    main.rightbtn->onClick.set([tabs] { tabs->scrollRight(1, true); });
}

void UIWudaogeLogic::fillTabs() {
    std::map<int, wudaogeTypeUILogic::Hall> halls;
    // Difficulty 1 goes to slot 0. Slots without a stage stay null, and a difficulty above 7 makes
    // `at` throw.
    for (const auto& stage : GLoftConfig::getGDic()) halls[stage->type].at(stage->difficulty - 1) = stage;

    ui::List& tabs = *model().main->typelist;
    // Tabs are filled by place and not by kind, since the order changes with the day. The list
    // needs at least as many children as there are kinds.
    int place = 0;
    for (const int kind : kindsInTabOrder())
        tabs.getChildAt<wudaogeTypeUI>(place++)->logic()->setData(halls[kind], kind);
    tabs.onClickItem.set(guarded(this, [this](ui::Event& tap) { setAbleType(tap.item.as<wudaogeTypeUI>()->logic()); }));
}

// The old tab is unlit before the new one is lit, so tapping the selected tab again leaves it lit.
// A null tab clears the selection.
void UIWudaogeLogic::setAbleType(const Ref<wudaogeTypeUILogic>& tab) {
    if (abletype) abletype->setLight(false);
    abletype = tab;
    if (abletype) abletype->setLight(true);
    showHall();
}

void UIWudaogeLogic::showHall() {
    WudaogeMain& main = *model().main;
    const bool hasHall = static_cast<bool>(abletype);
    main.tiaozhanlist->setVisible(hasHall);
    main.infolb->setVisible(hasHall);
    main.info2lb->setVisible(hasHall);
    main.info2bg->setVisible(hasHall && abletype->tiaozhanAble());
    // Everything below reads the selected tab, which is null here when no hall is open and none
    // was tapped.
    if (!hasHall) return;

    for (int i = 0; i < main.tiaozhanlist->numChildren(); ++i) {
        // The slot may be null; the row then keeps its looks but drops its stage.
        main.tiaozhanlist->getChildAt<wudaogeTiaozhanUI>(i)->logic()->setData(abletype->hall.at(i));
    }
    main.hallimg->setUrl(fmt::format("ui://battle/hall{}", abletype->kftype));
    main.namelb->setText(abletype->con()->name);
    main.infolb->setText(openDays(*abletype->con()));
    const int count = pavilion().getCount(abletype->kftype);
    // A closed hall can be looked at, but shows no remaining attempts.
    main.info2lb->setText(abletype->tiaozhanAble() ? Utils::shengyucishu(count, pavilion().gFrequencyConfig, false, 20)
                                                   : "");
}

void UIWudaogeLogic::showBD(const HallStage& stage) {
    disposeBD();
    // `stage` is used only when no battle runs; a running one is shown instead of being started
    // over.
    if (!pavilion().bd->running) pavilion().startBattle(stage);
    bui = BattleUI::create();
    bui->logic()->MyShow(pavilion().bd, AutoDispose::always);
    model().addChild(bui);
}

void UIWudaogeLogic::disposeBD() {
    if (bui) std::exchange(bui, nullptr)->dispose();
}

void wudaogeTypeUILogic::bindEvents(EventBinder& events) { events.on(this, &wudaogeTypeUILogic::handleSetRedPos); }

void wudaogeTypeUILogic::setData(const Hall& stages, int kind) {
    // The stages and the kind are stored first, because the name, the greying and the red dot
    // below are all worked out from them.
    hall = stages;
    kftype = kind;
    model().typebtn->setText(con()->name);
    model().setGrayed(!tiaozhanAble());
    model().grid->logic()->setType(kind);
    setRedpos();
}

// Takes the first filled slot: with slot 0 empty and slot 1 filled this is the stage of difficulty
// 2. A hall without stages gives null.
HallStage wudaogeTypeUILogic::con() const {
    const auto first = std::ranges::find_if(hall, [](const HallStage& stage) { return static_cast<bool>(stage); });
    return first == hall.end() ? nullptr : *first;
}

bool wudaogeTypeUILogic::tiaozhanAble() const { return pavilion().tiaozhanAble(kftype); }

void wudaogeTypeUILogic::setLight(bool isSelected) {
    model().grid->light->setVisible(isSelected);
    // The dot depends on the light, so it is worked out again after the light has changed.
    setRedpos();
}

void wudaogeTypeUILogic::handleSetRedPos(EventSetRedPositionData& event) {
    if (event.id == RedDot::pavilion) setRedpos();
}

// The selected tab hides its dot even while its kind has something to report.
void wudaogeTypeUILogic::setRedpos() {
    model().red->setVisible(!model().grid->light->visible() && redDot(RedDot::pavilion).isRed_tag(kftype));
}

std::string wudaogeTiaozhanUILogic::iconOf(int difficulty) {
    constexpr int Emblems = 5;
    // Emblems stop at 5, so difficulties 6 and 7 both use icon_lv5.
    return fmt::format("ui://battle/icon_lv{}", std::min(Emblems, difficulty));
}

void wudaogeTiaozhanUILogic::onShow() {
    model().tiaozhanbtn->onClick.set(bind(this, &wudaogeTiaozhanUILogic::onAttempt));
}

void wudaogeTiaozhanUILogic::setData(const HallStage& row) {
    // Stored even when null, which is what makes onAttempt do nothing for an empty row.
    stage = row;
    if (!stage) return;
    wudaogeTiaozhanUI& m = model();
    m.zhanlilb->setText(fmt::format("需要战力：{}", stage->power));
    m.nandulb->setText(names.at(stage->difficulty - 1));
    m.nanduicon->setUrl(iconOf(stage->difficulty));
    if (const RewardList rewards = UserSystemUtils::getRewards(stage->reward); !rewards.empty()) {
        m.jianglilb->setText(fmt::format("x{}", rewards.front().num()));
        m.picture->setUrl(rewards.front().icon());
    }

    // An unlocked game lifts the demand for power, but not those for the day and the difficulty
    // below.
    const bool isStrongEnough = UserSystemUtils::getCapacity() >= stage->power || UserSystemUtils::isUnLockGame();
    const bool isOpen = pavilion().tiaozhanAble(stage->type) && pavilion().tiaozhanAbleDifficulty(stage);
    m.tiaozhanbtn->logic()->setTitle(pavilion().isWin(stage->id) ? "扫荡" : "挑战");
    m.tiaozhanbtn->setEnabled(isStrongEnough && isOpen);
    Utils::tiaozhanSaodangBtn(pavilion().getCount(stage->type), pavilion().gFrequencyConfig, m.tiaozhanbtn, false);
}

void wudaogeTiaozhanUILogic::onAttempt() {
    if (!stage) return;
    // A battle that still runs has been paid for.
    if (pavilion().bd->running && !pavilion().isWin(stage->id)) return UIWudaogeLogic::instance->showBD(stage);
    // The stage is copied into the callback, because the row may be showing another hall's stage
    // by the time the attempt is granted.
    Utils::tiaozhanSaodang(
        pavilion().getCount(stage->type), pavilion().gFrequencyConfig,
        [paidFor = stage] { tiaozhanOrSaodang(paidFor); }, PavilionAd);
}

// Asks again whether the stage is won, going by the stage that was paid for and not by what the
// row shows now. It is static, so it needs no living row.
void wudaogeTiaozhanUILogic::tiaozhanOrSaodang(const HallStage& paidFor) {
    if (pavilion().isWin(paidFor->id)) {
        pavilion().addCount(paidFor);
        return BoardGetpropsLogic::show(pavilion().addJingli(paidFor, false), "", nullptr, false);
    }
    // The instance is weak, and a screen can also be disposed while something still holds it, so
    // both are checked.
    if (const auto screen = UIWudaogeLogic::instance.lock(); screen && !screen->IsDisposed()) {
        return screen->showBD(paidFor);
    }
    // The screen closed during the video.
    pavilion().startBattle(paidFor);
    // No battle view exists here to carry the fight on, so it is set running directly and the
    // attempt is not lost.
    pavilion().startRunning();
}

}  // namespace Vorna
