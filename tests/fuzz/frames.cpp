// What a socket's peer can send: a stream of frames, and KCP datagrams.

#include "tests/fuzz/Fuzzer.h"
#include "vorna-framework/engine/net/SocketContent.h"

using namespace VornaEngine;
using platform::Bytes;
using platform::kcp::Kcp;

int main(int argc, char** argv) {
    std::vector<Bytes> seeds{LengthBasedFrameBytesBuffer::framed(Bytes(200, 7)), {0x83, 0x00, 0x28, 0x41, 0x80}};
    Kcp::Options options = KcpSocketContent::options();
    Kcp peer(options, [&](platform::ByteSpan datagram) { seeds.emplace_back(datagram.begin(), datagram.end()); });
    // Loops over a copy, because sending may call the lambda above, which appends to seeds and
    // could move its storage.
    for (const Bytes& message : std::vector(seeds)) peer.send(message);
    peer.flush();

    const auto feed = [&](const Bytes& input) {
        // Each input meets fresh objects, so nothing carries over from the input before.
        std::vector<Bytes> frames;
        LengthBasedFrameBytesBuffer().append(input, frames);
        Kcp kcp(options,
                [&](platform::ByteSpan datagram) { fuzzing::require(datagram.size() <= options.mtu, "too long"); });
        // Data sent beforehand gives the input something to acknowledge, and the later
        // update(1000) a reason to send again, with each datagram held to the mtu.
        kcp.send(Bytes(3000));
        kcp.update(0);
        kcp.input(input);
        while (const auto message = kcp.receive()) LengthBasedFrameBytesBuffer().append(*message, frames);
        kcp.update(1000);
    };
    return fuzzing::Fuzzer(seeds, feed).run(argc, argv);
}
