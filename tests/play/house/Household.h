#pragma once

#include "tests/support/play/Game.h"

namespace play {

/// A player who is past the tutorial, as an edit for `Game::startWith`.
struct Household {
    static constexpr int Gold = 1, Diamonds = 2;
    static constexpr int AllPieces = 12;

    int house = 1;
    /// Bought in that house; the houses before it are complete.
    int pieces = 0;
    /// The trained kungfu and its level, 0 for locked. Those before it are learnt.
    int kungfu = 1;
    int level = 1;
    int floors = 0;
    int64_t gold = 0;
    int diamonds = 0;

    void operator()(PlayerData& save) const;
};

int64_t balance(Game& game, int currency);
/// Of a kungfu; 0 while it is locked.
int levelOf(Game& game, int kungfu);
int piecesIn(Game& game, int house);

}  // namespace play
