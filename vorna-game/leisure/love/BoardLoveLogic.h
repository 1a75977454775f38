#pragma once

#include "elements/BoardLove.h"
#include "elements/BoardLoveMarry.h"
#include "elements/ItemLove2.h"
#include "vorna-system/love/LoveSystem.h"

namespace Vorna {

class SkeletonLoader;

/// Every girl's card: the married first and the unmet last. It also announces each marriage.
class BoardLoveLogic final : public ViewLogic<BoardLoveLogic, BoardLove> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void initList();
    void handleMarryGirl(EventMarryGirlData& event);
};

/// A girl's card. Her portrait is a silhouette until she is married.
class ItemLove2Logic final : public ItemLogicOf<ItemLove2> {
public:
    void initItem(int id);

private:
    void bindEvents(EventBinder& events) override;
    void showProgress();
    void setRedpos(int type);
    void handleSetRedPos(EventSetRedPositionData& event) { setRedpos(event.id); }
    void onButton1();

    std::optional<girlInfo> info;
    /// The filter that the portrait had before the card gave it its own.
    Ref<ui::Filter> defifiter;
};

struct BoardLoveMarryData : IShowData {
    int id = 0;
};

/// The wedding, and what the bride brings.
class BoardLoveMarryLogic final : public ViewLogic<BoardLoveMarryLogic, BoardLoveMarry, BoardLoveMarryData> {
    void onShow() override;

    Ref<SkeletonLoader> sploader;
};

}  // namespace Vorna
