
/*
 * Sends the game client's requests to a LocalService and checks the replies. The same checks run
 * against a service answering inside the process and against one in a child program, so both paths
 * must behave alike. SetUp() writes the service's content files first, then starts the chosen
 * service, points the client's address and keys at it and loads the player. From there ask() turns
 * a callback request into a plain call by running frames until a reply or an error arrives.
 */
#include "tests/app/flow/TestApp.h"
#include "tests/support/process/Process.h"
#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/services/AccountRecords.h"
#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/app/services/LocalService.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Folders.h"

namespace Vorna {

namespace {

using Api = CLHttpServerRequest;

/// The client against the service inside the game and, when the parameter is true, against `vorna-service`.
struct Service : TestApp, testing::WithParamInterface<bool> {
    void SetUp() override {
        TestApp::SetUp();
        const std::string content = platform::Folders::streaming();
        writeFile(content + "/setting.json", R"({"signKey":"11112222","headerKey":"33334444"})");
        writeFile(content + "/service.json", R"({"mails":[{"id":1,"title":"hello"}],
            "prizes":[{"id":5,"weight":0},{"id":6,"weight":1},{"id":7,"weight":0}]})");
        const std::string address = GetParam() ? startProgram(content) : startEmbedded(content);
        // The keys repeat those in setting.json. Client and service must hold the same pair, or
        // requests are refused for their signature.
        LocalSetting::config = {.serverHttpURL = address, .signKey = "11112222", .headerKey = "33334444"};
        VornaGlobal::timeUrlPath = address + "/ping/tm";
        GameC::offline->loadPlayer(1);
    }

    static std::string startEmbedded(const std::string& content) {
        // The service is built in the capture, so it lives as long as the handler that answers
        // from it.
        platform::Transfer::setLocalHandler(
            [service = LocalService(content)](const platform::TransferRequest& request) {
                return service.answer(request);
            });
        return "local://service";
    }

    std::string startProgram(const std::string& content) {
        program.emplace(std::vector<std::string>{platform::Folders::data() + "/vorna-service", "--content", content});
        // The first line the program prints is taken as its address, so it must print nothing
        // before that.
        return program->readLine().value();
    }

    /// The reply to a request; empty when it ended in `error`.
    template <class Reply, class... Params, class... Args>
    Ref<Reply> ask(void (*request)(Params...), Args... args) {
        // The callbacks write to this local and to `error`, so the wait has to end before
        // returning. An error left from an earlier request would end it at once, hence the
        // clearing.
        Ref<Reply> reply;
        error.clear();
        request(
            args..., [&](const Ref<Reply>& got) { reply = got; }, [&](const std::string& text) { error = text; });
        runUntil([&] { return reply || !error.empty(); });
        return reply;
    }

    // Stays empty for the embedded service; otherwise it keeps the child process for as long as
    // the fixture lives.
    std::optional<testing_support::Process> program;
    std::string error;
};

TEST_P(Service, GivesTheGameWhatItNeeds) {
    // Server time reads 0 until it is known, and the expiry check below compares against it.
    runUntil([] { return DateControl::getServerTimeMillis() != 0; });
    EXPECT_EQ(ask<ResponseGameConfigData>(&Api::requestGetGameConfigData)->doVerify, "0");

    // The typed pointer settles which signature is meant before ask() deduces its parameters.
    void (*const requestEmail)(int, Api::Reply<CleMailResponseDataData>, Api::Error) = &Api::requestEmail;
    const Ref<EmailItem> mail = ask<CleMailResponseDataData>(requestEmail, 0)->data.at(0);
    EXPECT_EQ(mail->title, "hello");
    EXPECT_GT(mail->expire_time, DateControl::getServerTimeSeconds());
    // Asking from id 0 gave mail 1; asking from id 1 gives nothing more.
    EXPECT_TRUE(ask<CleMailResponseDataData>(requestEmail, mail->id)->data.empty());

    // With weights 0, 1 and 0 only prize 6 may be drawn, however often.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ask<ResponseActLotteryData>(&Api::requestGetActLotteryInfoData, 1)->actLotteryData->id, 6);
    }

    const std::string ownCode = ask<ResponseGameTeamData>(&Api::requestGetTeamInfoData)->invitationCode;
    EXPECT_TRUE(ask<CLBaseResponseData>(&Api::requestAddTeamMemberInfoData, "FRIEND"));
    // A player cannot join by their own code, nor by an empty one.
    EXPECT_FALSE(ask<CLBaseResponseData>(&Api::requestAddTeamMemberInfoData, ownCode));
    EXPECT_FALSE(ask<CLBaseResponseData>(&Api::requestAddTeamMemberInfoData, ""));
    EXPECT_FALSE(ask<CLReceivePackResponseDataData>(&Api::requestReceivePack, "UNKNOWN"));
    EXPECT_FALSE(ask<CLRealNameResponseData>(&Api::requestRealName, "name", "card"));

    // One digit off is enough to be refused. This comes last because the wrong key would fail any
    // later request too.
    LocalSetting::config.signKey = "11112223";
    EXPECT_FALSE(ask<ResponseGameConfigData>(&Api::requestGetGameConfigData));
    EXPECT_EQ(error, "签名错误");
}

INSTANTIATE_TEST_SUITE_P(EmbeddedAndOverHttp, Service, testing::Bool());

using EmbeddedService = Service;

TEST_P(EmbeddedService, HoldsTheSeasonBackForFiveSeconds) {
    const int64_t asked = platform::Clock::nowMs();
    const Ref<ActInfoData> season = ask<ResponseActPrizeData>(&Api::requestGetActPrizeInfoData)->actInfoData;
    // Accepts 5000 to 5100 ms: never early, and at most a tenth of a second late.
    EXPECT_NEAR(platform::Clock::nowMs() - asked, 5050, 50);
    EXPECT_THAT(season->ids, testing::ElementsAre(5, 6, 7));
    // Clock values are milliseconds and the season's bounds are seconds, so 86400 asks for more
    // than a day to be left.
    EXPECT_LE(season->start, asked / 1000);
    EXPECT_GT(season->end, asked / 1000 + 86400);
}

// The alias gives this slow test a suite name of its own, so it can run with `false` alone.
INSTANTIATE_TEST_SUITE_P(Embedded, EmbeddedService, testing::Values(false));

}  // namespace

}  // namespace Vorna
