#include "game/backend/replies/account_chain.h"

#include "game/backend/balance_ledger.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/dispatch.h"
#include "game/backend/replies/reading.h"
#include "game/backend/replies/restore.h"
#include "game/backend/requests/bodies.h"
#include "game/backend/server_copy.h"
#include "game/core/debug.h"
#include "game/core/economy_manager.h"
#include "game/core/loading_manager.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/registration_points.h"
#include "game/core/save_load.h"
#include "platform/build_settings.h"
#include "platform/preferences.h"

namespace game {

using platform::Json;
using Key = CavantorConstants;

namespace {

constexpr int codeSocialIdTaken = 208;
constexpr int noProfile = -1;

/// A registered social player's start asks for the welcome once his social id has been attached.
bool isWelcomeOwed = false;
/// The loading overlay is up for a step of the chain, and waits for its answer.
bool holdsMenuLoading = false;
/// The login whose id the found profile holds. The question may come without the found profile, if it could not be
/// read, and again after a deletion that failed, so only the chain knows it every time.
const SocialAccount* foundBy = &facebookAccount;
/// An adoption whose documents have not been taken in yet, kept across a restart.
constexpr const char* adoptionOwedKey = "adoptionOwed";
/// The adoption's welcome or its documents failed in this launch: it is asked for again once the services answer.
bool isAdoptionWaiting = false;
/// That ask is the game's own, not the player's, and its failure leaves the player where he is.
bool isAskedQuietly = false;

void releaseMenuLoading() {
    if (std::exchange(holdsMenuLoading, false))
        endMenuLoading(false);
}

/// Asks for the welcome, which this start then no longer owes.
void askWelcome() {
    isWelcomeOwed = false;
    followUp(HTTP_STATE::WELCOME_API);
}

/// The chain is over for this start, whether the social id was attached or not: its overlay ends, and the welcome that
/// the start owes follows.
void endChain() {
    releaseMenuLoading();
    if (isWelcomeOwed)
        askWelcome();
}

AccountScreens& screens() {
    static AccountScreens registered;
    return registered;
}

TARNWICK_REGISTRATION_POINTS accountPoints{
    {"showAccountIn", registration_points::SetBy::start,
     [] { return screens().profileDeleted != nullptr && screens().offerFound != nullptr; }},
};

/// What a profile holds that its player may not want to lose.
struct Holdings {
    int level = 0;
    int xp = 0;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t trophies = 0;
    std::optional<int> strikers;
    bool adsRemoved = false;
    bool seasonPass = false;
    /// How often its documents were uploaded: its items, their upgrades, the challenges and the season. Only they know
    /// what these hold, so any upload may hold something that no other profile has.
    std::int64_t uploads = 0;

    /// Whether this holds anything that `other` lacks, so that only the player may give it up. A doubt is his too.
    bool holdsWhatLacks(const Holdings& other) const {
        const bool isFurther = level != other.level ? level > other.level : xp > other.xp;
        return isFurther || coins > other.coins || gems > other.gems || trophies > other.trophies ||
               (adsRemoved && !other.adsRemoved) || (seasonPass && !other.seasonPass) || uploads > 0;
    }
};

Holdings localHoldings() {
    const EconomyManager& economy = *EconomyManager::instance;
    const Game& saved = SaveLoad::savedGames;
    return {.level = economy.MasterXpLevel,
            .xp = economy.MasterXp,
            .coins = economy.masterCoins(),
            .gems = economy.masterDiamonds(),
            .trophies = saved.playerTrophies,
            .adsRemoved = saved.isRemoveAds,
            .seasonPass = saved.isSeasonPassPurchased};
}

/// A value that a profile may lack, as a new one does; but one that it holds must be readable.
std::int64_t readLongIfAny(const Json& profile, std::string_view key) {
    return profile.has(key) ? readLong(profile, key) : 0;
}

bool readFlagIfAny(const Json& profile, std::string_view key) {
    return profile.has(key) && readFlag(profile, key);
}

std::optional<Holdings> holdingsOf(const Json& profile) {
    try {
        return Holdings{.level = readStrictInt(profile, Key::ATTRIBUTE_masterXpLevel),
                        .xp = readStrictInt(profile, Key::ATTRIBUTE_masterXP),
                        .coins = readStrictLong(profile, Key::ATTRIBUTE_COINS),
                        .gems = readLongIfAny(profile, Key::ATTRIBUTE_DIAMONDS),
                        .trophies = readLongIfAny(profile, Key::ATTRIBUTE_playerTrophies),
                        .strikers = profile.has(ownedStrikersMember)
                                        ? std::optional(readStrictInt(profile, ownedStrikersMember))
                                        : std::nullopt,
                        .adsRemoved = readFlagIfAny(profile, "IsRemoveAds"),
                        .seasonPass = readFlagIfAny(profile, "IsSeasonPassPurchased"),
                        .uploads = readLongIfAny(profile, "GlobalVersion")};
    } catch (const UnreadableReply& fault) {
        Debug::LogException(fault);
        return std::nullopt;
    }
}

void takeDeletionKey(const Json& profile) {
    const Json& key = profile["secretKeyDataDeletion"];
    PlayerProfileManager::instance->setSecretKey(key.exists() ? std::optional(key.asString()) : std::nullopt);
}

void onRegistered(const Json& profile) {
    PlayerProfileManager& player = *PlayerProfileManager::instance;
    player.setPlayerUser_Id(readStrictInt(profile, Key::ATTRIBUTE_USERID));
    takeDeletionKey(profile);
    if (player.playerFb_Id.empty() && player.playerGoogle_Id.empty())
        return;
    holdMenuLoading();
    followUp((player.playerFb_Id.empty() ? googleAccount : facebookAccount).attachId);
}

void takeStanding(const Json& profile) {
    Game& saved = SaveLoad::savedGames;
    if (profile.has("IsBlocked"))
        saved.setIsBlocked(profile["IsBlocked"].asBool());
    // The backend can grant the season pass, but never take it away.
    if (profile["IsSeasonPassPurchased"].asBool())
        saved.setIsSeasonPassPurchased(true);
    if (profile["IsSeasonPassGoldNameClaim"].asBool())
        saved.setIsSeasonPassGoldNameClaim(true);
    if (profile.has("PurchasedGoldIndex"))
        saved.setPurchasedGoldIndex(profile["PurchasedGoldIndex"].asInt());
}

// An adopted profile always wins. Its XP level need not be above the device's lowest, to which adopting lowers it.
bool serverCopyWins(const Json& profile) {
    return MenuProfilePanels::isProfileUpdate || ServerCopy::isAheadOfDevice(HttpRequest::globalVersion) ||
           EconomyManager::instance->MasterXpLevel < readInt(profile, Key::ATTRIBUTE_masterXpLevel);
}

void offerFoundProfile(const SocialAccount& account, const Json& found, const Holdings& holdings) {
    const std::string id = found[account.isGoogle ? Key::ATTRIBUTE_GOOGLE_ID : Key::ATTRIBUTE_FB_ID].asString();
    const std::string picture = account.isGoogle
                                    ? found[Key::ATTRIBUTE_PLAYERURL].asString()
                                    : platform::buildSettings().socialPictureUrl + id + "/picture?type=large";
    const std::string analytics = found["AnalyticsData"].asString();
    if (screens().offerFound)
        screens().offerFound({.socialId = id,
                              .pictureValue = PlayerProfileManager::socialPictureValue,
                              .pictureUrl = picture,
                              .analytics = analytics,
                              .isGoogle = account.isGoogle,
                              .level = holdings.level,
                              .coins = holdings.coins,
                              .gems = holdings.gems,
                              .strikers = holdings.strikers});
    showAccountExistsPopup(true);
}

} // namespace

void welcomeAfterSocialId(const SocialAccount& account) {
    isWelcomeOwed = true;
    followUp(account.attachId);
}

bool onProfileWelcomed(const Json& profile) {
    if (!PlayerProfileManager::instance->isUserPresent()) {
        onRegistered(profile);
        return false;
    }
    takeDeletionKey(profile);
    takeStanding(profile);
    // An adoption that an earlier launch could not finish is finished by this welcome.
    if (platform::preferences().getInt(adoptionOwedKey) == 1)
        MenuProfilePanels::isProfileUpdate = true;
    const std::string leagueResult = profile["LeagueResult"].asString();
    if (leagueResult == Key::leagueResultAvailable && PlayerProfileManager::instance->isLeagueSystemActive)
        followUp(HTTP_STATE::GET_LEAGUE_LEADERBOARD);
    const bool serverWins = serverCopyWins(profile);
    // Another device's changes to the balances add to this one's, whichever copy stands; an adoption takes the found
    // profile's whole.
    if (!MenuProfilePanels::isProfileUpdate)
        BalanceLedger::take(profile);
    if (serverWins)
        restoreProfile(profile);
    return leagueResult == Key::leagueResultNotAvailable;
}

void onProfileUnknown(const Json& account) {
    HttpRequest::IsDataDeletedFromServer = true;
    AccountChain::deletedForAnotherProfile = account["deletedBecause"].asString() == "anotherProfileKept";
    // Away from the menu (in a match), the menu tells the player as soon as it starts again.
    if (!MenuProfilePanels::instance)
        return;
    MenuProfilePanels::instance->Delete_profile_Button();
    if (screens().profileDeleted)
        screens().profileDeleted();
}

void onSocialIdAttached() {
    endChain();
}

void onSocialIdRefused(const SocialAccount& account, const Json& reply) {
    if (reply["Code"].asInt() != codeSocialIdTaken)
        return endChain();
    AccountChain::foundUserId = reply["User Id Found"].asInt();
    foundBy = &account;
    followUp(account.getFound);
}

void onSocialIdUnanswered() {
    endChain();
}

void onProfileFound(const SocialAccount& account, const Json& reply) {
    // The friend search asks through its own request, so this reply is always the account chain's.
    // A profile whose holdings are unknown must never be taken for a lesser one, and deleted.
    const std::optional<Holdings> found = holdingsOf(reply["Data"]);
    if (!found)
        return onFoundProfileRefused();

    if (found->holdsWhatLacks(localHoldings())) {
        releaseMenuLoading();
        offerFoundProfile(account, reply["Data"], *found);
    } else {
        followUp(account.deleteFound);
    }
}

void onFoundProfileDeleted(const SocialAccount& account) {
    showAccountExistsPopup(false);
    AccountChain::foundUserId = noProfile;
    followUp(account.attachId);
}

void onFoundProfileRefused() {
    // The player answers again: the overlay of the previous answer must not lie over the question.
    releaseMenuLoading();
    if (screens().askAgain)
        screens().askAgain(foundBy->isGoogle);
    showAccountExistsPopup(true);
}

void adoptFoundProfile() {
    MenuProfilePanels::isProfileUpdate = true;
    platform::preferences().setInt(adoptionOwedKey, 1);
    platform::preferences().save();
    askWelcome();
}

void endAdoption() {
    MenuProfilePanels::isProfileUpdate = false;
    isAdoptionWaiting = isAskedQuietly = false;
    platform::preferences().deleteKey(adoptionOwedKey);
    platform::preferences().save();
}

bool isAdoptionOwed() {
    return MenuProfilePanels::isProfileUpdate || platform::preferences().getInt(adoptionOwedKey) == 1;
}

void onAdoptionUnfinished() {
    isAdoptionWaiting = true;
    if (!std::exchange(isAskedQuietly, false))
        endMenuLoading(true);
}

void askAdoptionAgain() {
    const HttpRequestHandler* client = HttpRequestHandler::Instance();
    if (!isAdoptionWaiting || !isAdoptionOwed() || !client || !client->requestList ||
        client->requestList->holds(HTTP_STATE::WELCOME_API))
        return;
    isAdoptionWaiting = false;
    isAskedQuietly = true;
    askWelcome();
}

void holdMenuLoading() {
    holdsMenuLoading = true;
    LoadingManager::instance->ActiveLoadingScreeen(false, {}, false, false);
}

void putOffFoundProfile() {
    endChain();
}

void showAccountIn(AccountScreens registered) {
    screens() = registered;
}

void showAccountExistsPopup(bool show) {
    if (MenuProfilePanels::instance && MenuProfilePanels::instance->userExistPopup)
        MenuProfilePanels::instance->userExistPopup->setActive(show);
}

} // namespace game
