#pragma once

#include "vorna-platform/audio/AudioClip.h"
#include "vorna-platform/engine/SceneObject.h"

namespace platform {

/// Plays one clip at a time. It keeps time by the clock, so it behaves alike with and without a sound device.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const Ref<AudioClip>& clip() const { return _clip; }
    /// Stops what is playing.
    void setClip(Ref<AudioClip> clip);
    float volume() const { return _volume; }
    void setVolume(float volume);
    bool loop() const { return _loop; }
    void setLoop(bool loop);

    /// Goes on after a pause; otherwise starts from the beginning.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;
    /// Plays another clip once, beside the source's own.
    void playOneShot(const Ref<AudioClip>& clip, float volumeScale = 1) const;

    Ref<Component> clone() const override;

private:
    enum class State { Stopped, Playing, Paused };

    void onDisabled() override { stop(); }
    void onUpdate() override;
    double position() const;

    Ref<AudioClip> _clip;
    State _state = State::Stopped;
    float _volume = 1;
    bool _loop = false;
    /// Playing: the time at which the clip began. Paused: how far it had come.
    double _mark = 0;
    int _voice = 0;
};

/// Marks where sounds are heard from. All sound is flat, so it changes nothing.
class AudioListener : public Component {};

/// Plays a clip once, with no source.
void playSound(const Ref<AudioClip>& clip, float volume = 1);

}  // namespace platform
