#pragma once

#include "vorna-data/config/LeisureTables.h"
#include "vorna-system/common/AttemptSystem.h"

namespace Vorna {

/// The ferris wheel. Its slots keep their rolled rewards until the next spin, which picks one by weight unless a
/// slot's guarantee has been reached.
class WheelSystem final : public AttemptSystem<WheelSystem, SDWheelData, AttemptRule::ferrisWheel> {
public:
    /// The present wheel.
    Row<GFerrisWheelConfig> config() const { return GFerrisWheelConfig::getG(saveData->currentID); }
    /// The rewards of each slot, rolled first when need be.
    std::vector<RewardList> getRewardsInPan();
    bool drawAble() const { return true; }
    /// Spins, counts the attempt and delivers the slot's rewards. Gives the slot, and in `rid` its reward id.
    int draw(RewardList& rewardInfos, int& rid, PackageIds& currencyPackageids);
    /// Counts a spin of today.
    void addCount();

    /// The buildings to explore after this wheel, from 0 to 3.
    int numExplore() const { return static_cast<int>(exploreRewards().size()); }
    /// Explores the next building and delivers its rewards. Gives their reward id, or -1 when none is left.
    int explore(RewardList& rewards);
    /// Whether nothing waits to be explored. An exploration that is complete moves on to the next wheel.
    bool isExploreOver();

    /// Refreshes the wheel's red dot.
    void onUpdateValue();
    void onInitSystem() override;

private:
    int chooseSlot() const;
    std::vector<int> exploreRewards() const;
    /// Moves on to the next wheel that the tables have, with no spins on it yet.
    void moveOn();
};

}  // namespace Vorna
