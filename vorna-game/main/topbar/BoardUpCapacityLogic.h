#pragma once

#include "elements/BoardUpCapacity.h"
#include "elements/ItemHouse_1.h"

namespace Vorna {

struct BoardUpCapacityData : IShowData {
    int oldCapacity = 1;
    int newCapacity = 1;
};

/// Counts the combat power up to its new value, hands that to the top bar, and closes itself. A newer one replaces it,
/// and `dispose(-1)` closes every one that is running, however it was opened.
class BoardUpCapacityLogic final : public ViewLogic<BoardUpCapacityLogic, BoardUpCapacity, BoardUpCapacityData> {
    void onShow() override;
    void onDispose() override;

    void showCount(int capacity, int gainLeft);
    void countUp();
    void slideAside();
    void finish();
    /// Only the first call does.
    void tellTopBar();

    bool _hasTold = false;
};

/// A value before and after a level-up.
class ItemHouse_1Logic final : public ItemLogicOf<ItemHouse_1> {
public:
    void initItem(std::string_view type, std::string_view a, std::string_view b);
};

}  // namespace Vorna
