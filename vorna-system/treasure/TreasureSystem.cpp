/*
 * Keeps the owned treasures, the chain in which one treasure's level obtains the next, and the
 * sums and skills they lend. Levels live in the save; `_locks`, `_attrs` and `_skills` are derived
 * from it and the table, and are rebuilt at start. Later, adding or levelling a treasure raises an
 * event, and its handler recomputes the sums, the skills and that treasure's dot. A level that is
 * high enough adds the next treasure, which goes through the same steps.
 */
#include "vorna-system/treasure/TreasureSystem.h"

#include "vorna-system/bag/BagSystem.h"
#include "vorna-system/unlock/RedPositionSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

IntIntMap _locks;  // treasure -> the treasure that opens it
IntIntMap _attrs;  // attribute type -> the sum over the owned treasures
std::vector<int> _skills;

auto& owned() { return GPlayer::data->treasure->treasures; }

void refreshDot(int id) { redDot(RedDot::treasures).setRedPositionNum(id, TreasureInfo(id).isCanUpLevel()); }

bool opensNext(const TreasureInfo& treasure) {
    // `unlock` holds the next treasure and the level that obtains it, and is empty where the chain
    // ends. With 1002 and 5, level 4 does not open 1002 and level 5 does.
    return !treasure.config->unlock.empty() && treasure.level() >= treasure.config->unlock.at(1);
}

}  // namespace

std::string TreasureInfo::icon() const { return UserSystemUtils::getResUrl(config->icon); }

int TreasureInfo::level() const {
    const auto entry = owned().get(id());
    // At most the most stars, which the tables may have lowered since the level was reached.
    return entry ? std::min(entry->lv, levelmax()) : 0;
}

void TreasureInfo::setLevel(int value) const {
    const auto entry = owned().get(id());
    if (!entry) return;
    // Read before the write, since getAttr follows the save live. With base 10 and 5 per level,
    // going from level 1 to 2 announces 15 and 20.
    const int before = getAttr();
    entry->lv = value;
    announce<EventTreasureUplevelData>([&](auto& event) {
        event.id = id();
        event.oldAttr = before;
        event.newAttr = getAttr();
    });
    // May recurse through addTreasure and setIsUnlock; a treasure already owned ends it there, so
    // later level-ups do not reset the next one to 1.
    if (opensNext(*this)) TreasureSystemUtils::addTreasure(config->unlock.at(0));
}

int TreasureInfo::itemNum() const { return BagSystemUtils::getItem(itemid()).num(); }
int TreasureInfo::unlockID() const { return _locks.get(id()); }
// Goes by the index that _initUnlock builds; the required level stands in the opener's row, not in
// this treasure's own.
int TreasureInfo::unlockLevel() const { return unlockID() == 0 ? 0 : GTreasureConfig::getG(unlockID())->unlock.at(1); }

TreasureSystem::TreasureSystem() {
    // These maps live outside the object, so a new system would otherwise start with the values of
    // the previous one.
    _locks.clear();
    _attrs.clear();
    _skills.clear();
}

void TreasureSystem::onInitSystem() {
    IBSystem::onInitSystem();
    TreasureSystemUtils::addTreasure(firstTreasure);
    TreasureSystemUtils::_initUnlock();
    TreasureSystemUtils::_initAttr();  // after the chain, whose repair may take a treasure away
    refreshDots();
    TreasureSystemUtils::_initSkill();
}

template <class Event>
void TreasureSystem::handleChange(Event& event) {
    // Rebuilt from nothing, so the same treasure can raise several events without being summed
    // twice.
    TreasureSystemUtils::_initAttr();
    refreshDot(event.id);
    TreasureSystemUtils::_initSkill();
}

void TreasureSystem::bindEvents(EventBinder& events) {
    events.on(this, &TreasureSystem::handleChange<EventAddTreasureData>);
    events.on(this, &TreasureSystem::handleChange<EventTreasureImprovedData>);
    events.on(this, &TreasureSystem::handleChange<EventTreasureUplevelData>);
    // One item's count can matter to any owned treasure, so all their dots are refreshed.
    events.on<EventSetBagItemNumData>(this, &TreasureSystem::refreshDots);
}

void TreasureSystem::refreshDots() {
    for (int id : owned().getSortedMapKeys()) refreshDot(id);
}

void TreasureSystemUtils::addTreasure(int id) {
    if (owned().contains(id)) return;
    const TreasureInfo treasure(id);
    ensureRecord(owned(), treasure.id());  // an id without a row throws before it reaches the save
    GPlayer::data->treasure->curtreasureid = id;
    announceId<EventAddTreasureData>(id);
    // Level 1 comes after the add event, and its own event makes the sums and skills count it.
    treasure.setIsUnlock(true);
}

// Nothing is announced, so the caller has to rebuild the sums and skills afterwards.
void TreasureSystemUtils::removeTreasure(int id) { owned().remove(id); }

// The sums are kept while the feature is locked and just not handed out, so unlocking needs no
// rebuild.
int TreasureSystemUtils::getAttr(int type) { return redDot(RedDot::treasures).isUnlock() ? _attrs.get(type) : 0; }

std::vector<int> TreasureSystemUtils::getSkills() {
    return redDot(RedDot::treasures).isUnlock() ? _skills : std::vector<int>();
}

void TreasureSystemUtils::_initAttr() {
    _attrs.clear();
    for (const auto& [id, entry] : owned().entrySet()) {
        const TreasureInfo treasure(id);
        // Added rather than put, because several treasures may share an attribute type.
        _attrs.addValue(treasure.getAttrType(), treasure.getAttr());
    }
}

void TreasureSystemUtils::_initUnlock() {
    for (const auto& row : GTreasureConfig::getGDic()) {
        if (row->unlock.empty()) continue;
        const int next = row->unlock.at(0);
        _locks.put(next, row->id);
        if (opensNext(TreasureInfo(row->id))) {
            addTreasure(next);
        } else {
            // A removed treasure reads as level 0, so if its own row comes later in this loop,
            // whatever it opened at a level above 0 is removed too.
            removeTreasure(next);
        }
    }
}

void TreasureSystemUtils::_initSkill() {
    _skills.clear();
    for (const auto& [id, entry] : owned().entrySet()) {
        // Skips a record that was added but has not been given its level yet.
        if (entry->lv > 0) _skills.push_back(TreasureInfo(id).skill());
    }
}

}  // namespace Vorna
