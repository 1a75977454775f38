// The half of `DateControl` that talks to the time server.

#include <fmt/format.h>

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/DateControl.h"
#include "vorna-framework/engine/core/JsonMapper.h"
#include "vorna-framework/engine/core/VornaGlobal.h"
#include "vorna-framework/engine/core/VornaSetup.h"
#include "vorna-framework/engine/net/SimpleHttpRequest.h"

namespace VornaEngine {

namespace {

constexpr int RequestTimeOut = 10'000;

struct ServerTimeData {
    int64_t t = 0;
    BOOST_DESCRIBE_CLASS(ServerTimeData, (), (t), (), ())
};

}  // namespace

void DateControl::setCurrentTime(int64_t time) { setOffTime(time - getNativeTimeMillis()); }

void DateControl::setOffTime(int64_t offTime) {
    _offTime = offTime;
    makeFixDirty();
    makeServerFixDirty();
}

void DateControl::makeServerFixDirty() {
    if (_isSyncing || VornaGlobal::timeUrlPath.empty()) return;
    _isSyncing = true;
    syncServerTime(nullptr, nullptr);
}

void DateControl::syncServerTime(Callback<void(int64_t)> completeFunc, Callback<void(const std::string&)> errorFunc) {
    const auto onReply = [completeFunc](const std::string& body) {
        const bool isUsable = onServerReply(body);
        _isSyncing = false;
        // A reply that cannot be read gives no time, as a time of nought does, so that nobody goes on with a stale one.
        completeFunc(isUsable ? _serverTimeMillis : 0);
    };
    const auto onError = [errorFunc, url = VornaGlobal::timeUrlPath](const std::string& error) {
        _isSyncing = false;
        if (VornaSetup::exited()) return;
        Ctrl::errorLog("时间服务器", fmt::format("[DateControl] 请求时间错误 url:{} msg:{}", url, error));
        errorFunc(error);
    };
    SimpleHttpRequest::httpRequest(VornaGlobal::timeUrlPath, HttpMethodType::Get, "", RequestTimeOut, onReply, onError);
}

bool DateControl::onServerReply(const std::string& body) {
    try {
        const Ref<ServerTimeData> reply = JsonMapper::ToObject<ServerTimeData>(body);
        if (!reply) throw JsonException("the reply holds no time");
        doMakeServerFixDirty(wrapAdd(reply->t, _offTime));
        return true;
    } catch (const std::exception& e) {
        Ctrl::errorLog("服务器时间解析错误",
                       fmt::format("content:{} err:{}\n{}", body, e.what(), Ctrl::stackTraceToString(e)));
        return false;
    }
}

}  // namespace VornaEngine
