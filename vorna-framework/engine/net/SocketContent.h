#pragma once

#include <mutex>

#include "vorna-framework/engine/core/Prelude.h"
#include "vorna-framework/engine/core/VornaSetting.h"
#include "vorna-platform/io/Socket.h"
#include "vorna-platform/kcp/Kcp.h"

namespace VornaEngine {

/// Cuts a stream of bytes into the frames that their lengths announce.
class LengthBasedFrameBytesBuffer {
public:
    /// A frame with its length in front.
    static platform::Bytes framed(platform::ByteSpan frame);

    /// Adds to `frames` those that are now whole. Gives the error's text when a length makes no sense; nothing after
    /// that can be read.
    std::optional<std::string> append(platform::ByteSpan bytes, std::vector<platform::Bytes>& frames);

private:
    platform::Bytes _buf;
    int _capacity = VornaSetting::msgBufSize;
};

/// The transport of one attempt to connect. It moves whole frames, and may be used from any thread.
class BaseSocketContent {
public:
    /// What has happened since the last look.
    struct News {
        std::vector<platform::Bytes> frames;
        bool isLost = false;
    };

    /// Of the kind that the settings name; it starts to connect at once.
    static Ref<BaseSocketContent> connect(const std::string& hostAddress, int port);
    BaseSocketContent(platform::Socket::Kind kind, const std::string& hostAddress, int port);
    virtual ~BaseSocketContent() = default;

    platform::Socket::State connectState() const { return _socket.connectState(); }
    /// Queues bytes for the next send.
    void write(platform::ByteSpan bytes);
    News takeNews();
    /// Sends what it can without waiting, and ends the connection.
    void close();
    /// Cuts the connection as a failing network would.
    void closeTest();

    // The passes of the loops that drive it.
    void sendOnce();
    void receiveLoopOnce(int waitMs);
    void onKcpLoop();

protected:
    // These run under the lock, and only while the connection stands. False means that it is lost.
    virtual bool toSend() = 0;
    virtual bool onReceived(platform::ByteSpan bytes) = 0;
    virtual void toUpdate(bool /*isLast*/) {}

    bool decode(platform::ByteSpan bytes);

    const platform::Socket _socket;
    platform::Bytes _outgoing;

private:
    // The ways a connection is found lost, as the log names them.
    static constexpr int DecodeFailed = 2;
    static constexpr int LostConnected = 4;
    static constexpr int SendFailed = 7;
    static constexpr int ReceiveFailed = 8;

    void preBeClose(int way);

    std::mutex _lock;
    LengthBasedFrameBytesBuffer _receiveBuffer;
    News _news;
    bool _clozed = false;
};

class TCPSocketContent final : public BaseSocketContent {
public:
    TCPSocketContent(const std::string& hostAddress, int port)
        : BaseSocketContent(platform::Socket::Kind::Tcp, hostAddress, port) {}

private:
    bool toSend() override;
    bool onReceived(platform::ByteSpan bytes) override { return decode(bytes); }
};

class KcpSocketContent final : public BaseSocketContent {
public:
    /// What a peer must use too.
    static platform::kcp::Kcp::Options options();

    KcpSocketContent(const std::string& hostAddress, int port);

private:
    bool toSend() override;
    bool onReceived(platform::ByteSpan bytes) override;
    void toUpdate(bool isLast) override;

    std::deque<platform::Bytes> _datagrams;
    platform::kcp::Kcp _kcp;
};

}  // namespace VornaEngine
