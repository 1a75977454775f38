/*
 * Fetches the server's switches and answers questions about them for the channel this game was
 * built for. All the queries read one shared record, which starts with defaults and is replaced as
 * a whole by a successful request.
 */
#include "vorna-framework/app/services/RemoteConfigControl.h"

#include <algorithm>

#include "vorna-framework/app/flow/LocalSetting.h"
#include "vorna-framework/app/services/CLHttpServerRequest.h"
#include "vorna-framework/engine/core/StringUtils.h"

namespace Vorna {

namespace {

bool listsOurChannel(std::string_view channels) {
    // Whole entries are compared, so channel ab is not found in the list abc,d.
    return std::ranges::count(StringUtils::split(channels, ','), LocalSetting::channel()) > 0;
}

}  // namespace

void RemoteConfigControl::requestRemoteConfig(Action complateFunc, Callback<void(const std::string&)> errorFunc) {
    const auto onReply = [this, complateFunc](const Ref<ResponseGameConfigData>& reply) {
        // The record is replaced before the callback, which can therefore already query the new
        // switches.
        _config = reply;
        complateFunc();
    };
    CLHttpServerRequest::requestGetGameConfigData(guarded(this, onReply), std::move(errorFunc));
}

bool RemoteConfigControl::isAuditing() const {
    // A channel without an entry gives a null pointer and counts as not under review.
    const std::string* version = _config->auditVersionDict.find(LocalSetting::channel());
    return version && *version == LocalSetting::config.gameVersion;
}

bool RemoteConfigControl::isActiveFunction(std::string_view activityName) const {
    const auto* names = _config->openFunctionDict.find(LocalSetting::channel());
    return names && std::ranges::count(*names, activityName) > 0;
}

bool RemoteConfigControl::needsRealName() const {
    return _config->doVerify == "1" && listsOurChannel(_config->channelArr);
}

bool RemoteConfigControl::needsRealNameOnEachDevice() const { return listsOurChannel(_config->clearArchiveDoVerify); }

}  // namespace Vorna
