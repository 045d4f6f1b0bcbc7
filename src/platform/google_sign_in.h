#pragma once

#include "platform/facility.h"

#include <functional>
#include <string>

namespace platform {

/// The player's Google account, which proves itself with an id token. The callback runs on the main thread, in a
/// later frame.
class GoogleSignIn {
public:
    enum class Outcome { ok, cancelled, error };
    struct Result {
        Outcome outcome = Outcome::error;
        std::string idToken;
    };

    virtual ~GoogleSignIn() = default;

    /// A silent sign-in shows nothing, and succeeds only for an account that signed in before.
    virtual void signIn(bool silent, std::function<void(Result)> done) = 0;
};

inline GoogleSignIn& googleSignIn() {
    return facility<GoogleSignIn>();
}

} // namespace platform
