#pragma once

// The treasure cabinet of the role screen, and the boards of one treasure.

#include "elements/BoardTreasureInfo.h"
#include "elements/BoardTreasureUpLevel.h"
#include "elements/ItemTreasure.h"
#include "elements/ItemTreasure_1.h"
#include "elements/ItemTreasure_3.h"
#include "vorna-system/treasure/TreasureSystem.h"

namespace Vorna {

struct EventSetRedPositionData;
struct EventTreasureUplevelData;

/// The cabinet: a niche for every treasure, owned or not.
class ItemTreasureLogic final : public ItemLogicOf<ItemTreasure> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    void initTreasure();
    void handleTreasureUplevel();
};

/// One niche.
class ItemTreasure_1Logic final : public ItemLogicOf<ItemTreasure_1> {
public:
    void initItem(int treasureId);

private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    TreasureInfo info() const { return TreasureSystemUtils::getTreasure(id); }
    void setXing();
    void setRedpos(int type);
    void onButton1();
    void handleSetRedPos(EventSetRedPositionData& event);
    void handleTreasureUplevel(EventTreasureUplevelData& event);

    int id = 0;
};

struct BoardTreasureInfoData : IShowData {
    int id = TreasureSystem::firstTreasure;
};

/// An owned treasure, and its next star.
class BoardTreasureInfoLogic final
    : public ViewLogic<BoardTreasureInfoLogic, BoardTreasureInfo, BoardTreasureInfoData> {
    void bindEvents(EventBinder& events) override;
    void onShow() override;
    TreasureInfo info() const { return TreasureSystemUtils::getTreasure(showData().id); }
    void setXing();
    void initItemNum();
    void onButton1() { dispose(serialID()); }
    void onButton2();
    void onButton3();
    void handleTreasureUplevel();
};

struct BoardTreasureUpLevelData : IShowData {
    /// The title.
    std::string tiled;
    int oldattr = 0;
    int newattr = 0;
    int id = TreasureSystem::firstTreasure;
};

/// What a star has brought. No screen opens it.
class BoardTreasureUpLevelLogic final
    : public ViewLogic<BoardTreasureUpLevelLogic, BoardTreasureUpLevel, BoardTreasureUpLevelData> {
    void onShow() override;
    void onButton1() { dispose(serialID()); }
};

/// A row of `max` stars, of which the first `num` are lit.
class ItemTreasure_3Logic final : public ItemLogicOf<ItemTreasure_3> {
public:
    void initItem(int num, int max);
    void setNum(int num);
};

/// No layout uses it.
class ItemTreasure_2Logic final : public ItemLogic {
    std::string_view getModelName() const override { return "ItemTreasure_2"; }
};

/// No layout uses it.
class ItemTreasurePingziLogic final : public ItemLogic {
    std::string_view getModelName() const override { return "ItemTreasurePingzi"; }
};

}  // namespace Vorna
