/*
 * Cuts messages into numbered segments that are resent until acknowledged, and joins arriving
 * segments back into messages. Outwards, `send` queues fragments in `_waiting`; `flush` numbers
 * them, moves them to `_inFlight` and packs them into datagrams. Inwards, `input` passes segments
 * through `_early` into `_arrived`, where `receive` picks up whole messages. `update` has to be
 * called regularly, as it sets the clock that resends and round-trip times rest on.
 */
#include "vorna-platform/kcp/Kcp.h"

#include <algorithm>

namespace platform::kcp {
namespace {

constexpr size_t HeaderSize = 24;
constexpr uint32_t LongestRto = 60'000;
constexpr uint32_t FirstProbeWait = 7'000;
constexpr uint32_t LongestProbeWait = 120'000;

/// How far `a` lies after `b`, across the wrap.
int32_t after(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }

// Lowest byte first: 0x1234 in two bytes becomes 34 12.
void put(Bytes& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> 8 * i));
}

// Cuts what it read off the front of `bytes`. It checks no length, so the caller must know that
// `size` bytes are there.
uint32_t take(ByteSpan& bytes, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint32_t{bytes[i]} << 8 * i;
    bytes = bytes.subspan(size);
    return value;
}

}  // namespace

// With an mtu of 1400 and a window of 128 this is 1376 * 127 = 174,752 bytes.
size_t Kcp::longestMessage() const { return (_options.mtu - HeaderSize) * std::min<size_t>(_options.window, 127); }

void Kcp::send(ByteSpan message) {
    if (message.size() > longestMessage()) throw std::length_error("the message does not fit the KCP window");
    const size_t room = _options.mtu - HeaderSize;
    // Fragments count down to 0. With room for 1376 bytes, a message of 3000 becomes fragments 2,
    // 1 and 0 of 1376, 1376 and 248 bytes. An empty message still takes one segment, so it arrives
    // as a message too.
    for (size_t left = std::max<size_t>(1, (message.size() + room - 1) / room); left-- > 0;) {
        const ByteSpan part = message.first(std::min(room, message.size()));
        _waiting.push_back({.fragment = static_cast<uint8_t>(left), .data = {part.begin(), part.end()}});
        message = message.subspan(part.size());
    }
}

std::optional<Bytes> Kcp::receive() {
    if (_arrived.empty() || _arrived.size() <= _arrived.front().fragment) return std::nullopt;
    // A full queue told the peer a window of 0. Taking a message makes room, and the peer should
    // hear of it without having to probe.
    _tellWindow |= _arrived.size() >= _options.window;
    Bytes message;
    for (int left = _arrived.front().fragment; left >= 0; --left) {
        message.insert(message.end(), _arrived.front().data.begin(), _arrived.front().data.end());
        _arrived.pop_front();
    }
    moveArrivals();
    return message;
}

int Kcp::input(ByteSpan datagram) {
    if (datagram.size() < HeaderSize) return -1;
    std::optional<uint32_t> newestAcknowledged;
    while (datagram.size() >= HeaderSize) {
        if (take(datagram, 4) != _options.conversation) return -1;
        const uint32_t command = take(datagram, 1);
        const auto fragment = static_cast<uint8_t>(take(datagram, 1));
        const uint32_t window = take(datagram, 2);
        const uint32_t sentAt = take(datagram, 4);
        const uint32_t number = take(datagram, 4);
        const uint32_t firstMissing = take(datagram, 4);
        const uint32_t length = take(datagram, 4);
        if (length > datagram.size()) return -2;
        if (command < Push || command > WindowSize) return -3;

        // Every segment, whatever its command, carries the peer's free room and the number it
        // awaits next. All below that number have arrived, even if their own acknowledgements were
        // lost.
        _peerWindow = window;
        while (!_inFlight.empty() && after(firstMissing, _inFlight.front().number) > 0) _inFlight.pop_front();
        if (command == Acknowledge) {
            acknowledge(number, sentAt);
            if (!newestAcknowledged || after(number, *newestAcknowledged) > 0) newestAcknowledged = number;
        }
        if (command == Push) accept({fragment, number, sentAt, {datagram.begin(), datagram.begin() + length}});
        _tellWindow |= command == WindowProbe;
        datagram = datagram.subspan(length);
    }
    // Adds at most one per datagram: acknowledgements of 5, 6 and 7 that come together count once
    // against a missing 4.
    for (Segment& segment : _inFlight)
        segment.overtaken += newestAcknowledged && after(*newestAcknowledged, segment.number) > 0;
    return 0;
}

void Kcp::acknowledge(uint32_t number, uint32_t sentAt) {
    std::erase_if(_inFlight, [number](const Segment& segment) { return segment.number == number; });
    const int rtt = std::min<int>(after(_now, sentAt), LongestRto);
    if (rtt < 0) return;
    // 0 stands for no sample yet, which is why later averages are kept at 1 or more.
    const bool isFirst = _smoothedRtt == 0;
    // Uses the old average, so it must come before the next line. With an interval of 100, a first
    // sample of 100 ms gives variance 50 and a timeout of 100 + 200 = 300; a second of 180 gives
    // variance 57, average 110 and timeout 338.
    _rttVariance = isFirst ? rtt / 2 : (3 * _rttVariance + std::abs(rtt - _smoothedRtt)) / 4;
    _smoothedRtt = isFirst ? rtt : std::max(1, (7 * _smoothedRtt + rtt) / 8);
    _rto =
        std::clamp(_smoothedRtt + std::max<uint32_t>(_options.interval, 4 * _rttVariance), _options.minRto, LongestRto);
}

void Kcp::accept(Segment segment) {
    const int32_t ahead = after(segment.number, _nextToReceive);
    // Dropped without an acknowledgement, so the peer will send it again once there may be room.
    if (ahead >= static_cast<int32_t>(_options.window)) return;
    // One that came before is acknowledged again, since the first answer may have been lost.
    _toAcknowledge.push_back({.number = segment.number, .sentAt = segment.sentAt});
    if (ahead >= 0) _early.try_emplace(segment.number, std::move(segment));
    moveArrivals();
}

void Kcp::moveArrivals() {
    // Stops at the first gap: when 5 is awaited and 5 and 7 are here, only 5 moves. It stops at a
    // full queue too, so the window written to the peer never falls below 0.
    while (_arrived.size() < _options.window && _early.contains(_nextToReceive)) {
        _arrived.push_back(std::move(_early.extract(_nextToReceive++).mapped()));
    }
}

void Kcp::update(uint32_t now) {
    _now = now;
    if (_flushAt && after(now, *_flushAt) < 0) return;
    _flushAt = now + _options.interval;
    flush();
}

void Kcp::flush() {
    for (const Segment& received : std::exchange(_toAcknowledge, {})) write(Acknowledge, received);
    probeWindow();
    if (std::exchange(_tellWindow, false)) write(WindowSize, {});

    const uint32_t oldest = _inFlight.empty() ? _nextToSend : _inFlight.front().number;
    // Limits the span of numbers, not the count in flight. With a window of 4 and 10 still
    // unacknowledged, 13 is the last to go out, even if 11 and 12 are confirmed. A peer window of
    // 0 holds back new segments, but not resends.
    while (!_waiting.empty() && _nextToSend - oldest < std::min(_options.window, _peerWindow)) {
        _inFlight.push_back(std::move(_waiting.front()));
        _inFlight.back().number = _nextToSend++;
        _waiting.pop_front();
    }
    for (Segment& segment : _inFlight) transmitDue(segment);
    emitDatagram();
}

void Kcp::probeWindow() {
    if (_peerWindow > 0) {
        _probeWait = 0;
    } else if (_probeWait == 0 || after(_now, _probeAt) >= 0) {
        // The first round with a closed window only sets the timer. Probes follow after 7,000 ms,
        // then 10,500, then 15,750, up to the longest wait.
        if (_probeWait > 0) write(WindowProbe, {});
        _probeWait = std::clamp(_probeWait + _probeWait / 2, FirstProbeWait, LongestProbeWait);
        _probeAt = _now + _probeWait;
    }
}

void Kcp::transmitDue(Segment& segment) {
    if (segment.transmissions == 0) {
        segment.rto = _rto;
    } else if (after(_now, segment.resendAt) >= 0) {
        // Each timeout lengthens the wait by half, such as 200, 300, 450. A fast resend leaves it
        // as it is.
        segment.rto = std::min(segment.rto + segment.rto / 2, LongestRto);
    } else if (segment.overtaken < _options.fastResend) {
        return;
    }
    ++segment.transmissions;
    segment.overtaken = 0;
    // Stamped anew for each copy, since the peer's acknowledgement returns this time and
    // `acknowledge` measures from it.
    segment.sentAt = _now;
    segment.resendAt = _now + segment.rto;
    write(Push, segment);
}

void Kcp::write(Command command, const Segment& segment) {
    // Segments share a datagram for as long as they fit the mtu; `flush` sends the last, partly
    // filled one.
    if (_datagram.size() + HeaderSize + segment.data.size() > _options.mtu) emitDatagram();
    put(_datagram, _options.conversation, 4);
    put(_datagram, command, 1);
    put(_datagram, segment.fragment, 1);
    put(_datagram, _options.window - static_cast<uint32_t>(_arrived.size()), 2);
    put(_datagram, segment.sentAt, 4);
    put(_datagram, segment.number, 4);
    put(_datagram, _nextToReceive, 4);
    put(_datagram, static_cast<uint32_t>(segment.data.size()), 4);
    _datagram.insert(_datagram.end(), segment.data.begin(), segment.data.end());
}

void Kcp::emitDatagram() {
    if (!_datagram.empty()) _output(_datagram);
    _datagram.clear();
}

}  // namespace platform::kcp
