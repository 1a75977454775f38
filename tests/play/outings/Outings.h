#pragma once

#include "tests/support/play/Game.h"

namespace play {

inline constexpr int StartingDiamonds = 100;

/// A player past the tutorial, with every feature open and `StartingDiamonds`.
void outfit(PlayerData& save);
/// Goes to the city and taps a building of its street.
Game& visit(Game& game, const std::string& building);
Game& closeRewards(Game& game);

int diamonds(Game& game);
int held(Game& game, int item);
/// Which of a pan's slots stands under the pointer.
int slotAtTop(Game& game, const std::string& view, int slots);

}  // namespace play
