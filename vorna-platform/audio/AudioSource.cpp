/*
 * Times a clip's playback by the clock and lets a device voice follow. The position is the time
 * since `_mark`, so a clip also ends when the device gave no voice. `onUpdate` stops a voice that
 * is over and renews one that should loop.
 */
#include "vorna-platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "vorna-platform/audio/AudioDevice.h"
#include "vorna-platform/engine/Clock.h"

namespace platform {

namespace {

AudioDevice& device() { return AudioDevice::instance(); }

}  // namespace

AudioSource::~AudioSource() { device().stop(_voice); }

void AudioSource::setClip(Ref<AudioClip> clip) {
    stop();
    _clip = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    device().setVolume(_voice, _volume);
}

void AudioSource::setLoop(bool loop) {
    if (loop == _loop) return;
    if (isPlaying()) {
        // Moves the start to that of the current round. A 10 second clip begun at 100 is 5 seconds
        // in at 125, so the mark becomes 120 and the clip ends at 130.
        _mark = Clock::secondsSinceStart() - position();
    } else if (_state == State::Playing) {
        // The clip had already run out; turning on the loop must not revive it.
        stop();
    }
    _loop = loop;
}

void AudioSource::play() {
    if (!_clip || isDisposed()) return;
    if (_state == State::Paused) {
        // Paused at 4 seconds and resumed at 100, the mark becomes 96.
        _mark = Clock::secondsSinceStart() - _mark;
        device().setPaused(_voice, false);
    } else {
        stop();
        _mark = Clock::secondsSinceStart();
        _voice = device().play(_clip, _volume, _loop);
    }
    _state = State::Playing;
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    _mark = position();
    _state = State::Paused;
    device().setPaused(_voice, true);
}

void AudioSource::stop() {
    _state = State::Stopped;
    device().stop(std::exchange(_voice, 0));
}

// `Playing` implies a clip: `play` needs one, and `setClip` stops first.
bool AudioSource::isPlaying() const { return _state == State::Playing && (_loop || position() < _clip->length()); }

double AudioSource::position() const {
    const double elapsed = Clock::secondsSinceStart() - _mark;
    return _loop && _clip->length() > 0 ? std::fmod(elapsed, _clip->length()) : elapsed;
}

/// A voice repeats or not as it was started, so a later change of `loop` is carried out here.
void AudioSource::onUpdate() {
    constexpr double MixerDelaySeconds = 0.1;
    if (_state != State::Playing || _voice == 0) return;
    // The delay lets the mixer finish the clip's tail.
    if (!_loop && position() > _clip->length() + MixerDelaySeconds) stop();
    if (_loop && !device().isPlaying(_voice)) play();
}

void AudioSource::playOneShot(const Ref<AudioClip>& clip, float volumeScale) const {
    playSound(clip, _volume * volumeScale);
}

Ref<Component> AudioSource::clone() const {
    auto twin = make<AudioSource>();
    twin->_clip = _clip;
    twin->_volume = _volume;
    twin->_loop = _loop;
    return twin;
}

void playSound(const Ref<AudioClip>& clip, float volume) { device().play(clip, volume, false); }

}  // namespace platform
