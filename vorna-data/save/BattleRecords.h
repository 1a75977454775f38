#pragma once

#include "vorna-data/save/SavedRows.h"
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

    /// Whether the gold of stage `i`, by its chapter's `downgold` (`a`) and `nextdowngold` (`b`), holds in 64 bits as
    /// a × (i + 1) + i × (i + 1) × b / 2, and still does doubled, as a doubled win pays it.
    static bool goldHolds(int i, int64_t a, int64_t b) {
        int64_t growth = 0, gold = 0, doubled = 0;
        return !__builtin_mul_overflow(int64_t{i} * (int64_t{i} + 1), b, &growth) &&
               !__builtin_add_overflow(a * (int64_t{i} + 1), growth / 2, &gold) &&
               !__builtin_mul_overflow(gold, 2, &doubled);
    }

    /// The highest stage that the load takes and a win reaches. Past the last chapter the stages go on in it, with a
    /// gold that grows with the square of the stage: the highest is the last whose gold still holds.
    static int highestIndex() {
        auto last = GRevengelevelConfig::getG(1);
        if (!last) return 0;
        while (const auto next = GRevengelevelConfig::getG(last->id + 1)) last = next;
        int lowest = 0, highest = SavedRows::mostCount;
        while (lowest < highest) {
            const int middle = lowest + (highest - lowest + 1) / 2;
            if (goldHolds(middle, last->downgold, last->nextdowngold)) {
                lowest = middle;
            } else {
                highest = middle - 1;
            }
        }
        return lowest;
    }

    template <class Check>
    void checkSaved(Check& check) const {
        check.range(index, 0, highestIndex(), "index");
        SavedRows::loadout(check, kongfu, "kongfu");
    }
};

/// The renown tower.
struct SDTabattleData : BaseSaveData {
    int index = 0;
    bool isNextIndexWin = false;
    std::optional<std::vector<int>> kongfu;
    BOOST_DESCRIBE_CLASS(SDTabattleData, (BaseSaveData), (index, isNextIndexWin, kongfu), (), ())

    /// The floors won: the next one is a row of the tower, or none after the tables lose floors that were won, where
    /// the climb is at its top and a win pending on a lost floor is gone at the start.
    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::counter(check, index, "index");
        SavedRows::loadout(check, kongfu, "kongfu");
    }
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

    /// Difficulties count from 1, and floors and buffs are named by their rows' ids, from 1. What the tables lost
    /// since it was saved loads: a run on a difficulty that they lost is over, a floor past a difficulty's last is
    /// past its last floor, a difficulty won that they lost is never read, and a buff that they lost is gone at the
    /// start.
    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::loadout(check, kongfu, "kongfu");
        SavedRows::counter(check, count, "count");
        const auto fromOne = [&check](int value, std::string_view name) { check.range(value, 1, INT_MAX, name); };
        if (difficulty != 0) fromOne(difficulty, "difficulty");
        // The run goes on after the highest floor won today.
        check.range(level, 0, INT_MAX, "level");
        // Entering a difficulty sets it together with the run's first floor.
        if (level > 0 && difficulty == 0) check.fail("difficulty", fmt::format("0, in a run at floor {}", level));
        for (const auto& [list, name] : {std::pair(&wins, "wins"), std::pair(&noFirstPlay, "noFirstPlay")}) {
            if (!*list) continue;
            for (const int won : **list) fromOne(won, name);
            check.distinct(**list, name);
        }
        if (winLevel) {
            for (const auto& [won, floor] : winLevel->entrySet()) {
                fromOne(won, "winLevel");
                SavedRows::counter(check, floor, "winLevel");
            }
        }
        if (buffLevel) {
            for (const auto& [floor, buffs] : buffLevel->entrySet()) {
                fromOne(floor, "buffLevel");
                for (const int buff : buffs) fromOne(buff, "buffLevel");
            }
        }
    }
};

/// The martial-arts pavilion.
struct SDWudaogeData : BaseSaveData {
    std::optional<SList<int>> wins;
    std::optional<std::vector<int>> kongfu;
    int timeid = 0;
    std::optional<SMap<int, int>> typecount;
    BOOST_DESCRIBE_CLASS(SDWudaogeData, (BaseSaveData), (wins, kongfu, timeid, typecount), (), ())

    /// The fights of the day count up from 0 for each kind.
    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::loadout(check, kongfu, "kongfu");
        if (typecount) {
            for (const auto& [kind, fights] : typecount->entrySet())
                SavedRows::counter(check, fights, fmt::format("typecount.{}", kind));
        }
        if (!wins) return;
        check.template elements<GLoftConfig>(*wins, "wins");
        check.distinct(*wins, "wins");
    }
};

/// The factory battles.
struct SDFeiQiGongChangData : BaseSaveData {
    std::optional<std::vector<int>> kongfu;
    int count = 0;
    int timeid = 0;
    int difficulty = 0;
    BOOST_DESCRIBE_CLASS(SDFeiQiGongChangData, (BaseSaveData), (kongfu, count, timeid, difficulty), (), ())

    /// `difficulty` is the highest won, 0 before the first; above the highest after the tables lower it.
    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::loadout(check, kongfu, "kongfu");
        SavedRows::counter(check, count, "count");
        check.range(difficulty, 0, INT_MAX, "difficulty");
    }
};

}  // namespace Vorna
