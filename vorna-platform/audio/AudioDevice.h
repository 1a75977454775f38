#pragma once

#include <array>

#include "vorna-platform/audio/AudioClip.h"

namespace platform {

/// The sound card. Until it is opened, and where there is none, every call does nothing.
///
/// A voice is one playing of a clip; 0 is no voice. Short clips are decoded once and mixed; a long one is streamed, and
/// replaces the long one before it.
class AudioDevice {
public:
    static AudioDevice& instance();

    /// False when the machine has no sound device.
    bool open();
    void close();

    int play(const Ref<AudioClip>& clip, float volume, bool loop);
    void stop(int voice);
    void setPaused(int voice, bool paused);
    void setVolume(int voice, float volume);
    bool isPlaying(int voice) const;
    /// Holds every voice, as while the application is paused.
    void setSuspended(bool suspended);

private:
    static constexpr int MixedChannels = 24;
    static constexpr int StreamChannel = MixedChannels;

    struct Channel {
        int voice = 0;
        bool paused = false;
        Ref<AudioClip> clip;
    };

    int channelOf(int voice) const;
    int start(AudioClip& clip, float volume, bool loop);
    void applyPause(int channel);

    std::array<Channel, MixedChannels + 1> _channels;
    int _lastVoice = 0;
    bool _open = false;
    bool _suspended = false;
};

}  // namespace platform
