/*
 * Runs the factory fight from setup to payout. `startBattle` must come first, because `takedamage`
 * takes the difficulty and the rewards from the level it leaves in `config`. The result is paid,
 * then counted as an attempt, and the red dot follows whether a free one is left.
 */
#include "vorna-system/factory/FeiQiGongChangSystem.h"

#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

void FeiQiGongChangSystem::onInitSystem() {
    IBSystem::onInitSystem();
    bd->takeDamage = bind(this, &FeiQiGongChangSystem::takedamage);
    bd->setSaveData(saveData);
    SystemUtils::add00TimeUpdateAction(bind(this, &FeiQiGongChangSystem::onUpdateValue));
    onUpdateValue();
}

void FeiQiGongChangSystem::startBattle(const Row<GFactoryConfig>& level) {
    config = level;
    prepare(config->mapid, config->attribute, config->skill, config->model);
    bd->enemy()->constHurtHP = huihenum;
}

void FeiQiGongChangSystem::takedamage(bool isWin) {
    // The maximum keeps a win on an easier level from lowering the record.
    if (isWin) saveData->difficulty = std::max(saveData->difficulty, config->difficulty);
    const BattleCell& enemy = *bd->enemy();
    // With 400 of 1000 hit points left, 0.6 x 5 gives 3 fifths. A lost fight is paid by the same
    // measure.
    const int fifths = toInt(static_cast<float>(enemy.maxhp - enemy.hp) / static_cast<float>(enemy.maxhp) * 5);
    if (fifths < 1) {
        lastReward.reset();
    } else {
        addJiangli(config, fifths);
    }
    addCount();
}

void FeiQiGongChangSystem::addJiangli(const Row<GFactoryConfig>& level, int fifths) {
    std::vector<int> ids = level->reward;
    // The clamp lets `resize` only shorten the list; growing it would append reward ids of 0.
    ids.resize(std::clamp(fifths, 0, static_cast<int>(ids.size())));
    lastReward = UserSystemUtils::getRewardsTotal(ids);
    UserSystemUtils::receiveReward(*lastReward);
}

void FeiQiGongChangSystem::addCount() {
    countAttempt();
    QuestSystem::onQuestEvent(QuestEvent::factoryFight);
    onUpdateValue();
}

void FeiQiGongChangSystem::onUpdateValue() { redDot(RedDot::factory).setRedPositionNum(0, hasFreeAttempt()); }

}  // namespace Vorna
