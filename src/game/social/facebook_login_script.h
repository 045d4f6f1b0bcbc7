#pragma once

#include "game/core/stand_in.h"
#include "game/prelude.h"

#include <functional>
#include <string>

namespace game {

// TODO(social): the Facebook login. Nobody is ever logged in.
class FacebookLoginScript {
public:
    static inline StandIn<FacebookLoginScript> instance;

    static bool IsFbLogin() { return false; }
    void FBLogin(bool /*fromProfile*/) {}
    void CallFBLogout() {}
    /// Shares a new level, or a match result when `levelUp` is -1.
    void brag(int /*levelUp*/, bool /*isWon*/) {}

    /// The player's cached picture.
    Picture PlayerProfileLoad() const { return {}; }
    /// Another player's photo: see downloadPicture(). A failure gives the generic picture.
    static Task GetFBPicture(std::string url, std::function<void(Picture)> callback);
};

} // namespace game
