#pragma once

#include "vorna-data/config/EquipTables.h"
#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// A view of one piece of equipment at a level.
class EquipInfo {
public:
    EquipInfo(int id, int level) : config(GEquipConfig::getG(id)), _lv(level) {}

    int id() const { return config->id; }
    int level() const { return _lv; }
    const std::string& name() const { return config->name; }
    const std::string& describe() const { return config->desc1; }
    /// The icon's address.
    std::string icon() const;
    int slot() const { return config->place; }
    int stage() const { return config->stage; }
    int levelmax() const { return config->levelmax; }
    /// The piece that it advances into; 0 at the end of its line.
    int unlockEquipID() const { return config->next; }
    bool isStageMax() const { return unlockEquipID() == 0; }

    /// The enhancement stones for the next level.
    int uplevelPrice() const { return GEquipEnhanceConfig::getG(_lv)->addStone; }
    /// The advance stones for the next piece.
    int unlockEquipPrice() const { return GEquipAdvancedConfig::getG(stage())->goldUnlock; }
    /// Whether the bag holds those stones.
    bool isCanUpLevel() const;
    bool isCanUnLock() const;

    /// The attributes that it raises.
    std::vector<int> attrTypes() const;
    int getAttr(int type) const { return getAttr(type, _lv); }
    int getAttr(int type, int level) const { return grownAttribute(config->initialAttribute, type, level - 1); }

    Row<GEquipConfig> config;

private:
    int _lv;
};

/// Keeps the red dots of the slots current.
class EquipSystem final : public GameSystem<EquipSystem, SDEquipData> {
public:
    void onInitSystem() override;

private:
    void bindEvents(EventBinder& events) override;
    void handleSetBagItemNum(EventSetBagItemNumData& event);
    void setRed();
};

/// The slots, numbered from 1. Callers test and take the stones.
struct EquipSystemUtils {
    static int getEquipSlotNum() { return GEquipTypeConfig::getGDic().size(); }
    /// The first call after a slot's tower floor is passed puts its starting piece in.
    static bool isUnlockSlot(int slot);
    /// 0 for an empty slot.
    static int getEquipID(int slot);
    static int getEquipLevel(int slot);
    /// Only for a slot that holds a piece.
    static EquipInfo getEquip(int slot) { return {getEquipID(slot), getEquipLevel(slot)}; }
    /// Puts a piece in at the slot's level. Id 0 does nothing.
    static void setEquip(int slot, int id);
    static void setEquipLevel(int slot, int level);
    /// The piece after the next enhancement or advance; none at the very end.
    static std::optional<EquipInfo> getNextLvEquip(int slot);
    static bool isNextLvEquip(int slot) { return getNextLvEquip(slot).has_value(); }
    /// An `Attribute`, summed over the open slots.
    static int getAttr(int type);
};

}  // namespace Vorna
