#pragma once

#include "elements/BoardLovetitle.h"
#include "elements/BoardUplevelLove.h"
#include "elements/ItemLove3.h"
#include "elements/ItemLove5.h"
#include "vorna-system/love/LoveSystem.h"

namespace Vorna {

class SkeletonLoader;

struct BoardUplevelLoveData : IShowData {
    int id = 0;
};

/// A visit to one girl: gifts raise her love stage, and the keys that this brings uncover her portrait.
class BoardUplevelLoveLogic final : public ViewLogic<BoardUplevelLoveLogic, BoardUplevelLove, BoardUplevelLoveData> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void onEnterEnd() override { model().loader2->setVisible(true); }

    girlInfo info() const { return LoveSystemUtils::getGirlInfo(showData().id); }
    void initProgressbar();
    void initRoseNum();
    void initStage();
    void initList();
    void showRedDot();

    void openStageTable();
    void giveGifts();
    /// Gives as many of one gift as her stage still needs. False when they were too few.
    bool userItem(int itemid);
    void goBoating();

    void handleSetBagItemNum(EventSetBagItemNumData& event);
    void handleSetGirlStage();
    void handleSetRedPos(EventSetRedPositionData& event);

    Ref<SkeletonLoader> sploader;
};

/// One of the twelve tiles over a girl's portrait.
class ItemLove5Logic final : public ItemLogicOf<ItemLove5> {
public:
    void initItem(int girl, int fragment);

private:
    enum Page { Openable, NoKey, Opened };

    void bindEvents(EventBinder& events) override;
    void onShow() override;
    /// A tile closed before its number has floated away still tells, or the power would stay behind its bonus.
    void onDispose() override { announceCapacity(); }
    void initSelectedIndex();
    void onButton1();
    void announceCapacity();

    std::optional<girlInfo> info;
    int index = 0;
    Ref<ui::Graph> effect;
    /// The fragment's bonus reaches the combat power once its number has floated away.
    bool _isCapacityDue = false;
};

struct BoardLovetitleData : IShowData {
    int id = 0;
};

/// The love stages, and how far one girl has come.
class BoardLovetitleLogic final : public ViewLogic<BoardLovetitleLogic, BoardLovetitle, BoardLovetitleData> {
    void onShow() override;
};

/// A row of the stage table.
class ItemLove3Logic final : public ItemLogicOf<ItemLove3> {
public:
    void initItem(int curStage, int stage);

private:
    enum Page { Passed, Current, Ahead };
};

}  // namespace Vorna
