/*
 * Gives the installation its room code, drawing one only when the preferences hold none.
 */
#include "game/core/friend_invitation.h"

#include "platform/preferences.h"
#include "platform/random.h"

namespace game {

void FriendInvitation::loadRoomCode() {
    constexpr const char* key = "playWithFriendRoomCode";
    auto& preferences = platform::preferences();
    if (!preferences.hasKey(key)) {
        preferences.setInt(key, platform::random().range(100'000, 999'999));
        // Without this save a later start could draw another code.
        preferences.save();
    }
    myPlayWithFriendRoomCode = preferences.getInt(key);
}

} // namespace game
