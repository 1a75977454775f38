#pragma once

#include "vorna-data/config/TreasureTables.h"
#include "vorna-system/common/GameSystem.h"

#include <map>

namespace Vorna {

/// The artifacts. Each group has one level, raised with a common item, and passes through quality rows; leaving a row
/// takes an item of its own.
class ShenqiSystem final : public GameSystem<ShenqiSystem, SDShenqiData> {
public:
    static constexpr int itemid = ItemId::artifactStone;
    static constexpr int unknownGroup = -100;
    static constexpr Weak<ShenqiSystem>& Instance = instance;

    ShenqiSystem();

    /// The quality rows of each group, ascending.
    const std::map<int, std::vector<Row<GArtifactConfig>>>& map() const { return _map; }
    bool isUnlock(int group) const;
    int getLevel(int group) const;
    /// The position of the group's present row, or `unknownGroup`.
    int index(int group) const;
    /// The row `add` places from the present one; empty outside the group.
    Row<GArtifactConfig> indexConfig(int group, int add = 0) const;
    bool haveNextIndex(int group) const { return static_cast<bool>(indexConfig(group, 1)); }
    bool haveNextLevel(int group) const;
    /// Whether the next step is a plain level-up and not a stage-up.
    bool isLevelUp(int group) const { return getLevel(group) != indexConfig(group)->lvMax; }
    /// The item of the next step, and in `itemnum` its count; both 0 at the top.
    int nextLevelItem(int group, int& itemnum) const;
    /// Whether there is a next step and the bag can pay for it.
    bool nextLevelItemAble(int group) const;

    /// Takes the next step and its items, if it can. The flag only chooses the quest event.
    void levelUp(int group, bool isFromStageUP = false);
    void stageUp(int group) { levelUp(group, true); }

    /// An `Attribute`, summed over the unlocked groups.
    int getUserAttValue(int type) const;
    /// Their skills.
    std::vector<int> getSkills() const;
    /// Refreshes the artifacts' red dot.
    void onUpdateValue();

    void onInitSystem() override;

private:
    void bindEvents(EventBinder& events) override;

    std::map<int, std::vector<Row<GArtifactConfig>>> _map;
};

}  // namespace Vorna
