/*
 * Runs the pavilion's fights and decides which halls and difficulties are open. startBattle keeps
 * the challenge in `config`, and takedamage, called back through `bd` with the result, pays and
 * counts it from there. Wins are saved for good, while the counts hold for one day.
 */
#include "vorna-system/pavilion/WudaogeSystem.h"

#include "vorna-data/config/KungfuTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

void WudaogeSystem::onInitSystem() {
    IBSystem::onInitSystem();
    bd->takeDamage = bind(this, &WudaogeSystem::takedamage);
    bd->setSaveData(saveData);
    // try_emplace keeps the first row of each kind in table order and ignores later ones.
    for (const auto& row : GLoftConfig::getGDic()) _firstOfKind.try_emplace(row->type, row);
}

void WudaogeSystem::onUpdate(int dt) {
    bd->onUpdate(dt);
    redPosition& dot = redDot(RedDot::pavilion);
    // Asked on each update, so a new day, a spent fight or a gain in power reaches the dots
    // without an event.
    for (int type = 1; type <= GKungfuTypeConfig::getGDic().size(); ++type) {
        dot.setRedPositionNum(type, WudaogeSystemUtils::tiaozhanAble(type));
    }
}

void WudaogeSystem::startBattle(const Row<GLoftConfig>& challenge) {
    config = challenge;
    prepare(config->mapid, config->attribute, config->skill, config->model);
}

void WudaogeSystem::takedamage(bool isWin) {
    // A copy, so that reward, win and count concern the same challenge even if a listener prepares
    // another fight meanwhile.
    const auto challenge = config;
    if (isWin) {
        addJingli(challenge, true);
        addOnce(saveData->wins, challenge->id);
        SystemUtils::sendBIData(BIKind::pavilion, challenge->type, challenge->difficulty);
    }
    addCount(challenge);
}

RewardList WudaogeSystem::addJingli(const Row<GLoftConfig>& challenge, bool showUI) {
    return grant(challenge->reward, showUI);
}

void WudaogeSystem::addCount(const Row<GLoftConfig>& challenge) {
    SDWudaogeData& save = *saveData;
    const int today = SystemUtils::getNowTimeID();
    // The first fight of a new day drops the old counts before its own goes in.
    if (std::exchange(save.timeid, today) != today) save.typecount.reset();
    SavedRows::raise(ensure(save.typecount), challenge->type);
    announce<EventWudaogecompData>();
    QuestSystem::onQuestEvent(QuestEvent::pavilionFight);
}

int WudaogeSystem::getCount(int type) const {
    const SDWudaogeData& save = *saveData;
    // Counts from another day read as 0 and stay in the save until addCount clears them.
    return save.typecount && SystemUtils::isCurrentTime(save.timeid) ? save.typecount->get(type) : 0;
}

bool WudaogeSystem::isWin(int id) const { return holds(saveData->wins, id); }

bool WudaogeSystem::tiaozhanAbleDifficulty(const Row<GLoftConfig>& challenge) const {
    if (challenge->difficulty <= 1) return true;
    // Any won row of the same kind, one difficulty lower, is enough; if the table has none, the
    // challenge stays shut.
    for (const auto& row : GLoftConfig::getGDic()) {
        if (row->type == challenge->type && row->difficulty == challenge->difficulty - 1 && isWin(row->id)) return true;
    }
    return false;
}

bool WudaogeSystem::tiaozhanAble(int type) const {
    const auto first = _firstOfKind.find(type);
    return first != _firstOfKind.end() && holds(first->second->openTime, SystemUtils::getWeekday());
}

bool WudaogeSystemUtils::tiaozhanAble(int type) {
    const auto pavilion = WudaogeSystem::instance.lock();
    // With a freeNum of 2, the counts 0 and 1 pass and 2 does not. The power of row 1 is the bar
    // for every kind.
    return pavilion->tiaozhanAble(type) && pavilion->getCount(type) < pavilion->gFrequencyConfig->freeNum &&
           UserSystemUtils::getCapacity() >= GLoftConfig::getG(1)->power;
}

}  // namespace Vorna
