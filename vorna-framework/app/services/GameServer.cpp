/*
 * Tracks one request at a time that expects an answer, and passes connection events on to
 * GameC::main. A request listed in _messageBind takes the slot; its answer, a cancel or a timeout
 * frees it, and -1 marks it empty.
 */
#include "vorna-framework/app/services/GameServer.h"

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/app/flow/GameC.h"
#include "vorna-framework/app/flow/GameMainControl.h"
#include "vorna-framework/app/save/Player.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"

namespace Vorna {

bool GameServer::checkRequestBind(int mid) {
    // Requests without listed answers pass untracked, even while another one is waiting.
    if (!_messageBind.get(mid)) return true;
    // A second tracked request is refused, and raises the delay flag at once without waiting for
    // the minimum time.
    _isShowDelayUI = _currentRequestMid != -1;
    if (_isShowDelayUI) return false;
    _currentRequestMid = mid;
    _requestRecordTime = DateControl::getTimeMillis();
    return true;
}

void GameServer::checkResponseUnbind(int mid) {
    const auto answers = _messageBind.get(_currentRequestMid);
    if (answers && std::ranges::count(*answers, mid) > 0) clearRequestBind();
}

void GameServer::cancelRequestBind(int mid) {
    if (mid == _currentRequestMid) clearRequestBind();
}

void GameServer::toCancelRequestBind() {
    if (_currentRequestMid != -1) clearRequestBind();
}

void GameServer::clearRequestBind() {
    _currentRequestMid = -1;
    _isShowDelayUI = false;
}

void GameServer::onFrame(int delay) {
    BaseServer::onFrame(delay);
    if (_currentRequestMid == -1) return;
    const int64_t waited = DateControl::getTimeMillis() - _requestRecordTime;
    if (waited >= CommonSetting::showNetDelayMinTime) _isShowDelayUI = true;
    // Must come after the line above: at the maximum time both conditions hold, and clearing last
    // leaves the flag down.
    if (waited >= CommonSetting::showNetDelayMaxTime) clearRequestBind();
}

void GameServer::onConnect() { GameC::main->connectGameSuccess(); }

void GameServer::onConnectFailed() {
    Ctrl::print("连接失败一次");
    if (GameC::main->isRunning()) GameC::main->connectGameFailed();
}

void GameServer::onClose() {
    Ctrl::log("客户端连接断开");
    if (GameC::main->isRunning()) GameC::main->onGameSocketClosed();
}

GameRequest::GameRequest() { setNeedFullWrite(VornaSetting::clientMessageUseFull); }

void GameRequest::send(bool needLog) {
    if (CommonSetting::isSingleGame) return;
    // shared_from_this needs the request to be owned by a shared pointer already, so one built on
    // the stack cannot be sent.
    GameC::server->getSocket()->send(Ref<BaseData>(shared_from_this()).as<BaseRequest>(), needLog);
}

GameResponse::GameResponse() : me(GameC::player) { setNeedFullRead(VornaSetting::clientMessageUseFull); }

}  // namespace Vorna
