#pragma once

// The buff cards of the treasure loft: the hand that is dealt before a floor, and the list of those chosen.

#include "elements/LouBuffItem.h"
#include "elements/UILouBuffSelect.h"
#include "elements/UILouBuffs.h"

namespace Vorna {

struct GBuffConfig;
struct GTreasureLoftConfig;

/// One buff as a card.
class LouBuffItemLogic final : public ItemLogicOf<LouBuffItem> {
public:
    void setData(const Ref<const GBuffConfig>& row);

    Ref<const GBuffConfig> buff;
};

struct UILouBuffSelectData : IShowData {
    /// The floor that is about to be fought.
    Ref<const GTreasureLoftConfig> config;
};

/// Deals a hand. The player takes one card, takes them all for a video, or pays for a new hand.
class UILouBuffSelectLogic final : public ViewLogic<UILouBuffSelectLogic, UILouBuffSelect, UILouBuffSelectData> {
public:
    /// Draws by weight the index of a [buff, weight] row that is not among `indexs`; -1 when no weight is left.
    static int getRandom(const std::vector<std::vector<int>>& arr, const std::vector<int>& indexs);

private:
    using Cards = std::vector<Ref<LouBuffItem>>;

    void onShow() override;
    void refresh();
    void onRefresh();
    void onTakeAll();
    /// Taking these cards. The buffs are the player's even if the screen has gone by the time that it runs.
    Action taking(const Cards& cards);
    void flyAway(const Cards& cards);
    /// Sends a card from `from`, a place in root space, to the floor map; with `isShowDB` its landing starts the
    /// floor's fight.
    void flyitem(const Ref<LouBuffItem>& c, platform::Vec2 from, bool isShowDB);

    /// The cards that show.
    Cards hand;
};

/// Every buff that has been chosen in the saved run.
class UILouBuffsLogic final : public ViewLogic<UILouBuffsLogic, UILouBuffs> {
    void onShow() override;
};

}  // namespace Vorna
