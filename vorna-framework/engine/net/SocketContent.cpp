/*
 * Carries length-prefixed frames over TCP or KCP. Outgoing bytes wait in one queue until a send
 * pass; with KCP, an update pass first turns them into datagrams, and the send pass hands those to
 * the socket. Incoming bytes are cut into frames, which gather in the news until the owner takes
 * them. One lock guards the queues, the news and the closed flag, and that flag lets a connection
 * end only once.
 */
#include "vorna-framework/engine/net/SocketContent.h"

#include <bit>

#include "vorna-framework/engine/core/BytesReadStream.h"
#include "vorna-framework/engine/core/BytesWriteStream.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/engine/Clock.h"

namespace VornaEngine {

using platform::Bytes;
using platform::ByteSpan;
using platform::Socket;

Bytes LengthBasedFrameBytesBuffer::framed(ByteSpan frame) {
    BytesWriteStream stream;
    const auto length = static_cast<int>(frame.size());
    VornaSetting::needCustomLengthBasedFrameDecoder ? stream.writeLen(length) : stream.writeRawInt(length);
    stream.writeByteArr(frame);
    return stream.getByteArray();
}

// Bytes of an unfinished frame stay in the buffer for the next call. When a length is refused, the
// whole frames before it have already been added to `frames`.
std::optional<std::string> LengthBasedFrameBytesBuffer::append(ByteSpan bytes, std::vector<Bytes>& frames) {
    // The highest set bit of a length's first byte tells its size.
    constexpr std::array<size_t, 4> HeadSizes{1, 2, 4, 5};
    const bool isTagged = VornaSetting::needCustomLengthBasedFrameDecoder;

    _buf.insert(_buf.end(), bytes.begin(), bytes.end());
    ByteSpan unread = _buf;
    while (!unread.empty()) {
        // The count of leading zero bits picks the head size. 0x85 has none, so the head is one
        // byte and the length is 5. 0x41 0x2C has one, so the head is two bytes and the length is
        // 1 * 256 + 44 = 300. A first byte below 0x10 has four or more and is refused.
        const size_t tag = std::countl_zero(unread.front());
        if (isTagged && tag >= HeadSizes.size()) return fmt::format("readLen,invalid number:{}", unread.front());
        const size_t headSize = isTagged ? HeadSizes.at(tag) : 4;
        if (unread.size() < headSize) break;

        int64_t length = isTagged ? unread.front() & (0x7F >> tag) : unread.front();
        for (const uint8_t byte : unread.subspan(1, headSize - 1)) length = length << 8 | byte;
        // Checked before the body has arrived, so that a senseless length fails now instead of
        // waiting for bytes that may never come.
        if (length > VornaSetting::msgBufSizeMax) return fmt::format("readLen,invalid number:{}", length);
        if (unread.size() - headSize < static_cast<size_t>(length)) break;

        const ByteSpan frame = unread.subspan(headSize, length);
        frames.emplace_back(frame.begin(), frame.end());
        unread = unread.subspan(headSize + length);
    }
    // `unread` is a view into the buffer, so the used bytes can go only after the loop.
    _buf.erase(_buf.begin(), _buf.end() - std::ssize(unread));
    // A frame that does not fit the buffer makes it grow, which is worth a warning.
    while (std::ssize(_buf) >= _capacity) {
        Ctrl::warnLogForIO("超出预设buffer大小(单包超上限)", _capacity);
        // Doubles, then rounds up to a power of two: 1000 becomes 2048.
        _capacity = static_cast<int>(std::bit_ceil(static_cast<unsigned>(_capacity) * 2));
    }
    return std::nullopt;
}

Ref<BaseSocketContent> BaseSocketContent::connect(const std::string& hostAddress, int port) {
    if (VornaSetting::useKCP) return make<KcpSocketContent>(hostAddress, port);
    return make<TCPSocketContent>(hostAddress, port);
}

BaseSocketContent::BaseSocketContent(Socket::Kind kind, const std::string& hostAddress, int port)
    : _socket(kind, hostAddress, port, VornaSetting::socketSendBufSize, VornaSetting::socketReceiveBufSize) {}

void BaseSocketContent::write(ByteSpan bytes) {
    const std::scoped_lock guard(_lock);
    _outgoing.insert(_outgoing.end(), bytes.begin(), bytes.end());
}

// Leaves empty news behind, so each frame, and the loss, is reported once.
BaseSocketContent::News BaseSocketContent::takeNews() {
    const std::scoped_lock guard(_lock);
    return std::exchange(_news, {});
}

void BaseSocketContent::close() {
    const std::scoped_lock guard(_lock);
    if (std::exchange(_clozed, true)) return;
    Ctrl::debugLog("socketContentClose");
    // The order matters: the update turns queued bytes into datagrams, the send passes them on,
    // and only then is the socket shut down. `isLost` stays unset, so a close on this side is not
    // reported as a loss.
    toUpdate(true);
    toSend();
    _socket.shutDown();
}

void BaseSocketContent::closeTest() {
    const std::scoped_lock guard(_lock);
    Ctrl::print("测试断开");
    preBeClose(LostConnected);
}

// The caller must hold the lock, which cannot be taken twice. Only the first reason counts; later
// calls change nothing.
void BaseSocketContent::preBeClose(int way) {
    if (std::exchange(_clozed, true)) return;
    _socket.shutDown();
    _news.isLost = true;
    Ctrl::debugLogForIO("preBeClose2", way);
}

void BaseSocketContent::sendOnce() {
    const std::scoped_lock guard(_lock);
    if (!_clozed && !toSend()) preBeClose(SendFailed);
}

void BaseSocketContent::receiveLoopOnce(int waitMs) {
    // So that a peer who never stops sending cannot hold the caller.
    constexpr int MostReads = 64;
    // Waits before taking the lock, so that writes and sends on other threads are not held up
    // meanwhile.
    _socket.awaitInput(waitMs);
    const std::scoped_lock guard(_lock);
    Bytes buffer(std::max(VornaSetting::msgBufSize, VornaSetting::kcpMTU));
    for (int reads = 0; reads < MostReads && !_clozed; ++reads) {
        const std::optional<size_t> received = _socket.receive(buffer);
        // Zero means that nothing is waiting, which is no loss; an empty optional is a failure and
        // ends the connection below.
        if (received == 0) return;
        if (!received || !onReceived(ByteSpan(buffer).first(*received))) preBeClose(ReceiveFailed);
    }
}

void BaseSocketContent::onKcpLoop() {
    const std::scoped_lock guard(_lock);
    if (!_clozed) toUpdate(false);
}

bool BaseSocketContent::decode(ByteSpan bytes) {
    const std::optional<std::string> error = _receiveBuffer.append(bytes, _news.frames);
    if (!error) return true;
    Ctrl::printForIO("socket读取失败:" + *error);
    preBeClose(DecodeFailed);
    return false;
}

bool TCPSocketContent::toSend() {
    if (_outgoing.empty()) return true;
    const std::optional<size_t> sent = _socket.send(_outgoing);
    // A partial send removes only what went out, and the rest keeps its place at the front for the
    // next pass. A failure removes nothing.
    _outgoing.erase(_outgoing.begin(), _outgoing.begin() + static_cast<ptrdiff_t>(sent.value_or(0)));
    return sent.has_value();
}

platform::kcp::Kcp::Options KcpSocketContent::options() {
    platform::kcp::Kcp::Options options{
        .conversation = 1000, .mtu = static_cast<size_t>(VornaSetting::kcpMTU), .interval = 16};
    if (VornaSetting::kcpWndSize > 0) options.window = VornaSetting::kcpWndSize;
    return options;
}

// The callback holds a reference to `_datagrams`, which must therefore stay declared before
// `_kcp`, to be built first and destroyed last.
KcpSocketContent::KcpSocketContent(const std::string& hostAddress, int port)
    : BaseSocketContent(Socket::Kind::Udp, hostAddress, port),
      _kcp(options(),
           [&queue = _datagrams](ByteSpan datagram) { queue.emplace_back(datagram.begin(), datagram.end()); }) {}

void KcpSocketContent::toUpdate(bool isLast) {
    // The frames are a stream, so they may be cut anywhere.
    for (ByteSpan rest = _outgoing; !rest.empty();) {
        const ByteSpan message = rest.first(std::min(rest.size(), _kcp.longestMessage()));
        _kcp.send(message);
        rest = rest.subspan(message.size());
    }
    _outgoing.clear();
    // The last pass flushes at once, because no later update will follow it.
    isLast ? _kcp.flush() : _kcp.update(static_cast<uint32_t>(platform::Clock::tickCount()));
}

bool KcpSocketContent::toSend() {
    for (; !_datagrams.empty(); _datagrams.pop_front()) {
        const std::optional<size_t> sent = _socket.send(_datagrams.front());
        // A datagram leaves the queue only once it is sent. If the socket takes nothing now, it
        // stays at the front and the connection stands.
        if (sent.value_or(0) == 0) return sent.has_value();
    }
    return true;
}

bool KcpSocketContent::onReceived(ByteSpan bytes) {
    if (const int result = _kcp.input(bytes); result < 0) {
        Ctrl::warnLogForIO("ukcp input fail. res:", result);
        return false;
    }
    // One datagram can complete several messages, so this reads until none is left. A frame cut
    // across messages is joined again in `decode`.
    while (const std::optional<Bytes> message = _kcp.receive()) {
        if (!decode(*message)) return false;
    }
    return true;
}

}  // namespace VornaEngine
