/*
 * Runs HTTP requests, record requests and the loader against servers on the loopback address.
 * FolderServer answers with files and echoes what is posted, while SilentServer lets a connection
 * open and never replies, which is how timeouts and quitting are reached. Replies arrive only
 * while frames run, so a test sends, steps frames or waits with runUntil, and then checks the
 * results collected in the fixture.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include "tests/support/framework/FolderServer.h"
#include "tests/support/framework/FrameworkTest.h"
#include "vorna-framework/engine/core/DIntData.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/load/VornaLoader.h"
#include "vorna-framework/engine/net/NetControl.h"
#include "vorna-framework/engine/net/SimpleHttpRequest.h"
#include "vorna-framework/engine/net/UrlBuilder.h"

using namespace VornaEngine;
using namespace testing_support;

namespace {

/// Takes connections and never answers.
class SilentServer {
public:
    SilentServer() {
        // Port 0 lets the system choose a free one, and getsockname reads back which it was. The
        // url can therefore only be built after bind.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(_listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        // No accept is needed: the kernel completes connections up to the backlog by itself, so a
        // client connects and then waits.
        listen(_listener, 8);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~SilentServer() { close(_listener); }

    std::string url;

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
};

class Http : public FrameworkTest {
protected:
    void SetUp() override { boot(); }

    // Puts replies and errors into one list, errors with a prefix, so a test can count finished
    // requests whatever their outcome.
    void request(const std::string& url, HttpMethodType method = HttpMethodType::Get, int timeOut = 30'000) {
        SimpleHttpRequest::httpRequest(
            url, method, "武林", timeOut, [this](const std::string& text) { results.push_back(text); },
            [this](const std::string& error) { results.push_back("error:" + error); });
    }

    FolderServer server{folder.path()};
    SilentServer silent;
    std::vector<std::string> results;
};

TEST_F(Http, RequestsFinishInALaterFrameWithTheReplyOrAnError) {
    platform::writeFile(folder / "page", platform::toBytes("text"));
    platform::writeFile(folder / "empty", {});
    request(server.url + "/page?a=1");
    request(server.url + "/empty");
    request(server.url + "/echo", HttpMethodType::Post);
    request(server.url + "/absent");
    request("no address");
    // This callback adds no result of its own. The request it starts before it throws does, which
    // makes six with the five above.
    SimpleHttpRequest::httpRequest(server.url + "/page", [&] {
        request(server.url + "/page");
        throw std::runtime_error("a failing callback stops no other");
    });
    expectedFaults = 1;
    EXPECT_THAT(results, IsEmpty());
    EXPECT_TRUE(runUntil([&] { return results.size() == 6; }));
    EXPECT_THAT(results,
                UnorderedElementsAre("text", "", "武林", MatchesRegex("error:.+"), MatchesRegex("error:.+"), "text"));
    EXPECT_THAT(lines, testing::Contains("a failing callback stops no other\n\n"));
}

TEST_F(Http, UnansweredRequestsTimeOutOrEndWithTheFrameworkAsNoError) {
    request(silent.url, HttpMethodType::Get, 100);
    request(silent.url);
    // One millisecond short of the timeout of 100. The three short frames after it bring the time
    // to 102, and only the first request has ended by then.
    frame(99);
    EXPECT_THAT(results, IsEmpty());
    frames(3, 1);
    const auto socket = make<Object>();
    NetControl::addSocket(socket);
    VornaSetup::exit();
    NetControl::dispose();
    // A second dispose must find nothing left to end. The other silent request adds neither a
    // reply nor an error.
    NetControl::dispose();
    EXPECT_THAT(results, ElementsAre("error:超时"));
    EXPECT_TRUE(socket->isDisposed());
}

/// Comes back from the echo with the high byte of its data id as the result.
struct EchoRequest : DataRecord<EchoRequest, BytesHttpRequest> {
    // The echo returns the body, which starts with these two bytes. The first, 7, is taken as the
    // result, and toRead consumes the second, 5, before the fields.
    static constexpr int dataID = 0x0705;

    void sendTo(std::string url) {
        _url = std::move(url);
        send();
    }
    void toRead() override {
        EXPECT_EQ(_resultStream->readByte(), 5);
        readResult(reply, *_resultStream);
    }
    void onComplete() override { result = _result; }

    int key = 300;
    int value = -4;
    // Only key and value are listed, so reply and result stay out of the body. The echoed 300 and
    // -4 are read into reply, and their product is -1200.
    BOOST_DESCRIBE_CLASS(EchoRequest, (), (key, value), (), ())

    DIntData reply;
    std::optional<int> result;
};

TEST_F(Http, ARecordTravelsAsTheBody) {
    for (const bool full : {false, true}) {
        const auto echo = make<EchoRequest>();
        echo->setNeedFullWrite(full);
        echo->sendTo(server.url + "/echo");
        EXPECT_TRUE(runUntil([&] { return echo->result == 7; }));
        EXPECT_EQ(echo->reply.key * echo->reply.value, -1200);
    }
    const auto lost = make<EchoRequest>();
    // An empty address cannot be sent to, and the request still completes, with -1 as its result.
    lost->sendTo("");
    EXPECT_TRUE(runUntil([&] { return lost->result == -1; }));
}

/// Keeps the errors that end its exchange.
struct ErrorsKept : BaseHttpRequest {
    void sendTo(std::string url) {
        _url = std::move(url);
        send();
    }
    void onError(const std::string& errMsg) override { errors.push_back(errMsg); }

    std::vector<std::string> errors;
};

TEST_F(Http, TheQuitEndsEachRequestOnceAndNoOwnerHearsOfItAsAFailure) {
    const auto kept = make<ErrorsKept>();
    kept->sendTo(silent.url);
    const auto echo = make<EchoRequest>();
    echo->sendTo(silent.url);
    frame(1);
    NetControl::dispose();
    NetControl::dispose();
    // Exactly one entry after two calls of dispose, and an empty text, which sets the quit apart
    // from a real error.
    EXPECT_THAT(kept->errors, ElementsAre(""));
    EXPECT_TRUE(kept->endedByQuit());
    // A record request has no error path of its own: a failure completes it with no result, the quit does not.
    EXPECT_EQ(echo->result, std::nullopt);
}

TEST_F(Http, ALoaderReportsAStalledDownloadAndStartsCleanAfterAnUnload) {
    const auto loader = make<VornaLoader>();
    loader->setCompleteCall([&] { results.push_back(loader->getText()); });
    loader->setIoErrorCall([&] { results.emplace_back("error"); });
    loader->loadFromNet(silent.url);
    // Ignored because a load is running: it neither replaces the first address nor leads to a
    // second error.
    loader->loadFromNet("ignored while it loads");
    // The stalled download ends after 30 seconds, so 29 frames of a second must bring nothing and
    // the next one the error.
    frames(29, 1000);
    EXPECT_THAT(results, IsEmpty());
    frame(1000);
    EXPECT_EQ(logged("io出错:,2,"), 1);

    VornaSetting::useWebRequestLoader = true;
    // The page does not exist yet. The failure is logged, but the error callback stays silent: the
    // results at the end hold only the error of the first load. Unloading must also drop the wait
    // for a retry.
    loader->loadFromNet(server.url + "/page", true);
    EXPECT_TRUE(runUntil([&] { return logged("io出错:,1,") == 1; }));
    loader->unload();
    platform::writeFile(folder / "page", platform::toBytes("text"));
    loader->loadFromNet(server.url + "/page");
    EXPECT_TRUE(runUntil([&] { return !loader->isLoading(); }, 10)) << "the old retry wait is over";
    EXPECT_THAT(results, ElementsAre("error", "text"));
}

TEST(Addresses, ValuesCannotChangeTheQuery) {
    UrlBuilder builder("u");
    builder.put("a", "1&b=2 武-._~");
    builder.put("b", true);
    // Only the value is escaped, with the unreserved characters - . _ ~ left alone. The call also
    // drops the query, so the next put starts again with a question mark.
    EXPECT_EQ(builder.getStringAndClearToHead(), "u?a=1%26b%3D2%20%E6%AD%A6-._~&b=true");
    builder.put("n", int64_t{-5});
    EXPECT_EQ(builder.getString(), "u?n=-5");
    UrlBuilder withQuery("u?x=1");
    withQuery.put("n", 5);
    EXPECT_EQ(withQuery.getString(), "u?x=1&n=5");
}

}  // namespace
