/*
 * Turns a title, a text and a delivery time into a local notification, while one settings switch
 * decides whether the work is done at all. The manager exists once `init` has run with the switch
 * on, and it hears of application pauses until `dispose`. A registration first passes through the
 * permission answer and then reaches `schedule`, which relies on that manager.
 */
#include "vorna-framework/app/sdk/PushControl.h"

#include <fmt/format.h>

#include "vorna-framework/app/flow/CommonSetting.h"
#include "vorna-framework/engine/core/Ctrl.h"
#include "vorna-framework/engine/core/SystemControl.h"
#include "vorna-framework/engine/core/TimeUtils.h"
#include "vorna-platform/sdk/NotificationManager.h"

namespace Vorna {

using platform::sdk::NotificationManager;

void PushControl::init() {
    if (!CommonSetting::openPushNotification) return;
    _manager = make<NotificationManager>();
    _manager->initialize({{std::string(channelId), "Default Game Channel", "Generic notifications"}});
    SystemControl::applicationPauseFunc.add(bind(_manager, &NotificationManager::onApplicationPause));
}

void PushControl::dispose() {
    if (!markDisposed() || !_manager) return;
    // `remove` gets a callback bound to the same manager and method as in `init`, so this has to
    // come before `_manager` is emptied.
    SystemControl::applicationPauseFunc.remove(bind(_manager, &NotificationManager::onApplicationPause));
    std::exchange(_manager, nullptr)->dispose();
}

// The answer is OK and comes before this method returns, whatever the switch says; the switch
// decides about the log line alone.
void PushControl::requestAuthorization(const Callback<void(const ResultData&)>& overFunc) {
    if (CommonSetting::openPushNotification) Ctrl::log("[PushControl] 发起权限请求...");
    overFunc({ResultData::OK});
}

void PushControl::registerNotification(const std::string& title, const std::string& body, int64_t deliveryTime,
                                       int notificationId) {
    if (!CommonSetting::openPushNotification) return;
    requestAuthorization(guarded(this, [=, this](const ResultData& permission) {
        if (permission.code != ResultData::OK) return Ctrl::log("未开启权限，注册推送失败");
        schedule(title, body, deliveryTime, notificationId);
    }));
}

void PushControl::schedule(const std::string& title, const std::string& body, int64_t deliveryTime,
                           int notificationId) {
    // The old notification with this id goes first, so that the new one can take its place. With
    // id 0 nothing is cancelled and the new one keeps the id that `createNotification` gave it.
    if (notificationId != 0) _manager->cancel(notificationId);
    auto notification = _manager->createNotification();
    if (!notification) return Ctrl::errorLog("[PushControl] 注册通知失败 title：" + title);

    if (notificationId != 0) notification->id = notificationId;
    notification->title = title;
    notification->body = body;
    notification->group = channelId;
    notification->deliveryTimeMs = deliveryTime;
    _manager->schedule(std::move(*notification));

    const DateTime local = TimeUtils::convertLongToDateTime(deliveryTime);
    // Minutes and seconds are padded to two digits, the hour is not: 9, 5 and 7 give 9:05:07.
    Ctrl::log(fmt::format("[PushControl] 注册通知 title：{} 时间：{}:{:02}:{:02}", title, local.hour, local.minute,
                          local.second));
}

void PushControl::clearAllNotifications() {
    if (CommonSetting::openPushNotification) _manager->cancelAll();
}

}  // namespace Vorna
