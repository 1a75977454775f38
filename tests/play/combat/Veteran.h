#pragma once

#include "tests/support/play/Game.h"
#include "vorna-system/currency/Currency.h"

namespace play {

inline constexpr const char* BattlePage = "UIMain/button3";
inline constexpr const char* TowerPage = "UIMain/button4";

/// A player who is past the tutorial.
struct Veteran {
    /// The first so many are learnt, each to `level`.
    int kungfus = 1;
    int level = 5;
    int stage = 0;
    int floors = 0;
    bool hasLoadout = true;
    /// The next floor is won, and not yet settled.
    bool isFloorWon = false;

    void operator()(PlayerData& save) const {
        save.teach->teachIndex = 4;
        save.battle->index = stage;
        save.tabattle->index = floors;
        save.tabattle->isNextIndexWin = isFloorWon;
        // The first kungfu has five levels: at its highest the training has moved on to the second.
        save.martial->curKungfu = kungfus == 1 && level >= 5 ? 2 : kungfus;
        for (int id = 1; id <= kungfus; ++id) {
            save.martial->kungfudatas.put(id, make<KungfuData>(KungfuData{.lv = level}));
        }
        unlock(save, "5");
        if (hasLoadout) unlock(save, "31");
    }

    static void unlock(PlayerData& save, const std::string& feature) {
        const auto state = make<RedPositionData>();
        state->isUnlock = true;
        save.redPosition->reds.put(feature, state);
    }
};

inline int64_t owned(Game& game, ECurrencyType currency) {
    return std::stoll("0" + game.player()->currency->currencys.get(static_cast<int>(currency)));
}

}  // namespace play
