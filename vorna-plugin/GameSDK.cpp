/*
 * Reports the game's events to the cloud log through the Android bridge, and to a hook for a
 * further analytics SDK. `initSDK` has to run first, because each cloud event carries the install
 * time that it loads. The `stat` methods build their parameters and go through `sendEvent`, which
 * calls the hook and then the cloud log. Install time and device id are static, so the whole game
 * shares them.
 */
#include "vorna-plugin/GameSDK.h"

#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/Guid.h"
#include "vorna-platform/engine/Clock.h"
#include "vorna-platform/engine/Preferences.h"
#include "vorna-platform/sdk/NativeBridge.h"
#include "vorna-plugin/PellanAD.h"

namespace Vorna {

using platform::Preferences;
using platform::sdk::AndroidVornaSDK;

namespace {

constexpr std::string_view installTimeKey = "__sdk_insTime";

using Pairs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

int64_t nowSeconds() { return platform::Clock::nowMs() / 1000; }

/// Days turn at midnight of UTC+8.
int64_t dayOf(int64_t unixSeconds) {
    constexpr int64_t hour = 3600;
    // The shift moves the turn of the day to 16:00 UTC: 57599 is still day 0, while 57600 gives
    // 86400 / 86400 = 1.
    return (unixSeconds + 8 * hour) / (24 * hour);
}

BIParams paramsOf(Pairs pairs) {
    BIParams params;
    for (const auto& [key, value] : pairs) params.add(std::string(key), std::string(value));
    return params;
}

// Writes into the caller's attributes. The days are calendar days, not spans of 24 hours: an
// install just before midnight counts 1 just after it.
void sendAliEvent(std::string_view eventName, BIParams& attributes) {
    attributes.add("_insTime", GameSDK::installTime);
    attributes.add("_insDays", std::to_string(dayOf(nowSeconds()) - dayOf(GameSDK::installTime)));
    AndroidSDK().sendAliEvent(eventName, attributes);
}

// Takes the attributes by value, so that callers can pass a temporary, which `sendEvent` cannot
// bind to.
void send(std::string_view eventName, BIParams attributes) { GameSDK::sendEvent(eventName, attributes); }

void sendPayment(std::string_view hookEvent, std::string_view eventName, std::string_view userId,
                 std::string_view orderId, std::string_view item, int amount) {
    // Kept in a variable because the pairs below only hold views of it.
    const std::string sum = std::to_string(amount);
    // The hook gets two events for a payment: this one, with keys in lower case, and the plain one
    // that `send` passes on.
    GameSDK::sendThirdEvent(hookEvent,
                            paramsOf({{"userid", userId}, {"orderid", orderId}, {"item", item}, {"amount", sum}}));
    send(eventName, paramsOf({{"userId", userId}, {"orderId", orderId}, {"item", item}, {"amount", sum}}));
}

void sendAd(std::string_view eventName, std::string_view userId, std::string_view adType, std::string_view adName,
            std::string_view detail = {}) {
    BIParams attributes = paramsOf({{"userId", userId}, {"adType", adType}, {"adName", adName}});
    // Only failures give a detail; for the others the key is left out.
    if (!detail.empty()) attributes.add("detail", std::string(detail));
    send(eventName, std::move(attributes));
}

}  // namespace

void AndroidSDK::initSDK(std::string_view appid, std::string_view channel, const SDKArgs& argsDict) {
    AndroidVornaSDK::initSDK(appid, channel, argsDict);
}

std::string AndroidSDK::getDeviceID() { return AndroidVornaSDK::getDeviceID(); }

void AndroidSDK::sendAliEvent(std::string_view eventName, const BIParams& attributes) {
    AndroidVornaSDK::sendAliEvent(eventName, attributes.entries());
}

std::string DefaultSDK::getDeviceID() { return Guid::newText(); }

void GameSDK::initSDK(std::string_view appid, std::string_view channel, const SDKArgs& argsDict) {
    installTime = Preferences::getInt(installTimeKey);
    // A stored value below 1 counts as none, so this is the first launch. Later launches find the
    // saved time and keep it.
    if (installTime < 1) {
        installTime = static_cast<int>(nowSeconds());
        Preferences::setInt(installTimeKey, installTime);
    }
    AndroidSDK().initSDK(appid, channel, argsDict);
    initThirdSDK(appid, channel, argsDict);
    BIParams none;
    // Comes last, as it needs both the install time and a bridge that has been set up. It goes to
    // the cloud log alone, not to the hook.
    sendAliEvent("launch", none);
}

std::string GameSDK::getDeviceID() {
    // Asks the bridge only after authorisation, and keeps the answer. An empty answer is not kept,
    // so the next call asks again.
    if (deviceId.empty() && PellanAD::isAuth) {
        deviceId = AndroidSDK().getDeviceID();
        Ctrl::log("获取设备id");
    }
    return deviceId;
}

void GameSDK::sendEvent(std::string_view eventName, BIParams& attributes) {
    // Before the cloud log, so the hook sees the attributes without the install time and days that
    // `sendAliEvent` adds.
    sendThirdEvent(eventName, attributes);
    sendAliEvent(eventName, attributes);
}

void GameSDK::statRegister(std::string_view userId) {
    sendThirdEvent("__register", paramsOf({{"userid", userId}}));
    send("register", paramsOf({{"userId", userId}}));
}

void GameSDK::statLogin(std::string_view userId) {
    sendThirdEvent("__login", paramsOf({{"userid", userId}}));
    send("login", paramsOf({{"userId", userId}}));
}

void GameSDK::statCreateRole(std::string_view userId, std::string_view roleName) {
    // This hook event carries the role alone; the user id is only in the event below.
    sendThirdEvent("__create_role", paramsOf({{"role", roleName}}));
    send("createRole", paramsOf({{"userId", userId}, {"role", roleName}}));
}

void GameSDK::statSubmitPayment(std::string_view userId, std::string_view orderId, std::string_view item, int amount) {
    sendPayment("__submit_payment", "submitPayment", userId, orderId, item, amount);
}

void GameSDK::statFinishPayment(std::string_view userId, std::string_view orderId, std::string_view item, int amount) {
    sendPayment("__finish_payment", "finishPayment", userId, orderId, item, amount);
}

void GameSDK::statAdStart(std::string_view userId, std::string_view adType, std::string_view adName) {
    sendAd("adStart", userId, adType, adName);
}

void GameSDK::statAdFinish(std::string_view userId, std::string_view adType, std::string_view adName) {
    sendAd("adFinish", userId, adType, adName);
}

void GameSDK::statAdFail(std::string_view userId, std::string_view adType, std::string_view adName,
                         std::string_view detail) {
    sendAd("adFail", userId, adType, adName, detail);
}

}  // namespace Vorna
