#pragma once

#include "vorna-framework/app/sdk/SDKInterfaces.h"

namespace Vorna {

/// The publisher's analytics. Its statistics only write log lines, since the game's events reach the publisher through
/// `GameSDKAdapter`.
class PellanAnalytics final : public IAnalyticsSDK {
public:
    void initSDK(std::string_view /*channel*/, const SDKArgs& /*argsDict*/) override {}
    void sendEvent(std::string_view /*eventName*/, BIParams& /*attributes*/) override {}
    void statSubmitPayment(std::string_view /*userId*/, std::string_view /*orderId*/, std::string_view /*item*/,
                           int /*amount*/) override {}

    void statRegister(std::string_view userId) override;
    void statLogin(std::string_view userId) override;
    void statCreateRole(std::string_view userId, std::string_view roleName) override;
    void statAdStart(std::string_view userId, std::string_view adType, std::string_view adName) override;
    void statAdFinish(std::string_view userId, std::string_view adType, std::string_view adName) override;
    void statAdFail(std::string_view userId, std::string_view adType, std::string_view adName,
                    std::string_view detail) override;

    // The publisher's standard app-log events.
    static void setGameInit(int initId, std::string_view initName, std::string_view initResult);
    static void setLogIn(std::string_view mes, std::string_view isnewplayer);
    static void setLogOut(int time);
};

}  // namespace Vorna
