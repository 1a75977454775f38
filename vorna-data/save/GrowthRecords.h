#pragma once

#include "vorna-data/save/SavedRows.h"
#include "vorna-framework/app/save/BaseSaveData.h"
#include "vorna-framework/engine/collections/SMap.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Vorna {

/// An unlocked kungfu.
struct KungfuData {
    int lv = 1;
    int64_t unLockTime = 0;
    int64_t exp = 0;
    int64_t time = 0;
    bool isAward = false;  ///< the unlock reward has been claimed
    BOOST_DESCRIBE_CLASS(KungfuData, (), (lv, unLockTime, exp, time, isAward), (), ())
};

/// The kungfu learnt.
struct SDMartialData : BaseSaveData {
    int curKungfu = -1;  ///< -1 until one is chosen
    SMap<int, Ref<KungfuData>> kungfudatas;
    int speedupIndex = 0;
    int speedupCdIndex = 0;
    std::optional<SMap<int, std::vector<int>>> type2kftypedata;  ///< advancement of each kind
    BOOST_DESCRIBE_CLASS(SDMartialData, (BaseSaveData),
                         (curKungfu, kungfudatas, speedupIndex, speedupCdIndex, type2kftypedata), (), ())

    /// Whether the training moves on from this kungfu: its next one is a row. A next that names no row is none.
    static bool hasNext(const GKungfuConfig& row) { return row.next >= 1 && GKungfuConfig::getG(row.next); }
    /// The experience that a level of the kungfu needs.
    static int64_t expNeeded(const GKungfuConfig& row, int level) {
        const int64_t levels = level;
        return levels * row.exp + row.expadd * levels * (levels - 1) / 2;
    }

    /// The highest level that a level-up reaches: the kungfu's highest, or the second from a first that is the highest.
    static int highestLevel(const GKungfuConfig& row) { return std::max(row.levelmax, 2); }

    /// A kungfu is unlocked at level 1 and raised to its highest, where the training moves on; above it after the
    /// tables lower it, where it counts as the highest. The kungfu in training
    /// is at its highest with a next one only when the tables gave it that next one after it got there; its level-up
    /// then moves the training on. Each kind's advancement is [kind, step]; a step above the last that the tables
    /// keep counts as the last.
    ///
    /// The experience within a level reaches at most what the level needs (the whole level's, counted from 0), and
    /// more after the tables lower that need: it counts as the need.
    template <class Check>
    void checkSaved(Check& check) const {
        check.template rowOrNone<GKungfuConfig>(curKungfu, -1, "curKungfu");
        check.template keys<GKungfuConfig>(kungfudatas, "kungfudatas");
        for (const auto& [id, kungfu] : kungfudatas.entrySet()) {
            const auto row = GKungfuConfig::getG(id);
            check.range(kungfu->lv, 1, INT_MAX, fmt::format("kungfudatas.{}.lv", id));
            const int64_t needed = expNeeded(*row, std::min(kungfu->lv, highestLevel(*row)));
            check.range(kungfu->exp, std::min<int64_t>(needed, 0), std::numeric_limits<int64_t>::max(),
                        fmt::format("kungfudatas.{}.exp", id));
            // The server time of the last training, in milliseconds: the time away is counted from it.
            check.range(kungfu->time, 0, std::numeric_limits<int64_t>::max(), fmt::format("kungfudatas.{}.time", id));
        }
        if (!type2kftypedata) return;
        for (const auto& [kind, entry] : type2kftypedata->entrySet()) {
            check.length(entry, 2, "type2kftypedata");
            check.range(entry.at(1), 0, INT_MAX, "type2kftypedata");
        }
    }
};

/// The furniture bought in one house.
struct SDHouseLevelData : BaseSaveData {
    SMap<int, bool> locks;
    BOOST_DESCRIBE_CLASS(SDHouseLevelData, (BaseSaveData), (locks), (), ())

    template <class Check>
    void checkSaved(Check& check) const {
        check.template keys<GFurnitureConfig>(locks, "locks");
    }
};

/// The house lived in, and the furniture of every house so far.
struct SDHouseData : BaseSaveData {
    int level = 1;
    SMap<int, Ref<SDHouseLevelData>> levels;
    BOOST_DESCRIBE_CLASS(SDHouseData, (BaseSaveData), (level, levels), (), ())

    template <class Check>
    void checkSaved(Check& check) const {
        check.template row<GHouseConfig>(level, "level");
        check.template keys<GHouseConfig>(levels, "levels");
    }
};

/// The equipment worn.
struct SDEquipData : BaseSaveData {
    SMap<int, std::vector<int>> equipslot;
    BOOST_DESCRIBE_CLASS(SDEquipData, (BaseSaveData), (equipslot), (), ())

    /// A slot holds [piece, level].
    template <class Check>
    void checkSaved(Check& check) const {
        for (const auto& [slot, piece] : equipslot.entrySet()) {
            check.length(piece, 2, "equipslot");
            check.template row<GEquipConfig>(piece.at(0), "equipslot");
            check.range(piece.at(1), 0, SavedRows::highest(&GEquipConfig::levelmax), "equipslot");
        }
    }
};

/// The artifacts.
struct SDShenqiData : BaseSaveData {
    std::optional<SMap<int, int>> group2level;
    BOOST_DESCRIBE_CLASS(SDShenqiData, (BaseSaveData), (group2level), (), ())

    /// A group's level rises from 0 to the top of its last row.
    template <class Check>
    void checkSaved(Check& check) const {
        if (!group2level) return;
        for (const auto& [group, level] : group2level->entrySet())
            check.range(level, 0, SavedRows::highest(&GArtifactConfig::lvMax), "group2level");
    }
};

/// An owned treasure.
struct TreasureData {
    int lv = 0;
    BOOST_DESCRIBE_CLASS(TreasureData, (), (lv), (), ())
};

/// The treasures.
struct SDTreasureData : BaseSaveData {
    int curtreasureid = 0;
    SMap<int, Ref<TreasureData>> treasures;
    BOOST_DESCRIBE_CLASS(SDTreasureData, (BaseSaveData), (curtreasureid, treasures), (), ())

    /// `curtreasureid` is 0 before the first treasure, and names one from then on. A treasure's level rises from 0 to
    /// its most stars; above them after the tables lower them, where it counts as the most.
    template <class Check>
    void checkSaved(Check& check) const {
        check.template rowOrNone<GTreasureConfig>(curtreasureid, 0, "curtreasureid");
        check.template keys<GTreasureConfig>(treasures, "treasures");
        for (const auto& [id, treasure] : treasures.entrySet())
            check.range(treasure->lv, 0, INT_MAX, fmt::format("treasures.{}.lv", id));
        if (curtreasureid == 0 && !treasures.isEmpty()) check.fail("curtreasureid", "0, with treasures held");
    }
};

/// A pet of the park.
struct PetData {
    int rewardboxid = 1;  ///< the box waiting in the park; none below 1 or where the tables lost it, and one is drawn
    BOOST_DESCRIBE_CLASS(PetData, (), (rewardboxid), (), ())
};

/// The pet and the park.
struct SDPetData : BaseSaveData {
    int exp = 0;
    int level = 1;
    int upStageCount = 0;  ///< failed stage-ups since the last success
    int parknum = 0;
    double timeJinjieAble = 0;
    bool isLastJinjieSuccess = false;
    SMap<int, Ref<PetData>> pets;
    BOOST_DESCRIBE_CLASS(SDPetData, (BaseSaveData),
                         (exp, level, upStageCount, parknum, timeJinjieAble, isLastJinjieSuccess, pets), (), ())

    /// The level is from 1; above the last that the tables have after they lose levels, where it counts as the last.
    /// The experience is the whole that was fed; it and the counts of the day count up from 0.
    template <class Check>
    void checkSaved(Check& check) const {
        check.range(level, 1, SavedRows::mostCount, "level");
        SavedRows::counter(check, exp, "exp");
        SavedRows::counter(check, upStageCount, "upStageCount");
        SavedRows::counter(check, parknum, "parknum");
    }
};

/// A girl that the player has met.
struct LoveData {
    int keynum = 0;
    int stage = 0;  ///< from 0; past the last that the tables have after they lose stages, where it counts as the last
    SMap<int, bool> debris;  ///< the fragments opened
    int exp = 0;
    BOOST_DESCRIBE_CLASS(LoveData, (), (keynum, stage, debris, exp), (), ())

    /// The keys, the stage and the experience count up from 0.
    template <class Check>
    void checkSaved(Check& check) const {
        SavedRows::counter(check, keynum, "keynum");
        SavedRows::counter(check, stage, "stage");
        SavedRows::counter(check, exp, "exp");
    }
};

/// The girls.
struct SDLoveData : BaseSaveData {
    SMap<int, Ref<LoveData>> girls;
    BOOST_DESCRIBE_CLASS(SDLoveData, (BaseSaveData), (girls), (), ())

    template <class Check>
    void checkSaved(Check& check) const {
        check.template keys<GLoveConfig>(girls, "girls");
    }
};

}  // namespace Vorna
