/*
 * Takes a girl from locked through courted to married, with her record in the save deciding which
 * she is. Experience raises her stage, a stage brings keys, and keys open the fragments that lead
 * to marriage. The `girlInfo` setters write the save and announce; the handlers of `LoveSystem`
 * follow up with red dots, quests and statistics. Attributes and skills are gathered into
 * file-wide caches, which have to be rebuilt when the fragments change.
 */
#include "vorna-system/love/LoveSystem.h"

#include "vorna-data/config/ItemTables.h"
#include "vorna-data/save/SavedRows.h"
#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/common/SystemUtils.h"
#include "vorna-system/quest/QuestSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/unlock/UnlockSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

constexpr std::string_view package = "love";
constexpr int giftEffect = 140;

IntIntMap attrs;
std::vector<int> skills;

// Reads the count from the save, so call it after the keys have changed.
void announceKeys(const girlInfo& girl) {
    announce<EventSetGirlKeynumData>([&](auto& event) {
        event.id = girl.id();
        event.num = girl.keyNum();
    });
}

void refreshDot(int id) {
    const girlInfo girl(id);
    const bool hasGift =
        LoveSystemUtils::getItemNum(ItemId::smallGift) > 0 || LoveSystemUtils::getItemNum(ItemId::largeGift) > 0;
    // A key lights the dot at any stage, but gifts do so only below the last one.
    const bool canCourt = girl.keyNum() > 0 || (hasGift && !girl.isStageMax());
    redDot(RedDot::girls).setRedPositionNum(id, girl.state() == girlInfo::courted && canCourt);
}

}  // namespace

std::string girlInfo::icon() const { return UserSystemUtils::getResUrl(package, config->icon); }
int girlInfo::needReputation() const { return UnlockSystemUtils::getTowerLayer(UnlockKind::girl, id()); }

int girlInfo::state() const {
    if (!entry()) return locked;
    return debrisNum() < debrisMax ? courted : married;
}

int girlInfo::exp() const { return entry() ? entry()->exp : 0; }
int girlInfo::stage() const {
    const int last = std::max(toInt(GLoveStageConfig::getGDic().size()), 1);
    // The save counts from 0: with 5 rows, 0 gives stage 1, and a 7 left from a longer table gives
    // 5. An empty table gives 1.
    return entry() ? std::min(entry()->stage, last - 1) + 1 : 1;
}
int girlInfo::keyNum() const { return entry() ? entry()->keynum : 0; }
int girlInfo::debrisNum() const { return entry() ? entry()->debris.size() : 0; }
bool girlInfo::isOpenDebris(int index) const { return entry() && entry()->debris.contains(index + 1); }
std::string girlInfo::stageName() const { return LoveSystemUtils::getStageName(stage()); }
std::string girlInfo::canMarryStageName() const { return LoveSystemUtils::getStageName(canMarryStage()); }

void girlInfo::setExp(int value) const {
    const auto saved = entry();
    if (!saved) return;
    saved->exp = value;
    announce<EventSetGirlExpData>([&](auto& event) {
        event.id = id();
        event.exp = value;
    });
    // One call raises one stage at most, and the experience is kept, not reset.
    if (isStageMax() || value < expMax()) return;

    // `stage()` counts from 1, so it is also the index of the next stage's keys and the next value
    // to save. With 1 saved it gives 2: `unlock[2]` is paid and 2 stored. Storing first would pay
    // for the stage after.
    SavedRows::raise(saved->keynum, config->unlock.at(stage()));
    saved->stage = stage();
    announceKeys(*this);
    announce<EventSetGirlStageData>([&](auto& event) {
        event.id = id();
        event.stage = stage();
    });
}

void girlInfo::openDebris(int index) const {
    // A fragment takes a key: without one left, the keys would count below zero.
    if (isOpenDebris(index) || keyNum() < 1) return;
    entry()->debris.put(index + 1, true);
    --entry()->keynum;
    // Sums again once the fragment is stored, and before the events, so that listeners read
    // current attributes.
    LoveSystemUtils::_initAttr();
    announceKeys(*this);
    if (isMarry()) announceId<EventMarryGirlData>(id());
}

void LoveSystem::onInitSystem() {
    IBSystem::onInitSystem();
    // Goes first, so that girls who appear now are in the caches and dots below.
    unlockGirls();
    LoveSystemUtils::_initAttr();
    LoveSystemUtils::_initSkill();
    refreshDots();
}

void LoveSystem::bindEvents(EventBinder& events) {
    events.on<EventSetStageData>(this, &LoveSystem::unlockGirls);
    events.on(this, &LoveSystem::handleSetGirlExp);
    events.on(this, &LoveSystem::handleSetGirlKeynum);
    events.on(this, &LoveSystem::handleSetGirlStage);
    events.on(this, &LoveSystem::handleMarryGirl);
    events.on(this, &LoveSystem::handleUnLockGirl);
    events.on(this, &LoveSystem::handleSetItemNum);
}

/// Unlike other features, a girl appears when the stage reaches her floor, before that floor is won.
void LoveSystem::unlockGirls() {
    // Takes the locked ones, so running again at a later stage pays nobody's first keys twice.
    for (int id : LoveSystemUtils::getGirlIds(girlInfo::locked)) {
        const girlInfo girl(id);
        if (girl.needReputation() > UserSystemUtils::stage()) continue;
        // Making the record is what unlocks her; from here `state()` no longer gives locked.
        SavedRows::raise(ensureRecord(saveData->girls, id)->keynum, girl.config->unlock.at(0));
        announceId<EventUnLockGirlData>(id);
        announceKeys(girl);
    }
}

void LoveSystem::handleSetGirlExp(EventSetGirlExpData& event) {
    refreshDot(event.id);
    QuestSystem::onQuestEvent(QuestEvent::girlExp);
}

void LoveSystem::handleSetGirlKeynum(EventSetGirlKeynumData& event) { refreshDot(event.id); }

void LoveSystem::handleSetGirlStage(EventSetGirlStageData& event) {
    refreshDot(event.id);
    SystemUtils::sendBIData(BIKind::love, event.id, event.stage);
}

void LoveSystem::handleMarryGirl(EventMarryGirlData& event) {
    // The attributes were already summed in `openDebris`; a marriage adds her skill.
    LoveSystemUtils::_initSkill();
    refreshDot(event.id);
    QuestSystem::onQuestEvent(QuestEvent::girlMarry);
}

void LoveSystem::handleUnLockGirl(EventUnLockGirlData& event) {
    refreshDot(event.id);
    QuestSystem::onQuestEvent(QuestEvent::girlUnlock);
}

void LoveSystem::handleSetItemNum(EventSetBagItemNumData& event) {
    if (event.id == ItemId::smallGift || event.id == ItemId::largeGift) refreshDots();
}

void LoveSystem::refreshDots() {
    for (int id : saveData->girls.getSortedMapKeys()) refreshDot(id);
}

std::vector<int> LoveSystemUtils::getGirlIds(int state) {
    std::vector<int> ids = GLoveConfig::getGDic().getSortedMapKeys();
    std::erase_if(ids, [state](int id) { return girlInfo(id).state() != state; });
    return ids;
}

int LoveSystemUtils::getItemNum(int itemid) { return BagSystemUtils::getItem(itemid).num(); }

int LoveSystemUtils::getItemExp(int itemid) {
    const auto effect = GItemEffectConfig::getG(itemid);
    // 0 also for an item without an effect or with one of another kind.
    return effect && effect->typeItem == giftEffect ? toInt(effect->num) : 0;
}

int LoveSystemUtils::getStage(int exp) {
    // With 100, 300 and 600 in three rows, 250 gives stage 2 and 300 gives 3. The last row's
    // number is not read, since there is no stage above it.
    int stage = 1;
    while (stage < GLoveStageConfig::getGDic().size() && exp >= GLoveStageConfig::getG(stage)->exp) ++stage;
    return stage;
}

std::string LoveSystemUtils::getStageIcon(int stage) {
    return UserSystemUtils::getResUrl(package, GLoveStageConfig::getG(stage)->icon);
}

int LoveSystemUtils::getAttr(int attrtype) { return attrs.get(attrtype); }
std::vector<int> LoveSystemUtils::getSkills() { return skills; }

void LoveSystemUtils::_initAttr() {
    attrs.clear();
    for (const auto& [id, entry] : GPlayer::data->love->girls.entrySet()) {
        const girlInfo girl(id);
        attrs.addValue(girl.attrType(), girl.attr());
    }
}

void LoveSystemUtils::_initSkill() {
    skills.clear();
    for (const auto& [id, entry] : GPlayer::data->love->girls.entrySet()) {
        // `kungfuData::skillValue` reads this list, so a girl's skill counts in fights from her
        // marriage on.
        if (const girlInfo girl(id); girl.isMarry()) skills.push_back(girl.skill());
    }
}

}  // namespace Vorna
