#pragma once

namespace game {

/// What the menus, the match and the social screens tell each other across scenes.
struct EnumsAndVariables {
    /// A friend request was sent in this match.
    static inline bool isOnceAdded = false;
    /// The match being searched was started from a push message.
    static inline bool comingFromGameMenu = false;
    static inline bool isMenuLoaded = false;
};

} // namespace game
