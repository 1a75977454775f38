/*
 * Turns kungfu levels into unlock announcements and answers which tower floor or kungfu row opens
 * a target. A level event finds its `GKungfuOpenConfig` row, and each event id there goes through
 * `GEventConfig` to become an announced type and target. The queries read the same tables and the
 * player's stage and store nothing.
 */
#include "vorna-system/unlock/UnlockSystem.h"

#include "vorna-data/config/KungfuTables.h"
#include "vorna-data/config/TowerTables.h"
#include "vorna-data/config/UnlockTables.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

constexpr int levelsPerOpenKungfu = 10000;

}  // namespace

void UnlockSystem::bindEvents(EventBinder& events) { events.on(this, &UnlockSystem::handleSetLevel); }

void UnlockSystem::handleSetLevel(EventSetKungfuLvData& event) {
    // The id and level share one key: kungfu 3 at level 20 looks up row 30020. A level of 10000 or
    // more would run into the next kungfu's rows. Levels without a row open nothing.
    if (const auto row = GKungfuOpenConfig::getG(event.id * levelsPerOpenKungfu + event.lv)) {
        for (int eventid : row->unlocknum) UnlockSystemUtils::unlockEvent(eventid);
    }
}

void UnlockSystemUtils::unlockEvent(int eventid) {
    const auto row = GEventConfig::getG(eventid);
    if (!row) return;
    announce<EventUnLockData>([&](auto& event) {
        event.type = row->type;
        event.id = row->num;
    });
}

std::string UnlockSystemUtils::getEventName(int eventid) {
    // A tower floor may name an event that has no row: the floor's index skips it, and so does its name.
    const auto row = GEventConfig::getG(eventid);
    return row ? row->eventName : std::string();
}

int UnlockSystemUtils::getTowerLayer(int type, int id) {
    return UserSystemUtils::isUnLockGame() ? 0 : GTowerConfigEx::floorOf(type, id);
}

int UnlockSystemUtils::getTowerLayer(int eventid) {
    const auto row = GEventConfig::getG(eventid);
    return row ? getTowerLayer(row->type, row->num) : 0;
}

bool UnlockSystemUtils::getTowerLayerIsUnLock(int type, int id) {
    // The stage is the floors won plus 1, so floor 5 counts as passed from stage 6. Floor 0 lies
    // below stage 1, so a target that no floor opens counts as unlocked.
    return getTowerLayer(type, id) < UserSystemUtils::stage();
}

bool UnlockSystemUtils::getTowerLayerIsUnLock(int eventid) { return getTowerLayer(eventid) < UserSystemUtils::stage(); }

int UnlockSystemUtils::getKungfuUnlockID(int type) {
    int found = 0;
    for (const auto& row : GKungfuOpenConfig::getGDic()) {
        // The search goes on after a match, so the last matching row wins.
        if (anyOpens(row->unlocknum, type)) found = row->id;
    }
    return found;
}

bool UnlockSystemUtils::anyOpens(const std::vector<int>& eventids, int num) {
    return std::ranges::any_of(eventids, [num](int eventid) {
        const auto row = GEventConfig::getG(eventid);
        return row && row->num == num;
    });
}

}  // namespace Vorna
