/*
 * Drives the game's single entry point to the native SDKs and checks what reaches the logs, the
 * listeners and the notification list. Plugins are looked up when the SDK starts, so a test adds
 * its own to the plugin assembly before it calls start(). Events go to two logs, one filled by the
 * fixture's handler here and one kept by the base fixture, and a clock that the tests move by hand
 * decides the day count they carry.
 */
#include "tests/plugin/sdk/SdkFixture.h"
#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/sdk/AIAPSDK.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-framework/app/sdk/PushControl.h"
#include "vorna-platform/sdk/NativeBridge.h"
#include "vorna-platform/sdk/NotificationManager.h"
#include "vorna-plugin/GameSDKAdapter.h"
#include "vorna-plugin/PellanAD.h"

namespace {

using namespace Vorna;
using namespace testing;
using VornaEngine::Ref;
using namespace platform::sdk;

// The number goes in as an int and comes out as text in both logs.
struct LevelEvent : BIDictDynamicData {
    LevelEvent() : BIDictDynamicData("level") {}
    void onSetParams(BIParams& params) override { params.add("to", 3); }
};

// Finishes each purchase at once and ignores the buyer's callback, so results travel only through
// the finish listeners. The token is the first letter of the product: "a1" and "a2" share the
// token "a".
struct Store : AIAPSDK {
    void initSDK() override {}
    void buyProduct(std::string_view productID, Callback<void(const ResultData&)> /*callBack*/) override {
        onBuyProductFinish({.productId = std::string(productID), .transactionToken = std::string(productID, 0, 1)});
    }
};

class NativeSdk : public SdkFixture {
protected:
    NativeSdk() {
        AndroidVornaSDK::onEvent.set([this](std::string_view name, const TextPairs& attributes) {
            std::string& line = cloudLog.emplace_back(name);
            // Each attribute follows the name as " key=value", in the order given, which the
            // expected lines rely on.
            for (const auto& [key, value] : attributes) line += " " + key + "=" + value;
        });
    }

    void start() {
        sdk->init();
        sdk->initSDK("app", "channel", {{"appkey", "secret"}});
    }

    std::string send() {
        std::string answer;
        // Serves for success and failure alike, so send() returns whichever text came. It refers
        // to a local, so the answer has to arrive before send() returns.
        const auto keep = [&](const std::string& text) { answer = text; };
        LevelEvent event;
        BIControl::send(event, keep, keep);
        return answer;
    }

    Ref<NativeSDKControl> sdk = make<NativeSDKControl>();
    std::vector<std::string> cloudLog;
};

TEST_F(NativeSdk, EventsReachBothLogsWithTheDaysSinceTheFirstLaunch) {
    // The clock stands at 06:13:20 in UTC+8.
    constexpr int64_t untilMidnightMs = (17 * 3600 + 46 * 60 + 40) * 1000;
    start();
    // 1 ms before midnight it is still day 0. The 1 ms added later makes it day 1, although less
    // than 18 hours have passed: calendar days are counted in UTC+8, not spans of 24 hours.
    platform::Clock::advanceMs(untilMidnightMs - 1);
    EXPECT_EQ(send(), "ok");
    platform::Clock::advanceMs(1);
    sdk->initSDK("app", "channel", {});
    sdk->statAdFail("u", "video", "sign", "");

    EXPECT_THAT(cloudLog,
                ElementsAre("launch _insTime=1700000000 _insDays=0", "level to=3 _insTime=1700000000 _insDays=0",
                            "launch _insTime=1700000000 _insDays=1",
                            "adFail userId=u adType=video adName=sign _insTime=1700000000 _insDays=1"));
    // Only the event sent through BIControl lands here; the launches and the failed ad go to the
    // other log alone.
    EXPECT_THAT(appLog, ElementsAre(Pair("pellan_game_level", R"({"to":"3","_insTime":"1700000000","_insDays":"0"})")));
    EXPECT_THAT(log, Not(HasSubstr("secret")));

    // After this an event must come back with an error text and not vanish silently.
    sdk->dispose();
    EXPECT_EQ(send(), "为配置 GameSDK");
}

TEST_F(NativeSdk, TheDeviceIdNeedsConsentAndAStartedSdk) {
    start();
    PellanAD::isAuth = true;
    EXPECT_EQ(sdk->getDeviceID(), "");
    // Each of the two flags is tried alone before both are set; either one missing gives an empty
    // id.
    NativeSDKControl::isPrivacyAuth = true;
    PellanAD::isAuth = false;
    EXPECT_EQ(sdk->getDeviceID(), "");
    PellanAD::isAuth = true;
    EXPECT_THAT(sdk->getDeviceID(), AllOf(Not(IsEmpty()), Device::uniqueIdentifier()));
}

TEST_F(NativeSdk, AMissingOrAmbiguousSdkRefuses) {
    // Makes a second candidate for the game SDK. With two to choose from neither is taken, while
    // the login and purchase SDKs have no candidate at all.
    AssemblyControl::pluginAssembly->add<GameSDKAdapter, void, IGameSDK>();
    start();
    EXPECT_FALSE(sdk->haveGameSDK());
    EXPECT_THAT(log,
                AllOf(HasSubstr("错误 配置了多个sdk"), HasSubstr("未配置 LoginSDK "), HasSubstr("未配置 IIAPSDK ")));

    std::vector<int> codes;
    sdk->login([&](const LoginResultData& login) { codes.push_back(login.result.code); });
    sdk->logOut([&](const ResultData& result) { codes.push_back(result.code); });
    sdk->buyProduct("gems", [&](const ResultData& result) { codes.push_back(result.code); });
    // A refusal still calls back, so a caller that waits for the answer is not left hanging.
    EXPECT_THAT(codes, ElementsAre(-1000, -1000, -1000));
}

TEST_F(NativeSdk, PurchasesWaitForTheFirstListener) {
    AssemblyControl::pluginAssembly->add<Store, AIAPSDK>();
    start();
    // Nobody listens yet, so the results are kept by token: "a2" takes the place of "a1", and "b1"
    // stands beside it.
    for (const char* product : {"a1", "a2", "b1"}) sdk->buyProduct(product, nullptr);
    std::vector<std::string> first, second;
    sdk->addProductFinishCallBack([&](const TransactionSucessData& data) { first.push_back(data.productId); });
    sdk->addProductFinishCallBack([&](const TransactionSucessData& data) { second.push_back(data.productId); });
    sdk->buyProduct("c1", nullptr);
    // The first listener gets what was kept, in no fixed order, and then "c1". The second came too
    // late for the kept ones.
    EXPECT_THAT(first, UnorderedElementsAre("a2", "b1", "c1"));
    EXPECT_THAT(second, ElementsAre("c1"));
}

TEST_F(NativeSdk, NotificationsReplaceEachOtherByIdOnceSwitchedOn) {
    const auto push = make<PushControl>();
    push->init();
    push->registerNotification("off", "", 0, 1);
    // While the switch is off, init() creates no manager and a registration is dropped without a
    // word in the log.
    EXPECT_TRUE(!push->manager() && log.empty());

    CommonSetting::openPushNotification = true;
    push->init();
    // Id 5 comes twice, so "new" removes "old" and goes to its own place in the order. Id 0 asks
    // for a fresh id each time, so both of those stay.
    for (const auto& [title, id] : {std::pair{"old", 5}, {"any", 0}, {"new", 5}, {"any", 0}}) {
        push->registerNotification(title, "body", 1'800'000'000'000, id);
    }
    const auto titled = [](const char* title) { return Field(&Notification::title, title); };
    // A reference to the live list, so the last check sees it emptied.
    const auto& pending = push->manager()->pending();
    ASSERT_THAT(pending, ElementsAre(titled("any"), titled("new"), titled("any")));
    EXPECT_NE(pending[0].id, pending[2].id);
    push->clearAllNotifications();
    EXPECT_THAT(pending, IsEmpty());
}

}  // namespace
