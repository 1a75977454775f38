#pragma once

#include <map>

#include "tests/support/play/Game.h"
#include "vorna-framework/engine/core/BigInteger.h"

namespace play {

inline constexpr const char* BagPage = "UIMain/button5";
inline constexpr const char* ShopButton = "UIMain/house/leftBtns/0";
inline constexpr const char* QuestButton = "UIMain/house/leftBtns/1";
inline constexpr const char* SignButton = "UIMain/house/leftBtns/2";

inline constexpr int Fruit = 1101, Whetstone = 1401, FireCrystal = 1402;

/// A player for whom every shop and quest is open, stuck on a stage far too hard, so that no fight pays anything.
struct Customer {
    int diamonds = 2000;
    /// Ids and counts.
    std::vector<std::pair<int, int>> items{};
    Callback<void(PlayerData&)> more{};

    void operator()(PlayerData& save) const;
};

/// What the player record holds.
struct Wealth {
    explicit Wealth(Game& game);
    int count(int item) const { return items.contains(item) ? items.at(item) : 0; }
    /// Of every item together.
    int units() const;
    bool operator==(const Wealth&) const = default;

    BigInteger gold;
    int diamonds = 0;
    std::map<int, int> items;
};

/// Checks that the record has gained just what the rewards popup shows, less a price in diamonds, and closes the popup.
void collect(Game& game, const Wealth& before, int price = 0, Where at = Where::current());

/// Taps a video button whose video then takes some seconds to load. `finishVideo` sits it out.
void askForSlowVideo(Game& game, const Target& button);
void finishVideo(Game& game);

}  // namespace play
