#pragma once

#include <map>

#include "elements/ItemHouse.h"

namespace Vorna {

class FurnitureWidget;
class SkeletonLoader;
struct EventSetHouseLevelData;
struct EventSetHouseStateData;
struct EventSetRedPositionData;
struct EventUnLockFurnitureData;
struct SDHouseLevelData;

/// The pages of the house tab and of its scene.
struct HouseState {
    static constexpr int home = 0;
    static constexpr int furnishing = 1;
};

/// The home scene: the house, its furniture, the hero at practice, and the price of the next piece.
class ItemHouseLogic final : public ItemLogicOf<ItemHouse> {
    enum class RoleState { none, practising, idle };

    struct Piece {
        Ref<ui::Component> widget;
        Ref<SkeletonLoader> skeleton;
    };

    void bindEvents(EventBinder& events) override;
    void onPrepare() override;
    void onShow() override;

    void initLevel(int level);
    void placePiece(const Ref<FurnitureWidget>& widget, const SDHouseLevelData& bought);
    void initUnlockBtn();
    void revealUnlockBtn();
    void onUnlockItem();
    void initRole();
    void initState();
    void setRedpos(int type);

    void handleSetCurKungfu() { initRole(); }
    void handleSetStage() { initRole(); }
    void handleSetKungfuLevel() { initState(); }
    void handleSetCurKungfuExp() { initState(); }
    void handleUnlockKungfu() { initState(); }
    void handleSetLevel(EventSetHouseLevelData& event);
    void handleUnLockFurniture(EventUnLockFurnitureData& event);
    void handleSetHouseState(EventSetHouseStateData& event);
    void handleSetRedPos(EventSetRedPositionData& event);

    RoleState curRoleState = RoleState::none;
    Ref<SkeletonLoader> skeletonloader;
    /// The furniture of the house on show, by id.
    std::map<int, Piece> itmes;
    /// The map of the house built before the scene shows, and its level.
    Ref<ui::Component> preparedMap;
    int preparedLevel = 0;
};

/// A house control with no behaviour, which no layout uses at present.
class house_uiLogic final : public ItemLogic {
    std::string_view getModelName() const override { return "house_ui"; }
};

}  // namespace Vorna
