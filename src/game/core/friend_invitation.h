#pragma once

#include "game/core/match_types.h"

#include <string>

namespace game {

/// Play with a friend: this installation's room code, and the invitation that the player answers or sends.
struct FriendInvitation {
    /// Six digits, drawn at the first start and the same for the life of the installation.
    static inline int myPlayWithFriendRoomCode = 0;
    static void loadRoomCode();

    static inline std::string MY_roomCode; // of a friend's invitation
    static inline PlayType MY_GameType = PlayType::POOL_TYPE;
    static inline std::string friendNotificationId;
    static inline bool isPushMatchMaking = false;
};

} // namespace game
