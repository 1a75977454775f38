#pragma once

#include "vorna-framework/app/sdk/SDKInterfaces.h"

namespace Vorna {

/// The device side of the game SDK.
struct NativeSDK {
    virtual ~NativeSDK() = default;

    virtual void initSDK(std::string_view appid, std::string_view channel, const SDKArgs& argsDict) = 0;
    virtual std::string getDeviceID() = 0;
    /// Sends one event to the cloud log.
    virtual void sendAliEvent(std::string_view eventName, const BIParams& attributes) = 0;
};

/// Hands every call to the maker's Android bridge. The game always uses this one.
struct AndroidSDK final : NativeSDK {
    void initSDK(std::string_view appid, std::string_view channel, const SDKArgs& argsDict) override;
    std::string getDeviceID() override;
    void sendAliEvent(std::string_view eventName, const BIParams& attributes) override;
};

/// For a platform without a bridge: it drops events, and has a new device id each time it is asked.
struct DefaultSDK final : NativeSDK {
    void initSDK(std::string_view /*appid*/, std::string_view /*channel*/, const SDKArgs& /*argsDict*/) override {}
    std::string getDeviceID() override;
    void sendAliEvent(std::string_view /*eventName*/, const BIParams& /*attributes*/) override {}
};

/// Turns the game's events and statistics into cloud-log events, and keeps the install time and the device id.
struct GameSDK {
    static inline std::string deviceId;
    /// The first launch, in Unix seconds.
    static inline int installTime = 0;

    static void initSDK(std::string_view appid, std::string_view channel, const SDKArgs& argsDict);
    /// Empty until the publisher's SDK is ready.
    static std::string getDeviceID();
    /// Adds "_insTime" and "_insDays" to `attributes`.
    static void sendEvent(std::string_view eventName, BIParams& attributes);

    static void statRegister(std::string_view userId);
    static void statLogin(std::string_view userId);
    static void statCreateRole(std::string_view userId, std::string_view roleName);
    static void statSubmitPayment(std::string_view userId, std::string_view orderId, std::string_view item, int amount);
    static void statFinishPayment(std::string_view userId, std::string_view orderId, std::string_view item, int amount);
    static void statAdStart(std::string_view userId, std::string_view adType, std::string_view adName);
    static void statAdFinish(std::string_view userId, std::string_view adType, std::string_view adName);
    static void statAdFail(std::string_view userId, std::string_view adType, std::string_view adName,
                           std::string_view detail);

    // Hooks for one more analytics SDK. The game sets neither.
    static inline Callback<void(std::string_view appid, std::string_view channel, const SDKArgs&)> initThirdSDK;
    static inline Callback<void(std::string_view eventName, const BIParams&)> sendThirdEvent;
};

}  // namespace Vorna
