/*
 * Runs the timers that bring house visitors in and send them away. Each update makes a short-lived
 * `videoRewardInfo` per table row, which works on the saved record, so nothing is lost when the
 * view goes. Whether a visitor is shown depends on the saved `showids` alone. That list must
 * therefore change before `refreshTime`, which picks the stay or the wait by it.
 */
#include "vorna-system/visitor/VideoRewardSystem.h"

#include "vorna-data/save/SavedRows.h"
#include "vorna-platform/engine/Random.h"
#include "vorna-system/time/TimeManageSystem.h"
#include "vorna-system/user/UserSystem.h"

namespace Vorna {

namespace {

SDVideoRewardData& visitors() { return *GPlayer::data->videoReward; }

}  // namespace

videoRewardInfo::videoRewardInfo(int id) : config(GHousevideoConfig::getG(id)), _entry(visitors().datas.get(id)) {
    if (_entry) return;
    // The record must be in place before `refreshTime`, which reads the claims from it and writes
    // the time into it.
    _entry = ensureRecord(visitors().datas, config->id);
    refreshTime();
}

std::string videoRewardInfo::icon() const {
    return UserSystemUtils::getResUrl(
        config->icon.at(platform::Random::range(0, static_cast<int>(config->icon.size()))));
}

RewardList videoRewardInfo::rewards() const { return UserSystemUtils::getRewards(config->nexthouse); }

int videoRewardInfo::state() const {
    if (visitors().showids.contains(id())) return shown;
    return _isMax() ? resting : waiting;
}

int videoRewardInfo::_shownum() const {
    // The day's reset happens on reading, so a resting visitor goes back to waiting without any
    // event.
    if (TimeManageSystemUtils::beginsNewDay(TimerKey::visitorClaims(id()))) _entry->count = 0;
    return _entry->count;
}

void videoRewardInfo::refreshTime() const {
    const int seconds =
        state() == shown ? config->timedel : platform::Random::range(config->timecd.at(0), config->timecd.at(1));
    _entry->showTime = seconds * 1000;
}

void videoRewardInfo::advance(int dt) const {
    const int now = state();
    // A resting visitor's timer stands still. The wait set after the last claim begins to run once
    // the claims are reset.
    if (now == resting) return;
    _entry->showTime -= dt;
    if (_entry->showTime >= 1) return;
    if (now == waiting) {
        VideoRewardSystemUtils::addVideoReward(id());
    } else {
        VideoRewardSystemUtils::removeVideoReward(id());
    }
}

void videoRewardInfo::onReceive() const {
    // Counted on today's claims: a visitor that came before midnight has not had its count reset yet.
    _entry->count = SavedRows::raised(_shownum());
    VideoRewardSystemUtils::removeVideoReward(id());
}

void VideoRewardSystem::onInitSystem() {
    // The loop runs over a copy, because `removeObj` changes the list.
    IBSystem::onInitSystem();
    // A visitor that the tables lost since it came is gone.
    for (const int id : saveData->showids.toArray()) {
        if (!GHousevideoConfig::getG(id)) saveData->showids.removeObj(id);
    }
}

void VideoRewardSystem::onUpdate(int dt) {
    for (const auto& visitor : GHousevideoConfig::getGDic()) videoRewardInfo(visitor->id).advance(dt);
}

void VideoRewardSystemUtils::addVideoReward(int id) {
    const videoRewardInfo visitor(id);
    visitors().showids.add(id);
    visitor.refreshTime();
    announceId<EventAddVideoRewardData>(id);
}

void VideoRewardSystemUtils::removeVideoReward(int id) {
    visitors().showids.removeObj(id);
    getInfo(id).refreshTime();
    announceId<EventRemoveVideoRewardData>(id);
}

}  // namespace Vorna
