#pragma once

#include "vorna-data/config/DailyTables.h"
#include "vorna-system/common/GameSystem.h"
#include "vorna-system/reward/RewardInfo.h"

namespace Vorna {

/// Daily and weekly quests. A claimed quest gives activity points, and those open the period's boxes. Periods follow
/// the device's calendar; a week runs from Monday to Sunday.
class QuestSystem final : public GameSystem<QuestSystem, SDQuestData> {
public:
    static constexpr int daily = 1;
    static constexpr int weekly = 2;
    static constexpr Weak<QuestSystem>& Instance = instance;

    QuestSystem();

    /// Counts a `QuestEvent` for every quest that waits for it.
    static void onQuestEvent(int eventId);
    /// Counts one for a quest: 1, or 0 when it has reached its target.
    int addQuestNum(const Row<GTaskConfig>& quest);
    int getQuestNum(int id) const { return saveData->id2num.get(id); }
    /// How often a quest was claimed in this period.
    int getCompNum(int id) const { return saveData->id2CompNum.get(id); }
    /// Complete and not yet claimed.
    bool ableCompQuest(const Row<GTaskConfig>& quest) const;
    /// Claims a quest; the caller tests `ableCompQuest`.
    void CompQuest(int id);

    /// The points of this day or week.
    int getActivity(int type) const { return saveData->type2activity.get(type); }
    /// How often a box was opened in this period.
    int getActivityCompNum(int id) const { return saveData->activity2CompNum.get(id); }
    bool ableActivityDraw(int id) const;
    /// Opens a box and delivers its rewards. Both results are empty when it cannot be opened.
    RewardList drawActivity(int id, PackageIds& propsPack);

    /// The id of the present period: the day id of its last day.
    static int getNowTimeID(int type, int testOffset = 0);
    /// Starts a type afresh when its period has changed.
    void updateData(int type);
    /// Tells the screens and refreshes the red dots.
    void onUpdateValue();

    void onInitSystem() override;

    std::map<int, std::vector<Row<GTaskConfig>>> type2Quest;
    std::map<int, std::vector<Row<GTaskConfig>>> event2Quest;

private:
    void bindEvents(EventBinder& events) override;
    void updatePeriods();
};

}  // namespace Vorna
