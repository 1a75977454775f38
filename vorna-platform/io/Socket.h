#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vorna-platform/io/Bytes.h"

namespace platform {

/// A TCP or UDP socket with one peer. Nothing blocks but `awaitInput` and `resolve`.
class Socket {
public:
    enum class Kind { Tcp, Udp };
    enum class State { Connecting, Connected, Failed };

    /// The numeric addresses of a host; none when it is unknown.
    static std::vector<std::string> resolve(const std::string& host);
    static bool isNumericAddress(const std::string& host);

    /// Starts to connect to a numeric address. The buffer sizes are the system's, in bytes.
    Socket(Kind kind, const std::string& address, int port, int sendBuffer, int receiveBuffer);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    /// How the connect has gone so far. A failure is told once.
    State connectState() const;
    /// Both give how many bytes they moved, which may be 0, or nothing once the connection is lost or closed.
    std::optional<size_t> send(ByteSpan bytes) const;
    std::optional<size_t> receive(std::span<uint8_t> buffer) const;
    void awaitInput(int milliseconds) const;
    /// Ends the connection, and wakes a thread that awaits input.
    void shutDown() const;

private:
    Kind _kind;
    int _descriptor = -1;
};

}  // namespace platform
