/*
 * Runs the whole game headlessly frame by frame and checks what holds across its systems: that a
 * change survives either way of closing, that the game starts without patches or the ad SDK, that
 * systems hear shared events in a fixed order, and that sounds start and stop as asked. Results
 * are taken from outside the code under test where possible, from the save file on disk or from
 * the audio objects in the scene. Loading takes frames, so the audio tests call run() before they
 * judge what is playing.
 */
#include <gmock/gmock.h>

#include "tests/support/game/RunningGame.h"
#include "vorna-data/event/Events.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/flow/AudioControl.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/flow/LogicSystemControl.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/load/LoadControl.h"
#include "vorna-game/app/BattleSound.h"
#include "vorna-platform/audio/AudioSource.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/sdk/Publisher.h"

namespace Vorna {

namespace {

using platform::Application;

// Decodes the save file itself instead of asking GPlayer::data, which would show the new count
// even if nothing had been written. A missing file makes value() throw.
int savedBagExpansions() {
    const platform::Bytes file = platform::readFile(GameOfflineControl::getSavePath(3, false)).value();
    return JsonMapper::ToObject<PlayerData>(GameOfflineControl::decodeSaveData(file).data)->bag->count;
}

TEST_F(RunningGame, ClosingTheWindowKeepsTheLastFramesChange) {
    // No frame runs after this change, so only the save made while shutting down can carry it to
    // the file.
    GPlayer::data->bag->count = 3;
    Application::shutDown();
    EXPECT_EQ(savedBagExpansions(), 3);
}

TEST_F(RunningGame, QuittingFromWithinKeepsTheLastFramesChange) {
    GPlayer::data->bag->count = 4;
    MainC::audio->setSoundVolume(0.5f);
    GameC::main->exit();
    EXPECT_EQ(savedBagExpansions(), 4);

    // A fresh control that loads from storage, since the one in use would know the volume without
    // its having been stored. Volumes are kept in thousandths: 0.5 is stored as 500.
    LocalSaveControl stored;
    stored.load();
    EXPECT_EQ(stored.getInt(LocalSaveType::SoundVolume), 500);
}

struct BareGame : RunningGame {
    // Both are set in this hook because a test's body begins with the game already started, too
    // late to affect the start.
    void afterSettings() override {
        VornaSetting::useHotFix = false;
        platform::sdk::Publisher::initFailure = {7, "no SDK"};
    }
};

TEST_F(BareGame, StartsWithoutPatchesAndWithoutTheAdSdk) { EXPECT_TRUE(GPlayer::data->user->isNewUser); }

/// Subscribes the systems anew on a stage of their own, with those expected noting their turn instead of acting.
template <class Event>
void expectHeardBy(const std::vector<std::string>& expected) {
    // A separate stage, so the event reaches just the subscriptions made here and not those of the
    // running game.
    const auto stage = make<BaseSystemEventControl>();
    std::vector<std::string> heard;
    for (const Ref<IBSystem>& system : GameC::sys->systems()) {
        EventBinder events;
        system->bindEvents(events);
        // Cuts the name at its last "System": "QuestSystem" gives "Quest". A name without it stays
        // whole.
        const std::string name = system->name().substr(0, system->name().rfind("System"));
        // Has to come after bindEvents() and before subscribe(), so that the note stands in the
        // place of the system's own handler. The name is captured by copy because it is gone when
        // the event is dispatched. Systems that are not expected keep their handlers and leave no
        // note.
        if (std::ranges::count(expected, name) > 0) events.put(Event::evtKey, [&, name] { heard.push_back(name); });
        events.subscribe(stage);
    }
    stage->dispatchEvt(Event::evtKey, *Event::create(), nullptr);
    EXPECT_EQ(heard, expected);
}

// One handler more or less in any system shifts the listeners' numbers, and with them these orders.
TEST_F(RunningGame, SystemsHearASharedEventInTheOrderThatTheRulesRelyOn) {
    expectHeardBy<EventSetStageData>({"Quest", "Shenqi", "User", "Tabattle", "House", "Love"});
    expectHeardBy<EventSetBagItemNumData>({"Shenqi", "Equip", "Love", "Treasure", "Pet"});
    expectHeardBy<EventSetKungfuLvData>({"Martial", "Tabattle", "Unlock"});
    // Tabattle comes before Martial here and after it in the events around this one, so the order
    // is not simply that of the list of systems.
    expectHeardBy<EventSetCurkungfuData>({"Tabattle", "Martial"});
    expectHeardBy<EventUnlockKungfuData>({"Martial", "Tabattle"});
    expectHeardBy<EventSetCurrencyData>({"Currency", "House"});
    expectHeardBy<EventUnLockData>({"RedPosition", "Sign"});
}

/// A second audio control, which the screens leave alone.
struct Audio : RunningGame {
    void SetUp() override {
        RunningGame::SetUp();
        audio->init();
        piece = LoadControl::getResourceIDByName("automatic_widget_sound/Common_click.mp3");
    }

    // Counts the scene's root objects that carry a sound and are playing at this moment; one that
    // has stopped no longer counts even if its object remains.
    static int playingSounds() {
        return static_cast<int>(std::ranges::count_if(platform::Scene::roots(), [](const auto& object) {
            return object->name == "soundObj" && object->template getComponent<platform::AudioSource>()->isPlaying();
        }));
    }

    const Ref<AudioControl> audio = make<AudioControl>();
    int piece = 0;
};

TEST_F(Audio, MusicThatArrivesTooLateStaysSilent) {
    audio->playMusic(piece);
    // Shows that the clip is still loading, without which the stop below would not come before its
    // arrival.
    ASSERT_FALSE(audio->isMusicPlaying());
    audio->stopMusic(true);
    run(30);
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(Audio, MusicFollowsTheSwitchFadesOutAndHandsOver) {
    audio->playMusic(piece);
    // Switched off while the clip is still on its way: it must arrive silently, and start once the
    // switch is back on.
    audio->setMusicSwitch(false);
    run(30);
    EXPECT_FALSE(audio->isMusicPlaying());
    audio->setMusicSwitch(true);
    run(30);
    EXPECT_TRUE(audio->isMusicPlaying());

    audio->stopMusic(false);
    // The fade takes about three seconds: the music still plays after 170 frames and has ended
    // after 190.
    run(170);
    EXPECT_TRUE(audio->isMusicPlaying());
    run(20);
    EXPECT_FALSE(audio->isMusicPlaying());

    audio->playLastMusic();
    run(30);
    // The piece is set to follow the current one, so the stop below hands over to it instead of
    // leaving silence.
    audio->playNextMusic(piece);
    audio->stopMusic(true);
    run(30);
    EXPECT_TRUE(audio->isMusicPlaying());
}

TEST_F(Audio, ASoundIsNotDoubledWithinFifteenMilliseconds) {
    // Loaded beforehand, so that playSound() finds the clip at hand and the sounds can be counted
    // without running a frame.
    LoadControl::loadOne(piece, [] {});
    run(30);
    const int before = playingSounds();
    // The gaps add up to calls at 0, 15 and 16 ms, of which two may sound.
    for (const int gap : {0, 15, 1}) {
        platform::Clock::advanceMs(gap);
        audio->playSound(piece);
    }
    EXPECT_EQ(playingSounds(), before + 2);

    audio->setSoundSwitch(false);
    // Far enough from the last sound that only the switch can hold this one back. The count falls
    // to where it began, so the switch has also silenced the two that were playing.
    platform::Clock::advanceMs(20);
    audio->playSound(piece);
    EXPECT_EQ(playingSounds(), before);
}

// The player's sound volume holds from the first UI sound after a start, not only once the slider moves.
TEST_F(Audio, TheStoredSoundVolumeHoldsFromTheFirstUISound) {
    MainC::save->setInt(LocalSaveType::SoundVolume, 200);
    // Made after the volume is stored, because the fixture's own control was initialised before
    // that.
    const auto restarted = make<AudioControl>();
    restarted->init();
    restarted->playUISound(piece);
    run(30);
    std::vector<float> volumes;
    for (const auto& object : platform::Scene::roots()) {
        const auto source = object->getComponent<platform::AudioSource>();
        // Objects without a clip have played nothing and are passed over; the one that remains
        // must have 200 thousandths, 0.2.
        if (object->name == "uiSoundObj" && source->clip()) volumes.push_back(source->volume());
    }
    EXPECT_THAT(volumes, testing::ElementsAre(testing::FloatEq(0.2f)));
    restarted->dispose();
}

TEST_F(Audio, ABattleSoundRemovesItsObjectWhenItsClipHasPlayed) {
    LoadControl::loadOne(piece, [] {});
    run(30);
    const auto clip = LoadControl::getEngineObjectByType<platform::AudioClip>(piece);
    ASSERT_TRUE(clip);
    const auto object = [] {
        auto made = platform::SceneObject::create("battleSound");
        made->addComponent<platform::AudioSource>();
        made->addComponent<BattleSound>();
        return made;
    };

    const auto silent = object();
    // Without a clip there is nothing to wait for: the object must be gone at once, before any
    // frame runs.
    silent->getComponent<BattleSound>()->PlayOneShot(nullptr, 1);
    EXPECT_FALSE(silent->exists());

    const auto sounding = object();
    sounding->getComponent<BattleSound>()->PlayOneShot(clip, 0.5f);
    run(2);
    EXPECT_TRUE(sounding->exists());
    // The length is in seconds and the cast drops the fraction of a millisecond; the extra 20 ms
    // put the clock past the end for certain. The frames after it let the component notice.
    platform::Clock::advanceMs(static_cast<int>(clip->length() * 1000) + 20);
    run(2);
    EXPECT_FALSE(sounding->exists());
}

}  // namespace

}  // namespace Vorna
