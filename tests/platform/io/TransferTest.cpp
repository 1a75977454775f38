/*
 * Runs transfers against a small local server, files and an in-process handler, and checks their
 * text, errors and timing. Everything happens on one thread: HandServer::answer and finish run
 * application frames in their loops, and that is what moves a transfer forward. A test starts a
 * transfer, lets the server answer once per expected request, then calls finish before it reads
 * the result.
 */
#include "vorna-platform/io/Transfer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "tests/support/process/Process.h"
#include "vorna-platform/engine/Application.h"

using namespace platform;
using testing::HasSubstr;

namespace {

/// A server on the test's own thread, so a transfer that blocked would never get its answer.
class HandServer {
public:
    HandServer() {
        // Port 0 lets the system choose a free port; getsockname then reads it back for the url.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        EXPECT_EQ(::bind(_listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        listen(_listener, 4);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    }
    ~HandServer() { close(_listener); }

    /// Runs frames until a request that ends in `ending` is in, sends `reply` and hangs up.
    std::string answer(std::string_view reply, std::string_view ending = "\r\n\r\n") const {
        int connection = -1;
        std::string request;
        // The listener doesn't block, so accept gives -1 until a client connects, and recv on -1
        // fails at once. Either way a frame runs and the loop tries again. It ends only when the
        // request does, so a transfer must already be under way.
        for (char letter = 0; !request.ends_with(ending); Application::runFrames(1)) {
            if (connection < 0) connection = accept(_listener, nullptr, nullptr);
            while (recv(connection, &letter, 1, MSG_DONTWAIT) == 1) request += letter;
        }
        // MSG_NOSIGNAL keeps a client that has already gone from ending the test process with
        // SIGPIPE.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        // Closing also marks the end of a reply that gives no Content-Length.
        close(connection);
        return request;
    }

    std::string url;

private:
    int _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

// Hands the transfer back so that a check can be chained to the call.
Ref<Transfer> finish(Ref<Transfer> transfer) {
    while (!transfer->isDone()) Application::runFrames(1);
    return transfer;
}

TEST(Transfers, PostAndFollowARedirect) {
    const HandServer server;
    const auto transfer = Transfer::start({server.url + "game", "POST", {{"sign", "a\r\nb"}}, "{body}"});
    // The wait is for the body, because the blank line after the headers comes before it. The line
    // break in the header's value must be dropped, or it would end the header early.
    EXPECT_THAT(server.answer("HTTP/1.0 303 See Other\r\nLocation: /next\r\n\r\n", "{body}"),
                testing::AllOf(HasSubstr("POST /game"), HasSubstr("sign: ab\r\n")));
    // The 303 turns the POST into a GET, which arrives on a new connection.
    EXPECT_THAT(server.answer("HTTP/1.0 200 OK\r\n\r\nfine"), HasSubstr("GET /next"));
    EXPECT_EQ(finish(transfer)->error(), "");
    EXPECT_EQ(transfer->text(), "fine");
}

TEST(Transfers, EndWithAnErrorForABadReply) {
    const HandServer server;
    // In turn: an error status, 3 bytes where 50 were promised, no reply at all, and a redirect
    // from HTTP to a file.
    for (const char* reply : {"HTTP/1.0 404 Not Found\r\n\r\n", "HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\ncut", "",
                              "HTTP/1.0 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"}) {
        const auto transfer = Transfer::get(server.url);
        server.answer(reply);
        EXPECT_NE(finish(transfer)->error(), "") << reply;
    }
}

TEST(Transfers, EndWithAnErrorWhenNobodyAnswers) {
    // The temporary server closes its socket at the end of this statement, so nobody listens on
    // that port any more.
    const std::string refused = HandServer().url;
    for (const char* url : {refused.c_str(), "/a//b.bin", "ftp://127.0.0.1/", "file:////no/such/file", "file:////"}) {
        EXPECT_NE(finish(Transfer::get(url))->error(), "") << url;
    }
    const HandServer silent;
    // The system completes the connection from the listen queue, but no answer follows, so the
    // timeout must end it.
    EXPECT_TRUE(finish(Transfer::start({.url = silent.url, .timeoutMs = 100}))->timedOut());

    const auto abandoned = Transfer::get(silent.url);
    Transfer::awaitNetwork(20);
    abandoned->dispose();
    EXPECT_EQ(abandoned->error(), "aborted");
}

TEST(Transfers, ReadALargeFileOverSeveralFrames) {
    const testing_support::TemporaryFolder folder;
    Bytes content(8 << 20, 7);
    // A last byte unlike the rest shows whether the end arrived in its place.
    content.back() = 9;
    writeFile(folder / "a%20b", content);
    // The file's name really contains %20, so the path must be used without decoding.
    const auto transfer = Transfer::get("file:///" + folder / "a%20b");
    Application::runFrames(1);
    EXPECT_FALSE(transfer->isDone());
    EXPECT_GT(transfer->bytesReceived(), 0);
    EXPECT_TRUE(finish(transfer)->bytes() == content);
}

TEST(Transfers, AskTheLocalServiceOnALaterFrame) {
    Transfer::setLocalHandler([](const TransferRequest& request) {
        return TransferReply{200, request.url + request.body};
    });
    const auto transfer = Transfer::start({.url = "local://time", .body = "?"});
    // The handler could answer at once, but callers must not see a transfer finish inside start.
    EXPECT_FALSE(transfer->isDone());
    Application::runFrames(1);
    EXPECT_EQ(transfer->text(), "local://time?");
}

}  // namespace
