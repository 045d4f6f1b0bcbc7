// Ties the profile on the device to one on the backend, and settles which stays when a social login has two.
#pragma once

#include "game/backend/http_state.h"

namespace platform {
class Json;
}

namespace game {

struct AccountChain {
    static inline int foundUserId = -1; // the account found by the last look-up
};

/// The operations of the chain for one social login.
struct SocialAccount {
    HTTP_STATE attachId;
    HTTP_STATE getFound;
    HTTP_STATE deleteFound;
    bool isGoogle;
};

inline constexpr SocialAccount facebookAccount{HTTP_STATE::UPDATE_PROFILE_FBID, HTTP_STATE::GET_FOUND_PROFILE,
                                               HTTP_STATE::DELETE_PROFILE, false};
inline constexpr SocialAccount googleAccount{HTTP_STATE::UPDATE_PROFILE_GOOGLE_ID, HTTP_STATE::GET_FOUND_PROFILE_GID,
                                             HTTP_STATE::DELETE_PROFILE_GID, true};

/// Takes the id of a new profile, or brings a known one up to date. Returns whether the daily reward may be offered.
bool onProfileWelcomed(const platform::Json& profile);
/// The player deleted this profile, perhaps on another device.
void onProfileUnknown();

void onSocialIdRefused(const SocialAccount& account, const platform::Json& reply);
/// Asks the player if the found profile is further on than the one on the device, and otherwise deletes it.
void onProfileFound(const SocialAccount& account, const platform::Json& reply);
void onFoundProfileDeleted(const SocialAccount& account);
/// The found profile could not be read or deleted.
void onFoundProfileRefused();
void showAccountExistsPopup(bool show);

} // namespace game
