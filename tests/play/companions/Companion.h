#pragma once

#include <map>

#include "tests/support/play/Game.h"
#include "vorna-system/common/Ids.h"

namespace play {

/// A player with every feature open, and far enough on that no fight unlocks anything.
struct Companion {
    int floors = 25;
    int petLevel = 1;
    std::map<int, int> bag{};
    Callback<void(PlayerData&)> more{};

    void operator()(PlayerData& save) const {
        constexpr int TutorialOver = 4, LastFeature = 46, Diamonds = 2;
        save.teach->teachIndex = TutorialOver;
        save.battle->index = 300;
        save.battle->isFail = true;
        save.tabattle->index = floors;
        save.user->stage = floors + 1;
        save.martial->curKungfu = 1;
        save.martial->kungfudatas.put(1, make<KungfuData>());
        for (int feature = 1; feature <= LastFeature; ++feature) {
            save.redPosition->reds.put(std::to_string(feature), make<RedPositionData>(RedPositionData{true, {}}));
        }
        save.currency->currencys.put(Diamonds, "500");
        save.pet->level = petLevel;
        save.bag->items.clear();
        // The game drops a stack that runs out, so an item held 0 times is left out of the bag.
        for (const auto& [id, num] : bag) {
            if (num > 0) save.bag->items.put(id, make<SDBagItemData>(SDBagItemData{id, num}));
        }
        more(save);
    }
};

inline int held(Game& game, int item) {
    const auto entry = game.player()->bag->items.get(item);
    return entry ? entry->num : 0;
}

/// The combat power on the top bar, once its popup has gone.
inline std::string power(Game& game) {
    return game.wait(1500).untilGone("BoardUpCapacity").wait(1500).text("TipsTopBar/top/text5");
}

}  // namespace play
