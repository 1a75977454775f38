/*
 * Plays music, UI sounds and short one-shot sounds, each over audio sources of its own. A request
 * passes its checks, loads the resource and starts the clip in a completion callback, which looks
 * at the switches again because they may have changed during the load. Music and UI sound each
 * reuse one source, while one-shots take theirs from a pool that a regular tick refills with
 * finished ones. `init` has to run before the setters and play calls, since they work on the
 * sources it makes.
 */
#include "vorna-framework/app/flow/AudioControl.h"

#include <unordered_map>

#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/core/Tween.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-framework/engine/load/LoadTool.h"
#include "vorna-platform/audio/AudioSource.h"
#include "vorna-platform/ui/Stage.h"

namespace Vorna {

namespace {

using platform::AudioClip;
using platform::AudioSource;

constexpr int TickTime = 100;
constexpr int FadeTime = 3000;
/// A sound that started this recently is not started again.
constexpr int RepeatTime = 15;
/// Volumes are stored as whole thousandths.
constexpr float VolumeScale = 1000;

// The object is kept across scenes, so playback does not end with the scene that asked for it.
Ref<AudioSource> makeSource(std::string name, float volume, bool loop) {
    const auto object = platform::SceneObject::create(std::move(name));
    object->keepAcrossScenes = true;
    auto source = object->addComponent<AudioSource>();
    source->setVolume(volume);
    source->setLoop(loop);
    return source;
}

// Removes the whole scene object that carries the source; a null source or one without an object
// is passed over.
void destroy(const Ref<AudioSource>& source) {
    if (const auto object = source ? source->sceneObject() : nullptr) object->destroy();
}

void setPaused(const Ref<AudioSource>& source, bool paused) {
    if (source) paused ? source->pause() : source->play();
}

// A volume that was never saved counts as full, 1; a saved 500 comes back as 0.5.
float storedVolume(int key) {
    return MainC::save->hasInt(key) ? static_cast<float>(MainC::save->getInt(key)) / VolumeScale : 1;
}

void storeVolume(int key, float volume) { MainC::save->setInt(key, toInt(volume * VolumeScale)); }

// On unless the save holds an explicit false.
bool storedSwitch(int key) { return !MainC::save->hasBool(key) || MainC::save->getBool(key); }

}  // namespace

struct AudioControl::Sources {
    struct OneShot {
        Ref<AudioSource> source;
        // Lets `onTick` unload what `playSound` loaded.
        int resourceID;
    };

    LoadTool musicLoadTool;
    LoadTool uiSoundLoadTool;
    Ref<AudioSource> music;
    Ref<AudioSource> uiSound;
    std::vector<OneShot> playing;
    std::vector<Ref<AudioSource>> spare;
    /// When each sound last started.
    std::unordered_map<int, int64_t> startTimes;
};

AudioControl::AudioControl() : _sources(std::make_unique<Sources>()) {}

// Defined here because deleting through the `unique_ptr` needs the complete `Sources`.
AudioControl::~AudioControl() = default;

void AudioControl::init() {
    _sources->musicLoadTool.completeCall = bind(this, &AudioControl::onMusicLoaded);
    _sources->uiSoundLoadTool.completeCall = bind(this, &AudioControl::onUISoundLoaded);
    // Read first, so that the sources start at the player's volumes: the UI sound has no other moment to take its own.
    readSettings();
    _sources->music = makeSource("musicObj", _musicVolume, true);
    _sources->uiSound = makeSource("uiSoundObj", _soundVolume, false);
    _tickIndex = TimeDriver::instance.setInterval(bind(this, &AudioControl::onTick), TickTime);
}

void AudioControl::dispose() {
    // `_tickIndex` is still -1 when `init` never ran, and then there is neither a source nor a
    // timer to release.
    if (!markDisposed() || _tickIndex == -1) return;
    destroy(_sources->music);
    destroy(_sources->uiSound);
    TimeDriver::instance.clearInterval(_tickIndex);
}

// Assigns the fields directly: the setters would write the values back to the save and use sources
// that do not exist yet.
void AudioControl::readSettings() {
    _musicVolume = storedVolume(LocalSaveType::MusicVolume);
    _soundVolume = storedVolume(LocalSaveType::SoundVolume);
    _musicSwitch = storedSwitch(LocalSaveType::MusicSwitch);
    _soundSwitch = storedSwitch(LocalSaveType::SoundSwitch);
    platform::ui::Stage::soundVolume = _soundVolume;
}

void AudioControl::setMusicVolume(float volume) {
    _musicVolume = volume;
    refreshMusicVolume();
    storeVolume(LocalSaveType::MusicVolume, volume);
}

void AudioControl::setSoundVolume(float volume) {
    _soundVolume = volume;
    _sources->uiSound->setVolume(volume);
    for (const auto& sound : _sources->playing) sound.source->setVolume(volume);
    storeVolume(LocalSaveType::SoundVolume, volume);
    platform::ui::Stage::soundVolume = volume;
}

void AudioControl::setMusicSwitch(bool on) {
    _musicSwitch = on;
    // The switch must be set by now, because `playMusic` starts nothing while it is off.
    on ? playLastMusic() : _sources->music->stop();
    MainC::save->setBool(LocalSaveType::MusicSwitch, on);
}

void AudioControl::setSoundSwitch(bool on) {
    _soundSwitch = on;
    if (!on) {
        _sources->uiSound->stop();
        // The stopped sources stay in `playing` until the next tick collects them.
        for (const auto& sound : _sources->playing) sound.source->stop();
    }
    MainC::save->setBool(LocalSaveType::SoundSwitch, on);
}

// Keeps the fade apart from the player's choice: at a factor of 0.5 and a volume of 0.8 the source
// plays at 0.4, while the save still holds 800.
void AudioControl::refreshMusicVolume() { _sources->music->setVolume(_musicTweenRadio * _musicVolume); }

void AudioControl::playMusic(std::string_view name, bool force, bool loop) {
    playMusic(LoadControl::getResourceIDByName(name), force, loop);
}

void AudioControl::playMusic(int id, bool force, bool loop) {
    _sources->music->setLoop(loop);
    if (id < 1) return;
    _lastMusic = id;
    if (!_musicSwitch || (!force && id == _curMusic && isMusicPlaying())) return;

    // Ends a running fade and resets `_curMusic`, so it has to come before the new id is set.
    stopMusic(true);
    _curMusic = id;
    // A fade leaves the factor below 1, and the new piece would start too quiet or silent.
    _musicTweenRadio = 1;
    setMusicVolume(_musicVolume);
    _sources->musicLoadTool.loadOne(id);
}

void AudioControl::onMusicLoaded() {
    // Drops a load that was overtaken: stopping sets `_curMusic` to -1 and a newer request sets
    // another id.
    if (!_musicSwitch || _sources->musicLoadTool.getResourceID() != _curMusic) return;
    _sources->music->setClip(LoadControl::getEngineObjectByType<AudioClip>(_curMusic));
    // While paused only the clip is set; `pauseMusic(false)` then starts it.
    if (!_pauseMusic) _sources->music->play();
}

void AudioControl::playLastMusic() {
    if (_lastMusic != -1) playMusic(_lastMusic, true, true);
}

// Only one piece can wait, and a later call replaces it.
void AudioControl::playNextMusic(int id) {
    if (!isMusicPlaying()) return playMusic(id);
    _nextMusic = id;
}

void AudioControl::stopMusic(bool isAbs) {
    if (_musicVolumeTween != -1) Tween::normal.kill(std::exchange(_musicVolumeTween, -1));
    if (isAbs) {
        _curMusic = -1;
        _sources->music->stop();
        // Cleared before the call, because `playMusic` comes back here through `stopMusic(true)`.
        // With 7 waiting, that inner call finds 0 and returns instead of starting 7 again.
        if (_nextMusic > 0) playMusic(std::exchange(_nextMusic, 0));
        return;
    }
    const auto fade = [this](float factor) {
        _musicTweenRadio = factor;
        refreshMusicVolume();
    };
    const auto stop = [this] {
        // The tween has ended by itself, so its number is dropped and `stopMusic` does not try to
        // kill it.
        _musicVolumeTween = -1;
        stopMusic(true);
    };
    // Starts from the present factor, so a second fade begun at 0.4 goes on from there and does
    // not jump back to full volume.
    _musicVolumeTween = Tween::normal.create(_musicTweenRadio, 0, FadeTime, guarded(this, fade), guarded(this, stop));
}

void AudioControl::pauseMusic(bool paused) {
    _pauseMusic = paused;
    setPaused(_sources->music, paused);
}

bool AudioControl::isMusicPlaying() const { return _sources->music && _sources->music->isPlaying(); }

void AudioControl::playUISound(std::string_view name) { playUISound(LoadControl::getResourceIDByName(name)); }

void AudioControl::playUISound(int id) {
    if (id < 1 || !_soundSwitch) return;
    _curUISound = id;
    _sources->uiSoundLoadTool.loadOne(id);
}

void AudioControl::onUISoundLoaded() {
    _sources->uiSound->setClip(LoadControl::getEngineObjectByType<AudioClip>(_curUISound));
    if (_soundSwitch && !_pauseUISound) _sources->uiSound->play();
}

void AudioControl::pauseUISound(bool paused) {
    _pauseUISound = paused;
    setPaused(_sources->uiSound, paused);
}

void AudioControl::playSound(std::string_view name, float soundVolumeRatio) {
    playSound(LoadControl::getResourceIDByName(name), soundVolumeRatio);
}

void AudioControl::playSound(int id, float soundVolumeRatio) {
    if (id < 1 || !_soundSwitch) return;
    const int64_t now = DateControl::getCurrentTimeMillis();
    const auto [last, isFirst] = _sources->startTimes.emplace(id, now);
    // For a sound last started at 1000, a call at 1015 is dropped and one at 1016 goes through. If
    // the clock was set back, `now` lies before the last start and the sound is let through rather
    // than blocked until the clock catches up.
    if (!isFirst && now >= last->second && now - last->second <= RepeatTime) return;
    last->second = now;
    LoadControl::loadOne(id, guarded(this, [=, this] { startSound(id, soundVolumeRatio); }));
}

void AudioControl::startSound(int id, float soundVolumeRatio) {
    // A source is made only when none is spare, so the pool grows no larger than the most sounds
    // held at once.
    if (_sources->spare.empty()) _sources->spare.push_back(makeSource("soundObj", _soundVolume, false));
    const Ref<AudioSource> source = _sources->spare.back();
    _sources->spare.pop_back();
    _sources->playing.push_back({source, id});

    source->sceneObject()->setActive(true);
    source->setVolume(_soundVolume * soundVolumeRatio);
    source->setClip(LoadControl::getEngineObjectByType<AudioClip>(id));
    // With the switch off by now, the source stays silent in `playing`, and the next tick takes it
    // back and unloads the resource.
    if (_soundSwitch) source->play();
}

void AudioControl::onTick() {
    std::erase_if(_sources->playing, [this](const Sources::OneShot& sound) {
        if (sound.source->isPlaying()) return false;
        sound.source->sceneObject()->setActive(false);
        _sources->spare.push_back(sound.source);
        LoadControl::unloadOne(sound.resourceID);
        return true;
    });
}

}  // namespace Vorna
