// What the profile asks of the logins with a Facebook or a Google account. The social play registers each; until it
// does, they answer as a game without such logins.
#pragma once

#include "game/prelude.h"

namespace game {

struct AccountLogins {
    /// The cached picture of the account; empty if there is none.
    static inline Picture (*facebookPicture)() = [] { return Picture(); };
    static inline Picture (*googlePicture)() = [] { return Picture(); };
    /// Ends both logins, as a log-out that forgets the player does first.
    static inline void (*signOut)() = [] {};
};

} // namespace game
