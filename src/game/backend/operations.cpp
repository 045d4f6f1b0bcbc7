/*
 * Ties each backend operation to the script that serves it and answers how the operation is to be
 * treated. `SERVICE_MAP` is filled once during static initialization, and the set of ciphered
 * operations is derived from it, so an operation added to the map is ciphered unless it is also
 * excepted. The functions at the end only look things up and change nothing. An operation absent
 * from the map, such as `ZYNDAR_ANALYTICS`, has no path here and is not ciphered.
 */
#include "game/backend/operations.h"

#include <map>
#include <set>

namespace game {

using enum HTTP_STATE;

namespace {

std::map<HTTP_STATE, std::string> initAPI() {
    std::map<HTTP_STATE, std::string> paths;
    // `emplace` keeps the first path given for an operation, so listing one again under another
    // script has no effect.
    const auto add = [&](const std::string& path, std::initializer_list<HTTP_STATE> operations) {
        for (const HTTP_STATE operation : operations)
            paths.emplace(operation, path);
    };
    const std::string client = "com/zyndar/api/client/";
    add(client + "profile/WelcomeAPIForCarrom.php", {WELCOME_API});
    add(client + "profile/UpdateProfile.php",
        {UPDATE_PROFILE_FBID, UPDATE_PROFILE_ECONOMY, UPDATE_PROFILE_STATICSTICS, UPDATE_PROFILE,
         UPDATE_PROFILE_TROPHIES, UPDATE_PROFILE_LEAGUEDATA, UPDATE_SEASON_STATICSTICS, UPDATE_PROFILE_GOOGLE_ID,
         UPDATE_PROFILE_STATICSTICS_NORMAL_COMBINED});
    add(client + "profile/UpdateDailyReward.php", {UPDATE_DAILY_REWARD});
    add(client + "leaderboard/UpdateAndGetLeaderboard.php",
        {UPDATE_WORLD_LEADERBOARD, UPDATE_TODAY_LEADERBOARD, UPDATE_WORLD_LEADERBOARD_BACKGROUND,
         UPDATE_TODAY_LEADERBOARD_BACKGROUND, UPDATE_WEEK_LEADERBOARD, UPDATE_TODAY_GEMS_LEADERBOARD,
         UPDATE_EVENT_WORLD_LEADERBOARD});
    add(client + "leaderboard/UpdateAndGetLeaderboardWithFilter.php",
        {UPDATE_COUNTRY_LEADERBOARD, UPDATE_COUNTRY_LEADERBOARD_BACKGROUND});
    add(client + "storage/StoreData.php",
        {STRIKER_STORE_DATA_API, PUCK_STORE_DATA_API, ALL_STORE_DATA_API, STORE_CHALLENGES_DATA, Board_STORE_DATA_API,
         SEASON_STORE_DATA_API, STORE_ACHIEVEMENT_DATA});
    add(client + "storage/FetchDataMultiple.php", {FETCH_DATA_API});
    add(client + "profile/GetProfile.php", {GET_FOUND_PROFILE, GET_FOUND_PROFILE_GID});
    add(client + "profile/DeleteProfile.php", {DELETE_PROFILE, DELETE_PROFILE_GID, DELETE_PROFILE_ACCOUNT});
    add("util/GetCountry.php", {GET_TIME_COUNTRY});
    add(client + "config/GetConfig.php", {GET_CONFIG});
    add(client + "profile/SendGift.php", {SEND_GIFT_TO_INVITED_USER_ID, SEND_GIFT, PUSH_SEND_GIFT});
    add(client + "profile/ReceiveGifts.php", {RECIEVE_GIFTS_WITH_USER_ID, RECEIVE_GIFT, PUSH_RECIEVE_GIFT});
    add(client + "profile/ConsumeGift.php", {PURGE_GIFTS, CONSUME_APP_INVITE_GIFTS, CONSUME_GIFT, PUSH_CONSUME_GIFT});
    add("util/RemoveAbusiveWords.php", {VERIFY_TEXT});
    add(client + "leaderboard/UpdateLeague.php", {UPDATE_LEAGUE});
    add(client + "leaderboard/GetLeagueLeaderboard.php",
        {GET_LEAGUE_LEADERBOARD, GET_LEAGUE_LEADERBOARD_FOR_LB, GET_LEAGUE_LEADERBOARD_FOR_INGAME});
    add("util/FeedBackAPI.php", {FEEDBACK_API});
    add(client + "social/SendPushNotification.php", {SEND_PUSH_NOTIFICATIONS});
    add(client + "social/AddCustomFriends.php", {ADD_CUSTOM_FRIENDS});
    add(client + "social/ApproveCustomFriends.php", {APPROVE_CUSTOM_FRIENDS, PUSH_APPROVE_CUSTOM_FRIEND});
    add(client + "social/FetchCustomFriendsProfiles.php", {FETCH_CUSTOM_FRIENDS_PROFILES});
    add(client + "social/UnfriendCustomFriends.php", {UNFRIEND_CUSTOM_FRIENDS, PUSH_UNFRIEND_CUSTOM_FRIEND});
    add(client + "social/FetchFriendsProfile.php", {FETCH_FRIENDS_PROFILE});
    return paths;
}

// This must stay above `allEncryptedAPI`, whose initializer reads it: within one file, statics are
// initialized from top to bottom.
const std::map<HTTP_STATE, std::string> SERVICE_MAP = initAPI();

/// Every operation that has a script, but four.
const std::set<HTTP_STATE> allEncryptedAPI = [] {
    std::set<HTTP_STATE> ciphered;
    for (const auto& [operation, path] : SERVICE_MAP)
        ciphered.insert(operation);
    // The exceptions go by operation, not by script: `STORE_ACHIEVEMENT_DATA` travels plain while
    // the other six operations of `StoreData.php` are ciphered.
    for (const HTTP_STATE plain : {GET_TIME_COUNTRY, VERIFY_TEXT, FEEDBACK_API, STORE_ACHIEVEMENT_DATA})
        ciphered.erase(plain);
    return ciphered;
}();

} // namespace

// Empty for an operation without a script; `AddHttpRequestRoutine` takes that as the sign to log a
// warning and queue nothing.
std::string scriptPathOf(HTTP_STATE operation) {
    const auto found = SERVICE_MAP.find(operation);
    return found == SERVICE_MAP.end() ? std::string() : found->second;
}

bool isCiphered(HTTP_STATE operation) {
    return allEncryptedAPI.contains(operation);
}

// `addHttpRequest` asks this first and, while no user is present, discards such a request rather
// than keeping it for later. Operations of the same script can differ: `UPDATE_PROFILE` is
// dropped, `UPDATE_PROFILE_ECONOMY` goes on.
bool isDroppedWhileUnregistered(HTTP_STATE operation) {
    switch (operation) {
    case UPDATE_PROFILE_STATICSTICS:
    case ALL_STORE_DATA_API:
    case UPDATE_PROFILE:
    case UPDATE_PROFILE_STATICSTICS_NORMAL_COMBINED:
    case UPDATE_DAILY_REWARD: return true;
    default: return false;
    }
}

// Waited replies are not judged by this list: `waitedReplySucceeded` has its own cases, where
// `VERIFY_TEXT`, for one, still needs an explicit good result. An operation that is sent both ways
// has to be considered in both places.
bool mayOmitResult(HTTP_STATE operation) {
    switch (operation) {
    case GET_TIME_COUNTRY:
    case VERIFY_TEXT:
    case UPDATE_LEAGUE:
    case GET_LEAGUE_LEADERBOARD:
    case GET_LEAGUE_LEADERBOARD_FOR_LB:
    case FEEDBACK_API:
    case GET_LEAGUE_LEADERBOARD_FOR_INGAME: return true;
    default: return false;
    }
}

} // namespace game
