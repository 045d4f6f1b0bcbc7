#pragma once

#include "platform/facility.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Signs a player in with another service's proof. The callback runs on the main thread, in a later frame.
class Authentication {
public:
    struct User {
        std::string userId;
        std::string displayName;
        std::string photoUrl;
    };

    virtual ~Authentication() = default;

    /// `done` gets the user, or nothing if the token was refused.
    virtual void signInWithGoogleIdToken(std::string idToken, std::function<void(std::optional<User>)> done) = 0;
    virtual std::optional<User> currentUser() const = 0;
    virtual void signOut() = 0;
};

inline Authentication& authentication() {
    return facility<Authentication>();
}

} // namespace platform
