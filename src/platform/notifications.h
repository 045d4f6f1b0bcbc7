#pragma once

#include "platform/facility.h"

#include <cstdint>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::int64_t dueUtcMilliseconds = 0;
};

/// Messages that the device shows while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void registerChannel(NotificationChannel channel) = 0;
    /// Replaces a pending notification of the same id.
    virtual void schedule(Notification notification) = 0;
    virtual void cancel(int id) = 0;
};

inline Notifications& notifications() {
    return facility<Notifications>();
}

} // namespace platform
