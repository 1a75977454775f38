#include "vorna-framework/engine/net/NetControl.h"

#include <algorithm>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/TimeDriver.h"
#include "vorna-framework/engine/net/BaseHttpRequest.h"

namespace VornaEngine {

namespace {

std::vector<Ref<BaseHttpRequest>> httpRequests;
std::vector<Ref<Object>> sockets;
bool disposed = false;

/// The first frame after a pause lasts as long as the pause, but a request's time-out counts the time that the game
/// ran: a request sent as the game resumed, or one that the pause held up, is not timed out by that frame.
constexpr int LongestCountedFrameMs = 1000;

void poll(BaseHttpRequest& request, int delay) {
    if (request.isDone()) return request.preComplete();
    request.timeOut = wrapSub(request.timeOut, delay);
    if (request.timeOut < 1) request.onTimeOut();
}

}  // namespace

void NetControl::init() { TimeDriver::instance.setFrame(&onFrame); }

void NetControl::dispose() {
    if (std::exchange(disposed, true)) return;
    for (const Ref<BaseHttpRequest>& request : std::exchange(httpRequests, {})) request->cancelForQuit();
    httpRequests.clear();
    for (const Ref<Object>& socket : std::exchange(sockets, {})) Ctrl::catchFault([&] { socket->dispose(); });
}

void NetControl::onFrame(int delay) {
    // A copy, because callbacks send new requests.
    const int counted = std::min(delay, LongestCountedFrameMs);
    for (const Ref<BaseHttpRequest>& request : std::vector(httpRequests)) poll(*request, counted);
    std::erase_if(httpRequests, [](const Ref<BaseHttpRequest>& request) { return request->isFinished(); });
}

void NetControl::addHttpRequest(Ref<BaseHttpRequest> request) {
    if (std::ranges::count(httpRequests, request) == 0) httpRequests.push_back(std::move(request));
}

void NetControl::addSocket(Ref<Object> socket) {
    removeSocket(socket);
    sockets.push_back(std::move(socket));
}

void NetControl::removeSocket(const Ref<Object>& socket) { std::erase(sockets, Ref<Object>(socket)); }

}  // namespace VornaEngine
