// What the match asks of the player's friends and logins: the add-friend buttons of the result and the profile popup,
// the score between friends that a friend room keeps, and sharing a result. The social subsystem registers each of
// these; until it does, they answer as a player without friends or logins would.
#pragma once

#include "game/prelude.h"

#include <functional>
#include <optional>

namespace game {

struct SocialLinks {
    /// Whether the account is among the player's friends.
    static inline bool (*isFriend)(int accountId) = [](int) { return false; };
    /// Looks the account's profile up; `found` gets the id to ask for friendship, or nothing if there is no profile
    /// or it takes no friend requests.
    static inline Task (*findProfile)(int accountId, std::function<void(std::optional<int> userId)> found) =
        [](int, std::function<void(std::optional<int>)> found) -> Task {
        found(std::nullopt);
        co_return;
    };
    /// Asks for the friendship; `answered` is told whether the request went out.
    static inline Task (*requestFriendship)(int userId, std::function<void(bool sent)> answered) =
        [](int, std::function<void(bool)> answered) -> Task {
        answered(false);
        co_return;
    };
    /// Keeps whether the match's last friend request went out.
    static inline void (*noteFriendRequest)(bool sent) = [](bool) {};
    /// Counts a friend room's stake, won or lost (negative), in the score against that friend.
    static inline void (*addFriendScore)(int userId, int amount) = [](int, int) {};
    /// Whether the player is logged in through Facebook, which a result is shared through.
    static inline bool (*isFacebookLogin)() = [] { return false; };
    /// Shares a new level, or a match result when `level` is -1.
    static inline void (*brag)(int level, bool won) = [](int, bool) {};
};

} // namespace game
