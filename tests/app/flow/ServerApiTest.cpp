/*
 * Checks the client's side of the server protocol: the cipher, the body and reply of each
 * endpoint, bad servers, and the features built on the replies. In the ServerApi tests a
 * TestServer is told what to answer for a path, a request is sent, and its callback adds one line
 * of text to `outcomes`, which outcome() waits for and takes. Replies become JSON and failures
 * start with "error:", so either can be compared as text. Real-name checks run as a table of
 * server answers, and the final test covers the request binding of GameServer, which needs no
 * server.
 */
#include "tests/app/flow/TestApp.h"
#include "tests/app/flow/TestServer.h"

#include <limits>

#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/save/GameOfflineControl.h"
#include "vorna-framework/app/save/LocalSaveControl.h"
#include "vorna-framework/app/services/AccountRecords.h"
#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/app/services/GameServer.h"
#include "vorna-framework/app/services/RealNameControl.h"
#include "vorna-framework/app/services/RemoteConfigControl.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-platform/engine/Application.h"

namespace Vorna {

namespace {

using Api = CLHttpServerRequest;
using testing::HasSubstr, testing::Not;

TEST(ServerCipher, MatchesVectorsWorkedOutSeparately) {
    const ServerCipher cipher(LocalSettingData{.signKey = "87654321", .headerKey = "12345678"});
    // Sealing is repeatable, so fixed results can be compared. The lengths show the padding: 1 and
    // 4 bytes of text both seal to 8 bytes, and the 23 bytes of the last text to 28, a whole
    // number of four-byte words plus one more word.
    for (const auto& [text, sealed] : {std::pair{"a", "ivHe8vKjsoc="},
                                       {"abcd", "eWiTF9ca8IE="},
                                       {R"({"名":"武林 Hello!"})", "iXMLHCmV5fs8lGglV9H7NAXdG6nI8zB5FNDF2A=="}}) {
        EXPECT_EQ(cipher.seal(text), sealed);
        EXPECT_EQ(cipher.open(sealed), text);
    }
    // In turn: nothing, too few bytes, missing padding, padding in the middle, a character outside
    // base64, 9 bytes where whole words are needed, and well-formed base64 with one letter
    // changed. The last can be noticed only after unsealing, and must still throw instead of
    // returning junk.
    for (const char* bad :
         {"", "AAAA", "ivHe8vKjsoc", "ivHe8v=jsoc=", "ivHe8vKjso!=", "ivHe8vKjsod1", "jvHe8vKjsoc="}) {
        EXPECT_THROW(cipher.open(bad), std::invalid_argument) << bad;
    }

    // Members that are not given still appear in the token, as empty strings.
    const std::string token = cipher.sealToken({.uid = "me", .ts = "1800000000", .rd = "0a1b2c3d"}, "{}");
    EXPECT_EQ(cipher.open(token), R"({"uid":"me","aid":"","did":"","oid":"","ts":"1800000000","rd":"0a1b2c3d",)"
                                  R"("sig":"701153ab1211570eb7744b7144cc33f9","model":"","ver":""})");
    EXPECT_TRUE(cipher.openToken(token, "{}"));
    // The signature covers the exact bytes of the body: "{ }" means the same JSON as "{}" and is
    // refused all the same.
    EXPECT_FALSE(cipher.openToken(token, "{ }"));
}

// Shared state of the server tests. Success and failure callbacks write to the same list, so a
// request that reports both is caught as two outcomes.
struct ServerApi : TestApp {
    void SetUp() override {
        TestApp::SetUp();
        GameC::offline->loadPlayer(1);
        // A fixed id in place of the generated one, since the tests compare it with the uid of the
        // requests. It can be set only once the player is loaded.
        save().saveUuid = "me";
    }

    /// A reply handler that notes the reply as JSON.
    template <class Reply = CLBaseResponseData>
    Api::Reply<Reply> note() {
        // Writing the parsed reply back to JSON shows what the typed object really took over,
        // defaults included, and not what the server sent.
        return [this](const Ref<Reply>& reply) { outcomes.push_back(JsonMapper::ToJson(*reply)); };
    }
    /// Waits for a request's callback, and sees that no second one follows.
    std::string outcome() {
        runUntil([this] { return !outcomes.empty(); });
        // Leaves time for a wrong second callback to arrive before the count is checked.
        run(100);
        EXPECT_EQ(outcomes.size(), 1u);
        // Takes the text and leaves the list empty, ready for the next request of the same test.
        return std::exchange(outcomes, {}).at(0);
    }

    TestServer server;
    std::vector<std::string> outcomes;
    // The prefix keeps a failure from being mistaken for a reply, even when its text is empty.
    const Api::Error fail = [this](const std::string& error) { outcomes.push_back("error:" + error); };
};

TEST_F(ServerApi, EveryEndpointMakesItsRoundTrip) {
    struct Case {
        std::string path;
        Action send;
        /// What the body holds before the common members.
        std::string members;
        TestServer::Reply reply;
        // The default suits endpoints that answer with nothing but a result code.
        std::string seen = R"("code":0)";
    };
    const Case cases[] = {
        {"config",
         [&] { Api::requestGetGameConfigData(note<ResponseGameConfigData>(), fail); },
         R"("invitationCode":"",)",
         {R"({"openFunctionDict":{"shop":["a"]},"new":[1]})"},
         R"("openFunctionDict":{"shop":["a"]})"},
        {"email",
         [&] { Api::requestEmail(4, note<CleMailResponseDataData>(), fail); },
         R"("eid":4,"platform":"WindowsPlayer","channel":"shop","version":"1.2",)",
         {R"({"data":[{"id":5,"attachment":[{"configId":"2","count":9}]}]})"},
         R"({"configId":"2","count":9,"resType":0})"},
        {"receivePack", [&] { Api::requestReceivePack("礼/包", note<CLReceivePackResponseDataData>(), fail); },
         R"("code":"\u793C/\u5305",)", server.sealed(R"([{"resType":2,"configId":"1","count":3}])"),
         R"("receivePackDatas":[{"resType":2,"configId":"1","count":3}])"},
        {"act/prize", [&] { Api::requestGetActPrizeInfoData(note<ResponseActPrizeData>(), fail); }, "",
         server.sealed(R"({"ids":[1,2],"actId":3})"), R"("actInfoData":{"ids":[1,2],"actId":3,)"},
        {"act/lottery", [&] { Api::requestGetActLotteryInfoData(3, note<ResponseActLotteryData>(), fail); },
         R"("actId":3,)", server.sealed(R"({"id":2,"t":5000000000})"), R"("actLotteryData":{"id":2,"t":5000000000})"},
        {"team/info",
         [&] { Api::requestGetTeamInfoData(note<ResponseGameTeamData>(), fail); },
         R"("invitationCode":"",)",
         {R"({"uids":["x"]})"},
         R"("uids":["x"])"},
        {"team/addMember", [&] { Api::requestAddTeamMemberInfoData("AB", note(), fail); }, R"("invitationCode":"AB",)"},
        {"team/removeMember", [&] { Api::requestRemoveTeamMemberInfoData("AB", "x", note(), fail); },
         R"("invitationCode":"AB","uid":"x",)"},
        {"user/verify",
         [&] { Api::requestRealName("n", "c", note<CLRealNameResponseData>(), fail); },
         R"("name":"n","card":"c",)",
         {R"({"cid":"k"})"},
         R"("cid":"k")"},
        {"user/idStatus",
         [&] { Api::requestRealNameState(note<CLRealNameResponseData>(), fail); },
         "",
         {R"({"adult":1})"},
         R"("adult":1)"},
        {"user/antiAddict",
         [&] { Api::requestAntiAddict("k", note<CLAntiAddictResponseData>(), fail); },
         R"("pi":"k",)",
         {R"({"desc":"d"})"},
         R"("desc":"d")"},
        {"order/verify",
         [&] {
             // After the leading empty braces the values follow in the order in which the body
             // lists them, from orderId to type.
             Api::requestOrderVerifyData({{}, "o", "p", "r", "n", 1, 2}, note<VerifyData>(), fail);
         },
         R"("orderId":"o","productId":"p","receipt":"r","packageName":"n","platform":1,"type":2,)",
         server.sealed(R"({"orderId":"o","count":2})"), R"({"orderId":"o","timestamp":0,"count":2,)"},
        {"getShareData",
         [&] { Api::requestGetShareDataData({"x"}, note<ResponseShareData>(), fail); },
         R"("uids":["x"],)",
         {R"({"data":[{"uid":"x","data":"d"}]})"},
         R"([{"uid":"x","data":"d"}])"},
        {"upShareData", [&] { Api::requestUpShareDataData(JsonData::parse("[1]"), note(), fail); }, R"("data":"[1]",)"},
        {"user/info",
         [&] { Api::requestGetUserData(note<UserSyncData>(), fail); },
         "",
         {R"({"data":{"archiveInfo":{"a":1},"archivePlayerUrls":{"3":"u"}}})"},
         R"("archiveInfo":{"a":1},"archivePlayerUrls":{"3":"u"})"},
        {"data", [&] { Api::requestPutUserData(make<UserSyncData>(), note(), fail); },
         R"("data":{"userInfo":null,"archiveInfo":null,"archivePlayerUrls":{},"saveUuid":""},)"},
        {"user/delete", [&] { Api::requestDeleteUserData(note(), fail); }},
        {"upload",
         [&] { Api::requestUpload(note<SaveResponseData>(), fail, true); },
         fmt::format(R"("path":"archive/1/me.dat","body":"{}","force":1,)", GameC::offline->getBase64SaveData()),
         {R"({"url":"u"})"},
         R"("url":"u")"},
        {"archive/submit",
         [&] { Api::requestSubmitArchiveData("a", note<ResponseDataSubmitArchiveData>(), fail); },
         R"("archiveCode":"a",)",
         {R"({"url":6})"},
         R"("url":6)"},
        {"archive/check",
         [&] { Api::requestArchiveData("a", note<ResponseDataCheckArchiveData>(), fail); },
         R"("archiveCode":"a",)",
         {R"({"status":2})"},
         R"("status":2)"},
        {"getArchiveState",
         [&] { Api::requestGetArchiveStateData(note<CLArchiveResponseData>(), fail); },
         R"("uuid":"me",)",
         {R"({"state":4})"},
         R"("state":4)"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.path);
        server.answer("/game/" + one.path, one.reply);
        one.send();
        EXPECT_THAT(outcome(), HasSubstr(one.seen));
        // Taken in every round, so that each case looks at its own request.
        const TestServer::Request request = server.takeRequests().at(0);
        EXPECT_EQ(request.path, "/game/" + one.path);
        EXPECT_EQ(request.uid, "me");
        // Compares the whole body, so a missing, additional or reordered member fails. The
        // endpoint's members come first and the common ones last; without members of its own the
        // body is just the common ones.
        EXPECT_EQ(request.body, "{" + one.members + R"("appid":"app","ut":8})");
    }
}

TEST_F(ServerApi, ABadServerGivesExactlyOneErrorAndLeaksNothing) {
    const auto ask = [&](const TestServer::Reply& reply) {
        server.answer("/game/act/prize", reply);
        Api::requestGetActPrizeInfoData(note<ResponseActPrizeData>(), fail);
        // No callback may run inside the request call itself. A caller can rely on its code after
        // the call running first.
        EXPECT_TRUE(outcomes.empty());
        return outcome();
    };
    EXPECT_EQ(ask({R"({"code":3,"message":"no"})"}), "error:no");
    // An empty body is an error too, though one with no text.
    EXPECT_EQ(ask({""}), "error:");
    // A caller that waits for no reply still hears the refusal.
    server.answer("/game/act/prize", {R"({"code":3,"message":"no"})"});
    Api::requestGetActPrizeInfoData(nullptr, fail);
    // The reply handler above is null, and the error handler must be called regardless.
    EXPECT_EQ(outcome(), "error:no");

    // Each of these has to end in an error with some text: a good body under status 500, broken
    // JSON, members of the wrong type, and sealed content that does not fit. The million opening
    // brackets would exhaust the stack of a reader that recurses without a limit, and the 4 MiB of
    // letters is valid base64 that was never sealed.
    const TestServer::Reply unreadable[] = {
        {"{}", 500},
        {R"({"accessToken":"secret","code":)"},
        {R"({"code":"secret"})"},
        {R"({"code":1.0})"},
        {R"({"data":7})"},
        {R"({"data":"secret"})"},
        {"[]"},
        {std::string(1 << 20, '[')},
        {R"({"data":")" + std::string(4 << 20, 'A') + R"("})"},
        server.sealed(R"({"ids":["secret"]})"),
        server.sealed("null"),
    };
    for (const auto& reply : unreadable)
        EXPECT_THAT(ask(reply), testing::MatchesRegex("error:.+")) << reply.body.substr(0, 40);
    // A transfer cut off where what came so far would read as a reply.
    EXPECT_EQ(ask({.body = "{}" + std::string(100, ' '), .cuts = true}), "error:Transferred a partial file");
    // The server never answers here, so the client has to give up by itself.
    EXPECT_EQ(ask({.stalls = true}), "error:超时");

    // Nor does a frame wait for it meanwhile.
    server.answer("/game/act/prize", {.stalls = true});
    Api::requestGetActPrizeInfoData(note<ResponseActPrizeData>(), fail);
    std::chrono::steady_clock::duration longest{};
    // Times each frame alone, since a total would hide one long stall. A request that blocked
    // while waiting would push a single frame over 100 ms.
    for (int frame = 0; frame < 120; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        platform::Application::runFrames(1);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(longest, std::chrono::milliseconds(100));
    // The request sent before the frames is still open and must end in its own timeout.
    EXPECT_EQ(outcome(), "error:超时");
    // Stopped last, because nothing can be answered after it. Having no server at all must give an
    // error as well.
    server.stop();
    EXPECT_THAT(ask({}), testing::MatchesRegex("error:.+"));

    // Replies above contained "secret", and the two numbers are the signing and header keys. The
    // log may tell where and how a reply failed but not what it said: {"code":"secret"} shows up
    // below only as its 17 bytes.
    for (const char* secret : {"secret", "87654321", "12345678"}) EXPECT_THAT(log(), Not(HasSubstr(secret)));
    // The exception as the tag; its path, size and trace, never the reply, as the text.
    EXPECT_THAT(log(), HasSubstr("Can't assign value (type string) to type int\n/game/act/prize: a reply of 17 bytes " +
                                 Ctrl::stackTraceToString(std::invalid_argument("")) + "\n"));
    // A bad reply is an expected failure, logged but not counted as a fault.
    EXPECT_EQ(platform::faultCount(), 0);
}

TEST_F(ServerApi, ABodyWithNoJsonFormIsNotSentAndItsCallerHearsWhy) {
    // Drops earlier requests, so that the empty list at the end speaks for this one alone.
    server.takeRequests();
    const auto record = make<UserSyncData>();
    // JSON has no way to write NaN, so building the body fails before anything can be sent.
    record->archiveInfo = JsonData(std::numeric_limits<double>::quiet_NaN());
    Api::requestPutUserData("me", record, note(), fail);
    EXPECT_THAT(outcome(), HasSubstr("no JSON form"));
    // Gives a request that was sent after all half a second to reach the server.
    run(500);
    EXPECT_TRUE(server.takeRequests().empty());
}

TEST_F(ServerApi, RemoteConfigurationIsReadForThisChannelAndKeptThroughAFailure) {
    const auto fetch = [&](std::string reply) {
        server.answer("/game/config", {std::move(reply)});
        // Success adds an empty text and failure an error, so outcome() returns either way. What
        // counts is the state afterwards.
        GameC::remoteConfig->requestRemoteConfig([&] { outcomes.emplace_back(); }, fail);
        outcome();
        return GameC::remoteConfig->needsRealName();
    };
    EXPECT_FALSE(fetch(R"({"channelArr":"shop"})"));
    // The channel must match a whole entry: "shop" is not in "shops,a", although the text contains
    // it.
    EXPECT_FALSE(fetch(R"({"doVerify":"1","channelArr":"shops,a"})"));
    EXPECT_FALSE(GameC::remoteConfig->isAuditing());
    EXPECT_TRUE(fetch(R"({"doVerify":"1","channelArr":"a,shop","auditVersionDict":{"shop":"1.2"},)"
                      R"("openFunctionDict":{"shop":["x"],"a":["y"]}})"));
    // After an unreadable reply the previous configuration stays, so the answers remain those of
    // the last good one.
    EXPECT_TRUE(fetch("broken"));
    EXPECT_TRUE(GameC::remoteConfig->isAuditing());
    EXPECT_TRUE(GameC::remoteConfig->isActiveFunction("x"));
    // "y" is listed for channel "a" only, so it stays off for "shop".
    EXPECT_FALSE(GameC::remoteConfig->isActiveFunction("y"));
}

// In the save, 0 is not yet known, 1 a minor and 2 an adult. An adult passes at once, while a
// minor is passed on to a second request that decides whether they may play now.
TEST_F(ServerApi, RealNameChecksEndAsTheServerDecides) {
    constexpr const char* Card = "11010519491231002X";
    const std::string adult = R"({"adult":1})", minor = R"({"cid":"kid"})", mayPlay = "{}";
    const std::string bedtime = R"({"state":1,"desc":"bedtime"})", down = R"({"code":1,"message":"down"})";
    // `identity` answers the first request, whose path depends on `fillsInForm`; `antiAddict`
    // answers the one that may follow. `logged` is checked only when it is not empty.
    struct Case {
        bool fillsInForm;
        int typeBefore;
        std::string identity;
        std::string antiAddict;
        std::string result;
        int typeAfter;
        std::string_view logged;
    };
    // `down` also marks a request that should not matter. An adult whose second answer is `down`
    // still gets code 0, and so does a player already known as type 2 with both down. An adult
    // flag in the second answer turns a minor into type 2, and an unknown type such as 9 is let in
    // but logged.
    const Case cases[] = {
        {false, 0, adult, down, "code:0 msg:", 2},
        {false, 0, R"({"state":2})", down, "code:-10 msg:需要实名认证", 0},
        {false, 0, down, down, "code:-1 msg:down", 0},
        {false, 0, minor, mayPlay, "code:0 msg:", 1},
        {false, 0, minor, bedtime, "code:-11 msg:bedtime", 1},
        {false, 0, minor, adult, "code:0 msg:", 2},
        {false, 0, minor, down, "code:-1 msg:down", 1},
        // A minor whom the server gave no id has nothing to be asked about, and is let in.
        {false, 1, down, down, "code:0 msg:", 1, "未成年状态，没有cid记录"},
        {false, 0, R"({"cid":""})", down, "code:0 msg:", 1, "未成年状态，没有cid记录"},
        {false, 2, down, down, "code:0 msg:", 2},
        {false, 9, adult, mayPlay, "code:0 msg:", 9, "认证状态无法处理"},
        {true, 0, R"({"state":1})", down, "code:-1 msg:系统繁忙，请稍后再试", 0},
        {true, 0, R"({"state":2})", down, "code:-1 msg:认证失败", 0},
        {true, 0, minor, bedtime, "code:-11 msg:bedtime", 1},
        {true, 0, adult, down, "code:0 msg:", 2},
        {true, 0, R"({"adult":0})", down, "code:0 msg:", 1, "未成年状态，没有cid记录"},
    };
    const RealNameControl::Result noteResult = [&](const ResultData& result) { outcomes.push_back(result.toString()); };
    for (const Case& one : cases) {
        // The pointer difference is the index of the case in the table.
        SCOPED_TRACE(&one - cases);
        // Both values are left in the save by the previous case, and a remembered cid would change
        // how a minor is treated.
        save().realNameType = one.typeBefore;
        save().cid = "";
        server.answer(one.fillsInForm ? "/game/user/verify" : "/game/user/idStatus", {one.identity});
        server.answer("/game/user/antiAddict", {one.antiAddict});
        one.fillsInForm ? GameC::realName->requestVerify("张三", Card, noteResult)
                        : GameC::realName->checkRealName(noteResult);
        EXPECT_EQ(outcome(), one.result);
        EXPECT_EQ(save().realNameType, one.typeAfter);
        if (!one.logged.empty()) {
            EXPECT_THAT(log(), HasSubstr(one.logged));  // an error that repeats is written once
        }
    }
    // Neither the log nor the save may hold the identity number that was typed in.
    EXPECT_THAT(log() + JsonMapper::ToJson(save()), Not(HasSubstr(Card)));

    // The device counts as having seen the verification once the check that follows it has answered.
    save().realNameType = 0;
    MainC::save->removeBool(LocalSaveType::RealName);
    server.answer("/game/user/verify", {adult});
    // The flag is read inside the callback, where " seen" must still be missing, and once more
    // after outcome(), where it must be set.
    GameC::realName->requestVerify("张三", Card, [&](const ResultData& result) {
        outcomes.push_back(result.toString() + (MainC::save->getBool(LocalSaveType::RealName) ? " seen" : ""));
    });
    EXPECT_EQ(outcome(), "code:0 msg:");
    EXPECT_TRUE(MainC::save->getBool(LocalSaveType::RealName));

    // Some channels ask an adult again on a device that has not seen the verification.
    server.answer("/game/config", {R"({"clearArchiveDoVerify":"shop"})"});
    // The player is an adult by now and the device has seen the verification, so the check passes
    // although "shop" is one of those channels.
    GameC::remoteConfig->requestRemoteConfig([&] { GameC::realName->checkRealName(noteResult); }, fail);
    EXPECT_EQ(outcome(), "code:0 msg:");
    // Without the flag the same adult is sent back to verification.
    MainC::save->removeBool(LocalSaveType::RealName);
    GameC::realName->checkRealName(noteResult);
    EXPECT_EQ(outcome(), "code:-10 msg:需要实名认证");
}

TEST(RealName, KnowsAWellFormedIdentityNumber) {
    // The 18-character form ends in a check character. For the first number the weighted digit sum
    // is 167, which leaves 2 modulo 11, and that stands for X; a small x is accepted as well. The
    // older form has 15 digits and no check character.
    for (const char* good : {"11010519491231002X", "11010519491231002x", "110105491231002"}) {
        EXPECT_TRUE(RealNameControl::checkIDCard(good)) << good;
    }
    // In turn: empty, a wrong check digit, 17 characters, month 13, 29 February in 1949, which was
    // no leap year, an unknown region, a letter among the digits, an X in the short form, and a
    // sign that a number parser would accept.
    for (const char* bad : {"", "110105194912310021", "11010519491231002", "110105491331002", "110105490229002",
                            "100105491231002", "1x0105491231002", "11010549123100X", "+1010519491231002X"}) {
        EXPECT_FALSE(RealNameControl::checkIDCard(bad)) << bad;
    }
}

using SocketServer = TestApp;

TEST_F(SocketServer, OneBoundRequestAtATimeAwaitsItsAnswerForTwoSecondsAtMost) {
    constexpr int Ask = 1000, Answer = 1001, Unbound = 1002;
    const auto server = make<GameServer>();
    server->init();
    MessageBindTool binds;
    // Ask is released by Answer. Unbound is given no binding, so it never has to wait.
    binds.put(Ask, make<std::vector<int>>(std::vector{Answer}));
    server->addClientRequestBind(binds);
    EXPECT_TRUE(server->createResponse(VornaResponseType::RePing));
    // An id nobody registered gives no response object, whereas the ping reply is known from the
    // start.
    EXPECT_FALSE(server->createResponse(Unbound));

    // A true result both allows the request and marks it as waiting, so the very next check for it
    // is refused and the delay display comes on.
    EXPECT_TRUE(server->checkRequestBind(Ask));
    EXPECT_TRUE(server->checkRequestBind(Unbound));
    EXPECT_FALSE(server->checkRequestBind(Ask));
    EXPECT_TRUE(server->isShowDelayUI());
    // A response that is not bound to the request must not release it.
    server->checkResponseUnbind(Unbound);
    EXPECT_FALSE(server->checkRequestBind(Ask));
    server->checkResponseUnbind(Answer);
    // The answer frees the request, and this check at once starts a new wait, with the delay
    // display off again.
    EXPECT_TRUE(server->checkRequestBind(Ask));
    EXPECT_FALSE(server->isShowDelayUI());

    run(1000);
    EXPECT_TRUE(server->isShowDelayUI()) << "late after half a second";
    EXPECT_FALSE(server->checkRequestBind(Ask));
    // 2500 ms have now passed since the request was allowed, but only 1500 since the refused check
    // above. Its release shows that a refusal does not start the two seconds over.
    run(1500);
    EXPECT_TRUE(server->checkRequestBind(Ask)) << "given up after two seconds";
    // The check just before began another wait; clear() ends it without an answer or the time
    // running out.
    server->clear();
    EXPECT_TRUE(server->checkRequestBind(Ask));
    server->dispose();
}

}  // namespace

}  // namespace Vorna
