// The welcome request and the writes to the player's profile.

#include "game/ads_analytics/ab_test_manager.h"
#include "game/ads_analytics/analytics_data.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/backend/balance_ledger.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/welcome.h"
#include "game/backend/requests/bodies.h"
#include "game/core/economy_manager.h"
#include "game/core/match_choices.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/core/screen_hand_over.h"
#include "platform/preferences.h"

namespace game {

using platform::Json;
using Key = CavantorConstants;

namespace {

// A reference and not a copy, so each body reads the save as it stands when the body is built.
const Game& saved = SaveLoad::savedGames;

// Looks the singleton up on each call, so it need not exist during static initialization, only
// once a body is built.
const PlayerProfileManager& player() {
    return *PlayerProfileManager::instance;
}

Json::Member name() {
    return {Key::ATTRIBUTE_PLAYERNAME, player().PlayerName()};
}

Json::Member picture() {
    return {Key::ATTRIBUTE_PLAYER_IMAGE_VALUE, player().playerImageValue};
}

Json::Member builtInPicture() {
    return {Key::ATTRIBUTE_PLAYER_FEFAULT_IMAGE_VALUE, defaultPicture()};
}

Json::Member flag() {
    return {Key::ATTRIBUTE_COUNTRY_FLAG, player().playerFlagValue};
}

Json::Member frame() {
    return {Key::ATTRIBUTE_FRAME, player().playerFrameValue};
}

Json::Member adsRemoved() {
    return {"IsRemoveAds", saved.isRemoveAds};
}

// The value is 1 whatever the login type, so it says nothing of whether the player is logged in to
// a social network.
Json::Member socialEnabled() {
    return {Key::ATTRIBUTE_SocialEnabled, 1};
}

void appendBalances(Json& body) {
    append(body, {{Key::ATTRIBUTE_COINS, EconomyManager::instance->masterCoins()},
                  {Key::ATTRIBUTE_DIAMONDS, EconomyManager::instance->masterDiamonds()}});
}

/// Beside the whole balances, which older services store and friends' cards show, what this device changed of them.
void appendLedger(Json& body) {
    body.set("ledger", BalanceLedger::forWrite());
}

void appendRating(Json& body) {
    append(body, {{Key::ATTRIBUTE_playerTrophies, saved.playerTrophies},
                  {Key::ATTRIBUTE_playerShields, saved.playerShields}});
}

// The selections are arguments because the callers take them from different places: localProfile
// asks the registered writers, appendItems passes what the save holds.
void appendSelections(Json& body, const Json& board, const Json& pieces, const Json& striker) {
    append(body, {{Key::ATTRIBUTE_BOARDS, board}, {Key::ATTRIBUTE_PIECES, pieces}, {Key::ATTRIBUTE_STRIKERS, striker}});
}

// The difficulty travels as the number of its enumerator, so reordering that enumeration would
// change what is sent.
void appendMatchOptions(Json& body) {
    append(body, {{Key::ATTRIBUTE_CAMERA_MOVEMENT, MatchChoices::current().IsCameraMovement},
                  {Key::ATTRIBUTE_FIRST_TURN, MatchChoices::current().IsFirstTurnForAI},
                  {Key::ATTRIBUTE_DIFFICULTIY_LEVEL, static_cast<int>(MatchChoices::current().DifficultyMode)}});
}

void appendHistory(Json& body) {
    append(body, {{"InviteRewardGiven", PlayerProfileManager::InviteRewardGiven()},
                  {"IsItemHelpShown", PlayerProfileManager::IsItemHelpShown()},
                  {"AnalyticsData", AnalyticsData::getCompressedJson()}});
}

/// The backend takes the token only as made from its key.
void appendMailboxKey(Json& body) {
    if (!HttpRequestHandler::mailboxKey.empty())
        body.set("mailboxKey", HttpRequestHandler::mailboxKey);
}

// Leaves the token out when it is empty or the noPushToken marker, so neither is sent as if it
// were a device's token. The mailbox key is written independently of that.
void appendPushToken(Json& body) {
    const std::string token = HttpRequestHandler::android_notificaion_id();
    if (!token.empty() && token != HttpRequestHandler::noPushToken)
        body.set(Key::ATTRIBUTE_Android_Notification_Id, token);
    appendMailboxKey(body);
}

// A writer may answer with a Json that does not exist; the member is then left out instead of
// being sent without a value.
void appendOwnedStrikers(Json& body) {
    if (Json owned = bodyPart(BodyPart::ownedStrikers); owned.exists())
        body.set(ownedStrikersMember, std::move(owned));
}

/// What the backend makes a new player's profile from.
Json localProfile() {
    // Starts from a plain object and not from bodyWith, because welcomeBody nests the result under
    // its data member and the credentials already stand in the outer body.
    Json profile = Json::object({name(), picture()});
    appendBalances(profile);
    appendSelections(profile, bodyPart(BodyPart::chosenBoard), bodyPart(BodyPart::chosenPieces),
                     bodyPart(BodyPart::chosenStriker));
    appendMatchOptions(profile);
    append(profile, {{Key::ATTRIBUTE_masterXP, EconomyManager::instance->MasterXp},
                     {Key::ATTRIBUTE_masterXpLevel, EconomyManager::instance->MasterXpLevel},
                     socialEnabled(),
                     {Key::ATTRIBUTE_Android_Notification_Id, CustomAnalytics::android_notificaion_id}});
    appendMailboxKey(profile);
    appendRating(profile);
    appendOwnedStrikers(profile);
    return profile;
}

// The id goes only if the player is logged in by the network that the write is for. A Facebook
// write during a Google login still sends the name, the picture's address and the built-in avatar,
// but no id.
void appendSocialLogin(Json& body, const char* loginType, const char* idKey, const std::string& id) {
    append(body, {name(), {Key::ATTRIBUTE_PLAYERURL, player().playerUrl}});
    if (player().loginType == loginType)
        body.set(idKey, id);
    append(body, {builtInPicture()});
}

void appendEconomy(Json& body) {
    if (isServerProfileDamaged()) {
        // Every login other than Google's selects the Facebook id here, so the condition below
        // checks for the Facebook login as well. Without that check, a player of neither login
        // with a Facebook id still stored would have it sent.
        const bool google = player().loginType == PlayerProfileManager::googleLogin;
        const std::string& id = google ? player().playerGoogle_Id : player().playerFb_Id;
        if (!id.empty() && (google || player().loginType == PlayerProfileManager::facebookLogin))
            body.set(google ? Key::ATTRIBUTE_GOOGLE_ID : Key::ATTRIBUTE_FB_ID, id);
    }
    appendBalances(body);
    appendLedger(body);
    append(body, {{Key::ATTRIBUTE_masterXpLevel, EconomyManager::instance->MasterXpLevel},
                  {Key::ATTRIBUTE_masterXP, EconomyManager::instance->MasterXp},
                  flag(),
                  {"IsFtueComplete", saved.isFtueComplete}});
    appendHistory(body);
    append(body, {adsRemoved(), builtInPicture(), socialEnabled()});
}

// The body of UPDATE_PROFILE: who the player is and how he looks, with no balances, rating or
// selections. The iOS id is written unconditionally, while appendPushToken leaves out an absent
// Android token.
void appendIdentity(Json& body) {
    append(body, {name(), picture(), builtInPicture(), flag()});
    appendHistory(body);
    append(body, {adsRemoved(),
                  frame(),
                  socialEnabled(),
                  {Key::ATTRIBUTE_Ios_Notification_Id, HttpRequestHandler::Ios_notificaion_id()}});
    appendPushToken(body);
    append(body, {{"IsSeasonPassPurchased", saved.isSeasonPassPurchased},
                  {"IsSeasonPassGoldNameClaim", saved.isSeasonPassGoldNameClaim},
                  {"PurchasedGoldIndex", saved.purchasedGoldIndex}});
}

// Serves two operations: UPDATE_PROFILE_STATICSTICS sends the items alone, and the combined write
// adds the name, picture, flag, frame, removed ads and push token, which saves a separate identity
// write. The built-in picture goes in both.
void appendItems(Json& body, bool withIdentity) {
    appendSelections(body, saved.selectedBoard, saved.selectedPiece, saved.selectedStriker);
    if (withIdentity) {
        append(body, {name(), picture(), flag(), adsRemoved(), frame()});
        appendPushToken(body);
    }
    append(body, {{"oneTimeStriker", saved.oneTimeStriker},
                  {"oneTimePiece", saved.oneTimePiece},
                  {"oneTimeBoard", saved.oneTimeBoard}});
    appendHistory(body);
    append(body, {builtInPicture(),
                  socialEnabled(),
                  {"oneTimeSelectedStriker", Json::arrayOf(saved.oneTimeSelectedStriker)},
                  {"oneTimeSelectedPieces", Json::arrayOf(saved.oneTimeSelectedPieces)},
                  {"oneTimeSelectedBoards", Json::arrayOf(saved.oneTimeSelectedBoards)}});
    appendMatchOptions(body);
    // Each save of the strikers for the server sends this write too.
    appendOwnedStrikers(body);
}

} // namespace

// Building this body has effects beyond the JSON: it resets the leaderboard filter and, for a
// player not yet present, begins a ledger. It should therefore be called only for a welcome that
// is really to be sent.
Json welcomeBody() {
    ScreenHandOver::ResetLeaderBoardFilterData(platform::preferences().getString("Country", Key::defaultCountry),
                                               "Today");
    // The test group serializes to an object that has an ABTestResult member of its own; taking
    // that member out keeps the result from being nested under the same name twice.
    Json body = bodyWith({{Key::ATTRIBUTE_MODE, player().loginType},
                          {Key::ATTRIBUTE_USERID, saved.user_Id},
                          socialEnabled(),
                          builtInPicture(),
                          {Key::LEAGE_ID, Key::leagueId},
                          {"ABTestResult", ABTestManager::manager->aBTestGroup.serializeTestGroup()["ABTestResult"]}});
    // The two branches exclude each other. A player not yet present sends his flag and the local
    // profile, from which an account can be made; a present one sends the ledger's key and no
    // profile. Two welcomes built before the player is present run beginForNewPlayer twice.
    if (!player().isUserPresent()) {
        BalanceLedger::beginForNewPlayer();
        append(body, {flag(), {Key::data_ATTRIBUTE, localProfile()}});
    } else {
        body.set("ledgerKey", BalanceLedger::key());
    }
    return body;
}

// Lays the members of one operation over the credentials, login type and user id. An operation
// that is routed here by requestBody but has no case below would be sent with that base alone, and
// nothing would report it.
Json profileBody(HTTP_STATE operation) {
    using enum HTTP_STATE;
    Json body = bodyWith({{Key::ATTRIBUTE_MODE, player().loginType}, {Key::ATTRIBUTE_USERID, ownId()}});
    switch (operation) {
    case UPDATE_PROFILE_FBID:
        appendSocialLogin(body, PlayerProfileManager::facebookLogin, Key::ATTRIBUTE_FB_ID, player().playerFb_Id);
        append(body, {socialEnabled()});
        break;
    case UPDATE_PROFILE_GOOGLE_ID:
        appendSocialLogin(body, PlayerProfileManager::googleLogin, Key::ATTRIBUTE_GOOGLE_ID, player().playerGoogle_Id);
        // Unlike the Facebook write, this one also names the picture in use.
        append(body, {picture(), socialEnabled()});
        break;
    case UPDATE_PROFILE_ECONOMY: appendEconomy(body); break;
    case UPDATE_PROFILE: appendIdentity(body); break;
    case UPDATE_PROFILE_STATICSTICS: appendItems(body, false); break;
    case UPDATE_PROFILE_STATICSTICS_NORMAL_COMBINED: appendItems(body, true); break;
    case UPDATE_PROFILE_TROPHIES:
        // Here the ledger travels without the whole balances, which the economy write sends beside
        // it.
        appendRating(body);
        appendLedger(body);
        append(body, {flag()});
        break;
    // A fixed marker goes in place of a result; no league figures are read.
    case UPDATE_PROFILE_LEAGUEDATA: body.set("LeagueResult", Key::leagueResultNotAvailable); break;
    case UPDATE_SEASON_STATICSTICS:
        append(body, {{Key::ATTRIBUTE_SEASON_REWARDPOINTS, saved.seasonRewardPoint},
                      {Key::ATTRIBUTE_SEASON_STAGE, saved.seasonCurrentStage},
                      {Key::ATTRIBUTE_CURRENT_SEASON_INDEX, bodyPart(BodyPart::seasonIndex)}});
        break;
    case UPDATE_DAILY_REWARD: {
        // Throws if no writer is registered. The result is kept in a variable because, before
        // C++23, a temporary inside the range expression could be destroyed before the loop walks
        // its members. They are copied one by one onto the body, which keeps the login type and
        // user id set above.
        const Json streak = registeredBody(operation);
        for (const auto& [key, value] : streak.members())
            body.set(key, value);
        break;
    }
    default: break;
    }
    return body;
}

} // namespace game
