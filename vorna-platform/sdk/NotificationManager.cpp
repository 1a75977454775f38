#include "vorna-platform/sdk/NotificationManager.h"

#include <algorithm>

#include "vorna-platform/engine/Clock.h"

namespace platform::sdk {

void NotificationManager::dispose() {
    if (!markDisposed()) return;
    _channels.clear();
    _pending.clear();
}

std::optional<Notification> NotificationManager::createNotification() const {
    return _channels.empty() ? std::nullopt : std::optional(Notification());
}

void NotificationManager::schedule(Notification notification) {
    // Counting down keeps clear of the small positive ids that callers choose.
    for (int id = -1; !notification.id; --id) {
        if (std::ranges::count(_pending, id, &Notification::id) == 0) notification.id = id;
    }
    _pending.push_back(std::move(notification));
}

void NotificationManager::cancel(int id) {
    std::erase_if(_pending, [id](const Notification& notification) { return notification.id == id; });
}

void NotificationManager::onApplicationPause(bool paused) {
    if (paused) return;
    std::erase_if(_pending, [](const Notification& one) { return one.deliveryTimeMs <= Clock::nowMs(); });
}

}  // namespace platform::sdk
