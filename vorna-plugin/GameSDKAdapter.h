/*
 * Puts GameSDK behind the virtual IGameSDK interface, so that the framework can reach it through
 * an object. A call comes in through the interface and goes on to the GameSDK function of the same
 * name with its arguments unchanged. The root check is the exception, as it asks the platform
 * instead, and events, registrations and logins leave an extra log entry. The adapter has no
 * fields of its own.
 */
#pragma once

#include "vorna-plugin/GameSDK.h"

namespace Vorna {

/// The game SDK that the framework finds: `GameSDK`, with every event copied to the publisher's app log.
class GameSDKAdapter final : public IGameSDK {
public:
    // The adapter keeps no note of whether this has run, so calling it ahead of the events is up
    // to the caller.
    void initSDK(std::string_view appid, std::string_view channel, const SDKArgs& argsDict) override {
        GameSDK::initSDK(appid, channel, argsDict);
    }
    std::string getDeviceID() override { return GameSDK::getDeviceID(); }
    bool isRootDevice() override;
    void sendEvent(std::string_view eventName, BIParams& attributes) override;

    void statRegister(std::string_view userId) override;
    void statLogin(std::string_view userId) override;
    void statCreateRole(std::string_view userId, std::string_view roleName) override {
        GameSDK::statCreateRole(userId, roleName);
    }
    void statSubmitPayment(std::string_view userId, std::string_view orderId, std::string_view item,
                           int amount) override {
        GameSDK::statSubmitPayment(userId, orderId, item, amount);
    }
    void statFinishPayment(std::string_view userId, std::string_view orderId, std::string_view item,
                           int amount) override {
        GameSDK::statFinishPayment(userId, orderId, item, amount);
    }
    void statAdStart(std::string_view userId, std::string_view adType, std::string_view adName) override {
        GameSDK::statAdStart(userId, adType, adName);
    }
    void statAdFinish(std::string_view userId, std::string_view adType, std::string_view adName) override {
        GameSDK::statAdFinish(userId, adType, adName);
    }
    void statAdFail(std::string_view userId, std::string_view adType, std::string_view adName,
                    std::string_view detail) override {
        GameSDK::statAdFail(userId, adType, adName, detail);
    }
};

}  // namespace Vorna
