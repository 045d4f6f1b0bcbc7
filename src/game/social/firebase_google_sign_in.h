#pragma once

#include "game/core/stand_in.h"
#include "game/prelude.h"

namespace game {

// TODO(social): the Google sign-in. Nobody is ever signed in.
class FirebaseGoogleSignIn {
public:
    static inline StandIn<FirebaseGoogleSignIn> Instance;

    bool IsSignIn() const { return false; }
    void SignIn(bool /*automatic*/) {}
    void SignOut() {}

    /// The player's cached picture.
    Picture PlayerProfileLoad() const { return {}; }
};

} // namespace game
