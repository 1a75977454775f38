#pragma once

#include <deque>
#include <map>
#include <optional>

#include "vorna-platform/base/Callback.h"
#include "vorna-platform/io/Bytes.h"

namespace platform::kcp {

/// One end of a KCP conversation: whole messages, in order, over datagrams that may be lost, doubled or reordered.
///
/// It runs in the protocol's no-delay mode, without a congestion window. It does no input or output of its own and is
/// not thread-safe. Times are milliseconds on any clock, and may wrap.
class Kcp {
public:
    struct Options {
        uint32_t conversation = 0;
        size_t mtu = 1400;
        /// In segments, both ways.
        uint32_t window = 128;
        uint32_t interval = 100;
        uint32_t minRto = 30;
        /// A segment is sent again at once when this many later ones have been acknowledged.
        uint32_t fastResend = 2;
    };

    /// `output` gets each datagram to send.
    Kcp(Options options, Callback<void(ByteSpan)> output) : _options(options), _output(std::move(output)) {}

    /// The peer must hold all the segments of a message at once.
    size_t longestMessage() const;
    /// Throws for a message that is longer than that.
    void send(ByteSpan message);
    /// The next whole message.
    std::optional<Bytes> receive();
    /// Takes a datagram from the peer. Negative when it is another conversation's (-1), cut (-2) or unknown (-3).
    int input(ByteSpan datagram);
    /// Sends what is due, once every interval.
    void update(uint32_t now);
    /// The same, without waiting for the interval.
    void flush();

private:
    enum Command : uint8_t { Push = 81, Acknowledge = 82, WindowProbe = 83, WindowSize = 84 };

    struct Segment {
        /// How many segments of its message follow it.
        uint8_t fragment = 0;
        uint32_t number = 0;
        uint32_t sentAt = 0;
        Bytes data = {};
        uint32_t resendAt = 0;
        uint32_t rto = 0;
        uint32_t transmissions = 0;
        uint32_t overtaken = 0;
    };

    void acknowledge(uint32_t number, uint32_t sentAt);
    void accept(Segment segment);
    void moveArrivals();
    void probeWindow();
    void transmitDue(Segment& segment);
    void write(Command command, const Segment& segment);
    void emitDatagram();

    Options _options;
    Callback<void(ByteSpan)> _output;
    Bytes _datagram;
    uint32_t _now = 0;
    std::optional<uint32_t> _flushAt;

    std::deque<Segment> _waiting;
    std::deque<Segment> _inFlight;
    uint32_t _nextToSend = 0;
    uint32_t _peerWindow = _options.window;
    uint32_t _probeAt = 0;
    uint32_t _probeWait = 0;
    int _smoothedRtt = 0;
    int _rttVariance = 0;
    uint32_t _rto = 200;

    /// Those that came before their turn, by number.
    std::map<uint32_t, Segment> _early;
    std::deque<Segment> _arrived;
    uint32_t _nextToReceive = 0;
    std::vector<Segment> _toAcknowledge;
    bool _tellWindow = false;
};

}  // namespace platform::kcp
