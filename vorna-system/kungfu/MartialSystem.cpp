/*
 * Keeps a catalogue of kungfu views built from the tables and feeds the trained one with
 * experience for elapsed time. `onInitSystem` must build the catalogue first, since the lookups,
 * sums and red dots here read it. Unlocking, switching and raising a level go through the static
 * helpers, which announce an event; the handlers store a new id or level and refresh the summed
 * attributes and the gift dot. Tiers stand apart from levels, and `onUpdate` polls whether one can
 * be raised.
 */
#include "vorna-system/kungfu/MartialSystem.h"

#include "vorna-data/save/SavedRows.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/house/HouseSystem.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

#include <fmt/format.h>

#include <array>

namespace Vorna {

namespace {

/// The best unlocked kungfu of each kind, as it was worked out while `curkungfu` was trained.
struct BestKungfus {
    // Key of the cache. Empty, it equals no id, so the next `bestKungfus` call works the list out
    // again.
    std::optional<int> curkungfu;
    std::vector<int> curkungfus;
    std::vector<int> kinds;
};

struct Catalogue {
    IntObjectMap<Ref<kungfuData>> kungfus;
    std::map<int, std::vector<int>> kungfuIds_type;
    IntIntMap attrs;
    BestKungfus best;
} catalogue;

// Takes from each kind the kungfu just before the first locked one, by ascending stage. With 1, 4
// and 7 in a kind and 7 locked, that is 4; with 4 locked, it is 1 even if 7 is unlocked.
const BestKungfus& bestKungfus() {
    BestKungfus& best = catalogue.best;
    if (best.curkungfu == MartialSystemUtils::curKungfuId()) return best;
    best = {MartialSystemUtils::curKungfuId(), {}, {}};
    for (const auto& [type, ids] : catalogue.kungfuIds_type) {
        const auto locked = std::ranges::find_if(ids, [](int id) { return !catalogue.kungfus.get(id)->isUnLock(); });
        if (locked == ids.begin()) continue;
        best.curkungfus.push_back(*std::prev(locked));
        best.kinds.push_back(type);
    }
    return best;
}

/// Empty while the trained kungfu is locked, or there is none.
Ref<kungfuData> kungfuInTraining() {
    auto kungfu = MartialSystemUtils::curKungfu();
    return kungfu && kungfu->isUnLock() ? kungfu : nullptr;
}

// Moves the time stamp along with the experience, so that `creditAbsence` counts from the last
// credit. Needs a kungfu with a record.
void credit(const kungfuData& kungfu, int64_t exp) {
    kungfu.setExp(kungfu.exp() + exp);
    kungfu.entry()->time = TimeManageSystemUtils::getTimeMillis();
}

/// The kungfu in training and its level as the rules read it; 0 while it is locked.
void reportTrained() {
    const int id = MartialSystemUtils::curKungfuId();
    const auto kungfu = MartialSystemUtils::getKungfu(id);
    // Asks for the record instead of `isUnLock`, which would unlock a free kungfu on the way.
    SystemUtils::sendBIData(BIKind::kungfu, id, kungfu && kungfu->entry() ? kungfu->level() : 0);
}

/// The bonus of the row of exactly this tier, or else of the last lower one.
float tierBonus(int tier) {
    float bonus = 0;
    // Counts on ascending rows: with tiers 1, 2 and 4, tier 3 takes the bonus of 2, and a tier
    // below the first row adds 0.
    for (const auto& row : GKungfuAdvancedConfig::getGDic()) {
        if (row->advancedLevel <= tier) bonus = row->attributeAdd;
        if (row->advancedLevel == tier) break;
    }
    return bonus;
}

}  // namespace

void MartialSystem::onRegist() {
    IBSystem::onRegist();
    MartialSystemUtils::setCurKungfuId(MartialSystemUtils::firstKungfu);
}

void MartialSystem::onInitSystem() {
    IBSystem::onInitSystem();
    // Summing the attributes in here also records the free kungfus, so the loop over saved ids
    // below covers their gifts too.
    MartialSystemUtils::_initkungfu();
    for (int id : saveData->kungfudatas.getSortedMapKeys()) MartialSystemUtils::_initred(id);
    creditAbsence();
}

void MartialSystem::creditAbsence() {
    const auto kungfu = kungfuInTraining();
    if (!kungfu) return;
    const int64_t away = std::max<int64_t>(0, TimeManageSystemUtils::getTimeMillis() - kungfu->entry()->time);
    // Multiplies before it divides, so that part seconds count: 1500 ms at speed 3 give 4, where
    // whole seconds alone would give 3.
    credit(*kungfu, away * MartialSystemUtils::addExpSpeed() / 1000);
}

void MartialSystem::onUpdate(int dt) {
    train(dt);
    redPosition& dot = redDot(RedDot::kungfuTier);
    for (int type = 1; type <= GKungfuTypeConfig::getGDic().size(); ++type) {
        dot.setRedPositionNum(type, MartialSystemUtils::tiaozhanAble(type));
    }
}

void MartialSystem::train(int dt) {
    const auto kungfu = kungfuInTraining();
    if (!kungfu) return;
    // The rest below a second carries over: 900 ms kept and a `dt` of 1250 make 2150, which
    // credits 2 seconds and keeps 150.
    const int64_t millis = int64_t{timeindex} + dt;
    timeindex = static_cast<int>(millis % 1000);
    if (millis >= 1000) credit(*kungfu, millis / 1000 * MartialSystemUtils::addExpSpeed());
}

void MartialSystem::bindEvents(EventBinder& events) {
    events.on(this, &MartialSystem::handleSetCurKungfu);
    events.on(this, &MartialSystem::handleSetLevel);
    events.on<EventUnlockKungfuData>(this, &MartialSystem::handleUnlock);
    bindNothing<EventRefreshOutputStrengthData>(events);
    bindNothing<EventGlobalDownTimeData>(events);
}

void MartialSystem::handleSetCurKungfu(EventSetCurkungfuData& event) {
    saveData->curKungfu = event.id;
    reportTrained();
}

void MartialSystem::handleSetLevel(EventSetKungfuLvData& event) {
    const auto kungfu = MartialSystemUtils::getKungfu(event.id);
    // Stored first, because both the attribute sums and the experience limit depend on the level.
    // The kungfu must have a record.
    kungfu->entry()->lv = event.lv;
    MartialSystemUtils::_initAttr();
    kungfu->setExp(0);
    reportTrained();
}

void MartialSystem::handleUnlock() {
    reportTrained();
    MartialSystemUtils::_initAttr();
    MartialSystemUtils::_initred(saveData->curKungfu);
}

int MartialSystem::getJie(int type) const {
    const auto* entry = saveData->type2kftypedata ? saveData->type2kftypedata->find(type) : nullptr;
    // At most the last tier, which the tables may have lowered since it was reached.
    return entry ? std::min(entry->at(1), SavedRows::highest(&GKungfuAdvancedConfig::advancedLevel)) : 0;
}

void MartialSystem::setJie(int type, int num) {
    std::vector<int>& entry = ensure(saveData->type2kftypedata).ensure(type);
    // Brings a new entry to two places, so that `back()` is index 1, the place `getJie` reads;
    // index 0 keeps what it held.
    entry.resize(2);
    entry.back() = num;
    QuestSystem::onQuestEvent(QuestEvent::kungfuTier);
}

int MartialSystem::getBook(int type) const { return BagSystemUtils::getItem(ItemId::tierBook(type)).num(); }

void MartialSystem::addBook(int type, int num) { BagSystemUtils::addItem(ItemId::tierBook(type), num); }

float MartialSystem::getJieJiacheng() const {
    float bonus = 0;
    if (!saveData->type2kftypedata) return bonus;
    for (const auto& entry : *saveData->type2kftypedata) bonus += tierBonus(entry.at(1));
    return bonus;
}

Ref<kungfuData> MartialSystemUtils::getKungfu(int id) { return catalogue.kungfus.get(id); }

void MartialSystemUtils::setCurKungfuId(int id) {
    if (id != curKungfuId()) announceId<EventSetCurkungfuData>(id);
}

int64_t MartialSystemUtils::addExpSpeed() {
    const auto kungfu = curKungfu();
    return (kungfu ? kungfu->addexpSpeed() : 0) + HouseSystemUtils::getAddSpeed();
}

void MartialSystemUtils::unLockKungfu() {
    const auto kungfu = curKungfu();
    if (!kungfu || kungfu->isUnLock()) return;
    // The trained id stays the same here, so the cached list would pass as current and miss the
    // new kungfu.
    catalogue.best.curkungfu.reset();
    ensureRecord(GPlayer::data->martial->kungfudatas, kungfu->id());
    kungfu->setUnLockTime(TimeManageSystemUtils::getTimeMillis());
    announceId<EventUnlockKungfuData>(kungfu->id(), UserSystemUtils::announceCapacity);
}

void MartialSystemUtils::upLevelKungfu() {
    const auto kungfu = curKungfu();
    if (!kungfu || kungfu->isMastered()) return;
    // Overwrites the unlock time at a level-up too. It writes to the record, so the kungfu must be
    // unlocked.
    kungfu->setUnLockTime(TimeManageSystemUtils::getTimeMillis());
    // One at its highest that the tables have since given a next one only moves the training on.
    if (kungfu->level() < SDMartialData::highestLevel(*kungfu->config)) kungfu->setLevel(kungfu->level() + 1);
    // Reads the level that `handleSetLevel` has stored during the announcement. If 9 was raised to
    // a `levelmax` of 10, training moves on at once; with no next kungfu it stays.
    if (kungfu->level() >= kungfu->levelmax() && kungfu->nextKungfu() >= 1) setCurKungfuId(kungfu->nextKungfu());
    QuestSystem::onQuestEvent(QuestEvent::kungfuLevelUp);
}

int MartialSystemUtils::typeNum() { return static_cast<int>(catalogue.kungfuIds_type.size()); }

std::vector<int> MartialSystemUtils::getKungfusByType(int type) {
    const auto ids = catalogue.kungfuIds_type.find(type);
    return ids == catalogue.kungfuIds_type.end() ? std::vector<int>() : ids->second;
}

std::vector<int> MartialSystemUtils::curKungfus() { return bestKungfus().curkungfus; }

Ref<kungfuData> MartialSystemUtils::getKungfuByType(int type) {
    const auto trained = curKungfu();
    if (!trained) return nullptr;
    // Kinds after the trained one's lag a stage: while kind 2 of stage 3 is trained, kinds 1 and 2
    // give stage 3 and kind 3 gives stage 2. In stage 1 the later kinds give nothing.
    const int stage = trained->stage() - (trained->type() < type ? 1 : 0);
    if (stage < 1) return nullptr;
    return getKungfu(GKungfuConfigEx::kungfuStageConfig.get(stage).get(type - 1)->id);
}

int MartialSystemUtils::getAttr(int type) { return catalogue.attrs.get(type); }

Row<GKungfuAdvancedConfig> MartialSystemUtils::getJieConfig(int jie) {
    // Rows count from 1, so tier 2 of 5 gives row 3; tier 5 finds no row 6 and falls back to row
    // 5.
    const auto row = GKungfuAdvancedConfig::getG(jie + 1);
    return row ? row : GKungfuAdvancedConfig::getG(GKungfuAdvancedConfig::getGDic().size());
}

bool MartialSystemUtils::tiaozhanAble(int type) {
    if (!holds(bestKungfus().kinds, type)) return false;
    const auto martial = MartialSystem::instance.lock();
    const int tier = martial->getJie(type);
    // The tier is tested because `getJieConfig` gives a row even at the top, whose books could
    // then seem to pay for a further tier.
    return tier < GKungfuAdvancedConfig::getGDic().size() && martial->getBook(type) >= getJieConfig(tier)->depleteNun;
}

std::string MartialSystemUtils::getActionName(int type, int actionid) {
    static constexpr std::array names{"idle", "attack", "hit", "walk", "attack_1"};
    return fmt::format("{}/{}", actionid, names.at(type));
}

void MartialSystemUtils::_initkungfu() {
    catalogue = {};
    for (const auto& row : GKungfuConfig::getGDic()) {
        catalogue.kungfus.put(row->id, make<kungfuData>(row));
        catalogue.kungfuIds_type[row->type].push_back(row->id);
    }
    for (auto& [type, ids] : catalogue.kungfuIds_type) {
        // The unbroken run in `bestKungfus` rests on this order. Equal stages keep their table
        // order.
        std::ranges::stable_sort(ids, {}, [](int id) { return getKungfu(id)->stage(); });
    }
    _initAttr();
}

void MartialSystemUtils::_initAttr() {
    catalogue.attrs.clear();
    for (const auto& kungfu : catalogue.kungfus) {
        if (!kungfu->isUnLock()) continue;
        for (int type = 1; type <= Attribute::count; ++type) catalogue.attrs.addValue(type, kungfu->getAttr(type));
    }
}

void MartialSystemUtils::_initred(int id) {
    const auto kungfu = getKungfu(id);
    redDot(RedDot::kungfuAward).setRedPositionNum(id, kungfu && kungfu->isCanAward());
}

}  // namespace Vorna
