#include "vorna-framework/engine/net/BaseSocket.h"

#include "vorna-framework/engine/core/BaseThread.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/ThreadControl.h"
#include "vorna-framework/engine/net/BaseServer.h"
#include "vorna-framework/engine/net/SocketContent.h"

namespace VornaEngine {
namespace {

using platform::Socket;
using Type = VornaRequestType;

// Milliseconds between a worker's passes.
constexpr int BusySleep = 1;
constexpr int IdleSleep = 100;

void logMessage(std::string_view lead, BaseData& message) {
    if (!VornaSetting::needShowMessage || Type::contains(message.getDataID())) return;
    Ctrl::debugLog(lead, fmt::format("mid:{}", message.getDataID()),
                   VornaSetting::needShowMessageDetail ? message.toDataString() : message.getDataClassName());
}

}  // namespace

const std::string& IPAddressInfo::getOnce() {
    if (!_select) _select = std::exchange(_index, (_index + 1) % _arr.size());
    return _arr.at(*_select);
}

BaseSocket::BaseSocket()
    : _tryConnectTime(bind(this, &BaseSocket::toConnectOnce), 1),
      _reConnectTime(bind(this, &BaseSocket::onReconnectFailed), 3) {}

BaseSocket::~BaseSocket() { stopThreads(); }

// Workers

void BaseSocket::init() {
    Ctrl::log("启动socket线程");
    if (VornaSetting::useKCP) startSocketThread("kcpThread", [](BaseSocketContent& content) { content.onKcpLoop(); });
    if (VornaSetting::socketUseAsync) return;
    startSocketThread("ioSendThread", [](BaseSocketContent& content) { content.sendOnce(); });
    startSocketThread("ioReceiveThread", [](BaseSocketContent& content) { content.receiveLoopOnce(IdleSleep); });
}

void BaseSocket::startSocketThread(std::string name, void (*pass)(BaseSocketContent&)) {
    const auto thread = make<BaseThread>(std::move(name));
    // The workers are joined before the socket goes.
    thread->setRunCall([this, pass] {
        std::unique_lock guard(_workersLock);
        const Ref<BaseSocketContent> content = _workersContent;
        guard.unlock();
        if (content) pass(*content);
    });
    thread->setSleepTime(IdleSleep);
    ThreadControl::addThread(thread);
    thread->start();
    _threads.push_back(thread);
}

void BaseSocket::stopThreads() {
    for (const Ref<BaseThread>& thread : std::exchange(_threads, {})) {
        ThreadControl::removeThread(thread);
        thread->exit();
        thread->join();
    }
}

void BaseSocket::shareWithWorkers(const Ref<BaseSocketContent>& content) {
    for (const Ref<BaseThread>& thread : _threads) thread->setSleepTime(content ? BusySleep : IdleSleep);
    const std::scoped_lock guard(_workersLock);
    _workersContent = content;
}

void BaseSocket::dispose() {
    if (!markDisposed()) return;
    closeAndClear();
    stopThreads();
}

// Connecting

void BaseSocket::connect(std::string host, int port) {
    _tryCountMax = 3;
    preConnect(std::move(host), port);
}

void BaseSocket::preConnect(std::string host, int port) {
    close();
    _host = std::move(host);
    _port = port;
    _currentTryCount = 0;
    toGetDNS();
}

void BaseSocket::reConnect() {
    _currentTryCount = 0;
    toConnectOnce();
}

void BaseSocket::beginReconnect() {
    _tryCountMax = 0;
    reConnect();
}

void BaseSocket::toGetDNS() {
    ++_doIndex;
    _state = Connecting;
    _connectTime = 0;
    if (_ipInfoDic.contains(_host)) return reConnect();
    if (Socket::isNumericAddress(_host)) {
        Ctrl::debugLog("dns下");
        return onResolved(_doIndex, {_host});
    }
    Ctrl::debugLog("dns上");
    // A look-up counts as an attempt, so that an unknown host is given up too.
    ++_currentTryCount;
    const Callback<void(int, std::vector<std::string>)> deliver = bind(this, &BaseSocket::onResolved);
    ThreadControl::addAssistFunc([deliver, host = _host, doIndex = _doIndex] {
        ThreadControl::addMainFunc(
            [deliver, doIndex, addresses = Socket::resolve(host)] { deliver(doIndex, addresses); });
    });
}

void BaseSocket::onResolved(int doIndex, std::vector<std::string> addresses) {
    if (doIndex != _doIndex) return Ctrl::print("dns获取完，已经到下个index");
    if (addresses.empty()) return Ctrl::print("解析dns失败");
    for (const std::string& address : addresses) Ctrl::print("dns看收到的上地址", address);
    _ipInfoDic.emplace(_host, std::move(addresses));
    reConnect();
}

void BaseSocket::toConnectOnce() {
    Ctrl::print("connectOnce");
    toCloseForConnect();
    if (!_ipInfoDic.contains(_host)) {
        Ctrl::errorLog("此时不该没有currentInfo");
        return toGetDNS();
    }
    const std::string& address = _ipInfoDic.at(_host).getOnce();
    _connectTime = 0;
    _state = Connecting;
    ++_currentTryCount;
    Ctrl::print("toConnect一次:", address);
    Ctrl::log("socketContent发起一次连接", _doIndex, address);
    _content = BaseSocketContent::connect(address, _port);
}

void BaseSocket::pollConnect() {
    const Socket::State outcome = _content->connectState();
    if (outcome == Socket::State::Connecting) return;
    Ctrl::debugLog("socketContent连接结果,success:", outcome == Socket::State::Connected);
    outcome == Socket::State::Connected ? preConnectSuccess() : preConnectFailed();
}

void BaseSocket::preConnectSuccess() {
    _state = Connected;
    Ctrl::print("socket连接成功:", _doIndex);
    shareWithWorkers(_content);
    if (!_reconnecting || !canReconnect()) {
        clear();
        sendPingRequest();
        return _connectCall();
    }
    Ctrl::print("发送重连消息", _receiveID, _receiveMsgIndex);
    _pingTimePass = 0;
    sendAbs(VornaRequest::create(Type::SocketReconnect,
                                 {_receiveID, _receiveToken, static_cast<int16_t>(_receiveMsgIndex)}));
    sendPingRequest();
    _reConnectTime.start();
}

void BaseSocket::preConnectFailed() {
    Ctrl::log("socket连接失败一次", _doIndex);
    toCloseForConnect();
    const auto known = _ipInfoDic.find(_host);
    if (known != _ipInfoDic.end()) known->second.failOnce();

    if (_tryCountMax > 0 && _currentTryCount >= _tryCountMax) {
        _connectFailedCall();
    } else if (known == _ipInfoDic.end()) {
        toGetDNS();
    } else if (known->second.isCircle()) {
        _tryConnectTime.start();
    } else {
        --_currentTryCount;
        toConnectOnce();
    }
}

// Closing and resuming

void BaseSocket::toCloseForConnect() {
    _state = Closed;
    ++_doIndex;
    shareWithWorkers(nullptr);
    if (_content) std::exchange(_content, nullptr)->close();
    _tryConnectTime.stop();
    _reConnectTime.stop();
}

void BaseSocket::close() {
    if (isConnect()) sendAbs(VornaRequest::create(Type::SocketClose));
    closeForIO(Close_Initiative, false);
    // Between two attempts it is closed already, but may be resuming.
    stopConnect();
    realClose(false);
}

void BaseSocket::closeAndClear() {
    close();
    clear();
}

void BaseSocket::closeTest() {
    if (isConnect()) _content->closeTest();
}

void BaseSocket::closeForIO(CloseReason reason, bool canRec) {
    ThreadControl::checkCurrentIsMainThread();
    if (_state == Closed) return;
    Ctrl::print("连接断开,reason:", static_cast<int>(reason), _doIndex);
    toCloseForConnect();
    if (!_openReconnect || !canRec || !canReconnect()) return realClose(reason != Close_Initiative);

    Ctrl::log("连接断线，进入重连阶段");
    if (!std::exchange(_reconnecting, true)) {
        _disConnectLastSendIndex = _sendMsgIndex;
        _reconnectLastTime = VornaSetting::socketReConnectKeepTime;
    }
    beginReconnect();
}

void BaseSocket::realClose(bool tellOwner) {
    forgetMessages();
    if (tellOwner) _closeCall();
}

void BaseSocket::forgetMessages() {
    _receiveID = _receiveToken = -1;
    _reconnecting = false;
    _reConnectTime.stop();
    _sendCacheRequestQueue.clear();
    _sendMsgIndex = _receiveMsgIndex = _disConnectLastSendIndex = 0;
}

void BaseSocket::clear() {
    forgetMessages();
    _pingTimePass = _pingIndex = 0;
    _pingSending = false;
    _ping = -1;
}

void BaseSocket::setReceiveInfo(int receiveID, int token) {
    if (canReconnect()) return;
    _receiveID = receiveID;
    _receiveToken = token;
}

void BaseSocket::onReconnectSuccess(int lastReceiveIndex) {
    if (!_reconnecting) return closeForIO(Close_ReconnectFailed, false);
    const auto missed = static_cast<int16_t>(_sendMsgIndex - static_cast<uint16_t>(lastReceiveIndex));
    const bool isTooMany = missed < 0 || missed >= VornaSetting::requestCacheLen;
    if (isTooMany || missed > std::ssize(_sendCacheRequestQueue)) {
        Ctrl::warnLog(isTooMany ? "重连时，消息缓存已失效" : "找不到缓存消息,或是超时被释放");
        return closeForIO(Close_ReconnectFailed, false);
    }
    for (auto frame = _sendCacheRequestQueue.end() - missed; frame != _sendCacheRequestQueue.end(); ++frame) {
        frame->sendTime = Ctrl::getFixedTimer();
        _content->write(frame->bytes);
    }
    _reconnecting = false;
    _reConnectTime.stop();
    Ctrl::log("socket重连成功:", _doIndex);
}

void BaseSocket::onReconnectFailed() {
    if (!_reconnecting) return;
    toCloseForConnect();
    realClose(true);
}

// Messages

std::optional<Bytes> BaseSocket::toWriteRequestToStream(BaseRequest& request) const {
    BytesWriteStream stream;
    stream.writeRawUnsignedShort(request.getDataID());
    if (!Type::contains(request.getDataID())) stream.writeRawUnsignedShort(_sendMsgIndex);
    request.preSend();
    request.writeToStream(stream);
    const int limit = request.getMessageLimit();
    request.doRelease();
    if (limit <= 0 || stream.length() < limit) return LengthBasedFrameBytesBuffer::framed(stream.bytes());
    Ctrl::errorLog("request长度超出上限", stream.length());
    return std::nullopt;
}

void BaseSocket::sendAbs(const Ref<BaseRequest>& request) {
    if (!isConnect()) return;
    if (const std::optional<Bytes> frame = toWriteRequestToStream(*request)) _content->write(*frame);
}

void BaseSocket::send(const Ref<BaseRequest>& request, bool needLog) {
    if (needLog) logMessage("发消息:", *request);
    if (_reconnecting ? !request->needCacheOnDisConnect() : !isConnect()) return;
    if (_server && !_server->checkRequestBind(request->getDataID())) return;
    if (Type::contains(request->getDataID())) return sendAbs(request);

    std::optional<Bytes> frame = toWriteRequestToStream(*request);
    if (!frame) return;
    if (!_reconnecting) _content->write(*frame);
    const auto held = static_cast<uint16_t>(_sendMsgIndex++ - _disConnectLastSendIndex);
    _sendCacheRequestQueue.push_back({std::move(*frame), Ctrl::getFixedTimer()});
    if (std::ssize(_sendCacheRequestQueue) > VornaSetting::requestCacheLen) _sendCacheRequestQueue.pop_front();
    if (held >= VornaSetting::requestCacheLen) onReconnectFailed();
}

void BaseSocket::pollTransport() {
    const Ref<BaseSocketContent> content = _content;
    if (VornaSetting::socketUseAsync) content->receiveLoopOnce(0);
    BaseSocketContent::News news = content->takeNews();
    // Any response may close the connection, and the rest are then dropped with it.
    for (Bytes& frame : news.frames) {
        if (content != _content) break;
        Ctrl::catchFaultWith([&] { onSocketDataT(std::move(frame)); },
                             [](const std::exception& e) { Ctrl::errorLogForIO(e); });
    }
    if (content != _content) return;
    if (news.isLost) return closeForIO(Close_ChannelInactive, true);
    if (VornaSetting::socketUseAsync) content->sendOnce();
}

void BaseSocket::onSocketDataT(Bytes frame) {
    _pingTimePass = 0;
    BytesReadStream stream(std::move(frame));
    const int mid = stream.readRawUnsignedShort();
    if (!Type::contains(mid)) {
        if (const int index = stream.readRawUnsignedShort(); index != _receiveMsgIndex) {
            Ctrl::warnLog(fmt::format("序号检测没对上, nowIndex:{} receiveIndex:{} mid:{}",
                                      static_cast<int16_t>(_receiveMsgIndex), static_cast<int16_t>(index), mid));
            return closeForIO(Close_Error, false);
        }
        ++_receiveMsgIndex;
    }
    const Ref<BaseResponse> created = _createResponseFunc(mid);
    if (!created) {
        if (VornaSetting::needMessageExistCheck) Ctrl::throwError(fmt::format("未解析mid为{}的协议", mid));
        return;
    }
    if (VornaSetting::messageUsePool) stream.setDataPool(&BytesControl::netDataPool);
    created->socket = refOf(this);
    const Ref<BaseResponse> response = created->readFromStream(stream);
    if (response != created) BytesControl::releaseResponse(created);
    runResponse(response);
}

void BaseSocket::runResponse(const Ref<BaseResponse>& response) {
    logMessage("收消息:", *response);
    if (_server) _server->checkResponseUnbind(response->getDataID());
    response->run();
    BytesControl::releaseResponse(response);
}

// Time

void BaseSocket::onFrame(int delay) {
    if ((_secondLastTime += delay) >= 1000) {
        _secondLastTime = 0;
        onSecond();
    }
    if (isConnecting() && _content) pollConnect();
    if (isConnect()) pollTransport();
}

void BaseSocket::onSecond() {
    if (_reconnecting && --_reconnectLastTime <= 0) {
        Ctrl::log("重连超时,连接关闭");
        onReconnectFailed();
    }
    _reConnectTime.onSecond();
    // What a resume may have to send again is kept until it has.
    while (!_reconnecting && !_sendCacheRequestQueue.empty() &&
           Ctrl::getTimerSpan(_sendCacheRequestQueue.front().sendTime, Ctrl::getFixedTimer()) >=
               VornaSetting::requestCacheTime) {
        _sendCacheRequestQueue.pop_front();
    }

    if (_state == Closed) {
        _tryConnectTime.onSecond();
    } else if (_state == Connected) {
        keepAlive();
    } else if (++_connectTime >= _connectTimeMax) {
        Ctrl::log("连接中超时");
        preConnectFailed();
    }
}

void BaseSocket::keepAlive() {
    if (++_pingIndex >= VornaSetting::pingTime) {
        _pingIndex = 0;
        sendPingRequest();
    }
    if (VornaSetting::needPingCut && ++_pingTimePass > VornaSetting::pingKeepTime) {
        Ctrl::warnLog("连接超时,强制关闭");
        _pingTimePass = 0;
        closeForIO(Close_TimeOut, true);
    }
}

void BaseSocket::sendPingRequest() {
    if (std::exchange(_pingSending, true)) _ping = -1;
    _sendPingTime = Ctrl::getTimer();
    sendAbs(VornaRequest::create(Type::Ping, {++_pingIndex}));
}

void BaseSocket::onRePing(int index) {
    _pingTimePass = 0;
    _pingSending = false;
    _ping = index == _pingIndex ? Ctrl::getTimerSpan(_sendPingTime, Ctrl::getTimer()) : -1;
    sendAbs(VornaRequest::create(Type::AckPing, {index}));
}

}  // namespace VornaEngine
