/*
 * Shows the tower as a virtual list of floors with the highest on top, and plays the fight for the
 * next floor over it. The saved index and the flag of a pending win decide what each row offers. A
 * win travels in steps: the battle event sets a due time, onUpdate waits for it and opens the
 * settlement panel, and the index moves only when that panel is settled. Leaving the stage
 * disposes the battle view but not the battle, and coming back resumes either the settlement or
 * the fight.
 */
#include "vorna-game/combat/tower/TaUILogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/battle/BattleCellUILogic.h"
#include "vorna-game/combat/battle/BattleUILogic.h"
#include "vorna-game/combat/loadout/BagGridSub2Logic.h"
#include "vorna-game/combat/tower/TaCompLogic.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/tower/TabattleSystem.h"

namespace Vorna {
namespace {

constexpr int FloorsPerSky = 30;
constexpr float SettlementDelay = 3;

TabattleSystem& tower() { return *TabattleSystem::instance.lock(); }

const SDTabattleData& progress() { return *tower().saveData; }

/// The table's last row only names the top rank, and is no floor.
int rowCount() { return GTowerReputationConfig::getGDic().size(); }

// Without a row above the next one, the next is the table's last row and no floor is left.
// Otherwise the rank's condition is read as a pair of kungfu and level.
std::string whyNoFight() {
    const int next = progress().index + 1;
    if (!GTowerReputationConfig::getG(next + 1)) return "最高层";
    const std::vector<int>& condition = GLeadConfig::getG(GTowerReputationConfig::getG(next)->type)->condition;
    return fmt::format("{}升到{}级才能继续挑战", MartialSystemUtils::getKungfu(condition.at(0))->name(),
                       condition.at(1));
}

}  // namespace

void LayerTaBattleLogic::onShow() {
    model().onAddedToStage.add(bind(this, &LayerTaBattleLogic::resume));
    // Only the view is dropped here; resume builds a new one if the battle still runs.
    model().onRemovedFromStage.add(bind(model().ui->logic(), &TaUILogic::disposeBD));
}

void LayerTaBattleLogic::resume() {
    const Ref<TaUILogic> ta = model().ui->logic();
    ta->disposeBD();
    // A pending win goes before a running battle, because it must be settled before the next floor
    // can open. Its panel returns without the effect.
    if (progress().isNextIndexWin) {
        ta->showTaComp(false);
    } else if (tower().bd->running) {
        ta->showBD(false);
    }
}

void TaUILogic::bindEvents(EventBinder& events) {
    events.on<EventSetStageData>(this, &TaUILogic::handleSetStage);
    events.on<EventSetCurkungfuData>(this, &TaUILogic::handleSetCurkungfu);
    events.on<EventSetKungfuLvData>(this, &TaUILogic::handleSetKungfuLv);
    events.on<EventUnlockKungfuData>(this, &TaUILogic::handleUnlockKungfu);
    events.on(this, &TaUILogic::handleCompBattle);
}

void TaUILogic::onShow() {
    instance = refOf(this);
    TaUI& m = model();
    m.makeFullScreen();
    m.addRelation(ui::Root::instance(), ui::Relation::Size);

    // The renderers are set before the number of items, since setting that number makes a virtual
    // list draw its rows.
    m.list->itemRenderer =
        guarded(this, [this](int i, const Ref<ui::Widget>& row) { row.as<TaListCell>()->logic()->setData(i, *this); });
    m.list->setVirtual();
    m.list->setNumItems(rowCount());

    m.yunlist->itemRenderer = guarded(
        this, [this](int i, const Ref<ui::Widget>& sky) { sky.as<TaListYunCell>()->logic()->setData(i, *this); });
    // The sky takes no scrolling of its own; it is moved only by the handler below, which copies
    // the floor list's percentage, so lists of different length reach their ends together.
    m.yunlist->scrollPane()->touchEffect = false;
    m.yunlist->scrollPane()->mouseWheelEnabled = false;
    m.yunlist->setVirtual();
    // Whole division: 121 rows give 4 skies.
    m.yunlist->setNumItems(rowCount() / FloorsPerSky);
    m.list->scrollPane()->onScroll.add(
        guarded(this, [this] { model().yunlist->scrollPane()->setPercY(model().list->scrollPane()->percY()); }));

    updateList();
    // Progress may have changed while the layer was off the stage, and rows drawn off it have no
    // guardian, so each return redraws them.
    m.onAddedToStage.add(bind(this, &TaUILogic::updateList));
}

void TaUILogic::updateList() {
    model().list->refreshVirtualList();
    // Rows count down from the top: with 121 rows and index 4, the next floor 5 is row 116. The
    // list scrolls to row 115, which leaves one floor visible above it. The lower bound of 0
    // covers the top of the tower.
    model().list->scrollToView(std::max(0, rowCount() - 2 - progress().index), false, true);
}

// Opens a fresh view on the tower's battle, starting one only if none runs. When the tower allows
// no fight, the old view is already gone and a tip gives the reason.
void TaUILogic::showBD(bool autoStart) {
    disposeBD();
    if (!tower().battleAble()) return Utils::Tip(whyNoFight());
    if (!tower().bd->running) tower().startBattle();
    bui = BattleUI::create();
    bui->logic()->MyShow(tower().bd, AutoDispose::afterLoss);
    // Shown by the next frame's check, once its map has come.
    bui->setVisible(bui->logic()->isMapDrawn());
    model().addChild(bui);
    // Presses the view's own start button, so that "next floor" on the settlement panel leads
    // straight into the fight.
    if (autoStart) bui->tiaozhanbtn->fireClick();
}

void TaUILogic::disposeBD() {
    if (bui) std::exchange(bui, nullptr)->dispose();
}

// Ignores battles of other modes by id. A loss only redraws; a win still pending sets a due time,
// so at engine time 100 the panel may open once 103 has passed.
void TaUILogic::handleCompBattle(EventBattlecompData& event) {
    if (event.id != tower().bd->id) return;
    if (!event.isWin) return updateList();
    // The news of a win comes two seconds late, and a quick player has settled the floor by then.
    if (progress().isNextIndexWin) showCompTime = BattleData::engineTime() + SettlementDelay;
}

void TaUILogic::onUpdate(int /*dt*/) {
    // The floors lie wholly behind a fight, and give way to it only once its map is there to take their place: a
    // map that is new to this run comes a few frames after the view, which would leave the tower blank meanwhile.
    const bool isFightShown = bui && !bui->isDisposed();
    // Only ever turns the view on: once its map has been drawn it is not hidden again here.
    if (isFightShown && !bui->visible()) bui->setVisible(bui->logic()->isMapDrawn());
    const bool isFightDrawn = isFightShown && bui->visible();
    model().list->setVisible(!isFightDrawn);
    model().yunlist->setVisible(!isFightDrawn);

    // A negative time means that nothing is due. The wait applies only while a fight is on view;
    // if the player has closed it, the panel opens at once.
    if (showCompTime < 0 || (isFightShown && BattleData::engineTime() <= showCompTime)) return;
    showCompTime = -1;
    // The win may have been settled during the wait, and then there is nothing left to show.
    if (!progress().isNextIndexWin) return;
    updateList();
    showTaComp(true);
    disposeBD();
}

void TaUILogic::showTaComp(bool playEffect) {
    // Drops a waiting due time, since resume can open the panel before it passes and it would
    // otherwise open twice.
    showCompTime = -1;
    model().uicomp->setVisible(true);
    model().uicomp->logic()->MyShow(playEffect);
    // Adding it again puts the panel above a battle view that was added later.
    model().addChild(model().uicomp);
}

void TaListCellLogic::bindEvents(EventBinder& events) {
    events.on<EventSetCapacityData>(this, &TaListCellLogic::handleSetCapacity);
}

void TaListCellLogic::setData(int i, TaUILogic& ta) {
    TaListCell& row = model();
    // Row 0 is the table's last row, which is hidden as it is no floor. With 121 rows, row 1 is
    // floor 120 and row 120 is floor 1.
    taid = rowCount() - i;
    row.setVisible(i >= 1);
    if (i < 1) return;

    const auto config = GTowerReputationConfig::getG(taid);
    const auto reached = GTowerReputationConfig::getG(taid + 1);
    row.lb->setText(fmt::format("第{}层 {}", config->id, reached ? reached->name : ""));
    row.zhanli->setText(TabattleSystem::getNeedPower(config));
    // Clearing a floor pays the reward of the stage that it reaches, so the row promises that one.
    row.zuanshi->setText(std::to_string((reached ? reached : config)->reward));
    row.bg0->setVisible(taid == 1);
    row.bg1->setVisible(taid != 1);
    // Row 1 is the highest real floor.
    row.up->setVisible(i == 1);
    // `set` replaces the handler, as the virtual list uses the same cell again for other floors.
    row.okbtn->onClick.set(guarded(&ta, [&ta] { ta.showBD(false); }));
    showProgress();
    handleSetCapacity();
    showKungfus(*config);
    // Figures are loaded only while the tower is on the stage; the redraw on its return brings the
    // rest.
    if (ta.getModel().onStage()) showGuardian(*GMonsterConfig::getG(config->model));
}

// With index 4, floors 1 to 4 read "通关", floor 5 can be entered, and from 6 on clouds cover the
// rows. While the win on floor 5 is pending, it reads "通关" as well.
void TaListCellLogic::showProgress() {
    TaListCell& row = model();
    const int next = progress().index + 1;
    const bool isReachable = taid <= next;
    const bool isOpen = taid == next && !progress().isNextIndexWin;
    row.okbtn->setVisible(isReachable);
    row.okbtn->setEnabled(isOpen);
    row.okbtn->setTitle(isOpen ? "进入" : "通关");
    row.cloud->setVisible(!isReachable);
    row.a3->setVisible(isReachable && !isOpen);
    row.a1->setVisible(isOpen);
    row.a0->setVisible(!isOpen);
}

void TaListCellLogic::showKungfus(const GTowerReputationConfig& config) {
    TaListCell& row = model();
    for (int k = 0; k < row.g0->numChildren(); ++k) {
        // Slots beyond the floor's skills get -1, so that a reused cell does not keep the icons of
        // another floor.
        row.g0->getChildAt<BagGridSub2>(k)->logic()->setIcon(k < std::ssize(config.skill) ? config.skill.at(k) : -1);
    }
}

void TaListCellLogic::showGuardian(const GMonsterConfig& monster) {
    constexpr float FigureScale = 0.6f;
    TaListCell& row = model();
    row.loader->logic()->loadAnim(monster.model);
    row.loader->logic()->setAnim(true, "idle", true);
    // The negative horizontal scale mirrors the figure. A zoom of 2 gives -1.2 across and 1.2
    // down.
    row.loader->setScale(monster.zoom * -FigureScale, monster.zoom * FigureScale);
}

// Only the next floor can carry the red dot. Other rows clear it, which also matters when a cell
// is used again.
void TaListCellLogic::handleSetCapacity() {
    if (taid == progress().index + 1) return setRedpos(RedDot::tower);
    model().red1->setVisible(false);
}

void TaListCellLogic::setRedpos(int type) {
    if (type == RedDot::tower) model().red1->setVisible(redDot(type).isRed());
}

void TaListYunCellLogic::setData(int i, const TaUILogic& ta) {
    // The last cell lies at the foot of the tower, and it alone gets the ground picture bg0.
    const bool isLowest = i + 1 == ta.getModel().yunlist->numItems();
    model().bg0->setVisible(isLowest);
    model().bg1->setVisible(!isLowest);
}

}  // namespace Vorna
