#pragma once

#include "vorna-framework/app/services/ResultData.h"
#include "vorna-framework/engine/core/Prelude.h"

namespace platform::sdk {
class NotificationManager;
}

namespace Vorna {

/// Schedules local notifications. It does nothing while `CommonSetting::openPushNotification` is off.
class PushControl : public Object {
public:
    static constexpr std::string_view channelId = "vorna_game_channel";

    void init();
    void dispose() override;

    void requestAuthorization(const Callback<void(const ResultData&)>& overFunc);
    /// `deliveryTime` is in milliseconds since 1970. An id other than 0 replaces the notification that has it.
    void registerNotification(const std::string& title, const std::string& body, int64_t deliveryTime,
                              int notificationId = 0);
    void clearAllNotifications();

    const Ref<platform::sdk::NotificationManager>& manager() const { return _manager; }

private:
    void schedule(const std::string& title, const std::string& body, int64_t deliveryTime, int notificationId);

    Ref<platform::sdk::NotificationManager> _manager;
};

}  // namespace Vorna
