#pragma once

#include "platform/facility.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The player's Facebook account. Every callback runs on the main thread, in a later frame.
class Facebook {
public:
    enum class LoginOutcome { ok, cancelled, error };
    struct LoginResult {
        LoginOutcome outcome = LoginOutcome::error;
        /// Set when the outcome is an error.
        std::string error;
    };
    struct GraphResult {
        /// The reply's JSON text; empty on a failure.
        std::string text;
        std::string error;
    };

    virtual ~Facebook() = default;

    virtual void init(std::function<void()> onInitComplete) = 0;
    virtual bool isLoggedIn() const = 0;
    /// The user id of the current access token; empty when logged out.
    virtual std::string userId() const = 0;
    virtual void refreshAccessToken(std::function<void()> done) = 0;
    virtual void logInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(LoginResult)> done) = 0;
    /// A GET request of the social graph, such as "me?fields=name,picture".
    virtual void graphRequest(std::string query, std::function<void(GraphResult)> done) = 0;
    virtual void logOut() = 0;
};

inline Facebook& facebook() {
    return facility<Facebook>();
}

} // namespace platform
