/*
 * Plays clips through SDL_mixer and hands out a number for each playing. `play` puts a fresh voice
 * into the slot of the channel it got, and the later calls search the slots for that voice. A
 * number whose slot has been taken over is no longer found, so an old voice cannot disturb a new
 * sound. The last slot stands for the one music stream.
 */
#include "vorna-platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>

#include "vorna-platform/base/Numbers.h"
#include "vorna-platform/engine/Console.h"

namespace platform {

namespace {

constexpr float LongestMixedSeconds = 12;
constexpr int NoChannel = -1;

// Adding a half rounds to the nearest step: 0.7 * 128 is 89.6 and becomes 90.
int mixerVolume(float volume) { return toInt(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

struct DecodedSound {
    explicit DecodedSound(const AudioClip& clip) {
        // This reads the clip's own bytes in place, so they must outlast a stream. The slot's
        // reference keeps the clip alive while it plays.
        SDL_RWops* source = SDL_RWFromConstMem(clip.encoded().data(), static_cast<int>(clip.encoded().size()));
        if (clip.length() > LongestMixedSeconds) {
            stream.reset(Mix_LoadMUS_RW(source, SDL_TRUE));
        } else {
            samples.reset(Mix_LoadWAV_RW(source, SDL_TRUE));
        }
        // A failed decode is kept as well, so the clip stays silent and is not tried again at each
        // play.
        if (!stream && !samples)
            Console::error(fmt::format("cannot decode the sound {}: {}", clip.name, Mix_GetError()));
    }

    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples{nullptr, Mix_FreeChunk};
};

AudioDevice& AudioDevice::instance() {
    // Never deleted, so a source destroyed while the program ends can still stop its voice.
    static auto* const device = new AudioDevice;
    return *device;
}

bool AudioDevice::open() {
    if (_open) return true;
    _open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (_open) Mix_AllocateChannels(MixedChannels);
    return _open;
}

/// The mixer itself stays, silent, because clips that outlive this still free their samples through it.
void AudioDevice::close() {
    if (!std::exchange(_open, false)) return;
    // Playback ends before the slots let go of their clips, which may free the sounds.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _channels = {};
}

int AudioDevice::play(const Ref<AudioClip>& clip, float volume, bool loop) {
    const int channel = _open && clip ? start(*clip, volume, loop) : NoChannel;
    if (channel == NoChannel) return 0;
    _channels.at(channel) = {++_lastVoice, false, clip};
    // A sound that starts during a suspension is held at once.
    applyPause(channel);
    return _lastVoice;
}

int AudioDevice::start(AudioClip& clip, float volume, bool loop) {
    if (!clip._decoded) clip._decoded = std::make_shared<DecodedSound>(clip);
    const int repeats = loop ? -1 : 0;
    if (Mix_Music* stream = clip._decoded->stream.get()) {
        Mix_VolumeMusic(mixerVolume(volume));
        return Mix_PlayMusic(stream, repeats) == 0 ? StreamChannel : NoChannel;
    }
    const int channel = Mix_GroupAvailable(-1);
    // With all the mixed channels busy the new sound is dropped; no running one is cut off.
    if (channel == NoChannel || !clip._decoded->samples) return NoChannel;
    Mix_Volume(channel, mixerVolume(volume));
    return Mix_PlayChannel(channel, clip._decoded->samples.get(), repeats);
}

int AudioDevice::channelOf(int voice) const {
    // Empty slots carry voice 0, so looking for 0 would find one of them.
    const auto found = voice == 0 ? _channels.end() : std::ranges::find(_channels, voice, &Channel::voice);
    return found == _channels.end() ? NoChannel : static_cast<int>(found - _channels.begin());
}

void AudioDevice::stop(int voice) {
    const int channel = channelOf(voice);
    if (channel == NoChannel) return;
    channel == StreamChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel);
    _channels.at(channel) = {};
}

void AudioDevice::setPaused(int voice, bool paused) {
    const int channel = channelOf(voice);
    if (channel == NoChannel) return;
    _channels.at(channel).paused = paused;
    applyPause(channel);
}

void AudioDevice::setVolume(int voice, float volume) {
    const int channel = channelOf(voice);
    if (channel == NoChannel) return;
    channel == StreamChannel ? Mix_VolumeMusic(mixerVolume(volume)) : Mix_Volume(channel, mixerVolume(volume));
}

bool AudioDevice::isPlaying(int voice) const {
    const int channel = channelOf(voice);
    // A slot keeps its voice after the sound has run out, so the mixer has to be asked.
    return channel != NoChannel && (channel == StreamChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

void AudioDevice::setSuspended(bool suspended) {
    // Kept even while the device is closed, so that it applies to what is played after opening.
    _suspended = suspended;
    for (int channel = 0; _open && channel <= StreamChannel; ++channel) applyPause(channel);
}

void AudioDevice::applyPause(int channel) {
    // A voice paused on its own stays paused when the suspension ends.
    const bool held = _suspended || _channels.at(channel).paused;
    if (channel == StreamChannel) {
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        held ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

}  // namespace platform
