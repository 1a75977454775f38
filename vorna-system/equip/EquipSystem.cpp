/*
 * Keeps the piece and level of each equipment slot, finds the next step for it and sums the
 * attributes. Slots open on demand: `isUnlockSlot` stores the starting piece when it is first
 * asked about a slot that qualifies, so it has to come before `getEquip`, as it does in
 * `canImprove` and `getAttr`. Changes to a slot are announced, and the system answers those
 * events, and changes in either kind of stone, by working out the red dots afresh.
 */
#include "vorna-system/equip/EquipSystem.h"

#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

// A slot is saved as its piece and its level.
constexpr size_t idCell = 0;
constexpr size_t levelCell = 1;

auto& slots() { return GPlayer::data->equip->equipslot; }

int savedCell(int slot, size_t cell) {
    const auto* entry = slots().find(slot);
    return entry ? entry->at(cell) : 0;
}

bool canImprove(int slot) {
    if (!EquipSystemUtils::isUnlockSlot(slot)) return false;
    const EquipInfo piece = EquipSystemUtils::getEquip(slot);
    // Advance stones count only at the top level. Below it the enhancement stones alone decide, so
    // a bag full of advance stones lights no dot.
    if (piece.level() < piece.levelmax()) return piece.isCanUpLevel();
    return !piece.isStageMax() && piece.isCanUnLock();
}

}  // namespace

std::string EquipInfo::icon() const { return UserSystemUtils::getResUrl(config->icon); }

bool EquipInfo::isCanUpLevel() const { return BagSystemUtils::getItem(ItemId::enhanceStone).num() >= uplevelPrice(); }

bool EquipInfo::isCanUnLock() const {
    return BagSystemUtils::getItem(ItemId::advanceStone).num() >= unlockEquipPrice();
}

std::vector<int> EquipInfo::attrTypes() const {
    std::vector<int> types;
    // The first number of each growth row is the attribute's type.
    for (const auto& growth : config->initialAttribute) types.push_back(growth.at(0));
    return types;
}

void EquipSystem::onInitSystem() {
    IBSystem::onInitSystem();
    setRed();
}

void EquipSystem::bindEvents(EventBinder& events) {
    events.on<EventUplevelEquipData>(this, &EquipSystem::setRed);
    events.on<EventSetEquipData>(this, &EquipSystem::setRed);
    events.on(this, &EquipSystem::handleSetBagItemNum);
}

void EquipSystem::handleSetBagItemNum(EventSetBagItemNumData& event) {
    if (event.id == ItemId::enhanceStone || event.id == ItemId::advanceStone) setRed();
}

void EquipSystem::setRed() {
    for (int slot = 1; slot <= EquipSystemUtils::getEquipSlotNum(); ++slot) {
        redDot(RedDot::equipment).setRedPositionNum(slot, canImprove(slot));
    }
}

bool EquipSystemUtils::isUnlockSlot(int slot) {
    if (slots().contains(slot)) return true;
    if (!UnlockSystemUtils::getTowerLayerIsUnLock(UnlockKind::equipSlot, slot)) return false;
    const int initial = GEquipTypeConfig::getG(slot)->initial;
    // `setEquip` ignores id 0, so without this test a slot with no starting piece would be
    // reported open while still empty, and callers would go on to look up piece 0.
    if (initial <= 0) return false;
    setEquip(slot, initial);
    return true;
}

int EquipSystemUtils::getEquipID(int slot) { return savedCell(slot, idCell); }
int EquipSystemUtils::getEquipLevel(int slot) { return savedCell(slot, levelCell); }

void EquipSystemUtils::setEquip(int slot, int id) {
    if (id == 0) return;
    // A filled slot keeps its level when the piece changes; a new one starts at 1. The slot is
    // stored before the event because `setRed`, which listens to it, asks `isUnlockSlot` again and
    // must find the slot filled rather than open it once more.
    slots().put(slot, {id, slots().contains(slot) ? getEquipLevel(slot) : 1});
    announce<EventSetEquipData>([&](auto& event) {
        event.slot = slot;
        event.id = id;
    });
}

void EquipSystemUtils::setEquipLevel(int slot, int level) {
    // The piece's id is read back through `getEquip`, so the slot must already hold one.
    slots().put(slot, {getEquip(slot).id(), level});
    announce<EventUplevelEquipData>([&](auto& event) {
        event.slot = slot;
        event.level = level;
    });
}

std::optional<EquipInfo> EquipSystemUtils::getNextLvEquip(int slot) {
    const EquipInfo piece = getEquip(slot);
    // With a maximum of 10, a piece at level 9 gives the same piece at 10. At 10 it gives the next
    // piece, still at level 10, because advancing keeps the level.
    if (piece.level() < piece.levelmax()) return EquipInfo(piece.id(), piece.level() + 1);
    if (piece.isStageMax()) return std::nullopt;
    return EquipInfo(piece.unlockEquipID(), piece.level());
}

int EquipSystemUtils::getAttr(int type) {
    int total = 0;
    for (int slot = 1; slot <= getEquipSlotNum(); ++slot) {
        // The test can itself fill a slot and announce it, so asking for an attribute may change
        // the save.
        if (isUnlockSlot(slot)) total += getEquip(slot).getAttr(type);
    }
    return total;
}

}  // namespace Vorna
