#include "vorna-platform/skeleton/AnimationState.h"

#include <algorithm>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/skeleton/Skeleton.h"

namespace platform::skeleton {

float TrackEntry::animationTime() const {
    return _finished ? animation->duration : static_cast<float>(_time - (endOfPass() - animation->duration));
}

Ref<const Animation> AnimationState::named(std::string_view name) const {
    if (Ref<const Animation> animation = _data->findAnimation(name)) return animation;
    throw std::invalid_argument("the skeleton " + _data->name + " has no animation " + std::string(name));
}

Ref<TrackEntry> AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    return setAnimation(track, named(name), loop);
}

Ref<TrackEntry> AnimationState::setAnimation(int track, Ref<const Animation> animation, bool loop) {
    if (!animation) throw std::invalid_argument("no animation to play");
    Track& played = _tracks[track];
    drop(played);
    start(played, make<TrackEntry>(std::move(animation), loop));
    return played.current;
}

Ref<TrackEntry> AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    return addAnimation(track, named(name), loop, delay);
}

Ref<TrackEntry> AnimationState::addAnimation(int track, Ref<const Animation> animation, bool loop, float delay) {
    if (!animation || !getCurrent(track)) return setAnimation(track, std::move(animation), loop);
    Track& played = _tracks.at(track);
    const Ref<TrackEntry> before = played.queue.empty() ? played.current : played.queue.back();
    Ref<TrackEntry> entry = make<TrackEntry>(std::move(animation), loop);
    entry->_startsAt = delay > 0 ? delay : before->_finished ? 0 : before->endOfPass();
    played.queue.push_back(entry);
    return entry;
}

Ref<TrackEntry> AnimationState::setEmptyAnimation(int track, float mixDuration) {
    Ref<TrackEntry> entry = setAnimation(track, make<Animation>(), false);
    entry->_mixDuration = mixDuration;
    return entry;
}

void AnimationState::clearTrack(int track) {
    if (const auto found = _tracks.find(track); found != _tracks.end()) {
        drop(found->second);
        _tracks.erase(found);
    }
}

void AnimationState::clearTracks() {
    while (!_tracks.empty()) clearTrack(_tracks.begin()->first);
}

Ref<TrackEntry> AnimationState::getCurrent(int track) const {
    const auto found = _tracks.find(track);
    return found == _tracks.end() ? nullptr : found->second.current;
}

void AnimationState::start(Track& track, Ref<TrackEntry> entry) {
    // An entry that was never played is not worth easing out of, but the pose that it was easing out of is.
    if (track.current && track.current->_time > 0) {
        Skeleton skeleton(_data);
        apply(skeleton);
        track.mixFrom = skeleton.pose();
    }
    entry->_mixDuration = DefaultMix;
    track.current = std::move(entry);
}

void AnimationState::drop(Track& track) {
    track.queue.push_back(track.current);
    for (const Ref<TrackEntry>& entry : std::exchange(track.queue, {})) {
        if (entry) entry->_replaced = true;
    }
}

void AnimationState::update(float seconds) {
    for (auto& [number, track] : _tracks) advance(track, std::max(0.0f, seconds * timeScale));
    if (!_notices.empty()) deliverNotices();
}

void AnimationState::advance(Track& track, double seconds) {
    while (!track.queue.empty() && track.current->_time + seconds >= track.queue.front()->_startsAt) {
        const double handOver = std::max(track.current->_time, track.queue.front()->_startsAt);
        seconds = std::max(0.0, seconds - (handOver - track.current->_time));
        playUntil(track.current, handOver);
        start(track, track.queue.front());
        track.queue.erase(track.queue.begin());
    }
    playUntil(track.current, track.current->_time + seconds);
}

void AnimationState::playUntil(const Ref<TrackEntry>& entry, double time) {
    const Animation& animation = *entry->animation;
    entry->_time = time;
    while (!entry->_finished) {
        const bool passEnds = time >= entry->endOfPass();
        for (; entry->_nextEvent < animation.events.size(); ++entry->_nextEvent) {
            const Event& event = animation.events[entry->_nextEvent];
            if (!passEnds && event.time >= entry->animationTime()) break;
            _notices.push_back({entry, &event});
        }
        if (!passEnds) return;
        _notices.push_back({entry});
        entry->_nextEvent = 0;
        entry->_finished = !entry->loop || animation.duration <= 0;
        ++entry->_passes;
    }
}

void AnimationState::deliverNotices() {
    const Ref<AnimationState> keep = refOf(this);
    for (const Notice& notice : std::exchange(_notices, {})) {
        if (isDisposed() || notice.entry->_replaced) continue;
        contain("an animation listener", [&] {
            if (notice.event) return onEvent(notice.entry, *notice.event);
            notice.entry->onComplete(notice.entry);
            onComplete(notice.entry);
        });
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    skeleton.setToSetupPose();
    for (const auto& [number, track] : _tracks) {
        const TrackEntry& entry = *track.current;
        skeleton.apply(*entry.animation, entry.animationTime());
        if (!track.mixFrom.empty() && entry.trackTime() < entry._mixDuration) {
            skeleton.blendTowards(track.mixFrom, 1 - entry.trackTime() / entry._mixDuration);
        }
    }
}

void AnimationState::dispose() {
    if (!markDisposed()) return;
    for (auto& [number, track] : _tracks) {
        track.current->onComplete.clear();
        for (const Ref<TrackEntry>& entry : track.queue) entry->onComplete.clear();
    }
    onComplete.clear();
    onEvent.clear();
}

}  // namespace platform::skeleton
