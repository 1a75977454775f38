#pragma once

// The four screens that the pet's panel opens.

#include "elements/UIPetLevelUP.h"
#include "elements/UIPetSelectItem.h"
#include "elements/UIPetTime.h"
#include "elements/UIPetYuLan.h"

namespace Vorna {

struct UIPetLevelUPData : IShowData {
    bool success = false;
};

/// How a transformation ended: the stage that was reached, or in grey the one that was missed.
class UIPetLevelUPLogic final : public ViewLogic<UIPetLevelUPLogic, UIPetLevelUP, UIPetLevelUPData> {
    void onShow() override;
};

struct UIPetSelectItemData : IShowData {
    /// The slot to fill.
    int index = 0;
};

/// Picks an item that raises the chance of the next transformation.
class UIPetSelectItemLogic final : public ViewLogic<UIPetSelectItemLogic, UIPetSelectItem, UIPetSelectItemData> {
    void onShow() override;
    void choose(int id);
};

/// The wait after a failed transformation, and the video that shortens it.
class UIPetTimeLogic final : public ViewLogic<UIPetTimeLogic, UIPetTime> {
    void onShow() override;
    void onUpdate(int dt) override;
};

/// Every stage with its skill; those not yet reached are grey.
class UIPetYuLanLogic final : public ViewLogic<UIPetYuLanLogic, UIPetYuLan> {
    void onShow() override;
};

}  // namespace Vorna
