#pragma once

#include <map>

#include "vorna-platform/base/Signal.h"
#include "vorna-platform/skeleton/SkeletonData.h"

namespace platform::skeleton {

class Skeleton;

/// One playing or queued use of an animation.
class TrackEntry {
public:
    TrackEntry(Ref<const Animation> played, bool looping) : animation(std::move(played)), loop(looping) {}

    /// Seconds since it started.
    float trackTime() const { return static_cast<float>(_time); }
    /// Seconds into the present pass; the end time once a single play is over.
    float animationTime() const;
    float animationEnd() const { return animation->duration; }

    const Ref<const Animation> animation;
    const bool loop;
    /// At the end of each pass, unless the entry has been replaced.
    Signal<const Ref<TrackEntry>&> onComplete;

private:
    friend class AnimationState;

    double endOfPass() const { return static_cast<double>(animation->duration) * (_passes + 1); }

    double _time = 0;
    /// The time of the entry before at which this one takes over.
    double _startsAt = 0;
    float _mixDuration = 0;
    int _passes = 0;
    size_t _nextEvent = 0;
    bool _finished = false;
    bool _replaced = false;
};

/// Which animations play on a skeleton. A higher track overrides the channels that it keys.
///
/// Listeners run after all tracks have moved on, so they may set animations or dispose whatever holds the state.
class AnimationState : public Object {
public:
    /// An entry eases out of the pose before it for this long, so that a change of animation does not jump.
    static constexpr float DefaultMix = 0.07f;

    explicit AnimationState(Ref<SkeletonData> data) : _data(std::move(data)) {}

    /// Replaces what plays and drops the queue. An unknown name raises.
    Ref<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
    Ref<TrackEntry> setAnimation(int track, Ref<const Animation> animation, bool loop);
    /// Queues behind the last entry: at the end of that one's pass, or `delay` seconds after its start when positive.
    Ref<TrackEntry> addAnimation(int track, std::string_view name, bool loop, float delay);
    Ref<TrackEntry> addAnimation(int track, Ref<const Animation> animation, bool loop, float delay);
    /// Fades the track to the set-up pose.
    Ref<TrackEntry> setEmptyAnimation(int track, float mixDuration);
    void clearTrack(int track);
    void clearTracks();
    /// Empty when the track has played nothing. A finished entry stays current and holds its last pose.
    Ref<TrackEntry> getCurrent(int track) const;

    /// Moves time on, then tells the listeners.
    void update(float seconds);
    /// Poses the skeleton as of now.
    void apply(Skeleton& skeleton) const;
    void dispose() override;

    float timeScale = 1;
    Signal<const Ref<TrackEntry>&> onComplete;
    /// Once for each keyed event that is passed, in order.
    Signal<const Ref<TrackEntry>&, const Event&> onEvent;

private:
    struct Track {
        Ref<TrackEntry> current;
        std::vector<Ref<TrackEntry>> queue;
        /// The pose that `current` eases out of.
        std::vector<BonePose> mixFrom;
    };

    /// A completion, when it has no event.
    struct Notice {
        Ref<TrackEntry> entry;
        const Event* event = nullptr;
    };

    Ref<const Animation> named(std::string_view name) const;
    void start(Track& track, Ref<TrackEntry> entry);
    void drop(Track& track);
    void advance(Track& track, double seconds);
    void playUntil(const Ref<TrackEntry>& entry, double time);
    void deliverNotices();

    Ref<SkeletonData> _data;
    std::map<int, Track> _tracks;
    std::vector<Notice> _notices;
};

}  // namespace platform::skeleton
