/*
 * Plays a small skeleton with two animations and checks where its bones go and which listeners are
 * called, in what order. The fixture encodes the sample, decodes it as an asset and wraps it in a
 * player, so each of its tests also covers that round trip. State-wide listeners write event and
 * animation names into one list, which the tests compare after moving time by hand or by frames.
 * The last test works on the encoded bytes instead.
 */
#include <gmock/gmock.h>

#include "vorna-platform/base/Fault.h"
#include "vorna-platform/engine/Application.h"
#include "vorna-platform/render/Image.h"
#include "vorna-platform/skeleton/SkeletonAnimation.h"

namespace platform::skeleton {
namespace {

using testing::ElementsAre;

/// An arm 100 above the feet with "Hit" at its end. The attack swings it a quarter turn down and strikes twice.
Bytes fighterPayload() {
    SkeletonData data;
    // A bone names its parent by index and is placed relative to it, with y growing downwards: Hit
    // rests at (50, -100), which is read back as (0.5, 1).
    data.bones = {{"root"}, {"arm", 0, {0, -100, 0, 1, 1, 1}}, {"Hit", 1, {50, 0, 0, 1, 1, 1}}};
    data.slots = {{1, {0, 0, 2, 2}, {0, -5, 50, 10}}, {0, {0, 0, 2, 2}, {0, -300, 10, 10}, false, "hat"}};
    data.animations = {
        make<Animation>(Animation{"idle", 0.5f}),
        make<Animation>(
            Animation{"attack", 1, {{1, Channel::Rotation, {{0, 0}, {1, 90}}}}, {{0.25f, "left"}, {0.75f, "right"}}})};
    return data.encode(Image(2, 2).encodePng());
}

class SkeletonTest : public testing::Test {
protected:
    void SetUp() override {
        state.onEvent.add([this](const Ref<TrackEntry>&, const Event& event) { heard.push_back(event.name); });
        state.onComplete.add([this](const Ref<TrackEntry>& entry) { heard.push_back(entry->animation->name); });
    }

    void TearDown() override {
        Scene::clear();
        EXPECT_EQ(faultCount(), 0);
    }

    Bone hit() const { return player->skeleton()->findBone("Hit").value(); }

    Ref<SkeletonAnimation> player =
        SkeletonAnimation::create(assetCast<SkeletonData>(Assets::decode(AssetKind::Skeleton, "1", fighterPayload())));
    // Must stay below player, since members are initialised in the order of declaration. It owns
    // nothing, so it may not be used once the player is gone.
    AnimationState& state = *player->state();
    std::vector<std::string> heard;
};

TEST(Timeline, EasesIntoEachKeyAndHoldsOutsideThem) {
    // The ease of the later key shapes the way to it: halfway, In gives 10 + 10 * 0.25 = 12.5 and
    // BackOut overshoots to 10 + 10 * 1.0875 = 20.875.
    const std::pair<Ease, float> halfway[] = {{Ease::Linear, 15}, {Ease::Step, 10},  {Ease::In, 12.5f},
                                              {Ease::Out, 17.5f}, {Ease::InOut, 15}, {Ease::BackOut, 20.875f}};
    for (const auto& [ease, value] : halfway) {
        const Timeline timeline{0, Channel::X, {{1, 10}, {3, 20, ease}}};
        EXPECT_FLOAT_EQ(timeline.valueAt(2), value);
        EXPECT_EQ(timeline.valueAt(0), 10);
        EXPECT_EQ(timeline.valueAt(3), 20);
    }
}

TEST_F(SkeletonTest, BonesAreInUnitsWithYUpAndAFinishedAnimationHoldsItsPose) {
    EXPECT_FLOAT_EQ(hit().worldX, 0.5f);
    EXPECT_FLOAT_EQ(hit().worldY, 1);
    EXPECT_FALSE(player->skeleton()->findBone("hit"));

    const Ref<TrackEntry> entry = state.setAnimation(0, "attack", false);
    Application::runFrames(200);
    EXPECT_NEAR(hit().worldX, 0, 1e-5);
    EXPECT_NEAR(hit().worldY, 0.5f, 1e-5);
    EXPECT_EQ(player->animationName(), "attack");
    EXPECT_EQ(entry->animationTime(), entry->animationEnd());
    EXPECT_THAT(heard, ElementsAre("left", "right", "attack"));
}

TEST_F(SkeletonTest, ALongFrameLosesNothing) {
    state.setAnimation(0, "attack", true);
    state.update(1.5f);
    // With delay 0, idle waits for the running loop to end at 2. The clock then reaches 3.125, so
    // idle has run for 1.125: two loops of 0.5 and 0.125 over.
    const Ref<TrackEntry> idle = state.addAnimation(0, "idle", true, 0);
    state.update(1.625f);
    EXPECT_THAT(heard, ElementsAre("left", "right", "attack", "left", "right", "attack", "idle", "idle"));
    EXPECT_EQ(state.getCurrent(0), idle);
    EXPECT_FLOAT_EQ(idle->animationTime(), 0.125f);
}

TEST_F(SkeletonTest, ADelayCountsFromTheStartOfTheEntryBefore) {
    state.setAnimation(0, "idle", true);
    state.update(0.25f);
    state.addAnimation(0, "attack", false, 1.25f);
    // 0.25 + 0.875 is still short of 1.25, and the next 0.125 reaches it exactly. Counted from the
    // call, attack would start at 1.5.
    state.update(0.875f);
    EXPECT_EQ(player->animationName(), "idle");
    state.update(0.125f);
    EXPECT_EQ(player->animationName(), "attack");
}

TEST_F(SkeletonTest, SettingFromAListenerSilencesTheReplacedEntryAndDropsTheQueue) {
    state.setAnimation(0, "attack", false)->onComplete.add([] { FAIL(); });
    state.addAnimation(0, "attack", true, 5);
    // Fires on "left" at 0.25, while "right", the completion and the queued attack are still to
    // come.
    state.onEvent.add([this] { state.setAnimation(0, "idle", false); });
    state.update(1);
    state.update(10);
    EXPECT_THAT(heard, ElementsAre("left", "idle"));
}

TEST_F(SkeletonTest, AListenerMayDestroyItsOwnObject) {
    state.setAnimation(0, "idle", true)->onComplete.add([this] {
        heard.push_back("destroyed");
        // Emptying player first leaves the fixture no hold on the object. "idle" is missing from
        // the list, so the state-wide listener is not called after this one.
        std::exchange(player, nullptr)->sceneObject()->destroy();
    });
    Scene::animate(2);
    Application::runFrames(2);
    EXPECT_THAT(heard, ElementsAre("destroyed"));
}

TEST_F(SkeletonTest, FadesToTheSetUpPose) {
    state.setAnimation(0, "attack", false);
    state.update(1);
    state.setEmptyAnimation(0, 2);
    state.update(1);
    // Half of the fade has passed, so the turn of 90 degrees is down to 45.
    EXPECT_NEAR(hit().worldX, 0.5f * std::cos(radians(45)), 1e-5);
    state.update(1);
    player->skeleton()->flipX = true;
    EXPECT_FLOAT_EQ(hit().worldX, -0.5f);
}

TEST_F(SkeletonTest, ASkinShowsItsOwnPictures) {
    // The arm's picture reaches 5 above the arm: (100 + 5) / 100 = 1.05. The hat's edge at -300
    // gives 3.
    EXPECT_FLOAT_EQ(player->skeleton()->bounds().bottom(), 1.05f);
    player->skeleton()->setSkin("hat");
    EXPECT_FLOAT_EQ(player->skeleton()->bounds().bottom(), 3);
    EXPECT_ANY_THROW(player->skeleton()->setSkin("cloak"));
}

TEST(SkeletonData, ADamagedPayloadIsRefusedOrStillSafeToPlay) {
    const Bytes sound = fighterPayload();
    EXPECT_THROW(SkeletonData::decode(ByteSpan(sound).first(40)), AssetError);
    for (size_t at = 0; at < sound.size(); ++at) {
        for (const uint8_t damage : Bytes{0, 9, 0x7F, 0xFF}) {
            Bytes payload = sound;
            payload[at] = damage;
            try {
                // An exception other than AssetError is not caught here and fails the test.
                const auto player = make<SkeletonAnimation>(SkeletonData::decode(payload));
                for (const auto& animation : player->skeletonData->animations) {
                    player->state()->setAnimation(0, animation, true);
                    player->state()->update(0.3f);
                    player->skeleton()->bounds();
                }
            } catch (const AssetError&) {
                continue;
            }
        }
    }
}

}  // namespace
}  // namespace platform::skeleton
