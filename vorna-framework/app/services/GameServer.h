#pragma once

#include <set>

#include "vorna-framework/engine/net/BaseServer.h"

namespace Vorna {

class Player;

/// The socket server of an online game, which lets one request at a time await its answer. This game never connects it.
class GameServer : public BaseServer {
public:
    bool checkRequestBind(int mid) override;
    void checkResponseUnbind(int mid) override;

    /// Stops waiting for the answer to that request.
    void cancelRequestBind(int mid);
    /// Stops waiting for whichever answer is awaited.
    void toCancelRequestBind();
    void clear() { toCancelRequestBind(); }
    void clearRequestBind();
    /// The answer is late.
    bool isShowDelayUI() const { return _isShowDelayUI; }

private:
    void onFrame(int delay) override;
    void onConnect() override;
    void onConnectFailed() override;
    void onClose() override;

    /// The request that awaits its answer; -1 for none.
    int _currentRequestMid = -1;
    int64_t _requestRecordTime = 0;
    bool _isShowDelayUI = false;
};

/// Base of a game's own requests.
class GameRequest : public BaseRequest {
public:
    GameRequest();
    /// Does nothing in a single-player game.
    void send(bool needLog = true);
};

/// Base of a game's own responses.
class GameResponse : public BaseResponse {
public:
    GameResponse();

    Weak<Player> me;
};

/// A table of requests and the responses that answer them, for a game that checks them by itself.
class MessageControl {
public:
    virtual ~MessageControl() = default;

    void init() { generateRegist(); }
    void registOne(int requestID, std::set<int> responses) { _requestSet[requestID] = std::move(responses); }
    /// No request is held back.
    bool checkRequest(int /*requestID*/) const { return true; }

protected:
    virtual void generateRegist() {}

    std::map<int, std::set<int>> _requestSet;
};

}  // namespace Vorna
