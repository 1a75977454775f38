/*
 * Holds the adapter's calls that are not plain forwards to GameSDK: registrations and logins add a
 * log line, and events also go to the app log.
 */
#include "vorna-plugin/GameSDKAdapter.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-platform/sdk/NativeBridge.h"
#include "vorna-plugin/AppLog.h"

namespace Vorna {

bool GameSDKAdapter::isRootDevice() { return platform::sdk::RootUtil::isDeviceRooted(); }

void GameSDKAdapter::sendEvent(std::string_view eventName, BIParams& attributes) {
    GameSDK::sendEvent(eventName, attributes);
    // Runs second, so the copy carries the attributes as GameSDK::sendEvent leaves them.
    sendAppLog(eventName, {attributes.entries().begin(), attributes.entries().end()});
}

void GameSDKAdapter::statRegister(std::string_view userId) {
    GameSDK::statRegister(userId);
    Ctrl::log("pellan statRegister", userId);
}

void GameSDKAdapter::statLogin(std::string_view userId) {
    GameSDK::statLogin(userId);
    Ctrl::log("pellan statLogin", userId);
}

}  // namespace Vorna
