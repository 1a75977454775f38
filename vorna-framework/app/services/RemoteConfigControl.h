#pragma once

#include "vorna-framework/app/save/BaseSaveData.h"
#include "vorna-framework/app/services/GameRecords.h"

namespace Vorna {

/// The real-name switches in the form of a serial record.
struct RemoteConfigData : BaseSerialData {
    int doVerify = 0;
    std::string channelArr;
    int verify_step = 0;
    BOOST_DESCRIBE_CLASS(RemoteConfigData, (BaseSerialData), (doVerify, channelArr, verify_step), (), ())
};

/// The game server's switches for this channel. The defaults hold until a request succeeds.
class RemoteConfigControl : public Object {
public:
    void init() {}
    void onUpdate(int /*dt*/) {}

    virtual void requestRemoteConfig(Action complateFunc, Callback<void(const std::string&)> errorFunc);
    const ResponseGameConfigData& config() const { return *_config; }

    /// This version is under a store's review.
    bool isAuditing() const;
    bool isActiveFunction(std::string_view activityName) const;
    bool needsRealName() const;
    bool needsRealNameOnEachDevice() const;

private:
    Ref<ResponseGameConfigData> _config = make<ResponseGameConfigData>();
};

}  // namespace Vorna
