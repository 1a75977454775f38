#pragma once

#include "tests/support/play/Game.h"

namespace play {

inline constexpr const char* CityPage = "UIMain/button2";
inline constexpr const char* HousePage = "UIMain/button1";
inline constexpr const char* RewardPopup = "BoardGetprops";
inline constexpr int64_t LongestFight = 180'000;
/// The day id of `StartClock`.
inline constexpr int FirstDay = 2026'005;
inline constexpr int Diamond = 2;

/// Starts on the city page, with the three side battles open and the first so many kungfus learnt.
inline Game& startInCity(Game& game, int kungfus, int diamonds, const Callback<void(PlayerData&)>& edit = nullptr) {
    return game
        .startWith([&](PlayerData& save) {
            save.teach->teachIndex = 4;
            // The first two end at their highest level, where the training has moved on to the next kungfu.
            save.martial->curKungfu = kungfus <= 2 ? kungfus + 1 : kungfus;
            for (int id = 1; id <= kungfus; ++id) {
                // Level 8, or the highest of the first two, which have 5 and 6.
                const int level = id == 1 ? 5 : id == 2 ? 6 : 8;
                save.martial->kungfudatas.put(id, make<KungfuData>(KungfuData{.lv = level}));
            }
            for (const char* feature : {"3", "21", "22", "31", "42"}) {
                const auto state = make<RedPositionData>();
                state->isUnlock = true;
                save.redPosition->reds.put(feature, state);
            }
            save.currency->currencys.put(Diamond, std::to_string(diamonds));
            save.bag->items.clear();
            edit(save);
        })
        .tap(CityPage);
}

inline int held(Game& game, int item) {
    const auto stack = game.player()->bag->items.get(item);
    return stack ? stack->num : 0;
}

/// The diamonds that an action costs. The main stages go on earning them, so it must be a short one.
inline int diamondsSpentBy(Game& game, const Action& action) {
    const auto diamonds = [&] { return std::stoi("0" + game.player()->currency->currencys.get(Diamond)); };
    const int before = diamonds();
    action();
    return before - diamonds();
}

inline Game& closeRewards(Game& game) {
    return game.until(RewardPopup, LongestFight).wait(600).back().untilGone(RewardPopup);
}

/// Closes the offline earnings, if they greet the player.
inline Game& skipGreeting(Game& game) {
    if (game.wait(1000).sees("BoardOffline")) game.back().wait(1000);
    return game.sees(RewardPopup) ? closeRewards(game) : game;
}

inline Game& returnLater(Game& game, int64_t seconds) { return skipGreeting(game.restart(seconds)).tap(CityPage); }

}  // namespace play
