#pragma once

#include "elements/ItemEquip.h"
#include "elements/ItemEquipSolt.h"
#include "vorna-system/equip/EquipSystem.h"

namespace Vorna {

class SkeletonLoader;
struct EventSetRedPositionData;

/// The equipment panel of the role screen: eight slots round the hero, and the chosen piece with its next step.
class ItemEquipLogic final : public ItemLogicOf<ItemEquip> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;

    /// The slot on display, from 1.
    int curequipSlop() const { return model().c2->selectedIndex() + 1; }
    Ref<ItemEquipSolt> slotItem(int slot) const;
    Ref<ui::Widget> slotLock(int slot) const;

    void initEquipSolt();
    void initEquipSolt(int slot);
    /// Puts a slot on display, unless it is locked.
    void initEquipAttr(int slot);
    void initUplevelButton();
    void initUnlockButton();
    void setRedpos(int type);

    void onButton1();
    void onButton2();
    void onButton3();
    void onControllerEvent() { initEquipAttr(curequipSlop()); }
    void showGrowth(std::string_view effect, std::string_view sound);
    void handleSetRedPos(EventSetRedPositionData& event);

    Ref<SkeletonLoader> skeletonloader;
    std::optional<EquipInfo> _info;
};

/// The piece in one open slot, with its level and stars.
class ItemEquipSoltLogic final : public ItemLogicOf<ItemEquipSolt> {
public:
    void initItem(int slot);
};

}  // namespace Vorna
