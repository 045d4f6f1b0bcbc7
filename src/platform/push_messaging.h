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

    /// What this installation hands its own backend: the token by which others address it, and the key that the token
    /// is made from. The backend takes a token only with its key, so that nobody can point a profile at a mailbox
    /// that is not his own; the key goes to no one else.
    struct Registration {
        std::string token;
        std::string key;
    };

    virtual bool isAvailable() const = 0;
    /// `onRegistered` gets this installation's registration once it is known; `onMessage` every message's data, as
    /// texts.
    virtual void start(std::function<void(Registration)> onRegistered, std::function<void(Message)> onMessage) = 0;
};

inline PushMessaging& pushMessaging() {
    return facility<PushMessaging>();
}

} // namespace platform
