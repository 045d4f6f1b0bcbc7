#pragma once

#include "engine/signal.h"
#include "game/social/social_records.h"

#include <vector>

namespace game {

/// What the menus, the match and the social screens tell each other across scenes.
struct EnumsAndVariables {
    /// No push popup is up: the next received message may show.
    static inline bool IsNotifyReceived = true;
    /// Another player's profile was asked for and has not closed; a second ask meanwhile is ignored.
    static inline bool IsProfileOpen = false;
    static inline bool IsInboxClicked = false;
    /// A friend request was sent in this match.
    static inline bool isOnceAdded = false;
    static inline bool isMenuLoaded = false;
    /// A friend request was approved: the friends, then those asked.
    static inline engine::Signal<const std::vector<SocialData>&> onReqAccept;
};

} // namespace game
