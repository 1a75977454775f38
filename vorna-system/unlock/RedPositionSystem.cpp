#include "vorna-system/unlock/RedPositionSystem.h"

#include "vorna-data/config/TowerTables.h"
#include "vorna-data/config/UnlockTables.h"
#include "vorna-system/user/UserSystem.h"

#include <unordered_map>

namespace Vorna {

namespace {

std::unordered_map<int, Ref<redPosition>> redpositions;

Ref<RedPositionData> savedState(int id) { return GPlayer::data->redPosition->reds.get(std::to_string(id)); }

int totalOf(const std::vector<int>& ids) {
    int total = 0;
    for (int id : ids) total += redDot(id).getRedPositionNum();
    return total;
}

}  // namespace

bool redPosition::isUnlock() const {
    const auto state = savedState(_id);
    return (state && state->isUnlock) || UserSystemUtils::isUnLockGame();
}

void redPosition::setIsUnlock(bool value) {
    if (static_cast<bool>(savedState(_id)) == value) return;
    ensureRecord(GPlayer::data->redPosition->reds, std::to_string(_id))->isUnlock = value;
    announce<EventSetRedLockData>([&](auto& event) {
        event.id = _id;
        event.islock = value;
    });
    announceUpwards();
}

bool redPosition::isUnlock_tag(const std::string& tag) const {
    const auto state = savedState(_id);
    return state && state->locks.get(tag);
}

int redPosition::getRedPositionNum() const {
    if (!isUnlock()) return 0;
    int total = _rednum + totalOf(_childs);
    for (const auto& [tag, num] : _rednums) total += num;
    for (const auto& [tag, children] : _tagchilds) total += totalOf(children);
    return total;
}

int redPosition::getRedPositionNum(std::string_view tag) const {
    const auto counted = _rednums.find(tag);
    return counted == _rednums.end() ? 0 : counted->second;
}

void redPosition::setRedPositionNum(int num) {
    if (std::exchange(_rednum, num) != num) announceUpwards();
}

void redPosition::setRedPositionNum(std::string_view tag, int num) {
    if (const auto counted = _rednums.find(tag); counted == _rednums.end()) {
        if (num != 0) _rednums.emplace(tag, num);
    } else if (num != 0) {
        counted->second = num;
    } else {
        _rednums.erase(counted);
    }
    announceUpwards();
}

void redPosition::addChild(int id) {
    _childs.push_back(id);
    redDot(id)._parents.push_back(_id);
}

void redPosition::addChild(const std::string& tag, int id) {
    _tagchilds[tag].push_back(id);
    redDot(id)._parents.push_back(_id);
}

void redPosition::announceUpwards() const {
    announceId<EventSetRedPositionData>(_id);
    for (size_t i = 0; i < _parents.size(); ++i) redDot(_parents.at(i)).announceUpwards();
}

RedPositionSystem::RedPositionSystem() { redpositions.clear(); }

void RedPositionSystem::onInitSystem() {
    IBSystem::onInitSystem();
    for (const auto& row : GEventTypeConfig::getGDic()) {
        for (int child : row->contain) redDot(row->id).addChild(child);
        if (row->openOr == 1) redDot(row->id).setIsUnlock(true);
    }
}

void RedPositionSystem::bindEvents(EventBinder& events) { events.on(this, &RedPositionSystem::handleUnlock); }

void RedPositionSystem::handleUnlock(EventUnLockData& event) {
    if (event.type == UnlockKind::feature) redDot(event.id).setIsUnlock(true);
}

const Ref<redPosition>& RedPositionSystemUtils::getRedPosition(int id) {
    Ref<redPosition>& node = redpositions[id];
    if (!node) node = make<redPosition>(id);
    return node;
}

int RedPositionSystemUtils::getTowerLayer(int id) { return GTowerConfigEx::floorOf(UnlockKind::feature, id); }

}  // namespace Vorna
