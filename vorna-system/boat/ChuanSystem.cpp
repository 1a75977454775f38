/*
 * Runs the boat quiz's attempts, answers and payouts, and recomputes its red dot after each
 * change. `draw` pays a play and `addCount` uses up an attempt; neither calls the other, so a full
 * play needs both.
 */
#include "vorna-system/boat/ChuanSystem.h"

#include "vorna-data/save/SavedRows.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

constexpr int bonusCount = 2;

}  // namespace

void ChuanSystem::onInitSystem() {
    IBSystem::onInitSystem();
    SystemUtils::add00TimeUpdateAction(bind(this, &ChuanSystem::onUpdateValue));
    onUpdateValue();
    for (const auto& question : GBoatRoseConfig::getGDic()) configMap[question->name].push_back(question);
}

void ChuanSystem::addCount() {
    // Clears a count left from another day before raising it, so the red dot is set from today's
    // number.
    countAttempt();
    onUpdateValue();
}

void ChuanSystem::dati(const Row<GBoatRoseConfig>& /*question*/, bool isRight) {
    if (!isRight) return;
    SavedRows::raise(saveData->rightCount);
    onUpdateValue();
}

RewardList ChuanSystem::draw(const Questions& rights, const Questions& wrongs) {
    std::vector<int> ids;
    for (const auto& question : rights) ids.push_back(question->rewardRight);
    for (const auto& question : wrongs) ids.push_back(question->rewardFalse);
    RewardList rewards = UserSystemUtils::getRewardsTotal(ids);
    // Four right and one wrong pay five rewards but no bonus. The bonus is merged before delivery,
    // so the returned list includes it.
    if (rights.size() == numTi) mergeReward(rewards, {itemid0, bonusCount, RewardKind::item});

    UserSystemUtils::receiveReward(rewards);
    onUpdateValue();
    QuestSystem::onQuestEvent(QuestEvent::boatQuiz);
    return rewards;
}

void ChuanSystem::onUpdateValue() { redDot(RedDot::boat).setRedPositionNum(0, hasFreeAttempt()); }

}  // namespace Vorna
