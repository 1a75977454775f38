#pragma once

#include "vorna-data/config/LeisureTables.h"
#include "vorna-system/common/AttemptSystem.h"

namespace Vorna {

/// The boat's quiz: every answer pays, and a play without a mistake adds a bonus.
class ChuanSystem final : public AttemptSystem<ChuanSystem, SDChuanData, AttemptRule::boat> {
public:
    using Questions = std::vector<Row<GBoatRoseConfig>>;

    static constexpr int numTi = 5;                    ///< questions a play
    static constexpr int itemid0 = ItemId::largeGift;  ///< the bonus

    const Row<GFrequencyConfig>& countConfig() const { return gFrequencyConfig; }
    /// Counts a play of today.
    void addCount();
    /// Records an answer.
    void dati(const Row<GBoatRoseConfig>& question, bool isRight);
    /// Delivers the rewards of a finished play and gives them for display.
    RewardList draw(const Questions& rights, const Questions& wrongs);
    /// Refreshes the boat's red dot.
    void onUpdateValue();

    void onInitSystem() override;

    std::map<int, Questions> configMap;  ///< the sets of questions
};

}  // namespace Vorna
