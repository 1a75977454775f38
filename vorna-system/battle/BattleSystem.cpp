/*
 * Drives the main-stage fights: the saved index becomes a chapter and a place in it, which decide
 * the monster, attributes, skills and drops that `startBattle` hands to the shared `BattleData`.
 * The result comes back through `takedamage`, which pays the drops and moves the index, and a
 * timer in `BattleData` then calls `startSavedBattle`. The constructor creates `bd` and
 * `onInitSystem` sets its callbacks, so both must precede the first update. The helpers that fill
 * a fighter are called from `BattleData::startBattle`.
 */
#include "vorna-system/battle/BattleSystem.h"

#include "vorna-data/config/KungfuTables.h"
#include "vorna-system/battle/StageRandom.h"
#include "vorna-system/common/Constants.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/currency/CurrencySystem.h"
#include "vorna-system/kungfu/MartialSystem.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/teach/TeachSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"

#include <algorithm>

namespace Vorna {

namespace {

constexpr int skillSeed = 32665435;
constexpr int modelSeed = 676585745;
constexpr int defaultMonster = 1;
constexpr int stageMapImages = 3;
constexpr int stagesPerOpenChapter = 100000;
constexpr int videoDoubleUnlockEvent = 23;
constexpr int tutorialStepBeforeFights = 2;
constexpr float restartDelay = 1;

/// Each group is a first place followed by choices. Gives the choices of the last group that place `k` has reached.
std::vector<int> choicesAt(const std::vector<std::vector<int>>& groups, int k) {
    if (groups.empty()) return {};
    // The first group applies even before its place is reached. With groups {0, 5, 6} and {10, 7},
    // place 9 gives 5 and 6, place 12 gives 7. The loop never stops early, so groups must stand in
    // ascending order of place.
    const std::vector<int>* chosen = &groups.front();
    for (const auto& group : groups) {
        if (group.at(0) <= k) chosen = &group;
    }
    return {chosen->begin() + 1, chosen->end()};
}

int drawMonster(const std::vector<std::vector<int>>& groups, int index, int k) {
    const std::vector<int> choices = choicesAt(groups, k);
    if (choices.empty()) return defaultMonster;
    return choices.at(StageRandom(wrapAdd(index, modelSeed)).below(static_cast<int>(choices.size())));
}

int64_t filePackage(ECurrencyType type, int64_t amount) {
    return amount < 1 ? 0 : CurrencySystemUtils::addCurrencyPackage(type, true, BigInteger(amount));
}

// `jump` holds an attribute number counted from 1 and the share to add. With 2 and 0.5 the second
// attribute rises from 200 to 300, and another such buff makes it 450. Missing buffs and numbers
// out of range change nothing.
void applyBuff(std::vector<int>& values, int buffId) {
    const auto buff = GBuffConfig::getG(buffId);
    if (!buff) return;
    const int attribute = toInt(buff->jump.at(0));
    if (attribute < 1 || attribute > Attribute::count) return;
    int& value = values.at(attribute - 1);
    value = toInt((buff->jump.at(1) + 1) * static_cast<float>(value));
}

void applyLook(BattleCell& cell, const GMonsterConfig& monster) {
    int kind = 1;
    for (const auto* move : {&monster.move1, &monster.move2, &monster.move3, &monster.move4, &monster.move5,
                             &monster.move6, &monster.move7, &monster.move8, &monster.move9, &monster.move10}) {
        cell.kftype2movepixel.insert_or_assign(kind, move->at(0));
        cell.kftype2sound.insert_or_assign(kind, move->at(1));
        ++kind;
    }
    cell.model = monster.model;
    cell.nickname = monster.name;
    cell.face = monster.icon;
    cell.scale = monster.zoom;
    cell.bubbleid = monster.talkid;
    cell.high = toInt(monster.zoom * static_cast<float>(monster.high));
}

int savedIndex() { return GPlayer::data->battle->index; }

}  // namespace

BattleSystem::BattleSystem() { BattleSystemUtils::bd = make<BattleData>(BattleType::battle); }

void BattleSystem::onInitSystem() {
    IBSystem::onInitSystem();
    BattleData& battle = *BattleSystemUtils::bd;
    battle.takeDamage = bind(this, &BattleSystem::takedamage);
    battle.autoStartBattle = bind(this, &BattleSystem::startSavedBattle);
    battle.setSaveData(saveData);
    battle.isNeedMoveNextIndex = true;
    if (TeachSystemUtils::isTeachEnd(tutorialStepBeforeFights)) beginFighting();
}

void BattleSystem::bindEvents(EventBinder& events) {
    events.on(this, &BattleSystem::handleSetTeachID);
    bindNothing<EventBattlecompData>(events);
}

void BattleSystem::handleSetTeachID(EventSetTeachIDData& event) {
    if (event.oldid == tutorialStepBeforeFights) beginFighting();
}

void BattleSystem::beginFighting() {
    battinited = true;
    BattleSystemUtils::bd->startBattleTime = 0;
}

void BattleSystem::onUpdate(int dt) {
    BattleSystemUtils::bd->onUpdate(dt);
    saveData->doubleingTime -= static_cast<float>(dt) / 1000;
}

// Takes each chapter's stage count off `k` until the rest fits. With chapters of 10 and 15 stages,
// index 12 gives chapter 2 and `k` 2. The last chapter takes in all later indexes, so there `k`
// can exceed its stage count. Ids must run from 1 without a gap.
Row<GRevengelevelConfig> BattleSystem::getConfig(int index, int& k) {
    k = index;
    for (int id = 1;; ++id) {
        auto chapter = GRevengelevelConfig::getG(id);
        if (k < chapter->guankanum || !GRevengelevelConfig::getG(id + 1)) return chapter;
        k -= chapter->guankanum;
    }
}

bool BattleSystem::getIsBoss(const Row<GRevengelevelConfig>& chapter, int k) {
    // Places count from 0, so a `bosslevel` of 5 makes places 4 and 9 boss stages. Zero means no
    // bosses and must be tested first, as the remainder would divide by it.
    return chapter->bosslevel != 0 && (k + 1) % chapter->bosslevel == 0;
}

std::vector<int> BattleSystem::getAtt(int index) {
    int k = 0;
    const auto chapter = getConfig(index, k);
    std::vector<int> values(Attribute::count);
    for (size_t i = 0; i < chapter->monsterbh.size(); ++i) {
        // A boss multiplies only the growth, not the base: base 100, growth 8, place 4 and boss
        // factor 2 give 100 + 8 * 4 * 2 = 164.
        float growth = chapter->nextmonsterbh.at(i) * static_cast<float>(k);
        if (getIsBoss(chapter, k)) growth *= static_cast<float>(chapter->bossbh.at(i));
        values.at(i) = toInt(static_cast<float>(chapter->monsterbh.at(i)) + growth);
    }
    return values;
}

std::vector<int> BattleSystem::getSkills(int index) {
    int k = 0;
    const auto chapter = getConfig(index, k);
    std::vector<int> candidates = choicesAt(chapter->skillGroup, k);
    StageRandom random(wrapAdd(index, skillSeed));
    std::vector<int> skills;
    while (!candidates.empty() && skills.size() < slotCount) {
        int& drawn = candidates.at(random.below(static_cast<int>(candidates.size())));
        // Draws without repeats: the last candidate fills the drawn one's position before the list
        // shrinks. Drawing the first of 3, 8, 9 takes 3 and leaves 9, 8.
        skills.push_back(std::exchange(drawn, int{candidates.back()}));
        candidates.pop_back();
    }
    return skills;
}

int BattleSystem::isKezhi(int a, int b) {
    if (holds(GKungfuTypeConfig::getG(a)->pin, b)) return 1;
    return holds(GKungfuTypeConfig::getG(b)->pin, a) ? -1 : 0;
}

// Saved ids keep their slots, a longer list is cut, and empty slots take unused current kungfus
// from the back. Saved 7 and 9 with current 7, 4, 5 give 7, 9, 5, 4 and one empty slot.
std::vector<int> BattleSystem::GetKongfu(const SavedLoadout& saveKongfu) {
    std::vector<int> slots = saveKongfu.value_or(std::vector<int>());
    slots.resize(slotCount, emptySlot);
    std::vector<int> unused = MartialSystemUtils::curKungfus();
    std::erase_if(unused, [&](int id) { return holds(slots, id); });
    for (int& slot : slots) {
        if (slot != emptySlot || unused.empty()) continue;
        slot = unused.back();
        unused.pop_back();
    }
    return slots;
}

void BattleSystem::startSavedBattle() { startBattle(saveData->index, saveData->isFail); }

void BattleSystem::startBattle(int index, bool isFail) {
    int k = 0;
    const auto chapter = getConfig(index, k);
    BattleData& battle = *BattleSystemUtils::bd;
    battle.isBoss = getIsBoss(chapter, k);
    battle.isFail = isFail;

    // A boss pays gems and an item in place of gold, except while a failed stage is pending, when
    // it pays gold like the others.
    const bool dropsGems = battle.isBoss && !saveData->isFail;
    battle.gem = dropsGems ? chapter->downgem : 0;
    battle.item = dropsGems ? chapter->downitem : 0;
    battle.gold = dropsGems ? 0 : BattleSystemUtils::getCurrentGold(index);

    // Maps repeat over the chapters, and both count from 1: with 8 maps, chapter 8 uses row 8 and
    // chapter 9 uses row 1.
    const int map = GMapConfig::getG((chapter->id - 1) % GMapConfig::getGDic().size() + 1)->mapid;
    const int monster = drawMonster(battle.isBoss ? chapter->modelBossGroup : chapter->modelGroup, index, k);
    redDot(RedDot::stageChallenge).setRedPositionNum(isFail);
    battle.startBattle(index, map, stageMapImages, getAtt(index), getSkills(index), monster);
}

// A loss at index 12 steps back to 11 and sets `isFail`. From then on wins still pay, but neither
// a win nor a loss moves the stage until `tiaozhan` clears the flag.
void BattleSystem::takedamage(bool isWin) {
    if (isWin) payDrops();
    if (!saveData->isFail) {
        if (isWin) {
            moveStage(1);
        } else if (saveData->index > 0) {  // the first stage has none before it to fall back to
            saveData->isFail = true;
            moveStage(-1);
        }
    }
    QuestSystem::onQuestEvent(QuestEvent::stageFight);
}

void BattleSystem::payDrops() {
    const int64_t factor = doubleing() ? 2 : 1;
    const int64_t gold = BattleSystemUtils::bd->gold * factor;
    const int64_t gems = BattleSystemUtils::bd->gem * factor;
    if (isFlyGold) {
        goldID = filePackage(ECurrencyType::gold, gold);
        gemID = filePackage(ECurrencyType::diamond, gems);
    } else {
        CurrencySystemUtils::addCurrency(ECurrencyType::gold, gold);
        CurrencySystemUtils::addCurrency(ECurrencyType::diamond, gems);
    }
}

void BattleSystem::moveStage(int by) {
    SavedRows::raise(saveData->index, by, SDBattleData::highestIndex());
    // Only a step forward makes the player walk in at the next set-up; after a step back
    // `placeFighters` puts it straight at its start position.
    if (by > 0) BattleSystemUtils::bd->moveNextIndex = true;
    SystemUtils::sendBIData(BIKind::mainStage, BattleSystemUtils::getCurrentZhangjie(),
                            BattleSystemUtils::getCurrentGuanka());
}

void BattleSystem::tiaozhan() {
    if (!saveData->isFail) return;
    saveData->isFail = false;
    moveStage(1);
    restart();
    BattleSystemUtils::bd->enemy()->renewFigure();
    redDot(RedDot::stageChallenge).setRedPositionNum(0);
}

void BattleSystem::restart() {
    BattleSystemUtils::bd->stop();
    BattleSystemUtils::bd->startBattleTime = BattleData::engineTime() + restartDelay;
}

bool BattleSystem::doubleing() const { return saveData->doubleingTime > 0; }

// Sets the full time instead of adding to what is left, so repeats do not pile up.
void BattleSystem::VideodoubleComp() { saveData->doubleingTime = static_cast<float>(Constants::videoDoubleSeconds()); }

bool BattleSystem::isUnlockVideodouble() const {
    return UnlockSystemUtils::getTowerLayerIsUnLock(videoDoubleUnlockEvent);
}

int BattleSystemUtils::getCurrentZhangjie() {
    int k = 0;
    return BattleSystem::getConfig(savedIndex(), k)->id;
}

int BattleSystemUtils::getCurrentGuanka() {
    int k = 0;
    BattleSystem::getConfig(savedIndex(), k);
    return k;
}

std::vector<int> BattleSystemUtils::getUnlock(int zhangjie, int guanka) {
    // Row ids join chapter and place: chapter 3, place 7 is row 300007. A position without a row
    // opens nothing.
    const auto row = GRevengeOpenConfig::getG(zhangjie * stagesPerOpenChapter + guanka);
    return row ? row->unlocknum : std::vector<int>();
}

int BattleSystemUtils::getUnlockID(int type) {
    int found = 0;
    for (const auto& row : GRevengeOpenConfig::getGDic()) {
        // The search runs on after a match, so the last matching row in table order wins; 0 means
        // none.
        if (UnlockSystemUtils::anyOpens(row->unlocknum, type)) found = row->id;
    }
    return found;
}

int64_t BattleSystemUtils::countGold(int i, int a, int b) {
    const int64_t stages = int64_t{i} + 1;
    // Sums `a` plus `b` times the stage over stages 0 to `i`: with `i` 3, `a` 10 and `b` 4, 10 +
    // 14 + 18 + 22 = 64, computed as 40 + 12 * 4 / 2. One of two neighbouring numbers is even, so
    // the halving loses nothing.
    return wrapAdd(a * stages, wrapMul(i * stages, b) / 2);
}

int64_t BattleSystemUtils::getCurrentGold(int index) {
    int k = 0;
    const auto chapter = BattleSystem::getConfig(index, k);
    return countGold(index, chapter->downgold, chapter->nextdowngold);
}

int64_t BattleSystemUtils::getCurrentGold() {
    int k = 0;
    const auto chapter = BattleSystem::getConfig(savedIndex(), k);
    // A boss stage normally pays no gold, so the stage before it supplies the amount.
    return getCurrentGold(savedIndex() - (BattleSystem::getIsBoss(chapter, k) ? 1 : 0));
}

void BattleSystemUtils::initCell(BattleCell& cell, const std::vector<int>& attrib, const SavedLoadout& newSkills,
                                 const Row<GMonsterConfig>& mconfig, const std::vector<int>& buffs) {
    // Buffs change a copy, so `cell.attrib` keeps the plain values. The fields below follow the
    // attribute order, and `at` throws if there are fewer than nine values.
    std::vector<int> values = attrib;
    for (int buff : buffs) applyBuff(values, buff);
    size_t position = 0;
    for (int* field : {&cell.maxhp, &cell.dam, &cell.def, &cell.mingzhong, &cell.shanbi, &cell.baoji, &cell.kangbao,
                       &cell.podang, &cell.gedang}) {
        *field = values.at(position++);
    }
    cell.hp = cell.maxhp;
    cell.attrib = attrib;
    cell.skill = newSkills.value_or(std::vector<int>());
    updateKongfu(cell, newSkills);
    if (mconfig) applyLook(cell, *mconfig);
}

void BattleSystemUtils::initCell(BattleCell& cell, const std::vector<float>& attrib, const SavedLoadout& newSkills,
                                 const Row<GMonsterConfig>& mconfig) {
    std::vector<int> whole;
    for (float value : attrib) whole.push_back(toInt(value));
    initCell(cell, whole, newSkills, mconfig);
}

void BattleSystemUtils::initCellPlayer(BattleCell& cell, const SavedLoadout& newSkills, const std::vector<int>& buffs) {
    cell.isPlayer = true;
    initCell(cell, UserSystemUtils::getRoleAttrs(), newSkills, {}, buffs);
    cell.scale = UserSystemUtils::scale() * Constants::leadZoom();
    cell.nickname = "我";
    cell.model = UserSystemUtils::model();
    cell.face = UserSystemUtils::icon();
}

void BattleSystemUtils::updateKongfu(BattleCell& cell, const SavedLoadout& ids) {
    cell.kongfu.clear();
    if (!ids) return;
    for (int id : *ids) {
        if (auto kungfu = MartialSystemUtils::getKungfu(id)) cell.kongfu.push_back(make<BattleKongfu>(kungfu));
    }
    // A list without a single usable id still leaves one kungfu to fight with, whereas an absent
    // list has already returned with no slots.
    if (cell.kongfu.empty()) {
        cell.kongfu.push_back(make<BattleKongfu>(MartialSystemUtils::getKungfu(MartialSystemUtils::firstKungfu)));
    }
}

}  // namespace Vorna
