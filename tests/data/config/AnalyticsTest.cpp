/*
 * Checks the two ways analytics leave the game: dictionary events handed to listeners, and crash
 * reports sent as URLs. The fixture records the URL of each request that reaches its local
 * handler, and listen() renders events as text lines to compare whole. A test picks its starting
 * state by calling logIn() or leaving it out, since the standard keys are read from the objects
 * that logIn() creates. Requests are compared after settle().
 */
#include "tests/data/config/Framework.h"
#include "vorna-data/event/BIEvents.h"
#include "vorna-data/save/GPlayer.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/MainC.h"
#include "vorna-framework/app/flow/MainLoginControl.h"
#include "vorna-framework/app/sdk/NativeSDKControl.h"
#include "vorna-platform/io/Transfer.h"

namespace Vorna {
namespace {

using testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty, testing::Not, testing::StartsWith;

class Analytics : public Framework {
protected:
    void SetUp() override {
        Framework::SetUp();
        VornaSetting::needLogSendServer = true;
        BIControl::init();
        // Each request is answered with status 500, so these tests judge what was sent and do not
        // depend on a successful reply.
        platform::Transfer::setLocalHandler([this](const platform::TransferRequest& request) {
            requests.push_back(request.url);
            return platform::TransferReply{.status = 500};
        });
    }

    // The save id set here comes out twice in a game event, as __saveDid and as userId.
    static void logIn() {
        MainC::mainLogin = make<MainLoginControl>();
        GameC::nativeSdk = make<NativeSDKControl>();
        GameC::player = make<GPlayer>();
        GameC::player->initNewPlayer();
        GPlayer::data->saveDid = "dev1";
    }

    /// Keeps each dictionary event as "name key=value ...".
    void listen() {
        BIControl::addHandleDataFunc([this](BIDictDynamicData& event, const auto&, const auto&) {
            BIParams params;
            event.onSetParams(params);
            std::string& line = events.emplace_back(event.logKey());
            for (const auto& [key, value] : params.entries()) line += " " + key + "=" + value;
        });
    }

    std::vector<std::string> requests;
    std::vector<std::string> events;
};

// Seven events are sent but six lines expected, because the first login goes out before listen()
// registers its handler.
TEST_F(Analytics, GameEventsCarryTheStandardKeysAndThenTheirOwn) {
    logIn();
    BILoginData::create()->sendAndDispose();
    listen();
    BILoginData::create()->sendAndDispose();
    // Until a native user exists __openid reads ---, and from here on it reads open7.
    GPlayer::data->syncData->nativeUser = make<NativeUser>(NativeUser{"token", "", "", "open7"});
    BIZhuangbanData::create(2, -1)->sendAndDispose();
    BILianaiData::create(3, 4)->sendAndDispose();
    BIInitData::create(0, "开始游戏", "4g")->sendAndDispose();
    BIAdFailData::create(1, "Shop", 2, "timeout")->sendAndDispose();
    // What this hook adds lands between the standard keys and userId.
    BIControl::appedDictParamAction = [](BIParams& params) { params.add("extra", 1); };
    BIWheel2Data::create(8001)->sendAndDispose();

    EXPECT_THAT(
        events,
        ElementsAre("login __isRoot=False __release=True __saveDid=dev1 __saveUuid= __cTime= __openid=--- userId=dev1",
                    EndsWith("__openid=open7 userId=dev1 level=2 number=-1"), EndsWith("userId=dev1 level=3 num=4"),
                    EndsWith("initid=0 initname=开始游戏 network=4g"),
                    EndsWith("adType=1 adName=Shop adScene=2 detail=timeout"),
                    EndsWith("extra=1 userId=dev1 id=8001")));
    // A disposed event is reused with its fields as they were: create() without arguments still
    // shows the 4 set by create(3, 4).
    EXPECT_EQ(BILianaiData::create()->num, 4);
}

// Without logIn() there is no MainLoginControl to read from, so sending must end in one counted
// fault rather than throw to the caller.
TEST_F(Analytics, AnEventThatCannotBeBuiltIsAFaultAndNotAnException) {
    listen();
    EXPECT_NO_THROW(BILogoutData::create()->sendAndDispose());
    EXPECT_EQ(platform::faultCount(), 1);
    EXPECT_THAT(log(), HasSubstr(" empty reference to Vorna::MainLoginControl\n\n")) << "the exception form of the log";
}

TEST_F(Analytics, AnErrorBeforeTheSettingsDoesNotLoseLaterCrashReports) {
    Ctrl::errorLog("early");
    settle();
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(log(), HasSubstr("[BIControl] biURL 不可用 : "));

    // This address already has a query, so further keys are joined with &; an address without one
    // gets a ? first.
    VornaGlobal::biUrlPath = "local://log/track?v=1";
    Ctrl::warnLog("only a warning");
    // The & and = of the message are percent-encoded, or they would read as a second parameter.
    // The warning before it sends nothing.
    Ctrl::errorLog("a&b=c");
    settle();
    EXPECT_THAT(requests,
                ElementsAre(StartsWith("local://log/track?v=1&game=Vorna&cause=normal&message=a%26b%3Dc&_=")));
    EXPECT_THAT(log(), HasSubstr("错误！错误！错误！"));
}

TEST_F(Analytics, ACrashReportDescribesTheDeviceAndTheSave) {
    logIn();
    VornaGlobal::biUrlPath = "local://log/track";
    // With two arguments the first becomes the cause, here net; a single argument is reported
    // under the cause normal.
    Ctrl::errorLog("net", "down");
    settle();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_THAT(requests.front(), StartsWith("local://log/track?_os="));
    EXPECT_THAT(requests.front(),
                HasSubstr("&__release=true&__saveDid=dev1&__saveUuid=&__cTime=&game=Vorna&cause=net&"));
    EXPECT_THAT(requests.front(), Not(HasSubstr("__topic__")));
}

}  // namespace
}  // namespace Vorna
