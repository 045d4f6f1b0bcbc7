// What the profile asks of the logins with a Facebook or a Google account. Each login registers its own; until it does,
// they answer as a game without that login.
#pragma once

#include "game/prelude.h"

namespace game {

struct AccountLogins {
    /// The cached picture of the account; empty if there is none.
    static inline Picture (*facebookPicture)() = [] { return Picture(); };
    static inline Picture (*googlePicture)() = [] { return Picture(); };
    /// Ends the login, as a log-out that forgets the player does first.
    static inline void (*facebookSignOut)() = [] {};
    static inline void (*googleSignOut)() = [] {};
};

} // namespace game
