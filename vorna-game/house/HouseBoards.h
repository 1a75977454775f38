#pragma once

// Buying furniture, its bonuses, and moving house.

#include "elements/BoardBuyFurniture.h"
#include "elements/BoardHouseAttrInfo.h"
#include "elements/BoardMoveHome.h"
#include "elements/ItemHouse_3.h"
#include "elements/UIMoveHouse.h"
#include "vorna-framework/engine/core/BigInteger.h"

namespace Vorna {

/// The address of a house's small picture.
std::string houseIcon(int level);
/// Whether the player has yet to win a tower floor; 0 stands for no floor.
bool isFloorAhead(int floor);
/// "通关声望塔6层", for a dark ground.
std::string clearFloorText(int floor);

/// One bonus of a piece of furniture.
class ItemHouse_3Logic final : public ItemLogicOf<ItemHouse_3> {
public:
    void initItem(std::string_view label, std::string_view value);
};

struct BoardBuyFurnitureData : IShowData {
    int level = 1;
    int id = 0;
};

/// Offers one piece of furniture for diamonds.
class BoardBuyFurnitureLogic final
    : public ViewLogic<BoardBuyFurnitureLogic, BoardBuyFurniture, BoardBuyFurnitureData> {
    void onShow() override;
    void onUnlock();
};

/// What the furniture of all houses adds up to.
class BoardHouseAttrInfoLogic final : public ViewLogic<BoardHouseAttrInfoLogic, BoardHouseAttrInfo> {
    void onShow() override;
    void onCloseButton() { dispose(-1); }
};

/// Shows the next house and its price. It takes nothing; the moving board does.
class UIMoveHouseLogic final : public ViewLogic<UIMoveHouseLogic, UIMoveHouse> {
    void onShow() override;
    void initWin();
    void onButton1() { dispose(-1); }
    void onNextLevel();

    int nextid = 0;
};

struct BoardMoveHomeData : IShowData {
    BigInteger price;
};

/// The cart's ride to the next house. The move is paid for and made when it arrives.
class BoardMoveHomeLogic final : public ViewLogic<BoardMoveHomeLogic, BoardMoveHome, BoardMoveHomeData> {
    void onShow() override;
    void onArrived();
};

struct TopMoveHomeData : IShowData {};

/// A top-layer form of the move that has no layout, and that nothing opens.
class TopMoveHomeLogic final : public BaseLogic {
public:
    std::string_view getModelName() const override { return "TopMoveHome"; }
    Ref<IShowData> getData() const override { return make<TopMoveHomeData>(); }
};

}  // namespace Vorna
