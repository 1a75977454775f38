#pragma once

#include "tools/drive/Session.h"
#include "vorna-platform/engine/Random.h"

namespace Vorna::drive {

/// Plays at random, and keeps away only from the controls that end the game.
class Monkey {
public:
    Monkey(Session& session, uint64_t seed) : _session(session), _random(seed) {}

    /// Raises `Failure`, with its last moves, at a fault or when the game quits.
    void play(int64_t moves);

private:
    /// Each gives the command that would repeat it.
    std::string move();
    std::string tapControl();
    std::string tap(platform::Vec2 point);
    std::string drag();
    std::string wait(int longestMs);
    platform::Vec2 anyPoint();

    Session& _session;
    /// Its own, so that its choices do not change the game's luck.
    platform::RandomSource _random;
};

}  // namespace Vorna::drive
