#pragma once

#include <netinet/in.h>

#include "vorna-framework/engine/net/SocketContent.h"

namespace VornaEngine {

/// A game server on 127.0.0.1 that echoes every numbered message. It runs on the test's thread, when asked to.
class Peer {
public:
    static constexpr int Echo = 1000;
    static constexpr int Token = 987654;

    explicit Peer(bool overKcp);
    ~Peer();

    void step();
    /// Sends bytes as they are.
    void write(platform::ByteSpan bytes);
    void hangUp();

    int port = 0;
    /// The numbers that the numbered messages held, and the ids of the others.
    std::vector<int> heard;
    std::vector<int> systemMessages;
    bool allowsResume = true;
    /// What arrives meanwhile is lost.
    bool isDeaf = false;

private:
    void readTcp();
    void readKcp();
    void take(platform::ByteSpan bytes);
    void answer(platform::Bytes frame);
    void send(int id, std::vector<int> fields, std::optional<int> number = std::nullopt);

    bool _overKcp;
    int _socket;
    int _connection = -1;
    sockaddr_in _client{};
    std::optional<platform::kcp::Kcp> _kcp;
    LengthBasedFrameBytesBuffer _decoder;
    bool _greeted = false;
};

}  // namespace VornaEngine
