/*
 * Plays the server's side of the socket protocol for one client at a time, over TCP or KCP. A call
 * of step reads what has arrived without waiting; the bytes pass through the decoder, and complete
 * frames are answered at once through send and write. The values heard outlive a connection, which
 * is what makes a resume possible.
 */
#include "tests/engine/socket/Peer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "vorna-framework/engine/net/SocketMessages.h"
#include "vorna-platform/engine/Clock.h"

namespace VornaEngine {

using Type = VornaRequestType;

// The port is left at zero, so the system picks a free one, and getsockname reads it back.
// Datagram sockets take no listen.
Peer::Peer(bool overKcp)
    : _overKcp(overKcp), _socket(socket(AF_INET, (overKcp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    if (!overKcp) listen(_socket, 4);
}

Peer::~Peer() {
    hangUp();
    close(_socket);
}

void Peer::hangUp() {
    // The exchange keeps a second call, such as the destructor's, from closing the descriptor
    // twice. The listening socket stays open for a new connection.
    if (_connection >= 0) close(std::exchange(_connection, -1));
}

void Peer::step() { _overKcp ? readKcp() : readTcp(); }

void Peer::readTcp() {
    if (const int accepted = accept(_socket, nullptr, nullptr); accepted >= 0) {
        hangUp();
        _connection = accepted;
        // Half a frame from the old connection would garble the first one of the new.
        _decoder = {};
        isDeaf = false;
    }
    Bytes buffer(4096);
    for (ssize_t size; (size = recv(_connection, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0;)
        take(ByteSpan(buffer).first(size));
}

void Peer::readKcp() {
    Bytes buffer(2048);
    sockaddr_in from{};
    socklen_t fromSize = sizeof from;
    for (ssize_t size; (size = recvfrom(_socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                                        &fromSize)) > 0;) {
        EXPECT_LE(size, VornaSetting::kcpMTU);
        // Datagrams know no connection, so a new source port counts as a new client. The stored
        // port starts at zero, so the first datagram creates the Kcp before it is used below.
        if (from.sin_port != _client.sin_port) {
            _client = from;
            _decoder = {};
            isDeaf = false;
            _kcp.emplace(KcpSocketContent::options(), [this](ByteSpan datagram) {
                sendto(_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&_client),
                       sizeof _client);
            });
        }
        _kcp->input(ByteSpan(buffer).first(size));
        while (const auto message = _kcp->receive()) take(*message);
    }
    if (_kcp) _kcp->update(platform::Clock::tickCount());
}

void Peer::take(ByteSpan bytes) {
    // The transport has already taken these bytes and will not repeat them; only a resume brings
    // them back.
    if (isDeaf) return;
    std::vector<Bytes> frames;
    EXPECT_FALSE(_decoder.append(bytes, frames));
    for (Bytes& frame : frames) answer(std::move(frame));
}

void Peer::answer(Bytes frame) {
    BytesReadStream in(std::move(frame));
    const int id = in.readRawUnsignedShort();
    const int count = static_cast<int>(heard.size());
    // Greets once in the peer's life, so a resumed connection gets no second greeting.
    if (!std::exchange(_greeted, true)) send(Type::SocketConnectSuccess, {7, Token});
    if (id == Echo) {
        EXPECT_EQ(in.readRawUnsignedShort(), count % 65536);
        heard.push_back(in.readInt());
        return send(Echo, {heard.back()}, count);
    }
    systemMessages.push_back(id);
    if (id == Type::Ping) send(Type::RePing, {in.readInt()});
    if (id != Type::SocketReconnect) return;
    if (in.readInt() != 7 || in.readInt() != Token || !allowsResume) return send(Type::SocketReconnectFailed, {});
    send(Type::SocketReconnectSuccess, {count});
    // Echo n answers message n, so heard doubles as the store for repeats: with 3 heard and 1
    // received by the client, echoes 1 and 2 go out again.
    for (int missed = in.readInt(); missed < count; ++missed) send(Echo, {heard.at(missed)}, missed);
}

void Peer::send(int id, std::vector<int> fields, std::optional<int> number) {
    BytesWriteStream out;
    out.writeRawUnsignedShort(id);
    if (number) out.writeRawUnsignedShort(*number);
    for (const int field : fields) out.writeInt(field);
    write(LengthBasedFrameBytesBuffer::framed(out.bytes()));
}

void Peer::write(ByteSpan bytes) {
    // MSG_NOSIGNAL below makes a write to a closed connection fail instead of ending the process
    // with SIGPIPE.
    if (_overKcp) return _kcp->send(bytes);
    ::send(_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

}  // namespace VornaEngine
