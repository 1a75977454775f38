#pragma once

// The turntable's list of prizes, and the chests of its invitation page.

#include "elements/UIWheel2Help.h"
#include "elements/WheelActiveItem.h"
#include "elements/wheel2yulancell.h"
#include "vorna-game/leisure/wheel/Pan.h"

namespace Vorna {

struct GInvitationConfig;
struct GKaifuzhuanpanConfig;

inline constexpr Pan Turntable{.numitem = 8};

/// The prize in a slot; empty where the server has named none that the game knows.
Ref<const GKaifuzhuanpanConfig> turntablePrize(int slot);

/// A chest that opens when the player's team has enough members.
class WheelActiveItemLogic final : public ItemLogicOf<WheelActiveItem> {
public:
    void setData(const Ref<const GInvitationConfig>& row);
    /// Fills a list of two cells with a row's tickets and its reward.
    static void setRewUI(const GInvitationConfig& row, const ui::List& list);

    Ref<const GInvitationConfig> questconfig;
};

/// What one slot pays.
class wheel2yulancellLogic final : public ItemLogicOf<wheel2yulancell> {
public:
    void setData(int index);
};

/// Lists what every slot pays.
class UIWheel2HelpLogic final : public ViewLogic<UIWheel2HelpLogic, UIWheel2Help> {
    void onShow() override;
};

}  // namespace Vorna
