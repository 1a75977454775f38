/*
 * Plays rewarded videos through AdControl against a Publisher whose delays, failures and video
 * endings the tests choose. The pause handler and both callbacks of a show write to one list,
 * outcomes, so a single comparison checks which events came, how often and in what order. Time
 * passes only through wait and tap, which run frames. Most tests call start first, then show, then
 * wait long enough for the ending they expect.
 */
#include "tests/plugin/sdk/SdkFixture.h"
#include "tests/support/scene/SampleScene.h"
#include "vorna-data/config/ChannelTables.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/services/AdControl.h"
#include "vorna-framework/engine/core/JsonData.h"
#include "vorna-platform/engine/Input.h"
#include "vorna-platform/engine/Screen.h"
#include "vorna-platform/render/Offscreen.h"
#include "vorna-platform/sdk/Cards.h"

namespace {

using namespace Vorna;
using namespace testing;
using VornaEngine::Ref;
using namespace platform;
using namespace platform::sdk;

constexpr int adPoint = 0;
constexpr int wholeVideoMs = 3500;

class Video : public SdkFixture {
protected:
    Video() {
        // The table gets a single row, for adPoint. Its two position strings come back in the app
        // log entry that the first test compares.
        const auto row = make<GAdvertTypeConfig>();
        row->ad_position = "sign";
        row->ad_position_type = "daily";
        GAdvertTypeConfig::setGDic({row});
        Application::onPause.add([this](bool paused) { outcomes.emplace_back(paused ? "pause" : "resume"); });
    }

    ~Video() override {
        // The handler writes to outcomes, which is gone once this destructor has ended.
        Application::onPause.clear();
        ads->dispose();
    }

    // The result of initADSDK arrives through a callback, so initCode is read only after these 6
    // frames.
    void start() {
        ads->init();
        ads->initADSDK([this](const ResultData& result) { initCode = result.code; });
        wait(100);
    }

    void show(int point = adPoint) {
        ads->showAd(
            point, [this] { outcomes.emplace_back("paid"); },
            [this](const ResultData& result) { outcomes.push_back(result.toString()); });
    }

    // Taking the list with exchange leaves it empty, so the next call returns its own events
    // alone.
    std::vector<std::string> play(VideoOutcome outcome) {
        Publisher::videoOutcome = outcome;
        show();
        wait(wholeVideoMs);
        return std::exchange(outcomes, {});
    }

    // Both events are posted before the frame runs, so press and release are handled in the same
    // frame.
    static void tap(Vec2 position) {
        Input::post({.type = InputEvent::Type::PointerDown, .position = position});
        Input::post({.type = InputEvent::Type::PointerUp, .position = position});
        Application::runFrames(1);
    }

    Ref<AdControl> ads = make<AdControl>();
    std::optional<int> initCode;
    std::vector<std::string> outcomes;
};

TEST_F(Video, AWatchedVideoPaysOnceAndIsReportedStepByStep) {
    start();
    EXPECT_EQ(initCode, 0);
    EXPECT_THAT(DataUtils::udid, Optional(Not(IsEmpty())));
    show();
    // At 2900 ms the video is still running: the game is paused and nothing is paid yet. The long
    // wait that follows would also bring out a second payment.
    wait(2900);
    EXPECT_THAT(outcomes, ElementsAre("pause"));
    wait(10'000);
    EXPECT_THAT(outcomes, ElementsAre("pause", "resume", "paid"));

    // The last request and send come after the show, from the loading of the next video.
    EXPECT_THAT(appLog, ElementsAre(testing::Key("pellan_game_request"), testing::Key("pellan_game_send"),
                                    testing::Key("pellan_game_button_show"), testing::Key("pellan_game_show"),
                                    testing::Key("pellan_game_show"), testing::Key("pellan_game_request"),
                                    testing::Key("pellan_game_send")));
    // The raw string keeps the backslashes, so the entry must hold the escaped form of the text,
    // character for character.
    EXPECT_EQ(appLog.at(4).second, R"({"ad_type":"\u6FC0\u52B1\u89C6\u9891","rit_id":"100000001",)"
                                   R"("ad_position":"sign","ad_position_type":"daily","result":"\u6210\u529F"})");
}

TEST_F(Video, NoOtherEndPaysOrBlocksTheNextVideo) {
    start();
    const std::string cancelled = "code:1 msg:OnRewardAdVerify_Interaction";
    // Each bad ending is followed by a watched video, which shows that the failure left neither
    // the input block nor the playing state behind.
    for (const auto& [outcome, result] : {std::pair{VideoOutcome::Skip, cancelled},
                                          {VideoOutcome::Break, cancelled},
                                          {VideoOutcome::Fail, "code:40002"}}) {
        EXPECT_THAT(play(outcome), ElementsAre("pause", "resume", StartsWith(result)));
        EXPECT_FALSE(Input::isBlocked());
        EXPECT_THAT(play(VideoOutcome::Watch), ElementsAre("pause", "resume", "paid"));
    }
}

TEST_F(Video, AShowWaitsForTheLoadAndFailsWithIt) {
    // The load takes 1000 ms and start waits only 100, so both shows arrive while it is pending.
    // The second is refused at once and the first hears of the failure later, hence the order of
    // the two results.
    Publisher::loadDelayMs = 1000;
    Publisher::loadFailure = Failure{7, "no fill"};
    start();
    show();
    show();
    wait(2000);
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre("code:-1 msg:ad is playing", "code:7 msg:no fill"));

    Publisher::loadFailure.reset();
    show(/*a point without a row*/ 99);
    // The failed load left no video, so the time for a new load comes on top of the video's own.
    wait(1000 + wholeVideoMs);
    EXPECT_THAT(outcomes, ElementsAre("pause", "resume", "paid"));
}

// Shows a video at three stages: before init, after init, and after the SDK has refused to start.
// Each stage has a message of its own.
TEST_F(Video, WithoutAWorkingSdkEveryShowFailsAtOnce) {
    Publisher::initFailure = Failure{9, "refused"};
    show();
    ads->init();
    show();
    ads->initADSDK([this](const ResultData& result) { initCode = result.code; });
    wait(100);
    show();
    EXPECT_EQ(initCode, 9);
    EXPECT_THAT(outcomes, ElementsAre("code:-1 msg:adHandle is null", "code:-1 msg:adHandle is not init",
                                      "code:-1 msg:the publisher's SDK has not started"));
    EXPECT_FALSE(ads->isShowing());
}

TEST_F(Video, ARewardMayAskForTheNextVideo) {
    start();
    // The reward callback starts the second show from within the first one's ending, so the first
    // must no longer count as playing by then. Only the second show records its payment, hence two
    // pauses but one "paid".
    ads->showAd(
        adPoint, [this] { show(); }, nullptr);
    wait(2 * wholeVideoMs);
    EXPECT_THAT(outcomes, ElementsAre("pause", "resume", "pause", "resume", "paid"));
}

TEST_F(Video, TheCardTakesAllInputAndItsButtonClosesIt) {
    Screen::setSize(375, 812);
    // On this screen the design is drawn at half size and 72.5 lower: the design point (100, 200)
    // lies at (50, 172.5).
    const auto onScreen = [](const Rect& design) { return design.center() / 2 + Vec2{0, 72.5f}; };
    start();
    show();
    wait(500);
    tap(onScreen(VideoCard::picture));
    // The tap reached the card, as the click in the app log shows, but not the game's own events.
    EXPECT_THAT(Input::events(), IsEmpty());
    EXPECT_THAT(appLog.back(), testing::Key("pellan_game_button_click"));
    tap(onScreen(VideoCard::closeButton));
    EXPECT_THAT(outcomes, ElementsAre("pause", "resume", StartsWith("code:1 ")));
    tap({1, 1});
    // With the card closed, the press and the release of this tap both get through.
    EXPECT_THAT(Input::events(), SizeIs(2));
}

TEST_F(Video, ExitDuringAVideoGivesTheScreenBackAndPaysNothing) {
    start();
    show();
    wait(500);
    // Disposing ends the pause but calls neither callback of the show. The fixture's destructor
    // disposes again, so a second call has to be harmless.
    ads->dispose();
    wait(wholeVideoMs);
    EXPECT_THAT(outcomes, ElementsAre("pause", "resume"));
    EXPECT_FALSE(Input::isBlocked());
}

TEST_F(Video, OnlyAMinorIsSentAway) {
    start();
    Publisher::onRealNameSuccess(true);
    EXPECT_FALSE(Application::quitRequested());
    Publisher::onRealNameSuccess(false);
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(Video, BothCardsAreDrawnAndGoAway) {
    Font::setFallback(testing_support::sampleFont());
    Screen::setSize(Screen::DesignWidth, Screen::DesignHeight);
    // Tells whether a card is up by one pixel that its bright paper covers. At the design size,
    // pixel and design coordinates agree. An empty name checks without saving a picture.
    const auto showsPaper = [](const std::string& name) {
        const Image picture = Offscreen::renderScreen();
        if (!name.empty()) picture.savePng("gallery/" + name + ".png");
        return picture.at(90, 820).r > 0.9f;
    };
    start();
    show();
    wait(1500);
    EXPECT_TRUE(showsPaper("VideoCard"));
    wait(wholeVideoMs);

    Publisher::openPrivacySettings();
    wait(500);
    EXPECT_TRUE(showsPaper("PrivacyCard"));
    Input::post({.type = InputEvent::Type::KeyDown, .key = platform::Key::Escape});
    wait(100);
    EXPECT_FALSE(showsPaper(""));
    EXPECT_THAT(log, ContainsRegex("弹窗展示.*弹窗关闭"));
}

}  // namespace
