#pragma once

#include "vorna-data/config/Tables.h"
#include "vorna-framework/app/save/SaveCheck.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace Vorna::SavedRows {

/// The most that a count of the save holds: the load takes no more, so that one more raise still fits in an int.
inline constexpr int mostCount = INT_MAX - 1;

/// A count raised by `by`, held from 0 to the most that the load takes. A count held at the most still stands above
/// every limit that the tables give, so it goes on limiting. A count that the load bounds lower is held at its `most`.
constexpr int raised(int count, int by = 1, int most = mostCount) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + by, 0, most));
}

/// Raises a saved count as `raised` does, and gives it.
inline int raise(int& count, int by = 1, int most = mostCount) { return count = raised(count, by, most); }

/// Raises the count that a map of the save holds at `key`, from 0 when it holds none, and gives it.
template <class Map, class Key>
int raise(Map& counts, const Key& key, int by = 1) {
    const int count = raised(counts.getOrDefault(key, 0), by);
    counts.put(key, count);
    return count;
}

/// The highest value of a column over the table's rows; 0 for an empty table.
template <class Config, class Column>
int highest(Column Config::*column) {
    int most = 0;
    for (const auto& row : Config::getGDic()) most = std::max<int>(most, (*row).*column);
    return most;
}

/// Whether the tables have the row that a reward of this type names; none for a type that no reward has.
inline std::optional<bool> hasRewardRow(int type, int id) {
    switch (type) {
        case 1: return static_cast<bool>(GItemConfig::getG(id));
        case 2: return static_cast<bool>(GCurrencyConfig::getG(id));
        case 3: return static_cast<bool>(GTreasureConfig::getG(id));
        case 4: return static_cast<bool>(GCurrencyBoxConfig::getG(id));
        case 5: return static_cast<bool>(GPracticalityConfig::getG(id));
        default: return std::nullopt;
    }
}

/// A saved row of [reward type, id, count], as a reward names it.
template <class Check, class Row>
void reward(Check& check, const Row& row, std::string_view member) {
    check.length(row, 3, member);
    const auto named = hasRewardRow(row.at(0), row.at(1));
    if (!named) check.fail(member, fmt::format("a reward of type {}", row.at(0)));
    if (!*named) check.fail(member, fmt::format("{}, which the tables do not have", row.at(1)));
}

/// Whether a saved row of [reward type, id, count] names a row that the tables have lost since it was written.
template <class Row>
bool lostReward(const Row& row) {
    return row.size() == 3 && hasRewardRow(row.at(0), row.at(1)) == false;
}

/// The slots of a fight's loadout, which its screen saves whole.
inline constexpr int loadoutSlots = 5;

/// A loadout: each slot a kungfu, or empty (-1; the battle and its screen take any id below 0 for none). A kungfu takes
/// one slot at most.
template <class Check>
void loadout(Check& check, const std::optional<std::vector<int>>& slots, std::string_view member) {
    if (!slots) return;
    check.atMost(*slots, loadoutSlots, member);
    std::vector<int> kungfus;
    for (const int id : *slots) {
        if (id < 0) continue;
        check.template row<GKungfuConfig>(id, member);
        kungfus.push_back(id);
    }
    check.distinct(kungfus, member);
}

/// A count that the rules raise from 0 with `raise`: never below, and never above where `raise` holds it.
template <class Check>
void counter(Check& check, int value, std::string_view member) {
    check.range(value, 0, mostCount, member);
}

/// The most rewards that a pack gives at once: every row, or the rows that it draws.
inline size_t mostRewardsOf(int pack) {
    const auto row = GRewardConfig::getG(pack);
    return row ? std::max(row->pack.size(), static_cast<size_t>(std::max(row->num, 0))) : 0;
}

}  // namespace Vorna::SavedRows
