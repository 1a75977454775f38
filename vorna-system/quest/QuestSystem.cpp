/*
 * Counts quest events into the save, lets finished quests be claimed for activity points, and lets
 * those points open boxes. Events enter at `onQuestEvent`, which finds its quests through an index
 * built from the task table. Counts belong to a day or a week: `updateData` clears them when the
 * period id changes, tested at the start and at midnight. `onUpdateValue` then tells the screens
 * and works out the red dots from the saved counts.
 */
#include "vorna-system/quest/QuestSystem.h"

#include "vorna-data/config/ItemTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

QuestSystem::QuestSystem() {
    for (const auto& quest : GTaskConfig::getGDic()) {
        type2Quest[quest->type].push_back(quest);
        event2Quest[quest->evt].push_back(quest);
    }
}

void QuestSystem::onInitSystem() {
    IBSystem::onInitSystem();
    SystemUtils::add00TimeUpdateAction(bind(this, &QuestSystem::updatePeriods));
    updatePeriods();
    onUpdateValue();
}

void QuestSystem::updatePeriods() {
    updateData(daily);
    updateData(weekly);
}

void QuestSystem::bindEvents(EventBinder& events) { events.on<EventSetStageData>(this, &QuestSystem::onUpdateValue); }

void QuestSystem::onQuestEvent(int eventId) {
    const auto quests = instance.lock();
    int counted = 0;
    for (const auto& quest : quests->event2Quest[eventId]) counted += quests->addQuestNum(quest);
    // Quests already at their target add 0, so an event that moves nothing causes no refresh, and
    // one that moves several causes a single one.
    if (counted > 0) quests->onUpdateValue();
}

int QuestSystem::addQuestNum(const Row<GTaskConfig>& quest) {
    if (getQuestNum(quest->id) >= quest->eventNum) return 0;
    SavedRows::raise(saveData->id2num, quest->id);
    return 1;
}

bool QuestSystem::ableCompQuest(const Row<GTaskConfig>& quest) const {
    return getQuestNum(quest->id) >= quest->eventNum && getCompNum(quest->id) == 0;
}

void QuestSystem::CompQuest(int id) {
    const auto quest = GTaskConfig::getG(id);
    // `raise` gives the new count, so the points are added on the first claim of the period only;
    // a second claim makes it 2 and adds none.
    if (SavedRows::raise(saveData->id2CompNum, id) == 1)
        SavedRows::raise(saveData->type2activity, quest->type, quest->activity);
    onUpdateValue();
}

bool QuestSystem::ableActivityDraw(int id) const {
    const auto box = GRewardActivityConfig::getG(id);
    return getActivityCompNum(id) == 0 && getActivity(box->mailType) >= box->needActivity;
}

RewardList QuestSystem::drawActivity(int id, PackageIds& propsPack) {
    propsPack.clear();
    if (!ableActivityDraw(id)) return {};
    RewardList rewards = UserSystemUtils::getRewards(GRewardActivityConfig::getG(id)->rewardActivity);
    propsPack = SystemUtils::getPropsPack(rewards);
    SavedRows::raise(saveData->activity2CompNum, id);
    onUpdateValue();
    return rewards;
}

int QuestSystem::getNowTimeID(int type, int testOffset) {
    // With Sunday as 0, a Wednesday gives 7 - 3 = 4 days. A Sunday gives 7 - 0 = 7, which the
    // outer remainder turns into 0, so the week ends on that same day.
    const int daysToSunday = (7 - (SystemUtils::getWeekday() + testOffset) % 7) % 7;
    return SystemUtils::getTimeIDAfter(testOffset + (type == weekly ? daysToSunday : 0));
}

void QuestSystem::updateData(int type) {
    const int period = getNowTimeID(type);
    Ctrl::debugLog("quest period", type, period);
    // Stores the new id and compares the old one in one step. Any difference starts a fresh
    // period, an earlier id as well as a later one.
    if (std::exchange(saveData->timeid.at(type), period) == period) return;
    for (const auto& quest : type2Quest[type]) {
        saveData->id2num.put(quest->id, 0);
        saveData->id2CompNum.put(quest->id, 0);
    }
    for (const auto& box : GRewardActivityConfig::getGDic()) {
        if (box->mailType == type) saveData->activity2CompNum.put(box->id, 0);
    }
    saveData->type2activity.put(type, 0);
    onUpdateValue();
}

void QuestSystem::onUpdateValue() {
    announce<EventQuestUpdateData>();
    redPosition& dot = redDot(RedDot::quests);
    IntIntMap claimable;
    for (const auto& quest : GTaskConfig::getGDic()) {
        dot.setRedPositionNum(quest->id, ableCompQuest(quest));
        // Adds 1 or 0, so the sums set at the end count what can be claimed for the day and for
        // the week.
        claimable.addValue(quest->type, ableCompQuest(quest));
    }
    for (const auto& box : GRewardActivityConfig::getGDic()) {
        // The prefix keeps a box apart from a quest with the same id.
        dot.setRedPositionNum("box" + std::to_string(box->id), ableActivityDraw(box->id));
        claimable.addValue(box->mailType, ableActivityDraw(box->id));
    }
    dot.setRedPositionNum("type1", claimable.get(daily));
    dot.setRedPositionNum("type2", claimable.get(weekly));
}

}  // namespace Vorna
