/*
 * Runs a real client socket against Peer over the loopback, in the four combinations of TCP or KCP
 * and threads or async. The test's own thread moves everything in turn: runUntil steps the peer,
 * then the main-thread work, then the socket, until a condition holds. Results are read from three
 * places: the values echoed, the client's events and the log. The Frames tests at the end need no
 * connection and feed the decoder directly.
 */
#include <gmock/gmock.h>

#include "tests/engine/socket/Peer.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DataRecord.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/net/BaseServer.h"
#include "vorna-platform/engine/Console.h"

namespace VornaEngine {
namespace {

using testing::ElementsAre;
using Type = VornaRequestType;

// The peer reads one int after the message number and leaves the rest unread, so value has to come
// first on the wire; padding only makes the request longer.
struct EchoRequest : DataRecord<EchoRequest, BaseRequest> {
    static constexpr int dataID = Peer::Echo;
    int value = 0;
    std::string padding;
    BOOST_DESCRIBE_CLASS(EchoRequest, (), (value, padding), (), ())
};

struct EchoResponse : DataRecord<EchoResponse, BaseResponse> {
    static constexpr int dataID = Peer::Echo;
    // Static because the client creates the responses from received bytes and the test never holds
    // one.
    static inline std::vector<int> echoed;
    void execute() override {
        if (value < 0) throw std::runtime_error("a broken response");
        echoed.push_back(value);
    }
    int value = 0;
    BOOST_DESCRIBE_CLASS(EchoResponse, (), (value), (), ())
};

struct Client : BaseServer {
    void initMessage() override {
        DataMaker responses;
        responses.add<EchoResponse>();
        addResponseMaker(responses);
    }
    void onConnect() override { events.push_back("connected"); }
    void onConnectFailed() override { events.push_back("failed"); }
    void onClose() override { events.push_back("closed"); }
    std::vector<std::string> events;
};

struct Mode {
    bool kcp;
    bool async;
};

struct Sockets : testing::TestWithParam<Mode> {
    void SetUp() override {
        VornaSetting::useKCP = GetParam().kcp;
        VornaSetting::socketUseAsync = GetParam().async;
        VornaSetting::needLog = VornaSetting::logNeedConsole = true;
        platform::Console::setQuiet(true);
        Ctrl::setPrintFunc([this](const std::string& line) { log += line + "\n"; });
        ThreadControl::init();
        client->init();
    }

    // The print function writes to this fixture's log, so it is removed before the fixture dies,
    // but only after the socket and the threads, which may still log while they stop.
    void TearDown() override {
        socket.dispose();
        ThreadControl::dispose();
        Ctrl::setPrintFunc(nullptr);
        EXPECT_EQ(platform::faultCount(), expectedFaults);
    }

    /// The socket's own time stands still unless `frameMs` moves it, so no time-out depends on the machine.
    bool runUntil(const Callback<bool()>& done, int frameMs = 0) {
        // The condition is tested before the first round, so one that already holds costs nothing.
        // With at least 1 ms of sleep a round, which also lets the socket's threads work, it gives
        // up after a minute or more.
        for (int frame = 0; frame < 60'000 && !done(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            peer.step();
            ThreadControl::onFrame();
            socket.onFrame(frameMs);
        }
        return done();
    }

    void connect(const std::string& host = "127.0.0.1") {
        client->connect(host, peer.port);
        ASSERT_TRUE(runUntil([&] { return socket.canReconnect(); }));
    }

    void send(int value, size_t padding = 0) {
        const auto request = make<EchoRequest>();
        request->value = value;
        request->padding.resize(padding);
        socket.send(request);
    }

    bool echoed(size_t count) {
        return runUntil([&] { return EchoResponse::echoed.size() >= count; });
    }
    bool closed() {
        return runUntil([&] { return client->events.size() > 1; });
    }

    Peer peer{GetParam().kcp};
    const Ref<Client> client = make<Client>();
    // Declared after client, since it is initialised from it.
    BaseSocket& socket = *client->getSocket();
    std::string log;
    int expectedFaults = 0;
};

INSTANTIATE_TEST_SUITE_P(All, Sockets,
                         testing::Values(Mode{false, false}, Mode{false, true}, Mode{true, false}, Mode{true, true}),
                         [](const auto& test) {
                             return fmt::format("{}{}", test.param.kcp ? "Kcp" : "Tcp",
                                                test.param.async ? "Async" : "");
                         });

TEST_P(Sockets, AResponseThatFailsIsLoggedAsItsExceptionAndTheNextRuns) {
    connect();
    send(-1);
    send(4);
    ASSERT_TRUE(echoed(1));
    EXPECT_THAT(EchoResponse::echoed, ElementsAre(4));
    expectedFaults = 1;
    EXPECT_THAT(log, testing::HasSubstr("a broken response\n"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(": a broken response")));
}

TEST_P(Sockets, ConnectPingTalkAndClose) {
    connect();
    send(1);
    // The padding alone reaches the limit, so this request is refused and logged. It must not use
    // up a number either: the peer has heard one message by then and expects number 1 on the
    // request with value 3.
    send(2, VornaSetting::msgBufSize);
    send(3, 5000);
    ASSERT_TRUE(echoed(2));
    EXPECT_THAT(EchoResponse::echoed, ElementsAre(1, 3));
    EXPECT_THAT(log, testing::HasSubstr("request长度超出上限"));
    EXPECT_GE(socket.getPing(), 0);

    client->close();
    ASSERT_TRUE(runUntil([&] { return peer.systemMessages.back() == Type::SocketClose; }));
    EXPECT_THAT(peer.systemMessages, ElementsAre(Type::Ping, Type::AckPing, Type::SocketClose));
    // A close that the client asks for itself raises no closed event.
    EXPECT_THAT(client->events, ElementsAre("connected"));
}

TEST_P(Sockets, ACutConnectionIsResumedWithNothingLostOrRepeated) {
    socket.setOpenReconnect(true);
    connect();
    send(0);
    send(1);
    ASSERT_TRUE(runUntil([&] { return peer.heard.size() == 2; }));
    // From here the peer drops what it gets, so 2 is sent but never heard, and 3 is sent while
    // there is no connection. On the resume the peer reports 2 messages heard, and the client has
    // to send 2 and 3 again, in order and before 4. A loss or a repeat would show in heard.
    peer.isDeaf = true;
    send(2);
    socket.closeTest();
    ASSERT_TRUE(runUntil([&] { return socket.isReconnecting(); }));
    send(3);
    ASSERT_TRUE(echoed(4));
    send(4);
    ASSERT_TRUE(echoed(5));
    EXPECT_THAT(peer.heard, ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(EchoResponse::echoed, peer.heard);
    EXPECT_THAT(log, testing::Not(testing::HasSubstr(std::to_string(Peer::Token))));

    // The peer now answers the resume with a failure, which must end in a close, not in another
    // try.
    peer.allowsResume = false;
    socket.closeTest();
    ASSERT_TRUE(closed());
    EXPECT_EQ(socket.getState(), BaseSocket::Closed);
}

TEST_P(Sockets, AHostileLengthOrAWrongNumberCloses) {
    VornaSetting::needDebugLog = true;
    connect();
    // Written raw, past the framing in Peer::send. The threaded modes are tested with a bad
    // length, the async ones with a message whose number is out of turn.
    peer.write(GetParam().async ? Bytes{0x84, 0x03, 0xE8, 0x80, 0x00} : Bytes{0x10, 0xFF, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(closed());
    EXPECT_THAT(client->events, ElementsAre("connected", "closed"));
    if (!GetParam().async) {
        EXPECT_TRUE(runUntil([&] { return log.find("preBeClose2,2") != std::string::npos; }));
    } else {
        // Sequence numbers are signed on the wire.
        EXPECT_THAT(log, testing::HasSubstr("序号检测没对上, nowIndex:0 receiveIndex:-32768 mid:1000"));
    }
    VornaSetting::needDebugLog = false;
}

TEST_P(Sockets, ASilentPeerIsGivenUp) {
    connect();
    peer.isDeaf = true;
    // Each round tells the socket that a second has passed, so the time-out comes after a number
    // of rounds, not after real waiting.
    ASSERT_TRUE(runUntil([&] { return client->events.size() > 1; }, 1000));
    EXPECT_THAT(log, testing::HasSubstr("连接超时,强制关闭"));
}

// A fixture of its own, because tests of Sockets run in all four modes; these run in one.
struct Tcp : Sockets {};
INSTANTIATE_TEST_SUITE_P(Only, Tcp, testing::Values(Mode{false, false}), [](const auto&) { return "Threads"; });

TEST_P(Tcp, ANameIsLookedUpAndAPeerThatHangsUpIsNoticed) {
    connect("localhost");
    peer.hangUp();
    EXPECT_TRUE(closed());
}

TEST_P(Tcp, ARefusingPortIsTriedThreeTimes) {
    // The temporary peer finds a free port and closes it at the end of this statement, so nothing
    // listens there while runUntil goes round.
    client->connect("127.0.0.1", Peer(false).port);
    ASSERT_TRUE(runUntil([&] { return !client->events.empty(); }, 100));
    EXPECT_THAT(client->events, ElementsAre("failed"));
    int attempts = 0;
    for (size_t at = 0; (at = log.find("toConnect一次", at)) != std::string::npos; ++at) ++attempts;
    EXPECT_EQ(attempts, 3);
}

TEST_P(Tcp, NumbersWrapWithoutALoss) {
    connect();
    for (int value = 0; value < 66'000;) {
        // Waiting after every 500 keeps the number of open requests small. Numbers have 16 bits,
        // so message 65'536 carries 0 again, which the peer checks against its own count.
        for (int batch = 0; batch < 500; ++batch) send(value++);
        ASSERT_TRUE(echoed(value));
    }
    EXPECT_EQ(EchoResponse::echoed.at(65'535), 65'535);
}

TEST(Frames, AreCutOutHoweverTheBytesArrive) {
    for (const bool tagged : {true, false}) {
        VornaSetting::needCustomLengthBasedFrameDecoder = tagged;
        const std::vector<Bytes> sent{Bytes(127, 1), {}, Bytes(128, 2), Bytes(16'384, 3)};
        LengthBasedFrameBytesBuffer decoder;
        std::vector<Bytes> frames;
        for (const Bytes& frame : sent) {
            // One byte at a time splits the length as well as the content, and the empty frame has
            // to come out too.
            for (const uint8_t byte : LengthBasedFrameBytesBuffer::framed(frame))
                ASSERT_FALSE(decoder.append({&byte, 1}, frames));
        }
        EXPECT_TRUE(frames == sent);
    }
    // The loop above leaves this at false. What append returns is the error text, and a false
    // result means there was none.
    VornaSetting::needCustomLengthBasedFrameDecoder = true;
    std::vector<Bytes> frames;
    EXPECT_EQ(LengthBasedFrameBytesBuffer().append(Bytes{5}, frames), "readLen,invalid number:5");
}

TEST(Frames, AFrameLargerThanTheBufferGrowsItOnceWithAWarning) {
    VornaSetting::needLog = VornaSetting::logNeedConsole = true;
    platform::Console::setQuiet(true);
    ThreadControl::init();
    std::string log;
    Ctrl::setPrintFunc([&](const std::string& line) { log += line + "\n"; });
    const Bytes sent(20'000, 9);
    const Bytes whole = LengthBasedFrameBytesBuffer::framed(sent);
    LengthBasedFrameBytesBuffer decoder;
    std::vector<Bytes> frames;
    // Both pieces are larger than the preset 8192. The first must already make room for the whole
    // frame of 20'000; growing piece by piece would warn twice, and find and rfind would differ.
    ASSERT_FALSE(decoder.append(ByteSpan(whole).first(10'000), frames));
    ASSERT_FALSE(decoder.append(ByteSpan(whole).subspan(10'000), frames));
    ThreadControl::onFrame();
    // The function refers to the local log, so it must be gone before the test returns.
    Ctrl::setPrintFunc(nullptr);
    ThreadControl::dispose();
    EXPECT_TRUE(frames == std::vector<Bytes>{sent});
    EXPECT_THAT(log, testing::HasSubstr("超出预设buffer大小(单包超上限),8192"));
    EXPECT_EQ(log.find("超出预设buffer大小"), log.rfind("超出预设buffer大小"));
}

}  // namespace
}  // namespace VornaEngine
