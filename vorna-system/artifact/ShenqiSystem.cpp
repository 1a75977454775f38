/*
 * Raises artifact groups through levels and quality rows and adds up what they give the player.
 * The constructor sorts the table's rows into _map by group; a saved level then picks the present
 * row, and the row decides whether the next step is a level-up or a stage-up. levelUp ties this
 * together: it checks the bag, raises the level, takes the items, and tells the quests and the
 * user's capacity. The red dot is worked out again on start, after a step, and when the bag or the
 * stage changes.
 */
#include "vorna-system/artifact/ShenqiSystem.h"

#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

ShenqiSystem::ShenqiSystem() {
    // Sorted keys put the rows of a group in ascending id order, and index counts on lvMax rising
    // along them.
    for (int id : GArtifactConfig::getGDic().getSortedMapKeys()) {
        const auto row = GArtifactConfig::getG(id);
        _map[row->group].push_back(row);
    }
}

void ShenqiSystem::onInitSystem() {
    IBSystem::onInitSystem();
    onUpdateValue();
}

void ShenqiSystem::bindEvents(EventBinder& events) {
    events.on<EventSetBagItemNumData>(this, &ShenqiSystem::onUpdateValue);
    events.on<EventSetStageData>(this, &ShenqiSystem::onUpdateValue);
}

bool ShenqiSystem::isUnlock(int group) const {
    return UnlockSystemUtils::getTowerLayerIsUnLock(UnlockKind::artifact, group);
}

int ShenqiSystem::getLevel(int group) const { return saveData->group2level ? saveData->group2level->get(group) : 0; }

int ShenqiSystem::index(int group) const {
    const auto rows = _map.find(group);
    if (rows == _map.end()) return unknownGroup;
    const int level = getLevel(group);
    // With lvMax 10, 20 and 30, level 10 is still in row 0 and level 11 in row 1; a level above 30
    // stays in row 2.
    int position = 0;
    while (position + 1 < std::ssize(rows->second) && rows->second.at(position)->lvMax < level) ++position;
    return position;
}

Row<GArtifactConfig> ShenqiSystem::indexConfig(int group, int add) const {
    const auto rows = _map.find(group);
    const int position = index(group) + add;
    if (rows == _map.end() || position < 0 || position >= std::ssize(rows->second)) return nullptr;
    return rows->second.at(position);
}

bool ShenqiSystem::haveNextLevel(int group) const {
    const auto row = indexConfig(group);
    return row && (haveNextIndex(group) || getLevel(group) < row->lvMax);
}

int ShenqiSystem::nextLevelItem(int group, int& itemnum) const {
    if (!haveNextLevel(group)) return itemnum = 0;
    if (isLevelUp(group)) {
        // The price stands in the row of the level to be reached: a step from 4 to 5 reads row 5.
        itemnum = GArtifactConsumeConfig::getG(getLevel(group) + 1)->consumeNun;
        return itemid;
    }
    const auto row = indexConfig(group);
    itemnum = row->consumeQualityNun;
    return row->consumeQualityId;
}

bool ShenqiSystem::nextLevelItemAble(int group) const {
    int needed = 0;
    const int item = nextLevelItem(group, needed);
    // The first test matters at the top, where 0 of item 0 would seem affordable.
    return haveNextLevel(group) && BagSystemUtils::getItem(item).num() >= needed;
}

void ShenqiSystem::levelUp(int group, bool isFromStageUP) {
    auto& levels = ensure(saveData->group2level);
    if (!nextLevelItemAble(group)) return;
    int needed = 0;
    // Read before the level rises, as afterwards it would give the price of the step after.
    const int item = nextLevelItem(group, needed);
    levels.addValue(group, 1);
    BagSystemUtils::removeItem(item, needed);
    QuestSystem::onQuestEvent(isFromStageUP ? QuestEvent::artifactStageUp : QuestEvent::artifactLevelUp);
    UserSystemUtils::announceCapacity();
    onUpdateValue();
}

int ShenqiSystem::getUserAttValue(int type) const {
    int total = 0;
    for (const auto& [group, rows] : _map) {
        if (isUnlock(group)) total += grownAttribute(indexConfig(group)->attribute2, type, getLevel(group));
    }
    return total;
}

std::vector<int> ShenqiSystem::getSkills() const {
    std::vector<int> skills;
    for (const auto& [group, rows] : _map) {
        if (isUnlock(group)) skills.push_back(indexConfig(group)->skill);
    }
    return skills;
}

void ShenqiSystem::onUpdateValue() {
    const bool canStep = std::ranges::any_of(
        _map, [this](const auto& group) { return isUnlock(group.first) && nextLevelItemAble(group.first); });
    redDot(RedDot::artifacts).setRedPositionNum(1, canStep);
}

}  // namespace Vorna
