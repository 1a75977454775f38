#include "vorna-framework/engine/net/BaseServer.h"

#include "vorna-framework/engine/net/NetControl.h"

namespace VornaEngine {

void BaseServer::onConstructed() {
    _socket->setServer(refOf(this));
    _socket->setConnectCall(bind(this, &BaseServer::onConnect));
    _socket->setConnectFailedCall(bind(this, &BaseServer::onConnectFailed));
    _socket->setCloseCall(bind(this, &BaseServer::onClose));
    _socket->setCreateResponseFunc(bind(this, &BaseServer::createResponse));
    NetControl::addSocket(_socket);
    addRequestMaker(VornaRequestMaker());
    addResponseMaker(VornaResponseMaker());
}

void BaseServer::init() {
    TimeDriver::instance.setFrame(bind(this, &BaseServer::onFrame));
    initMessage();
    _socket->init();
}

void BaseServer::dispose() {
    _inited = false;
    _socket->closeAndClear();
}

Ref<BaseResponse> BaseServer::createResponse(int mid) const {
    if (!_maker.contains(mid)) return nullptr;
    return (VornaSetting::messageUsePool ? BytesControl::createResponse(mid) : _maker.getDataByID(mid))
        .as<BaseResponse>();
}

void BaseServer::addRequestMaker(const DataMaker& maker) {
    BytesControl::addDataMaker(maker);
    BytesControl::addRequestMaker(maker);
}

void BaseServer::addResponseMaker(const DataMaker& maker) {
    BytesControl::addDataMaker(maker);
    _maker.addDic(maker);
}

}  // namespace VornaEngine
