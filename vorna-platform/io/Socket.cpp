/*
 * Wraps one non-blocking socket descriptor that is connected to a single peer, for TCP and UDP
 * alike. The constructor starts the connect and leaves `_descriptor` at -1 when that fails at
 * once; `connectState` then tells how it went. A host name has to go through `resolve` first,
 * since the constructor takes only numeric addresses.
 */
#include "vorna-platform/io/Socket.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

namespace platform {
namespace {

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses lookUp(const std::string& host, int port, int type, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_socktype = type};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) found = nullptr;
    return {found, &freeaddrinfo};
}

// Must run straight after the call it judges, before anything else can change `errno`. A full or
// empty system buffer counts as 0 bytes moved, not as a lost connection.
std::optional<size_t> outcome(ssize_t moved) {
    if (moved >= 0) return moved;
    return errno == EAGAIN || errno == EINTR ? std::optional<size_t>(0) : std::nullopt;
}

}  // namespace

std::vector<std::string> Socket::resolve(const std::string& host) {
    std::vector<std::string> numbers;
    const Addresses found = lookUp(host, 0, SOCK_STREAM, 0);
    for (const addrinfo* each = found.get(); each; each = each->ai_next) {
        char number[NI_MAXHOST];
        if (getnameinfo(each->ai_addr, each->ai_addrlen, number, sizeof number, nullptr, 0, NI_NUMERICHOST) == 0) {
            numbers.emplace_back(number);
        }
    }
    return numbers;
}

bool Socket::isNumericAddress(const std::string& host) {
    return lookUp(host, 0, SOCK_STREAM, AI_NUMERICHOST) != nullptr;
}

Socket::Socket(Kind kind, const std::string& address, int port, int sendBuffer, int receiveBuffer) : _kind(kind) {
    const Addresses peer = lookUp(address, port, kind == Kind::Tcp ? SOCK_STREAM : SOCK_DGRAM, AI_NUMERICHOST);
    if (!peer) return;
    _descriptor = socket(peer->ai_family, peer->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const auto set = [this](int level, int option, int value) {
        setsockopt(_descriptor, level, option, &value, sizeof value);
    };
    set(SOL_SOCKET, SO_SNDBUF, sendBuffer);
    set(SOL_SOCKET, SO_RCVBUF, receiveBuffer);
    if (kind == Kind::Tcp) set(IPPROTO_TCP, TCP_NODELAY, 1);
    // A non-blocking TCP connect normally reports EINPROGRESS and goes on in the background. After
    // any other error the descriptor becomes -1, so that the destructor does not close it again.
    if (connect(_descriptor, peer->ai_addr, peer->ai_addrlen) != 0 && errno != EINPROGRESS)
        close(std::exchange(_descriptor, -1));
}

Socket::~Socket() {
    if (_descriptor >= 0) close(_descriptor);
}

Socket::State Socket::connectState() const {
    pollfd writable{.fd = _descriptor, .events = POLLOUT};
    // `poll` skips a negative descriptor and returns 0, which would look like connecting forever.
    // So -1 goes on to `getsockopt`, which fails on it and gives `Failed`.
    if (_descriptor >= 0 && poll(&writable, 1, 0) <= 0) return State::Connecting;
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0 ? State::Connected
                                                                                           : State::Failed;
}

std::optional<size_t> Socket::send(ByteSpan bytes) const {
    return outcome(::send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

std::optional<size_t> Socket::receive(std::span<uint8_t> buffer) const {
    const ssize_t received = recv(_descriptor, buffer.data(), buffer.size(), 0);
    // Zero bytes mean that a TCP peer has closed its side, but for UDP they are just an empty
    // datagram.
    return received == 0 && _kind == Kind::Tcp ? std::nullopt : outcome(received);
}

void Socket::awaitInput(int milliseconds) const {
    pollfd readable{.fd = _descriptor, .events = POLLIN};
    poll(&readable, 1, milliseconds);
}

// The descriptor stays open until the destructor, so its number cannot be reused while another
// thread still polls it.
void Socket::shutDown() const { shutdown(_descriptor, SHUT_RDWR); }

}  // namespace platform
