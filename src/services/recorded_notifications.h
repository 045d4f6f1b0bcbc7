#pragma once

#include "platform/notifications.h"

#include <map>

namespace services {

/// Stands in where nothing can be shown while the game is closed: it only records the schedule.
class RecordedNotifications final : public platform::Notifications {
public:
    void registerChannel(platform::NotificationChannel channel) override { channels_[channel.id] = channel; }
    void schedule(platform::Notification notification) override { pending_[notification.id] = notification; }
    void cancel(int id) override { pending_.erase(id); }

    const std::map<std::string, platform::NotificationChannel>& channels() const { return channels_; }
    const std::map<int, platform::Notification>& pending() const { return pending_; }

private:
    std::map<std::string, platform::NotificationChannel> channels_;
    std::map<int, platform::Notification> pending_;
};

} // namespace services
