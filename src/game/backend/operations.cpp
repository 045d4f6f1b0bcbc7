#include "game/backend/operations.h"

namespace game {

using enum HTTP_STATE;

std::string scriptPathOf(HTTP_STATE operation) {
    const std::string client = "com/zyndar/api/client/";
    switch (operation) {
    case WELCOME_API: return client + "profile/WelcomeAPIForCarrom.php";
    case UPDATE_PROFILE_FBID:
    case UPDATE_PROFILE_ECONOMY:
    case UPDATE_PROFILE_STATICSTICS:
    case UPDATE_PROFILE:
    case UPDATE_PROFILE_TROPHIES:
    case UPDATE_PROFILE_LEAGUEDATA:
    case UPDATE_SEASON_STATICSTICS:
    case UPDATE_PROFILE_GOOGLE_ID:
    case UPDATE_PROFILE_STATICSTICS_NORMAL_COMBINED: return client + "profile/UpdateProfile.php";
    case UPDATE_WORLD_LEADERBOARD:
    case UPDATE_TODAY_LEADERBOARD:
    case UPDATE_WORLD_LEADERBOARD_BACKGROUND:
    case UPDATE_TODAY_LEADERBOARD_BACKGROUND:
    case UPDATE_WEEK_LEADERBOARD:
    case UPDATE_TODAY_GEMS_LEADERBOARD:
    case UPDATE_EVENT_WORLD_LEADERBOARD: return client + "leaderboard/UpdateAndGetLeaderboard.php";
    case UPDATE_COUNTRY_LEADERBOARD:
    case UPDATE_COUNTRY_LEADERBOARD_BACKGROUND: return client + "leaderboard/UpdateAndGetLeaderboardWithFilter.php";
    case STRIKER_STORE_DATA_API:
    case PUCK_STORE_DATA_API:
    case ALL_STORE_DATA_API:
    case STORE_CHALLENGES_DATA:
    case Board_STORE_DATA_API:
    case SEASON_STORE_DATA_API:
    case STORE_ACHIEVEMENT_DATA: return client + "storage/StoreData.php";
    case FETCH_DATA_API: return client + "storage/FetchDataMultiple.php";
    case GET_FOUND_PROFILE:
    case GET_FOUND_PROFILE_GID: return client + "profile/GetProfile.php";
    case DELETE_PROFILE:
    case DELETE_PROFILE_GID:
    case DELETE_PROFILE_ACCOUNT: return client + "profile/DeleteProfile.php";
    case GET_TIME_COUNTRY: return "util/GetCountry.php";
    case GET_CONFIG: return client + "config/GetConfig.php";
    case SEND_GIFT_TO_INVITED_USER_ID:
    case SEND_GIFT:
    case PUSH_SEND_GIFT: return client + "profile/SendGift.php";
    case RECIEVE_GIFTS_WITH_USER_ID:
    case RECEIVE_GIFT:
    case PUSH_RECIEVE_GIFT: return client + "profile/ReceiveGifts.php";
    case PURGE_GIFTS:
    case CONSUME_APP_INVITE_GIFTS:
    case CONSUME_GIFT:
    case PUSH_CONSUME_GIFT: return client + "profile/ConsumeGift.php";
    case VERIFY_TEXT: return "util/RemoveAbusiveWords.php";
    case UPDATE_LEAGUE: return client + "leaderboard/UpdateLeague.php";
    case GET_LEAGUE_LEADERBOARD:
    case GET_LEAGUE_LEADERBOARD_FOR_LB:
    case GET_LEAGUE_LEADERBOARD_FOR_INGAME: return client + "leaderboard/GetLeagueLeaderboard.php";
    case FEEDBACK_API: return "util/FeedBackAPI.php";
    case SEND_PUSH_NOTIFICATIONS: return client + "social/SendPushNotification.php";
    case ADD_CUSTOM_FRIENDS: return client + "social/AddCustomFriends.php";
    case APPROVE_CUSTOM_FRIENDS:
    case PUSH_APPROVE_CUSTOM_FRIEND: return client + "social/ApproveCustomFriends.php";
    case FETCH_CUSTOM_FRIENDS_PROFILES: return client + "social/FetchCustomFriendsProfiles.php";
    case UNFRIEND_CUSTOM_FRIENDS:
    case PUSH_UNFRIEND_CUSTOM_FRIEND: return client + "social/UnfriendCustomFriends.php";
    case FETCH_FRIENDS_PROFILE: return client + "social/FetchFriendsProfile.php";
    case STORE_EVENT_DATA:
    case UPDATE_EVENT_FRIEND_LEADERBOARD:
    case ZYNDAR_ANALYTICS: break;
    }
    return {};
}

bool isCiphered(HTTP_STATE operation) {
    switch (operation) {
    case GET_TIME_COUNTRY:
    case VERIFY_TEXT:
    case FEEDBACK_API:
    case STORE_EVENT_DATA:
    case UPDATE_EVENT_FRIEND_LEADERBOARD:
    case STORE_ACHIEVEMENT_DATA:
    case ZYNDAR_ANALYTICS: return false;
    default: return true;
    }
}

bool isDroppedWhileUnregistered(HTTP_STATE operation) {
    switch (operation) {
    case UPDATE_PROFILE_STATICSTICS:
    case ALL_STORE_DATA_API:
    case UPDATE_PROFILE:
    case UPDATE_PROFILE_STATICSTICS_NORMAL_COMBINED: return true;
    default: return false;
    }
}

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
