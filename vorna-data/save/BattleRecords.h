#pragma once

#include "vorna-framework/app/save/BaseSaveData.h"
#include "vorna-framework/engine/collections/SList.h"
#include "vorna-framework/engine/collections/SMap.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorna {

/// The main stages.
struct SDBattleData : BaseSaveData {
    int index = 0;
    bool isFail = false;
    std::optional<std::vector<int>> kongfu;  ///< the loadout
    float doubleingTime = 0;                 ///< seconds of doubled income left
    BOOST_DESCRIBE_CLASS(SDBattleData, (BaseSaveData), (index, isFail, kongfu, doubleingTime), (), ())
};

/// The renown tower.
struct SDTabattleData : BaseSaveData {
    int index = 0;
    bool isNextIndexWin = false;
    std::optional<std::vector<int>> kongfu;
    BOOST_DESCRIBE_CLASS(SDTabattleData, (BaseSaveData), (index, isNextIndexWin, kongfu), (), ())
};

/// The treasure loft.
struct SDBattleLouData : BaseSaveData {
    std::optional<std::vector<int>> kongfu;
    int count = 0;
    int timeid = 0;  ///< the day that `count` belongs to
    int hp = 0;
    int level = 0;
    int difficulty = 0;
    std::optional<SList<int>> wins;
    std::optional<SMap<int, int>> winLevel;
    std::optional<SMap<int, std::vector<int>>> buffLevel;
    std::optional<SList<int>> noFirstPlay;
    BOOST_DESCRIBE_CLASS(SDBattleLouData, (BaseSaveData),
                         (kongfu, count, timeid, hp, level, difficulty, wins, winLevel, buffLevel, noFirstPlay), (), ())
};

/// The martial-arts pavilion.
struct SDWudaogeData : BaseSaveData {
    std::optional<SList<int>> wins;
    std::optional<std::vector<int>> kongfu;
    int timeid = 0;
    std::optional<SMap<int, int>> typecount;
    BOOST_DESCRIBE_CLASS(SDWudaogeData, (BaseSaveData), (wins, kongfu, timeid, typecount), (), ())
};

/// The factory battles.
struct SDFeiQiGongChangData : BaseSaveData {
    std::optional<std::vector<int>> kongfu;
    int count = 0;
    int timeid = 0;
    int difficulty = 0;
    BOOST_DESCRIBE_CLASS(SDFeiQiGongChangData, (BaseSaveData), (kongfu, count, timeid, difficulty), (), ())
};

}  // namespace Vorna
