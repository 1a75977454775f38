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
    /// The board shows no count of keys: the tiles' pages tell whether one is there.
    void initKeyNum() {}
    void initRoseNum();
    void initStage();
    void initList();
    void setRedpos(int type);

    void onButton1();
    void onButton2();
    void onButton3();
    void onButton4();
    /// The hairpins first, then the sprigs where they fall short.
    void userItem();
    /// Gives as many of one gift as her stage still needs; `callback` follows when they were too few.
    void userItem(int itemid, const Action& callback);

    void handleSetBagItemNum(EventSetBagItemNumData& event);
    void handleSetGirlExp() { initProgressbar(); }
    void handleSetGirlKeynum() { initKeyNum(); }
    void handleSetGirlStage();
    void handleMarryGirl();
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
    void setSelectedIndex(Page page);
    /// The glow shows only on a tile that a key can open.
    void initEffect();
    void onButton1();
    void handleSetGirlKeynum() { initSelectedIndex(); }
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
