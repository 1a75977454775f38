#pragma once

#include <deque>
#include <map>
#include <mutex>

#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-platform/io/Bytes.h"

namespace VornaEngine {

class BaseRequest;
class BaseResponse;
class BaseServer;
class BaseSocketContent;
class BaseThread;

/// The addresses of a host. One is kept while it works; after a failure the next has its turn.
class IPAddressInfo {
public:
    explicit IPAddressInfo(std::vector<std::string> addresses) : _arr(std::move(addresses)) {}

    const std::string& getOnce();
    void failOnce() { _select.reset(); }
    /// Every address has had its turn.
    bool isCircle() const { return _index == 0; }

private:
    std::vector<std::string> _arr;
    size_t _index = 0;
    std::optional<size_t> _select;
};

/// A connection to a game server, over TCP or KCP. It numbers its messages and keeps them for a while, so that a lost
/// connection can be resumed with nothing lost or repeated, and it keeps the connection alive with pings.
///
/// All of it belongs to the main thread, messages included. Its workers only move the transport's bytes.
class BaseSocket : public Object {
public:
    enum State { Closed = 1, Connecting, Connected };
    enum CloseReason {
        Close_Initiative = 1,
        Close_ChannelInactive,
        Close_ReconnectFailed,
        Close_Error,
        Close_TimeOut,
        Close_Test
    };

    BaseSocket();
    ~BaseSocket() override;
    /// Starts the workers.
    void init();
    void dispose() override;
    void onFrame(int delay);

    void setServer(const Ref<BaseServer>& server) { _server = server; }
    void setConnectCall(Action func) { _connectCall = std::move(func); }
    void setConnectFailedCall(Action func) { _connectFailedCall = std::move(func); }
    /// Not called for a close on this side.
    void setCloseCall(Action func) { _closeCall = std::move(func); }
    void setCreateResponseFunc(Callback<Ref<BaseResponse>(int)> func) { _createResponseFunc = std::move(func); }

    /// Gives up after three passes over the host's addresses.
    void connect(std::string host, int port);
    /// The same, with the limit on passes as it stands.
    void preConnect(std::string host, int port);
    void reConnect();
    /// Tries without end.
    void beginReconnect();
    void stopConnect() { _tryConnectTime.stop(); }
    void close();
    void closeAndClear();
    void clear();
    void closeTest();

    /// A request that cannot be sent is dropped.
    void send(const Ref<BaseRequest>& request, bool needLog = true);
    /// For a system message, which has no number and is never held.
    void sendAbs(const Ref<BaseRequest>& request);

    /// Whether a lost connection is resumed.
    void setOpenReconnect(bool value) { _openReconnect = value; }
    bool isOpenReconnect() const { return _openReconnect; }
    State getState() const { return _state; }
    bool isConnect() const { return _state == Connected; }
    bool isConnecting() const { return _state == Connecting; }
    bool isReconnecting() const { return _reconnecting; }
    bool canReconnect() const { return _receiveID != -1; }
    bool isConnectForLogic() const { return isConnect() || _reconnecting; }
    /// Rises with every look-up, attempt and close.
    int getDoIndex() const { return _doIndex; }
    /// The last round trip in milliseconds; -1 when unknown.
    int getPing() const { return _ping; }

    // For the system messages.
    void onRePing(int index);
    void setReceiveInfo(int receiveID, int token);
    void onReconnectSuccess(int lastReceiveIndex);
    void onReconnectFailed();

private:
    static constexpr int _connectTimeMax = 10;

    struct SentFrame {
        platform::Bytes bytes;
        int64_t sendTime = 0;
    };

    void startSocketThread(std::string name, void (*pass)(BaseSocketContent&));
    void stopThreads();
    /// Hands a connected transport to the workers, or takes it from them.
    void shareWithWorkers(const Ref<BaseSocketContent>& content);

    void toGetDNS();
    void onResolved(int doIndex, std::vector<std::string> addresses);
    void toConnectOnce();
    void pollConnect();
    void preConnectSuccess();
    void preConnectFailed();
    void toCloseForConnect();
    void closeForIO(CloseReason reason, bool canRec);
    void realClose(bool tellOwner);
    void forgetMessages();

    std::optional<platform::Bytes> toWriteRequestToStream(BaseRequest& request) const;
    void pollTransport();
    void onSocketDataT(platform::Bytes frame);
    void runResponse(const Ref<BaseResponse>& response);
    void onSecond();
    void keepAlive();
    void sendPingRequest();

    Weak<BaseServer> _server;
    Action _connectCall;
    Action _connectFailedCall;
    Action _closeCall;
    Callback<Ref<BaseResponse>(int)> _createResponseFunc;

    State _state = Closed;
    int _doIndex = 0;
    std::string _host;
    int _port = 0;
    std::map<std::string, IPAddressInfo> _ipInfoDic;
    Ref<BaseSocketContent> _content;
    int _currentTryCount = 0;
    /// 0 for no limit.
    int _tryCountMax = 0;
    int _connectTime = 0;
    int _secondLastTime = 0;
    AffairTimeOut _tryConnectTime;

    std::vector<Ref<BaseThread>> _threads;
    std::mutex _workersLock;
    Ref<BaseSocketContent> _workersContent;

    /// Seconds since anything was received.
    int _pingTimePass = 0;
    bool _pingSending = false;
    int _pingIndex = 0;
    int64_t _sendPingTime = 0;
    int _ping = -1;

    bool _openReconnect = false;
    bool _reconnecting = false;
    int _reconnectLastTime = 0;
    AffairTimeOut _reConnectTime;
    int _receiveID = -1;
    int _receiveToken = -1;

    uint16_t _sendMsgIndex = 0;
    uint16_t _receiveMsgIndex = 0;
    uint16_t _disConnectLastSendIndex = 0;
    /// The newest numbered frames, ending just before `_sendMsgIndex`.
    std::deque<SentFrame> _sendCacheRequestQueue;
};

}  // namespace VornaEngine
