#pragma once

#include "game/core/stand_in.h"
#include "game/prelude.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

namespace StringExt {
/// At most `maxLength` UTF-16 units of `value`, never half a character: a character outside the basic plane that
/// would be split is left out whole.
std::string Truncate(std::string_view value, std::size_t maxLength);
} // namespace StringExt

/// The player's login through Facebook: the name and picture become the player's, and the start-up flow then tells
/// the backend. The last picture is kept in one file, so that it shows from the next start on.
class FacebookLoginScript {
public:
    static inline StandIn<FacebookLoginScript> instance;
    static constexpr const char* cacheFile = "Images";
    static constexpr std::size_t nameLength = 12;

    /// Initialises the service and, for a player still logged in, restores the Facebook id.
    void CallFBInit();
    static bool IsFbLogin();
    void FBLogin(bool fromProfile);
    void CallFBLogout();
    /// Shares a new level, or a match result when `levelUp` is -1.
    void brag(int levelUp, bool isWon);

    /// The player's cached picture.
    Picture PlayerProfileLoad() const;
    /// Another player's photo: see downloadPicture(). A failure gives the generic picture.
    static Task GetFBPicture(std::string url, std::function<void(Picture)> callback);

    /// Applies a reply of "me?fields=name,picture". False if it lacks the name or the picture.
    bool displayReceivedName(std::string_view reply);

private:
    void CallFBLogin();
    void callApiToGetName();

    bool fromProfile_ = false;
};

} // namespace game
