/*
 * Plays the tracks of a shared plan on one clock: tracks with keys drive a property of their
 * widgets, and those without keys are cues that play a sound and run a hook. Starting a play
 * resets the tracks and shows the first values, and each step then advances the clock, shows the
 * tracks that are due and decides whether to repeat or finish. Hooks and completions may start or
 * stop this same transition, so a run counter is compared after they have had their chance.
 */
#include "vorna-platform/ui/Transition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/ui/Descriptor.h"
#include "vorna-platform/ui/Stage.h"

namespace platform::ui {
namespace {

Value blend(const Value& from, const Value& to, float share) {
    Value value;
    for (size_t i = 0; i < value.numbers.size(); ++i) value.numbers[i] = mix(from.numbers[i], to.numbers[i], share);
    return value;
}

// Expects at least one key. Several keys are spread evenly: with three, progress 0.75 gives place
// 1.5, halfway from the second to the third. The last key is returned as it is, so the end is
// exact whatever the easing.
Value valueAt(const TrackPlan& track, const Value& origin, float progress) {
    if (progress >= 1) return track.keys.back();
    if (track.keys.size() == 1) return blend(origin, track.keys.front(), eased(track.ease, progress));
    const float place = progress * static_cast<float>(track.keys.size() - 1);
    // The limit keeps `key + 1` in range if the product rounds up to the last index.
    const size_t key = std::min(static_cast<size_t>(place), track.keys.size() - 2);
    return blend(track.keys[key], track.keys[key + 1], eased(track.ease, place - static_cast<float>(key)));
}

}  // namespace

Transition::Transition(std::shared_ptr<const TransitionPlan> plan, const Ref<Widget>& owner,
                       std::vector<std::vector<Weak<Widget>>> targets)
    : _plan(std::move(plan)), _owner(owner) {
    // Tracks pair with the plan's by index, so `targets` needs one list for each, cues included.
    for (auto& widgets : targets) _tracks.push_back({std::move(widgets)});
    for (const TrackPlan& track : _plan->tracks) _length = std::max(_length, track.start + track.duration);
}

const std::string& Transition::name() const { return _plan->name; }

bool Transition::playsItself() const { return _plan->playsItself; }

void Transition::play(Action onComplete) { play(_plan->loops ? Endless : 1, 0, std::move(onComplete)); }

void Transition::play(int times, float delay, Action onComplete) {
    if (isDisposed()) return;
    // Comes first, since it drops the previous completion and clears the pause.
    stop();
    _playing = true;
    _timesLeft = times;
    _onComplete = std::move(onComplete);
    // A delay is time below zero: with 0.5, a track that starts at 0 waits until half a second has
    // been stepped.
    _time = -delay;
    rewind();
    run();
    // Cues due at the start are left undone here, for the first step to run.
    showTime(false);
}

void Transition::stop() {
    ++_run;
    _playing = _paused = false;
    _onComplete = nullptr;
}

void Transition::setHook(std::string_view label, Action hook) {
    const auto found = std::ranges::find(_plan->tracks, label, &TrackPlan::label);
    // Checked before disposal, so an unknown label raises either way. Where tracks share a label,
    // the first takes the hook.
    if (found == _plan->tracks.end())
        throw std::out_of_range(fmt::format("transition '{}' has no label '{}'", name(), label));
    if (!isDisposed()) _tracks.at(found - _plan->tracks.begin()).hook = std::move(hook);
}

void Transition::dispose() {
    if (!markDisposed()) return;
    stop();
    for (Track& track : _tracks) track.hook = nullptr;
}

/// Whatever a later tween brings in waits at that tween's first key.
void Transition::rewind() {
    for (size_t i = _tracks.size(); i-- > 0;) {
        const TrackPlan& plan = _plan->tracks.at(i);
        _tracks[i].begun = _tracks[i].done = false;
        const bool isFirst = std::none_of(
            _plan->tracks.begin(), _plan->tracks.begin() + static_cast<ptrdiff_t>(i), [&](const TrackPlan& other) {
                return !other.keys.empty() && other.target == plan.target && other.property == plan.property;
            });
        // A track of one key has no starting value of its own; it sets out from wherever its
        // target stands when it begins.
        if (!isFirst || plan.keys.size() < 2) continue;
        for (const Weak<Widget>& target : _tracks[i].targets) {
            if (target) target->apply(plan.property, plan.keys.front());
        }
    }
}

void Transition::showTrack(const TrackPlan& plan, Track& track) {
    // Read when the track begins and not when play starts, so changes made by earlier tracks are
    // taken into account. A target that is gone still gets an entry, to keep the indices matched.
    if (!std::exchange(track.begun, true)) {
        track.origins.clear();
        for (const Weak<Widget>& target : track.targets)
            track.origins.push_back(target ? target->read(plan.property) : Value{});
    }
    double progress = plan.duration > 0 ? (_time - plan.start) / plan.duration : 1;
    // Keeps the fraction, 2.25 becoming 0.25, so a looping track is never done and the play lasts
    // until it is stopped.
    if (plan.loops) progress -= std::floor(progress);
    track.done = progress >= 1;
    for (size_t i = 0; i < track.targets.size(); ++i) {
        if (const Ref<Widget> target = track.targets[i].lock()) {
            target->apply(plan.property, valueAt(plan, track.origins.at(i), static_cast<float>(progress)));
        }
    }
}

void Transition::showTime(bool withCues) {
    const unsigned run = _run;
    // Ends the pass as soon as a hook has played or stopped this transition, for the remaining
    // tracks then belong to another run.
    for (size_t i = 0; i < _tracks.size() && run == _run; ++i) {
        const TrackPlan& plan = _plan->tracks.at(i);
        Track& track = _tracks[i];
        if (track.done || _time < plan.start) continue;
        if (!plan.keys.empty()) {
            showTrack(plan, track);
        } else if (withCues) {
            // Set before the hook runs: a hook that plays anew resets this flag, and setting it
            // afterwards would silence the cue in the new play.
            track.done = true;
            Stage::playSound(plan.sound);
            contain("transition hook", track.hook);
        }
    }
}

bool Transition::step(float seconds) {
    if (!_owner) stop();
    if (!_playing || _paused) return _playing;
    const unsigned run = _run;
    _time += seconds;
    showTime(true);
    // After a restart or stop from a hook, the clock and count are no longer this step's to
    // change.
    if (run != _run || !std::ranges::all_of(_tracks, &Track::done) || _time < _length) return _playing;
    // With `_timesLeft` at 2, the first round leaves 1 and repeats, and the second leaves 0 and
    // finishes. A negative count is never lowered.
    if (_timesLeft < 0 || --_timesLeft > 0) {
        // Carries the overshoot into the next round: a length of 2 reached at 2.1 resumes at 0.1.
        _time = _length > 0 ? std::fmod(_time, _length) : 0;
        rewind();
        showTime(true);
    } else {
        // Copied because `stop` clears it. Stopping comes before the call, so a completion may
        // start another play, which the return value then reports.
        const Action complete = _onComplete;
        stop();
        contain("transition end", complete);
    }
    return _playing;
}

}  // namespace platform::ui
