/*
 * Checks that clips report their length and refuse cut data, that a source's playing state follows
 * the application's frames, and that the device stops one sound without ending another. The inputs
 * are made on the spot: makeWav builds PCM by hand, and makeMp3 passes the same silence through
 * the lame program.
 */
#include <gtest/gtest.h>

#include "tests/support/process/Process.h"
#include "vorna-platform/audio/AudioDevice.h"
#include "vorna-platform/audio/AudioSource.h"
#include "vorna-platform/engine/Application.h"

using namespace platform;

namespace {

/// Silence of 8,000 one-byte samples a second.
Bytes makeWav(uint32_t seconds) {
    const uint32_t size = seconds * 8000;
    // The header is 44 bytes, and the RIFF size leaves out the first eight, hence size + 36.
    // 0x10001 and 0x80001 each pack two 16-bit fields, low half first.
    const uint32_t header[] = {0x46464952, size + 36, 0x45564157, 0x20746d66, 16,  0x10001,
                               8000,       8000,      0x80001,    0x61746164, size};
    // Unsigned 8-bit samples rest at 128, not at 0.
    Bytes wav(sizeof header + size, 128);
    std::memcpy(wav.data(), header, sizeof header);
    return wav;
}

Bytes makeMp3(uint32_t seconds) {
    const testing_support::TemporaryFolder folder;
    writeFile(folder / "a.wav", makeWav(seconds));
    testing_support::Process(
        {"lame", "--quiet", "--resample", "44.1", "--tt", "title", folder / "a.wav", folder / "a.mp3"})
        .wait();
    return readFile(folder / "a.mp3").value();
}

TEST(Audio, AClipKnowsItsLengthAndRefusesDamage) {
    for (Bytes sound : {makeWav(2), makeMp3(2)}) {
        EXPECT_NEAR(AudioClip(sound).length(), 2, 0.1);
        // For the WAV, the header still promises 16,000 samples when 15,800 are left.
        sound.resize(sound.size() - 200);
        EXPECT_THROW(AudioClip{sound}, AssetError);
        sound.resize(3);
        EXPECT_THROW(AudioClip{sound}, AssetError);
    }
}

TEST(Audio, ASourceKeepsTimeWithoutADevice) {
    Application::runFrames(1);
    const auto source = SceneObject::create("sound")->addComponent<AudioSource>();
    source->setClip(make<AudioClip>(makeWav(1)));
    source->play();
    Application::runFrames(40);
    source->pause();
    Application::runFrames(100);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    // Paused frames don't count: at sixty frames a second, 40 + 15 stays within the one-second
    // clip and 10 more pass its end.
    Application::runFrames(15);
    EXPECT_TRUE(source->isPlaying());
    Application::runFrames(10);
    EXPECT_FALSE(source->isPlaying());

    source->setLoop(true);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    Application::runFrames(200);
    EXPECT_TRUE(source->isPlaying());
    source->sceneObject()->setActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST(Audio, TheDeviceMixesSoundsBesideStreamedMusic) {
    // SDL reads this when its audio starts, so it must be set before open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice& device = AudioDevice::instance();
    ASSERT_TRUE(device.open());
    const int music = device.play(make<AudioClip>(makeMp3(15)), 1, true);
    const int sound = device.play(make<AudioClip>(makeMp3(1)), 1, true);
    EXPECT_TRUE(device.isPlaying(music) && device.isPlaying(sound));
    device.stop(music);
    EXPECT_FALSE(device.isPlaying(music));
    EXPECT_TRUE(device.isPlaying(sound));
    device.close();
}

}  // namespace
