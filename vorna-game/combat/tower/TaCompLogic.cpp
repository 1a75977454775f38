/*
 * Presents a won tower floor and settles it. MyShow reads the pending win without changing the
 * save, picks the row whose reward will be paid and fills the panel; dojiesuan then pays, moves
 * the saved index and raises the unlocks. MyShow therefore has to run before dojiesuan, which
 * relies on the chosen row and on the badge text. The notice of a new rank and the stage badge
 * draw on the same tables.
 */
#include "vorna-game/combat/tower/TaCompLogic.h"

#include <fmt/ranges.h>

#include "elements/star.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/app/SkeletonLoader.h"
#include "vorna-game/combat/tower/TaUILogic.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-game/main/rewards/ItemGoodsLogic.h"
#include "vorna-game/main/rewards/UIUnlockLogic.h"
#include "vorna-game/main/topbar/TipsTopBarLogic.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/tower/TabattleSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

// Numbers the unlocks from 1, one to a line, such as "1:解锁…" and "2:解锁…". A floor without unlocks
// gives an empty text.
std::string unlockLines(const GTowerReputationConfig& floor) {
    std::string lines;
    int number = 0;
    for (const int event : floor.unlocknum) {
        lines += fmt::format("{}:解锁{}\n", ++number, UnlockSystemUtils::getEventName(event));
    }
    return lines;
}

/// Names what the first floor from `id` upwards that opens anything opens.
std::string nextUnlocks(int id) {
    // Ends at the first id without a row, so ids must follow one another; if no floor from there
    // on opens anything, the text is empty.
    for (; const auto floor = GTowerReputationConfig::getG(id); ++id) {
        std::vector<std::string> names;
        for (const int event : floor->unlocknum) names.push_back(UnlockSystemUtils::getEventName(event));
        if (!names.empty()) return fmt::format("通关第{}层解锁：{}", floor->id, fmt::join(names, ", "));
    }
    return {};
}

/// Raises all of a floor's unlocks, and announces the features among them that have an icon.
void unlockFloor(const GTowerReputationConfig& floor) {
    const auto notice = UIUnlockLogic::newData();
    for (const int id : floor.unlocknum) {
        // Raised before the filter below, so unlocks that are not announced still take effect.
        UnlockSystemUtils::unlockEvent(id);
        const auto event = GEventConfig::getG(id);
        const auto feature = event && event->type == UnlockKind::feature ? GEventTypeConfig::getG(event->num) : nullptr;
        if (!feature || feature->gnicon.empty()) continue;
        // The two lists grow together, so that entry k of one belongs to entry k of the other.
        notice->unlocks.push_back(feature);
        notice->unlockNames.push_back(event);
    }
    if (!notice->unlocks.empty()) UIUnlockLogic::show(notice);
}

// Tests for equality, as the count grows by one with each settlement and so meets 16 and 40 once
// on its way up.
void reportMilestone(int floorsCleared) {
    if (floorsCleared == 16) SystemUtils::sendBIData(BIKind::towerFloor16);
    if (floorsCleared == 40) SystemUtils::sendBIData(BIKind::towerFloor40);
}

}  // namespace

void TaCompLogic::onShow() {
    model().backbtn->onClick.set(bind(this, &TaCompLogic::dojiesuan));
    model().tiaozhanbtn->onClick.set(guarded(this, [this] {
        // Settling comes first: until then the save still holds the old floor as a pending win,
        // and showBD must find the next one.
        dojiesuan();
        TaUILogic::instance->showBD(true);
    }));
}

void TaCompLogic::MyShow(bool playEffect) {
    TaComp& m = model();
    m.makeFullScreen();
    m.addRelation(ui::Root::instance(), ui::Relation::Size);

    // The index counts settled floors, so the pending win is one above it. With index 4 the won
    // row is 5 and the reached row 6, whose reward and name are shown.
    const auto won = GTowerReputationConfig::getG(TabattleSystem::instance->saveData->index + 1);
    if (const auto reached = GTowerReputationConfig::getG(won->id + 1)) config = reached;
    // With no row above the won one, an empty config falls back to the won row.
    if (!config) config = won;
    // The type is the rank, so the notice comes only when the reached row belongs to another rank
    // than the won one.
    if (won->type != config->type) showNewRank();

    m.a0->setText(won->name);
    m.a1->setText(config->name);
    m.level->text6->setText(std::to_string(config->id));
    m.golditem->logic()->initItem(RewardInfo(ECurrencyType::diamond, config->reward));
    m.jiesuolb->setText(unlockLines(*won));
    m.yugaolb->setText(nextUnlocks(won->id + 1));

    // The texts are filled in either case; sound and animation are left out when the panel is
    // merely restored or is off the stage.
    if (!playEffect || !m.onStage()) return;
    playCommonSound("shengwangjs");
    m.loader->logic()->load("UI_Shengwang_01", true);
}

void TaCompLogic::showNewRank() {
    const auto rank = GLeadConfig::getG(config->type);
    const auto data = UITaNewStageLogic::newData();
    data->model = rank->model;
    data->scale = rank->zoom;
    data->tacomp = refOf(&model());
    UITaNewStageLogic::show(data);
}

// Hides the panel even when nothing is pending. The flag makes settling happen once per win: a
// second call returns before it pays again.
void TaCompLogic::dojiesuan() {
    model().setVisible(false);
    SDTabattleData& progress = *TabattleSystem::instance->saveData;
    if (!progress.isNextIndexWin) return;

    // Pays from the row chosen by MyShow, the same one whose reward the panel showed.
    const int64_t diamonds = CurrencySystemUtils::addCurrencyPackage(ECurrencyType::diamond, true, config->reward);
    TipsTopBarLogic::flyCurrency_2(diamonds);
    progress.isNextIndexWin = false;
    // From here on the index is the won floor's own number: 4 becomes 5, and row 5 is the one
    // whose unlocks are raised below.
    ++progress.index;
    TabattleSystem::instance->bd->stop();
    UserSystemUtils::setStage();
    SystemUtils::sendBIData(BIKind::tower, progress.index + 1);
    flyBadge();
    unlockFloor(*GTowerReputationConfig::getG(progress.index));
    reportMilestone(progress.index);
}

// Flies a copy, since the panel with the real badge has just been hidden.
void TaCompLogic::flyBadge() {
    const levelui& badge = *model().level;
    const Ref<levelui> copy = levelui::create();
    copy->text6->setText(badge.text6->text());
    // The copy becomes a child of the root, so it needs the badge's place in root space to start
    // where the badge was.
    copy->setPosition(badge.localToRoot());
    copy->setScale(badge.scale());
    copy->bgimg->setVisible(false);
    ui::Root::instance()->addChild(copy);
    TipsTopBarLogic::instance->flyLevel(copy);
}

void UITaNewStageLogic::onShow() {
    // Made a child of the panel, so the notice lies over it and is hidden along with it.
    showData().tacomp->addChild(component());
    model().onClick.set(bind(this, &UITaNewStageLogic::close));

    const auto figure = make<SkeletonLoader>(model().loader);
    figure->loadAnim(showData().model);
    figure->setAnimBattle(true, 0, "idle", true);
    figure->scale(showData().scale);
}

// Turns the effect by elapsed time and not by frame: 60 ms make one degree, so a full turn takes
// 21.6 seconds.
void UITaNewStageLogic::onUpdate(int dt) {
    constexpr float MillisecondsPerDegree = 60;
    if (!hasModel()) return;
    model().effimg->setRotation(model().effimg->rotation() + static_cast<float>(dt) / MillisecondsPerDegree);
}

// An unknown stage leaves the badge untouched. Stars are lit from the left by index, so numStar 2
// shows those at 0 and 1.
void StageUILogic::setData(int stage, int numStar) {
    const auto row = GTowerReputationConfig::getG(stage);
    if (!row) return;
    StageUI& badge = model();
    badge.icon->setUrl(fmt::format("ui://stage/stage{}", row->type));
    badge.infolb->setColor(getColor(row->type));
    badge.infolb->setText(fmt::format("{}\nLV:{}", row->name, stage));
    for (int k = 0; k < badge.star->numChildren(); ++k) badge.star->getChildAt<star>(k)->icon->setVisible(k < numStar);
}

platform::Color StageUILogic::getColor(int type) {
    constexpr std::array colors{0x5a1b0c, 0x5a1b0c, 0x5a1b0c, 0x5a1b0c, 0x346592, 0x7033a1, 0xc43705};
    // Types outside the table take the nearest end: 0 gets the first colour and 9 the seventh.
    return platform::Color::rgb(colors.at(std::clamp(type, 1, static_cast<int>(colors.size())) - 1));
}

}  // namespace Vorna
