#pragma once

// The visitors who call at the house and offer a reward for a video.

#include "elements/BoardVideoReward.h"
#include "elements/ItemVideoRewardIcon.h"
#include "vorna-system/visitor/VideoRewardSystem.h"

namespace Vorna {

/// A visitor's face on the house page, over the time left of the stay. A tap opens the offer.
class ItemVideoRewardIconLogic final : public ItemLogicOf<ItemVideoRewardIcon> {
public:
    void initItem(int id);

    /// Empty until `initItem`.
    std::optional<videoRewardInfo> info;

private:
    void onShow() override;
    void onUpdate(int dt) override;
    void showTime();
    void openOffer();
};

struct BoardVideoRewardData : IShowData {
    /// A row of `GHousevideoConfig`.
    int id = 0;
};

/// What a visitor says and offers. The offer stands even if the stay ends during the video.
class BoardVideoRewardLogic final : public ViewLogic<BoardVideoRewardLogic, BoardVideoReward, BoardVideoRewardData> {
    void onShow() override;
    void onButton1();

    /// As shown and paid: drawn once, with currency boxes at their worth when the board opened.
    RewardList rewards;
};

}  // namespace Vorna
