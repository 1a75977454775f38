#pragma once

#include "vorna-framework/engine/net/BaseSocket.h"
#include "vorna-framework/engine/net/SocketMessages.h"

namespace VornaEngine {

/// Owns a socket, drives it every frame, and knows the responses that it may receive. Make it with `make`.
class BaseServer : public Object {
public:
    virtual void init();
    /// Closes the connection; the server may connect again.
    void dispose() override;

    void connect(std::string host, int port) { _socket->connect(std::move(host), port); }
    void close() { _socket->close(); }
    const Ref<BaseSocket>& getSocket() const { return _socket; }
    bool inited() const { return _inited; }

    /// Empty for an id that it does not know.
    Ref<BaseResponse> createResponse(int mid) const;
    void addRequestMaker(const DataMaker& maker);
    void addResponseMaker(const DataMaker& maker);
    void addClientRequestBind(const MessageBindTool& tool) { _messageBind.addDic(tool); }

    virtual bool isClientMessageIgnore(int /*mid*/) { return false; }
    /// Asked before every request; false drops it.
    virtual bool checkRequestBind(int /*mid*/) { return true; }
    /// Told of every response before it runs.
    virtual void checkResponseUnbind(int /*mid*/) {}

protected:
    void onConstructed() override;
    /// Registers the game's own messages.
    virtual void initMessage() {}
    virtual void onFrame(int delay) { _socket->onFrame(delay); }
    virtual void onConnect() {}
    virtual void onConnectFailed() {}
    virtual void onClose() {}

    MessageBindTool _messageBind;

private:
    bool _inited = true;
    Ref<BaseSocket> _socket = make<BaseSocket>();
    DataMaker _maker;
};

}  // namespace VornaEngine
