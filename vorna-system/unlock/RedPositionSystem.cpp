/*
 * Holds the red dots as nodes whose number is their own count, their tagged counts and the numbers
 * of their children. Systems set counts on single nodes; each change is announced on the node and
 * then on its parents, up to the top. Numbers are summed when read, and a locked node reads 0,
 * which hides everything beneath it from its parents. `_countedBelow` tracks how many nonzero
 * counts a node can reach, so that a read can skip empty branches. The links must not form a
 * circle, since both directions are walked recursively.
 */
#include "vorna-system/unlock/RedPositionSystem.h"

#include "vorna-data/config/TowerTables.h"
#include "vorna-data/config/UnlockTables.h"
#include "vorna-system/user/UserSystem.h"

#include <unordered_map>

namespace Vorna {

namespace {

std::unordered_map<int, Ref<redPosition>> redpositions;

int totalOf(const std::vector<Ref<redPosition>>& nodes) {
    int total = 0;
    for (const Ref<redPosition>& node : nodes) total += node->getRedPositionNum();
    return total;
}

}  // namespace

const RedPositionData* redPosition::savedState() const {
    const Ref<RedPositionData>* state = GPlayer::data->redPosition->reds.find(_key);
    return state ? state->get() : nullptr;
}

bool redPosition::isUnlock() const {
    const RedPositionData* state = savedState();
    // When isUnLockGame holds, every node reads as unlocked, whatever the save says.
    return (state && state->isUnlock) || UserSystemUtils::isUnLockGame();
}

void redPosition::setIsUnlock(bool value) {
    // An entry that holds false, as a record may, is still locked: the first unlock writes true into it.
    const RedPositionData* state = savedState();
    // Unlocking stops if the entry is already true; locking stops if there is no entry, as that
    // already reads as locked.
    if (value ? state && state->isUnlock : !state) return;
    ensureRecord(GPlayer::data->redPosition->reds, _key)->isUnlock = value;
    announce<EventSetRedLockData>([&](auto& event) {
        event.id = _id;
        // True means that the node is now unlocked.
        event.islock = value;
    });
    // The lock changes what the parents add up, though no count has changed.
    announceUpwards();
}

bool redPosition::isUnlock_tag(const std::string& tag) const {
    const RedPositionData* state = savedState();
    return state && state->locks.get(tag);
}

int redPosition::getRedPositionNum() const {
    // Zero here means that no count in reach is set, so the children need no visit.
    if (_countedBelow == 0 || !isUnlock()) return 0;
    // An own count of 1, tagged counts of 2 and an open child showing 3 give 6; lock that child
    // and it is 3. A node reached through two children is added twice.
    int total = _rednum + _taggedTotal + totalOf(_childs);
    for (const auto& [tag, children] : _tagchilds) total += totalOf(children);
    return total;
}

int redPosition::getRedPositionNum(std::string_view tag) const {
    const auto counted = _rednums.find(tag);
    return counted == _rednums.end() ? 0 : counted->second;
}

void redPosition::setRedPositionNum(int num) {
    const int old = std::exchange(_rednum, num);
    if (old == num) return;
    // 1 when the count leaves zero, -1 when it returns to it, and 0 between two nonzero values:
    // going from 2 to 5 changes the sum but not how many counts are set.
    addCountedBelow((num != 0) - (old != 0));
    announceUpwards();
}

void redPosition::setRedPositionNum(std::string_view tag, int num) {
    if (const auto counted = _rednums.find(tag); counted == _rednums.end()) {
        if (num != 0) {
            _rednums.emplace(tag, num);
            _taggedTotal += num;
            addCountedBelow(1);
        }
    } else if (num != 0) {
        // Adds just the difference: a tag going from 2 to 5 raises the total by 3.
        _taggedTotal += num - std::exchange(counted->second, num);
    } else {
        _taggedTotal -= counted->second;
        // Zero counts are erased, so each entry in `_rednums` stands for one unit of
        // `_countedBelow`.
        _rednums.erase(counted);
        addCountedBelow(-1);
    }
    announceUpwards();
}

void redPosition::addChild(int id) {
    const Ref<redPosition>& child = RedPositionSystemUtils::getRedPosition(id);
    _childs.push_back(child);
    child->_parents.push_back(_id);
    // Takes over what the child has already gathered, so counts may be set before the nodes are
    // linked.
    addCountedBelow(child->_countedBelow);
}

void redPosition::addChild(const std::string& tag, int id) {
    const Ref<redPosition>& child = RedPositionSystemUtils::getRedPosition(id);
    _tagchilds[tag].push_back(child);
    child->_parents.push_back(_id);
    addCountedBelow(child->_countedBelow);
}

void redPosition::addCountedBelow(int change) {
    if (change == 0) return;
    _countedBelow += change;
    // Every parent gets the same change; a parent listed twice gets it twice, matching the two
    // places where it holds the child.
    for (size_t i = 0; i < _parents.size(); ++i) redDot(_parents.at(i)).addCountedBelow(change);
}

void redPosition::announceUpwards() const {
    announceId<EventSetRedPositionData>(_id);
    // Walked by index, because a handler may link another parent and make the vector move its
    // elements.
    for (size_t i = 0; i < _parents.size(); ++i) redDot(_parents.at(i)).announceUpwards();
}

// The nodes keep their links, so leaving them here would give each child a second time when the
// table is read again.
RedPositionSystem::RedPositionSystem() { redpositions.clear(); }

void RedPositionSystem::onInitSystem() {
    IBSystem::onInitSystem();
    for (const auto& row : GEventTypeConfig::getGDic()) {
        for (int child : row->contain) redDot(row->id).addChild(child);
        // Such a row is open from the start and waits for no unlock event.
        if (row->openOr == 1) redDot(row->id).setIsUnlock(true);
    }
}

void RedPositionSystem::bindEvents(EventBinder& events) { events.on(this, &RedPositionSystem::handleUnlock); }

void RedPositionSystem::handleUnlock(EventUnLockData& event) {
    if (event.type == UnlockKind::feature) redDot(event.id).setIsUnlock(true);
}

const Ref<redPosition>& RedPositionSystemUtils::getRedPosition(int id) {
    // A node is made on first request, so callers may use an id before the table links it.
    // References to elements of an unordered_map survive later insertions, which addChild relies
    // on.
    Ref<redPosition>& node = redpositions[id];
    if (!node) node = make<redPosition>(id);
    return node;
}

int RedPositionSystemUtils::getTowerLayer(int id) { return GTowerConfigEx::floorOf(UnlockKind::feature, id); }

}  // namespace Vorna
