// Ties the profile on the device to one on the backend, and settles which stays when a social login has two.
#pragma once

#include "game/backend/http_state.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {
class Json;
}

namespace game {

struct AccountChain {
    static inline int foundUserId = -1; // the account found by the last look-up
    /// The backend deleted this device's profile because a login on another device found it and kept that device's
    /// own in its place.
    static inline bool deletedForAnotherProfile = false;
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

/// Opens the session of a registered player logged in with a social account: his id is attached to his profile
/// first, and the welcome follows once the backend has answered, whatever it answered.
void welcomeAfterSocialId(const SocialAccount& account);

/// Takes the id of a new profile, or brings a known one up to date. Returns whether the daily reward may be offered.
bool onProfileWelcomed(const platform::Json& profile);
/// The player deleted this profile, perhaps on another device, or kept another device's in its place: `account` is the
/// welcome's answer about it, which says which.
void onProfileUnknown(const platform::Json& account);

void onSocialIdAttached();
void onSocialIdRefused(const SocialAccount& account, const platform::Json& reply);
/// No answer came to the attachment of the social id.
void onSocialIdUnanswered();
/// Asks the player which to keep if the found profile holds anything that the one on the device lacks, and otherwise
/// deletes it: only a profile with nothing of its own goes unasked.
void onProfileFound(const SocialAccount& account, const platform::Json& reply);
void onFoundProfileDeleted(const SocialAccount& account);
/// The found profile could not be read or deleted.
void onFoundProfileRefused();
/// The player adopts the found profile, which the welcome that follows restores. The adoption is owed until its
/// documents have been taken in, across a restart too: until then each welcome restores the found profile again.
void adoptFoundProfile();
/// The adopted profile's documents have been taken in.
void endAdoption();
/// Whether the player adopted a profile whose documents have not been taken in yet, in this launch or an earlier one.
bool isAdoptionOwed();
/// The owed adoption's welcome or documents did not come. The player is told that his saved game could not be brought,
/// over whatever a new player's first run would show, unless the game asked again on its own; and it is asked for
/// again once the services answer.
void onAdoptionUnfinished();
/// Asks again for the welcome of an adoption that did not come in this launch, if one waits: the services have answered
/// another request, or the network is up with nothing on its way.
void askAdoptionAgain();
/// Shows the loading overlay for a step of the chain; the chain ends it once that step has been answered.
void holdMenuLoading();
/// The player put the question about the found profile off, which the next start asks again; this one goes on.
void putOffFoundProfile();
void showAccountExistsPopup(bool show);

/// A profile that a social login found, with something of its own, as the popup that offers it shows it.
struct FoundProfile {
    std::string_view socialId;
    int pictureValue;
    std::string_view pictureUrl;
    std::string_view analytics; ///< its stored statistics
    bool isGoogle;              ///< found by the Google id, not the Facebook one
    // The saved game, as the question names it.
    int level;
    std::int64_t coins;
    std::int64_t gems;
    std::optional<int> strikers; ///< owned; unknown to a profile that no device of this version wrote
};

/// What the screens of a subsystem above the backend do for the account chain.
struct AccountScreens {
    /// Erases the profile from the device and tells the player, now that the backend has none.
    void (*profileDeleted)() = nullptr;
    /// Fills the popup that offers a found profile, before it shows.
    void (*offerFound)(const FoundProfile& found) = nullptr;
    /// Asks the popup's question again without a found profile to show (it could not be read, or its deletion
    /// failed): which login's id the found profile holds, so that No deletes it by that login.
    void (*askAgain)(bool isGoogle) = nullptr;
};

/// Registers the account chain's screens, once, before the first scene loads.
void showAccountIn(AccountScreens screens);

} // namespace game
