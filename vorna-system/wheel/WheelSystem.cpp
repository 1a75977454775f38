/*
 * Runs the wheel from the saved state: slots are rolled once and kept, a spin picks one of them,
 * and the spin then clears them so that the next look rolls new ones. The spin count feeds the
 * guarantees. Exploring hands out up to three further rewards step by step, and finishing them
 * moves the save to the next wheel, which starts with no spins and no won rewards.
 */
#include "vorna-system/wheel/WheelSystem.h"

#include "vorna-data/save/SavedRows.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

// The cells of a slot's row.
constexpr size_t rewardCell = 0;
constexpr size_t weightCell = 1;
constexpr size_t guaranteeCell = 2;

// Flattens each rolled reward to type, id and number, the form in which the save keeps it and from
// which `getRewardsInPan` rebuilds the lists.
SList<SList<std::vector<int>>> rollSlots(const GFerrisWheelConfig& wheel) {
    SList<SList<std::vector<int>>> slots;
    for (const auto& slot : wheel.reward) {
        SList<std::vector<int>> rows;
        for (const RewardInfo& reward : UserSystemUtils::getRewards(slot.at(rewardCell))) {
            rows.add({reward.type(), reward.id(), reward.num()});
        }
        slots.add(std::move(rows));
    }
    Ctrl::log("wheel刷新奖励");
    return slots;
}

}  // namespace

void WheelSystem::onInitSystem() {
    IBSystem::onInitSystem();
    // A wheel that the tables lost since the save was written is left for the next that they have, whose slots are
    // rolled from its own packs.
    if (!config()) {
        moveOn();
        saveData->rewardsInPan.reset();
    }
    SystemUtils::add00TimeUpdateAction(bind(this, &WheelSystem::onUpdateValue));
    onUpdateValue();
}

std::vector<RewardList> WheelSystem::getRewardsInPan() {
    const auto wheel = config();
    // Saved slots that do not fit the present wheel are rolled again, so `draw` can index the
    // result with a slot of that wheel.
    if (!saveData->rewardsInPan || !SDWheelData::fits(*saveData->rewardsInPan, *wheel)) {
        saveData->rewardsInPan = rollSlots(*wheel);
    }
    std::vector<RewardList> slots;
    for (const auto& rows : *saveData->rewardsInPan) slots.emplace_back(rows.begin(), rows.end());
    return slots;
}

// A reached guarantee wins before any weight counts, and the first such slot in table order is
// taken. Otherwise weights 10, 30 and 60 give a total of 100, and a drawn 35 passes 10 but not 40,
// so slot 1 wins.
int WheelSystem::chooseSlot() const {
    const auto wheel = config();
    const auto& slots = wheel->reward;
    int total = 0;
    for (int i = 0; i < std::ssize(slots); ++i) {
        const int guarantee = slots.at(i).at(guaranteeCell);
        if (guarantee > 0 && guarantee <= saveData->currentCount) return i;
        total += slots.at(i).at(weightCell);
    }
    const double drawn = platform::Random::value() * total;
    for (int i = 0, passed = 0; i < std::ssize(slots); ++i) {
        passed += slots.at(i).at(weightCell);
        if (drawn < passed) return i;
    }
    // Reached when no running sum exceeds the drawn number, as when all weights are 0. Without
    // slots this gives -1, which `draw` checks for.
    return static_cast<int>(slots.size()) - 1;
}

int WheelSystem::draw(RewardList& rewardInfos, int& rid, PackageIds& currencyPackageids) {
    const std::vector<RewardList> pan = getRewardsInPan();
    const int slot = chooseSlot();
    // A wheel without slots takes the spin and gives nothing.
    rewardInfos = slot < 0 ? RewardList() : pan.at(slot);
    rid = slot < 0 ? 0 : config()->reward.at(slot).at(rewardCell);

    // Raised only after the slot is chosen, so a guarantee compares with the spins made before
    // this one.
    SavedRows::raise(saveData->currentCount);
    addCount();
    if (slot >= 0) ensure(saveData->rewards).add(rid);
    currencyPackageids = SystemUtils::getPropsPack(rewardInfos);
    onUpdateValue();
    saveData->rewardsInPan.reset();
    return slot;
}

void WheelSystem::addCount() {
    countAttempt();
    QuestSystem::onQuestEvent(QuestEvent::wheelSpin);
}

std::vector<int> WheelSystem::exploreRewards() const {
    const auto wheel = config();
    std::vector<int> ids{wheel->buildingReward1, wheel->buildingReward2, wheel->buildingReward3};
    // Cuts at the first id below 1, not just that id: 5, 0, 7 leaves only 5.
    ids.erase(std::ranges::find_if(ids, [](int id) { return id < 1; }), ids.end());
    return ids;
}

int WheelSystem::explore(RewardList& rewards) {
    int id = -1;
    rewards.clear();
    if (saveData->qijishiStep < numExplore()) {
        id = exploreRewards().at(saveData->qijishiStep);
        rewards = UserSystemUtils::getRewards(id);
        UserSystemUtils::receiveReward(rewards);
        SavedRows::raise(saveData->qijishiStep);
    }
    isExploreOver();
    onUpdateValue();
    return id;
}

bool WheelSystem::isExploreOver() {
    SDWheelData& save = *saveData;
    if (save.qijishiReward == 0) return true;
    if (save.qijishiStep < numExplore()) return false;
    // Cleared along with the move, so that a repeated call returns early instead of skipping a
    // wheel.
    save.qijishiReward = 0;
    moveOn();
    return true;
}

void WheelSystem::moveOn() {
    SDWheelData& save = *saveData;
    save.currentID = SDWheelData::nextWheel(save.currentID).value();
    save.currentCount = 0;
    save.rewards.reset();
}

void WheelSystem::onUpdateValue() { redDot(RedDot::ferrisWheel).setRedPositionNum(hasFreeAttempt()); }

}  // namespace Vorna
