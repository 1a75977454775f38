/*
 * Runs the equipment panel: the slots with their locks, the chosen piece, and the two ways to
 * improve it. The c2 controller holds the chosen slot, and a change of it refills the details
 * through initEquipAttr, which also keeps the piece in _info for the prices. Both improving
 * buttons pay first, then write the new level or piece to EquipSystemUtils, and end in showGrowth,
 * which reads everything back from there.
 */
#include "vorna-game/cultivation/role/ItemEquipLogic.h"

#include "vorna-game/app/Screen.h"
#include "vorna-game/cultivation/Growth.h"
#include "vorna-game/cultivation/role/RoleInfo.h"
#include "vorna-game/main/UIMainLogic.h"
#include "vorna-game/main/common/CommonWidgets.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {
namespace {

// The layout must hold children "item1" to "item8" and "lock1" to "lock8", since slotItem and
// slotLock build their names from the slot number.
constexpr int Slots = 8;
constexpr int StarsPerRow = 5;
constexpr float EffectScale = 1.3f;

}  // namespace

void ItemEquipLogic::bindEvents(EventBinder& events) { events.on(this, &ItemEquipLogic::handleSetRedPos); }

void ItemEquipLogic::onShow() {
    model().c2->onChanged.add(bind(this, &ItemEquipLogic::onControllerEvent));
    model().button1->onClick.add(bind(this, &ItemEquipLogic::onButton1));
    model().button2->onClick.add(bind(this, &ItemEquipLogic::onButton2));
    model().button4->onClick.add(bind(this, &ItemEquipLogic::onButton3));
    skeletonloader = showIdleHero(model().loader1);
    initEquipSolt();
    // The listener on c2 only answers to a change, so the slot that is selected at the start has
    // to be filled by hand.
    initEquipAttr(curequipSlop());
    setRedpos(RedDot::equipment);
}

Ref<ItemEquipSolt> ItemEquipLogic::slotItem(int slot) const {
    return model().getChild<ItemEquipSolt>(fmt::format("item{}", slot));
}

Ref<ui::Widget> ItemEquipLogic::slotLock(int slot) const { return model().getChild(fmt::format("lock{}", slot)); }

// Click handlers go onto the locks only here, once per slot. The overload for a single slot runs
// again after each improvement and must not add any, or one click would show several tips.
void ItemEquipLogic::initEquipSolt() {
    for (int slot = 1; slot <= Slots; ++slot) {
        initEquipSolt(slot);
        slotLock(slot)->onClick.add([slot] {
            Utils::Tip(
                fmt::format("通关声望塔{}层解锁", UnlockSystemUtils::getTowerLayer(UnlockKind::equipSlot, slot)));
        });
    }
}

void ItemEquipLogic::initEquipSolt(int slot) {
    const bool isOpen = EquipSystemUtils::isUnlockSlot(slot);
    slotItem(slot)->setVisible(isOpen);
    slotLock(slot)->setVisible(!isOpen);
    if (isOpen) slotItem(slot)->logic()->initItem(slot);
}

void ItemEquipLogic::initEquipAttr(int slot) {
    if (!EquipSystemUtils::isUnlockSlot(slot)) return;
    // _info has to be filled before the two button methods below, which read their prices from it.
    const EquipInfo& piece = _info.emplace(EquipSystemUtils::getEquip(slot));
    // When there is no next level the piece stands in for it, so a piece with 100 attack shows 100
    // on both sides instead of failing.
    const EquipInfo next = EquipSystemUtils::getNextLvEquip(slot).value_or(piece);
    ItemEquip& panel = model();
    panel.equipitem->logic()->initItem(slot);
    panel.text1->setText(piece.name());
    panel.text2->setText(fmt::format("{}级", piece.level()));
    panel.text3->setText(piece.describe());
    panel.text4->setText(fmt::format("{}星", piece.stage()));

    panel.list1->removeChildrenToPool();
    for (const int type : piece.attrTypes()) {
        const auto row = panel.list1->addItemFromPool<petline>();
        row->c1->setSelectedIndex(1);
        row->logic()->initItem(attributeText(type, piece.getAttr(type)), std::to_string(next.getAttr(type)));
    }
    initUplevelButton();
    initUnlockButton();
    panel.c1->setSelectedIndex(piece.level() >= piece.levelmax() ? 1 : 0);
}

void ItemEquipLogic::initUplevelButton() {
    showCost(*model().button1, BagItemInfo(ItemId::enhanceStone), _info->uplevelPrice());
}

void ItemEquipLogic::initUnlockButton() {
    Button11_1& button = *model().button2;
    showCost(button, BagItemInfo(ItemId::advanceStone), _info->unlockEquipPrice());
    // One button serves all slots, so it must be enabled again when the choice moves from a piece
    // at its last stage to another. The "max" title and the hidden dot are set after showCost, so
    // that they are what remains.
    button.setEnabled(!_info->isStageMax());
    if (!_info->isStageMax()) return;
    button.title1->setText("max");
    button.red->setVisible(false);
}

// A failed payment leaves level and quest untouched. The price comes from the piece last shown,
// and value() throws if none has been shown yet.
void ItemEquipLogic::onButton1() {
    if (!spendItems(BagItemInfo(ItemId::enhanceStone), _info.value().uplevelPrice())) return;
    const int slot = curequipSlop();
    QuestSystem::onQuestEvent(QuestEvent::equipEnhance);
    EquipSystemUtils::setEquipLevel(slot, EquipSystemUtils::getEquipLevel(slot) + 1);
    showGrowth("UI_Wuqishengji", "zhuangbeishengji");
}

// Advancing does not raise a number but puts another piece in the slot, the one whose id the
// present piece gives as unlockEquipID. Its effect plays on the slot itself, besides the one that
// showGrowth plays on the attribute list.
void ItemEquipLogic::onButton2() {
    if (!spendItems(BagItemInfo(ItemId::advanceStone), _info.value().unlockEquipPrice())) return;
    const int slot = curequipSlop();
    QuestSystem::onQuestEvent(QuestEvent::equipAdvance);
    EquipSystemUtils::setEquip(slot, EquipSystemUtils::getEquip(slot).unlockEquipID());
    Utils::playEffect("UI_Wuqitupo_2", slotItem(slot), {}, EffectScale);
    showGrowth("UI_Wuqitupo_1", "zhuangbeitupo");
}

// Call it only after the new level or piece has been stored. Refilling the details also renews
// _info, so the next press pays the price of the new state and not the old one.
void ItemEquipLogic::showGrowth(std::string_view effect, std::string_view sound) {
    initEquipSolt(curequipSlop());
    initEquipAttr(curequipSlop());
    UserSystemUtils::announceCapacity();
    Utils::playEffect(effect, model().list1, {-1, -3}, EffectScale);
    playCommonSound(sound);
}

void ItemEquipLogic::onButton3() { UIMainLogic::gotoPanel(Way::loft); }

// Events for other red dots arrive here too and are dropped. Each slot has its own tag under the
// equipment dot, equal to the slot number.
void ItemEquipLogic::setRedpos(int type) {
    if (type != RedDot::equipment) return;
    for (int slot = 1; slot <= Slots; ++slot) slotItem(slot)->red->setVisible(redDot(type).isRed_tag(slot));
}

void ItemEquipLogic::handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }

void ItemEquipSoltLogic::initItem(int slot) {
    const EquipInfo piece = EquipSystemUtils::getEquip(slot);
    model().icon1->setUrl(piece.icon());
    model().text1->setText(fmt::format("lv{}", piece.level()));
    showStars(*model().list1, piece.stage(), StarsPerRow);
}

}  // namespace Vorna
