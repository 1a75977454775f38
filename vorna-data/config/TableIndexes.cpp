// The indexes that are rebuilt after each full load.

#include "vorna-data/config/KungfuTables.h"
#include "vorna-data/config/TowerTables.h"
#include "vorna-data/config/UnlockTables.h"
#include "vorna-framework/engine/core/Ctrl.h"

namespace Vorna {
namespace {

/// Changes the entry of a key, which starts empty. The map itself reports the key 0, and stores nothing under it.
template <class Entry, class Change>
void update(SMap<int, Entry>& index, int key, Change change) {
    Entry entry = index.getOrDefault(key, {});
    change(entry);
    // For a key seen for the first time, the entry exists only in this local variable until it is
    // put back.
    index.put(key, std::move(entry));
}

// The two member pointers choose the grouping column and the sorting column. With stage and type,
// kungfu of stage 2 and types 3 and 1 end up under key 2 in the order 1, 3.
GKungfuConfigEx::Index groupKungfu(int GKungfuConfig::*key, int GKungfuConfig::*order) {
    GKungfuConfigEx::Index index;
    for (const auto& kungfu : GKungfuConfig::getGDic()) {
        update(index, *kungfu.*key, [&](auto& rows) {
            rows.add(kungfu);
            rows.sort([&](const auto& a, const auto& b) { return *a.*order - *b.*order; });
        });
    }
    return index;
}

}  // namespace

SMap<int, SMap<int, Ref<const GEventConfig>>> GEventConfigEx::configs;
GKungfuConfigEx::Index GKungfuConfigEx::kungfuStageConfig;
GKungfuConfigEx::Index GKungfuConfigEx::kungfuTypeConfig;
SMap<int, SMap<int, Ref<const GTowerReputationConfig>>> GTowerConfigEx::eventconfigs;

void GEventConfigEx::onInit() {
    // The index is static and outlives a reload, so the rows of the previous load have to go
    // first.
    configs.clear();
    for (const auto& event : GEventConfig::getGDic()) {
        update(configs, event->type, [&](auto& events) { events.put(event->num, event); });
    }
}

void GKungfuConfigEx::onInit() {
    kungfuStageConfig = groupKungfu(&GKungfuConfig::stage, &GKungfuConfig::type);
    kungfuTypeConfig = groupKungfu(&GKungfuConfig::type, &GKungfuConfig::stage);
}

void GTowerConfigEx::onInit() {
    eventconfigs.clear();
    for (const auto& floor : GTowerReputationConfig::getGDic()) {
        for (int eventId : floor->unlocknum) {
            if (const auto event = GEventConfig::getG(eventId)) {
                // Floor 12, whose list holds an event of type 3 and number 40, is found again by
                // floorOf(3, 40), which returns 12.
                update(eventconfigs, event->type, [&](auto& floors) { floors.put(event->num, floor); });
            } else {
                // An unknown event is logged and passed over, and the floor's other events are
                // still indexed.
                Ctrl::errorLog("声望塔eventid找不到" + std::to_string(eventId));
            }
        }
    }
}

int GTowerConfigEx::floorOf(int type, int num) {
    const auto* floors = eventconfigs.find(type);
    const auto* floor = floors ? floors->find(num) : nullptr;
    return floor ? (*floor)->id : 0;
}

}  // namespace Vorna
