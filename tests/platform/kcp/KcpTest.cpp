/*
 * Drives the protocol without sockets: a Kcp hands its outgoing datagrams to a callback, and the
 * test feeds datagrams to input and the clock to update. One test compares exact bytes; the other
 * joins two ends through a simulated network that loses, delays and reorders.
 */
#include "vorna-platform/kcp/Kcp.h"

#include <gmock/gmock.h>

#include "vorna-platform/engine/Random.h"

namespace platform::kcp {
namespace {

constexpr Kcp::Options Small{.conversation = 1000, .mtu = 124, .window = 16, .interval = 16};

TEST(Kcp, SpeaksThePublishedSegments) {
    std::vector<Bytes> sent;
    Kcp kcp(Small, [&](ByteSpan datagram) { sent.emplace_back(datagram.begin(), datagram.end()); });
    // Segment 0 at time 7 with "h", then segment 1, the message's last, with "i".
    const Bytes push{0xE8, 3, 0, 0, 81, 1, 32, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'h',
                     0xE8, 3, 0, 0, 81, 0, 32, 0, 7, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'i'};
    ASSERT_EQ(kcp.input(push), 0);
    EXPECT_EQ(kcp.receive(), (Bytes{'h', 'i'}));
    kcp.send(Bytes{'!'});
    // Sending waits for update, so both acknowledgements and the new segment leave in one
    // datagram. Numbers go low byte first: the time 0x0102 appears as 2, 1.
    kcp.update(0x0102);
    const Bytes expected{0xE8, 3, 0,  0,  82, 0,  16, 0, 7, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0,  0,    0xE8,
                         3,    0, 0,  82, 0,  16, 0,  7, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,  0xE8, 3,
                         0,    0, 81, 0,  16, 0,  2,  1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, '!'};
    EXPECT_THAT(sent, testing::ElementsAre(expected));

    // A whole 24-byte header whose one byte of content is missing gives -2; starting a byte late
    // misreads the conversation number and gives -1.
    EXPECT_EQ(kcp.input(ByteSpan(push).first(24)), -2);
    EXPECT_EQ(kcp.input(ByteSpan(push).subspan(1)), -1);
}

TEST(Kcp, DeliversInOrderThroughLossAndReorderingToASlowReader) {
    RandomSource random(5);
    // The clock wraps on the way.
    uint32_t now = UINT32_MAX - 2000;
    int step = 0;
    std::multimap<int, std::pair<Kcp*, Bytes>> network;
    Kcp* ends[2];
    const auto sendTo = [&](int end) {
        // `end` is copied because the callback outlives this call; `ends` is looked up at sending,
        // after both addresses are filled in.
        return [&, end](ByteSpan datagram) {
            EXPECT_LE(datagram.size(), Small.mtu);
            if (random.value() < 0.2) return;
            network.insert({step + random.range(1, 12), {ends[end], Bytes(datagram.begin(), datagram.end())}});
        };
    };
    Kcp sender(Small, sendTo(1)), receiver(Small, sendTo(0));
    ends[0] = &sender;
    ends[1] = &receiver;

    std::vector<Bytes> messages, received;
    for (int i = 0; i < 300; ++i) {
        messages.emplace_back(random.range(0, static_cast<int>(sender.longestMessage()) + 1), static_cast<uint8_t>(i));
        sender.send(messages.back());
    }
    for (; received.size() < messages.size() && step < 200'000; ++step, now += 10) {
        sender.update(now);
        receiver.update(now);
        // New datagrams arrive at least one step later, so one sent from within input can't
        // displace the entry about to be erased.
        for (; !network.empty() && network.begin()->first <= step; network.erase(network.begin())) {
            ASSERT_EQ(network.begin()->second.first->input(network.begin()->second.second), 0);
        }
        // The reader takes nothing from step 1000 to 1999, so whatever arrives must wait within
        // the window.
        if (step / 1000 == 1) continue;
        // Tests for a message, not for its length, since messages may be empty.
        if (const auto message = receiver.receive()) received.push_back(*message);
    }
    EXPECT_TRUE(received == messages);
}

}  // namespace
}  // namespace platform::kcp
