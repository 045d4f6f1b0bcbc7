#pragma once

#include "platform/facility.h"

#include <functional>
#include <map>
#include <string>

namespace platform {

/// Messages that other players' devices send to this one through the push service. Both callbacks run on the main
/// thread, in a later frame.
class PushMessaging {
public:
    using Message = std::map<std::string, std::string>;

    virtual ~PushMessaging() = default;

    virtual bool isAvailable() const = 0;
    /// `onToken` gets this installation's token, by which others address it, once it is known; `onMessage` every
    /// message's data, as texts.
    virtual void start(std::function<void(std::string)> onToken, std::function<void(Message)> onMessage) = 0;
};

inline PushMessaging& pushMessaging() {
    return facility<PushMessaging>();
}

} // namespace platform
