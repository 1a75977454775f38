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

Value valueAt(const TrackSpec& track, const Value& origin, float progress) {
    if (progress >= 1) return track.keys.back();
    if (track.keys.size() == 1) return blend(origin, track.keys.front(), eased(track.ease, progress));
    const float place = progress * static_cast<float>(track.keys.size() - 1);
    const size_t key = std::min(static_cast<size_t>(place), track.keys.size() - 2);
    return blend(track.keys[key], track.keys[key + 1], eased(track.ease, place - static_cast<float>(key)));
}

}  // namespace

Transition::Transition(std::shared_ptr<const TransitionSpec> spec, const Ref<Widget>& owner,
                       std::vector<std::vector<Weak<Widget>>> targets)
    : _spec(std::move(spec)), _owner(owner) {
    for (auto& widgets : targets) _tracks.push_back({std::move(widgets)});
    for (const TrackSpec& track : _spec->tracks) _length = std::max(_length, track.start + track.duration);
}

const std::string& Transition::name() const { return _spec->name; }

bool Transition::playsItself() const { return _spec->playsItself; }

void Transition::play(Action onComplete) { play(_spec->loops ? Endless : 1, 0, std::move(onComplete)); }

void Transition::play(int times, float delay, Action onComplete) {
    if (isDisposed()) return;
    stop();
    _playing = true;
    _timesLeft = times;
    _onComplete = std::move(onComplete);
    _time = -delay;
    rewind();
    run();
    showTime(false);
}

void Transition::stop() {
    ++_run;
    _playing = _paused = false;
    _onComplete = nullptr;
}

void Transition::setHook(std::string_view label, Action hook) {
    const auto found = std::ranges::find(_spec->tracks, label, &TrackSpec::label);
    if (found == _spec->tracks.end())
        throw std::out_of_range(fmt::format("transition '{}' has no label '{}'", name(), label));
    if (!isDisposed()) _tracks.at(found - _spec->tracks.begin()).hook = std::move(hook);
}

void Transition::dispose() {
    if (!markDisposed()) return;
    stop();
    for (Track& track : _tracks) track.hook = nullptr;
}

/// Whatever a later tween brings in waits at that tween's first key.
void Transition::rewind() {
    for (size_t i = _tracks.size(); i-- > 0;) {
        const TrackSpec& spec = _spec->tracks.at(i);
        _tracks[i].begun = _tracks[i].done = false;
        const bool isFirst = std::none_of(
            _spec->tracks.begin(), _spec->tracks.begin() + static_cast<ptrdiff_t>(i), [&](const TrackSpec& other) {
                return !other.keys.empty() && other.target == spec.target && other.property == spec.property;
            });
        if (!isFirst || spec.keys.size() < 2) continue;
        for (const Weak<Widget>& target : _tracks[i].targets) {
            if (target) target->apply(spec.property, spec.keys.front());
        }
    }
}

void Transition::showTrack(const TrackSpec& spec, Track& track) {
    if (!std::exchange(track.begun, true)) {
        track.origins.clear();
        for (const Weak<Widget>& target : track.targets)
            track.origins.push_back(target ? target->read(spec.property) : Value{});
    }
    double progress = spec.duration > 0 ? (_time - spec.start) / spec.duration : 1;
    if (spec.loops) progress -= std::floor(progress);
    track.done = progress >= 1;
    for (size_t i = 0; i < track.targets.size(); ++i) {
        if (const Ref<Widget> target = track.targets[i].lock()) {
            target->apply(spec.property, valueAt(spec, track.origins.at(i), static_cast<float>(progress)));
        }
    }
}

void Transition::showTime(bool withCues) {
    const unsigned run = _run;
    for (size_t i = 0; i < _tracks.size() && run == _run; ++i) {
        const TrackSpec& spec = _spec->tracks.at(i);
        Track& track = _tracks[i];
        if (track.done || _time < spec.start) continue;
        if (!spec.keys.empty()) {
            showTrack(spec, track);
        } else if (withCues) {
            track.done = true;
            Stage::playSound(spec.sound);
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
    if (run != _run || !std::ranges::all_of(_tracks, &Track::done) || _time < _length) return _playing;
    if (_timesLeft < 0 || --_timesLeft > 0) {
        _time = _length > 0 ? std::fmod(_time, _length) : 0;
        rewind();
        showTime(true);
    } else {
        const Action complete = _onComplete;
        stop();
        contain("transition end", complete);
    }
    return _playing;
}

}  // namespace platform::ui
