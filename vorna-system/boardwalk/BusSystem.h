#pragma once

#include "vorna-system/common/GameSystem.h"

namespace Vorna {

/// A view of one grid of the board, as the current treasure lays it out.
class busGridInfo {
public:
    // What `type` gives; any other grid is plain.
    static constexpr int moveGrid = 2;
    static constexpr int rewardGrid = 3;
    static constexpr int treasureGrid = 4;  ///< pays like a reward grid

    explicit busGridInfo(int id);

    int id() const { return _id; }
    int type() const { return _info.at(0); }
    int rewardId() const { return _info.at(1); }
    /// Whether a move grid leads forward.
    bool _isFront() const { return _info.at(1) == 1; }
    /// The steps of a move grid, negative when back; 0 for any other.
    int stepNum() const;
    /// Draws the next step count of all move grids in this one's direction.
    void randomStepNum() const;

private:
    int _id;
    std::vector<int> _info;
};

/// Sets the board walk's red dot at the start.
class BusSystem final : public GameSystem<BusSystem, SDBusData> {
public:
    void onInitSystem() override;
};

/// The board walk: a token that dice move round a ring of grids.
struct BusSystemUtils {
    static constexpr int gridCount = SDBusData::cells;

    static busGridInfo getGridInfo(int id) { return busGridInfo(id); }
    /// A grid's type and value; empty outside the ring.
    static std::vector<int> _getinfo(int id);

    /// Where the token stands.
    static int curGridId() { return GPlayer::data->bus->buspos; }
    static void setCurGridId(int id) { GPlayer::data->bus->buspos = id; }
    /// The pending move, negative when back.
    static int moveGridNum() { return GPlayer::data->bus->busMoveNum; }
    static void setMoveGridNum(int steps) { GPlayer::data->bus->busMoveNum = steps; }
    static bool isFront() { return moveGridNum() > 0; }
    /// Rolls the die for the pending move.
    static void randomMoveGridNum();
    /// Where the pending move ends.
    static int getTargetGridId() { return (moveGridNum() + curGridId() + gridCount) % gridCount; }

    /// The walks used today. A new day also puts the token back on the first grid.
    static int getBusRefreshNum();
    static void setBusRefreshNum(int num);
    static void _initBusRed();
};

}  // namespace Vorna
