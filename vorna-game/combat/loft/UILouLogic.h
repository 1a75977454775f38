#pragma once

#include <map>

#include "elements/UILou.h"

namespace Vorna {

class BattleUI;
struct EventBattlecompData;
struct GTreasureLoftConfig;

using LoftFloor = Ref<const GTreasureLoftConfig>;

struct UILouData : IShowData {
    /// The floors of one difficulty, by their numbers.
    std::map<int, LoftFloor> data;
};

/// The floors of the treasure loft, where a run is played. It keeps nothing of the run, and redraws from the save.
class UILouLogic final : public ViewLogic<UILouLogic, UILou, UILouData> {
public:
    static inline Weak<UILouLogic> instance;

    static void showDifficulty(int difficulty);

    /// Flies a card from a point of the root onto the buffs button. With `isShowDb` the floor's battle follows.
    void flyBuff(const Ref<ui::Widget>& buffitem, platform::Vec2 worldPos, const LoftFloor& floor, bool isShowDb);

private:
    void bindEvents(EventBinder& events) override;
    void onShow() override;

    void updateUI();
    void onFloor(int number);
    void showBD(const LoftFloor& floor);
    void disposeBD();
    void handleCompBattle(EventBattlecompData& event);

    Ref<BattleUI> bui;
};

}  // namespace Vorna
