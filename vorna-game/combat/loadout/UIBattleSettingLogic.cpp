/*
 * Edits the loadout of one battle by drag and drop. A drag carries a kungfu's id from the list or
 * a slot, onDrop rearranges the slots, and saveKongfu copies the slots' ids into the battle's
 * savedKongfu. Marks, power and greys are worked out from getKongfu, so they are refreshed after
 * saving. The cells hold their ids in userValue, which makes them the state being edited. A
 * starting battle refreshes the enemy's side, and closing hands the loadout to the battle's
 * player.
 */
#include "vorna-game/combat/loadout/UIBattleSettingLogic.h"

#include "elements/kezhiicon.h"
#include "vorna-game/app/Screen.h"
#include "vorna-game/combat/loadout/BagGridSub2Logic.h"
#include "vorna-game/combat/loadout/CounterAssignment.h"
#include "vorna-system/battle/BattleSystem.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

constexpr int Empty = BattleSystem::emptySlot;

// A row can have more cells than there are ids; the surplus cells come out empty.
int idAt(const std::vector<int>& ids, int n) { return n < std::ssize(ids) ? ids.at(n) : Empty; }

/// Calls `visit(cell, index)` for the cells of a row.
template <class Visit>
void forEachCell(const Ref<ui::Component>& row, Visit visit) {
    for (int n = 0; n < row->numChildren(); ++n) visit(*row->getChildAt<BagGridSub2>(n), n);
}

void showKungfus(const Ref<ui::Component>& row, const std::vector<int>& ids) {
    forEachCell(row, [&](BagGridSub2& cell, int n) { cell.logic()->setIcon(idAt(ids, n)); });
}

}  // namespace

void UIBattleSettingLogic::bindEvents(EventBinder& events) {
    events.on<EventStartbattleData>(this, &UIBattleSettingLogic::handleStartBattle);
}

void UIBattleSettingLogic::onShow() {
    UIBattleSetting& m = model();
    m.closebtn->onClick.set(bind(this, &UIBattleSettingLogic::onClose));
    m.kezhibtn->onClick.set([] { UIKezhiLogic::show(); });
    m.autobtn->onClick.set(bind(this, &UIBattleSettingLogic::autoKezhi));

    showKungfus(m.l1, MartialSystemUtils::curKungfus());
    forEachCell(m.l1, [this](BagGridSub2& cell, int) {
        // Reads the ids that showKungfus has just stored, so the row must be filled first.
        cell.setDraggable(cell.userValue != Empty);
        cell.onDragStart.set(guarded(this, [this](ui::Event& event) { onDragStart(event, false); }));
    });
    forEachCell(m.l0, [this](BagGridSub2& slot, int) {
        slot.setDraggable(true);
        slot.onDragStart.set(guarded(this, [this](ui::Event& event) { onDragStart(event, true); }));
        slot.onDrop.set(bind(this, &UIBattleSettingLogic::onDrop));
    });
    updateKF();
    updateCpu();
    updateKezhi();
    updateBottomGray();
}

void UIBattleSettingLogic::onClose() {
    BattleSystemUtils::updateKongfu(*showData().bd->player(), getKongfu());
    dispose(-1);
}

void UIBattleSettingLogic::handleStartBattle() {
    // The enemy may have other skills now, which changes the locks as well as the marks.
    updateCpu();
    updateKezhi();
}

std::vector<int> UIBattleSettingLogic::getKongfu() const { return showData().bd->getKongfu(); }

const std::vector<int>& UIBattleSettingLogic::getCpuKongfu() const { return showData().bd->enemy()->skill; }

void UIBattleSettingLogic::onDragStart(ui::Event& event, bool isOwnSlot) {
    // Keeps the cell in its place, since DragDrop moves a copy of the icon instead.
    event.preventDefault();
    // Slots are draggable even when empty, so an empty one is turned away here.
    if (event.receiver->userValue < 0) return;
    isFromUp = isOwnSlot;
    ui::DragDrop::startDrag(event.receiver->icon(), event.receiver->userValue);
}

void UIBattleSettingLogic::onDrop(ui::Event& event) {
    const Ref<BagGridSub2> slot = event.receiver.as<BagGridSub2>();
    if (slot->logic()->itemLock()) return;

    const std::vector<int> loadout = getKongfu();
    if (const auto held = std::ranges::find(loadout, event.value); held != loadout.end()) {
        // Two slots swap; a kungfu from the list just leaves the slot that had it.
        const auto source = model().l0->getChildAt<BagGridSub2>(static_cast<int>(held - loadout.begin()));
        // Say 7 sits in slot 1 and is dropped on slot 0, which holds 4. Dragged from slot 1, it
        // leaves 4 there; dragged from the list, it leaves slot 1 empty. This write comes before
        // the target's, while the target still has its old id.
        source->logic()->setIcon(isFromUp ? slot->userValue : Empty);
    }
    slot->logic()->setIcon(event.value);
    saveKongfu();
    updateKezhi();
    updateBottomGray();
}

void UIBattleSettingLogic::autoKezhi() {
    showKungfus(model().l0, assignCounters(MartialSystemUtils::curKungfus(), getCpuKongfu()));
    saveKongfu();
    updateKF();
    updateKezhi();
    updateBottomGray();
}

void UIBattleSettingLogic::saveKongfu() {
    std::vector<int> ids;
    // Empty slots are saved too, as an id's position ties it to its round.
    forEachCell(model().l0, [&](const BagGridSub2& slot, int) { ids.push_back(slot.userValue); });
    *showData().bd->savedKongfu = std::move(ids);
}

void UIBattleSettingLogic::updateCpu() {
    const BattleCell& enemy = *showData().bd->enemy();
    showKungfus(model().l2, enemy.skill);
    forEachCell(model().l2, [](BagGridSub2& slot, int) {
        slot.logic()->setItemLock(slot.userValue == Empty);
        slot.setVisible(slot.userValue != Empty);
    });
    model().difangzhanli->setText(std::to_string(UserSystemUtils::makeCapacity(enemy.attrib)));
    model().dfface->setUrl(UserSystemUtils::getResUrl(enemy.face));
    updatePlayerLockimg();
}

void UIBattleSettingLogic::updatePlayerLockimg() {
    // With three enemy kungfus and four of the player's, slots 0 to 3 are open and slot 4 is
    // locked.
    const auto inUse = std::max(std::ssize(getCpuKongfu()), std::ssize(MartialSystemUtils::curKungfus()));
    forEachCell(model().l0, [&](BagGridSub2& slot, int n) { slot.logic()->setItemLock(n >= inUse); });
}

void UIBattleSettingLogic::updateKezhi() {
    const std::vector<int> loadout = getKongfu();
    int sum = 0;
    for (int n = 0; n < model().l3->numChildren(); ++n) {
        const int relation = counterRelation(idAt(loadout, n), idAt(getCpuKongfu(), n));
        const kezhiicon& mark = *model().l3->getChildAt<kezhiicon>(n);
        mark.buke->setVisible(relation > 0);
        mark.ke->setVisible(relation < 0);
        // Two counters and one countered slot add up to 1, the figure the power is worked out
        // from.
        sum += relation;
    }
    model().wofangzhanli->setText(std::to_string(UserSystemUtils::getCapacity(sum)));
}

void UIBattleSettingLogic::updateBottomGray() {
    const std::vector<int> loadout = getKongfu();
    // Grey cells can still be dragged, which moves a placed kungfu to another slot.
    forEachCell(model().l1, [&](BagGridSub2& cell, int) { cell.setGrayed(holds(loadout, cell.userValue)); });
}

void UIBattleSettingLogic::updateKF() { showKungfus(model().l0, getKongfu()); }

void UIKezhiLogic::onShow() {
    model().closebtn->onClick.set([] { dispose(-1); });
    model().valuelb->setText(fmt::format("+{}%", Constants::restraintGainsPercent()));
}

}  // namespace Vorna
