#pragma once

#include <memory>

#include "vorna-framework/engine/core/Prelude.h"

namespace Vorna {

/// Plays music and sounds, and keeps the player's volumes and switches in the local save.
class AudioControl : public Object {
public:
    AudioControl();
    ~AudioControl() override;

    void init();
    void dispose() override;

    float musicVolume() const { return _musicVolume; }
    void setMusicVolume(float volume);
    float soundVolume() const { return _soundVolume; }
    void setSoundVolume(float volume);
    bool musicSwitch() const { return _musicSwitch; }
    void setMusicSwitch(bool on);
    bool soundSwitch() const { return _soundSwitch; }
    void setSoundSwitch(bool on);

    /// Without `force`, a piece that is playing already goes on.
    void playMusic(std::string_view name, bool force = false, bool loop = true);
    void playMusic(int id, bool force = false, bool loop = true);
    void playLastMusic();
    /// Plays the piece once the current one is stopped.
    void playNextMusic(int id);
    /// Stops at once when `isAbs`, else fades out first.
    void stopMusic(bool isAbs);
    void pauseMusic(bool paused);
    bool isMusicPlaying() const;
    /// The resource that is playing or loading; -1 for none.
    int curMusic() const { return _curMusic; }

    /// There is one UI sound at a time: a new one cuts off the last.
    void playUISound(std::string_view name);
    void playUISound(int id);
    void pauseUISound(bool paused);

    void playSound(std::string_view name, float soundVolumeRatio = 1);
    void playSound(int id, float soundVolumeRatio = 1);

private:
    struct Sources;

    void readSettings();
    void refreshMusicVolume();
    void onMusicLoaded();
    void onUISoundLoaded();
    void startSound(int id, float soundVolumeRatio);
    void onTick();

    std::unique_ptr<Sources> _sources;
    float _soundVolume = 1;
    float _musicVolume = 1;
    /// The fade factor of the music.
    float _musicTweenRadio = 1;
    bool _soundSwitch = true;
    bool _musicSwitch = true;
    bool _pauseMusic = false;
    bool _pauseUISound = false;
    int _tickIndex = -1;
    int _curMusic = -1;
    int _nextMusic = 0;
    /// The last piece asked for, even while music is switched off.
    int _lastMusic = -1;
    int _curUISound = -1;
    int _musicVolumeTween = -1;
};

}  // namespace Vorna
