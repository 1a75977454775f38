#pragma once

#include <algorithm>

#include "vorna-data/config/DailyTables.h"

namespace Vorna {

/// How the next attempt is paid for; also the page of an attempt button.
enum class AttemptTier { free, diamond, video, spent };

/// A day's attempts at a feature, which are used up free first, then for diamonds, then for videos. `count` is always
/// the number used so far.
struct Attempts {
    Attempts() = default;
    Attempts(int free, int diamondBuys, int price, int ads)
        : freeNum(free), diamondBuyNum(diamondBuys), diamondNum(price), adsNum(ads) {}
    Attempts(const Ref<const GFrequencyConfig>& rule)
        : Attempts(rule->freeNum, rule->diamondBuyNum, rule->diamondNum, rule->adsNum) {}

    int freeLeft(int count) const { return std::max(0, freeNum - count); }
    int diamondLeft(int count) const { return std::min(diamondBuyNum, std::max(0, freeNum + diamondBuyNum - count)); }
    int videoLeft(int count) const { return std::min(adsNum, std::max(0, freeNum + diamondBuyNum + adsNum - count)); }

    AttemptTier tier(int count) const {
        if (freeLeft(count) > 0) return AttemptTier::free;
        if (diamondLeft(count) > 0) return AttemptTier::diamond;
        return videoLeft(count) > 0 ? AttemptTier::video : AttemptTier::spent;
    }

    int freeNum = 0;
    int diamondBuyNum = 0;
    /// The price of one bought attempt.
    int diamondNum = 0;
    int adsNum = 0;
};

}  // namespace Vorna
