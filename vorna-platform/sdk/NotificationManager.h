#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vorna-platform/base/Object.h"

namespace platform::sdk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    /// Chosen at scheduling when it is not given.
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string group;
    /// Milliseconds since 1970, UTC.
    int64_t deliveryTimeMs = 0;
};

/// Stands in for a phone's local notifications. It keeps the pending ones in memory and shows none.
class NotificationManager : public Object {
public:
    void initialize(std::vector<NotificationChannel> channels) { _channels = std::move(channels); }
    void dispose() override;

    /// None while there is no channel to post it on.
    std::optional<Notification> createNotification() const;
    void schedule(Notification notification);
    /// An unknown id is no error.
    void cancel(int id);
    void cancelAll() { _pending.clear(); }
    /// On the way back from the background, forgets the notifications whose time has come meanwhile.
    void onApplicationPause(bool paused);

    const std::vector<NotificationChannel>& channels() const { return _channels; }
    const std::vector<Notification>& pending() const { return _pending; }

private:
    std::vector<NotificationChannel> _channels;
    std::vector<Notification> _pending;
};

}  // namespace platform::sdk
