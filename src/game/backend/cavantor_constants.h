/*
 * Gives requests, replies and preferences one shared set of key names and fixed values, and holds
 * the state of the version check. `setVersionOnServer` fills that state from a configuration, and
 * `canPlayOnline` reads it. The state is static, so the whole program shares it, while the strings
 * are compile-time constants that need no setup order. A string's spelling is part of the protocol
 * or of the saved data, so a constant may be renamed freely but its text may not.
 */
#pragma once

namespace platform {
// Declared only, since a reference parameter needs no complete type; a caller that builds one
// includes platform/json.h itself.
class Json;
}

namespace game {

/// The backend's vocabulary, and the gate that keeps an outdated app out of online play.
class CavantorConstants {
public:
    /// False once a configuration of this run has announced a newer version than the app's. Each call also asks the
    /// backend for its configuration again.
    static bool canPlayOnline();
    // Ignores a configuration without a version entry, leaving the flag and the number as they
    // were. Otherwise the number also goes into the preferences, where `canPlayOnline` reads it
    // back.
    static void setVersionOnServer(const platform::Json& config);

    // Starts false in each run and is not saved, so a version remembered from an earlier run does
    // not block play until a configuration arrives.
    static inline bool CONFIG_RECIEVED = false;
    // Also the fallback when a version text does not parse: if neither the stored one nor the
    // app's does in a fresh run, both sides of the comparison are -1 and play is allowed.
    static inline double VersionOnServer = -1;

    static constexpr int AppId_ZyndarService = 18;
    // The texts here are plain pointers, so compare their contents, through `std::string_view` for
    // example, and not the pointers with ==.
    static constexpr const char* defaultCountry = "India";

    static constexpr int leagueId = 1;
    /// The preference that holds the league rank last shown to the player.
    static constexpr const char* leagueLastRankKey = "LeagueLastRank";
    // Whether the result of an ended league waits to be shown.
    static constexpr const char* leagueResultAvailable = "Available";
    // Ends with the whole text of the other state, so a test has to compare the full value and not
    // search for a part of it.
    static constexpr const char* leagueResultNotAvailable = "Not Available";

    // Keys of requests and replies.
    static constexpr const char* ATTRIBUTE_APP_ID = "appId";
    static constexpr const char* ATTRIBUTE_SECRET_KEY = "secretKey";
    static constexpr const char* ATTRIBUTE_USERID = "userId";
    static constexpr const char* ATTRIBUTE_MODE = "mode";
    static constexpr const char* ATTRIBUTE_Type = "Type";
    static constexpr const char* ATTRIBUTE_FB_ID = "fb_id";
    static constexpr const char* ATTRIBUTE_GOOGLE_ID = "g_id";
    static constexpr const char* ATTRIBUTE_deviceId = "deviceId";
    // The misspelling is in the key itself, and the iOS key shares it; correcting either would
    // send a different key.
    static constexpr const char* ATTRIBUTE_Android_Notification_Id = "android_notificaion_id";
    static constexpr const char* ATTRIBUTE_Ios_Notification_Id = "ios_notificaion_id";
    static constexpr const char* ATTRIBUTE_friendID = "friendId";
    static constexpr const char* ATTRIBUTE_additionalData = "additionalData";
    static constexpr const char* ATTRIBUTE_recievedFrom = "recievedFrom";
    static constexpr const char* ATTRIBUTE_picUrl = "picUrl";
    static constexpr const char* data_ATTRIBUTE = "data";
    static constexpr const char* ATTRIBUTE_PLAYERNAME = "playerName";
    static constexpr const char* ATTRIBUTE_PLAYERURL = "PlayerUrl";
    static constexpr const char* ATTRIBUTE_PLAYER_IMAGE_VALUE = "playerimagevalue";
    static constexpr const char* ATTRIBUTE_PLAYER_FEFAULT_IMAGE_VALUE = "player_default_image_value";
    // balance_ledger.cpp writes this key and those of the diamonds, master XP, trophies and
    // shields as literals of its own, so a change here does not reach it.
    static constexpr const char* ATTRIBUTE_COINS = "coins";
    static constexpr const char* ATTRIBUTE_DIAMONDS = "diamonds";
    static constexpr const char* ATTRIBUTE_PIECES = "selectPieces";
    static constexpr const char* ATTRIBUTE_STRIKERS = "selectStrikers";
    static constexpr const char* ATTRIBUTE_BOARDS = "selectBoards";
    static constexpr const char* ATTRIBUTE_DIFFICULTIY_LEVEL = "difficultyLevel";
    static constexpr const char* ATTRIBUTE_CAMERA_MOVEMENT = "cameraMovement";
    static constexpr const char* ATTRIBUTE_FIRST_TURN = "firstTurn";
    // Distinct from `masterXpLevel`, which is the one that the ledger compares with the saved
    // level.
    static constexpr const char* ATTRIBUTE_XP_LEVEL = "xpLevel";
    static constexpr const char* ATTRIBUTE_COUNTRY_FLAG = "countryFlag";
    static constexpr const char* ATTRIBUTE_masterXP = "masterXp";
    static constexpr const char* ATTRIBUTE_masterXpLevel = "masterXpLevel";
    static constexpr const char* ATTRIBUTE_playerTrophies = "playerTrophies";
    static constexpr const char* ATTRIBUTE_playerShields = "playerShields";
    static constexpr const char* ATTRIBUTE_FRAME = "playerFrame";
    static constexpr const char* ATTRIBUTE_challengeState = "challengeState";
    static constexpr const char* ATTRIBUTE_SocialEnabled = "SocialEnabled";
    static constexpr const char* ATTRIBUTE_gameType = "gameType";
    static constexpr const char* ATTRIBUTE_gameArena = "gameArena";
    static constexpr const char* ATTRIBUTE_giftAutoIds = "giftAutoIds";
    static constexpr const char* ATTRIBUTE_giftAutoId = "giftAutoId";
    static constexpr const char* ATTRIBUTE_gifts = "gifts";
    static constexpr const char* ATTRIBUTE_giftOtherInformation = "giftOtherInformation";
    static constexpr const char* ATTRIBUTE_idType = "idType";
    static constexpr const char* ATTRIBUTE_toUserId = "toUserId";
    static constexpr const char* ATTRIBUTE_giftId = "giftId";
    static constexpr const char* ATTRIBUTE_LEADERBOARD_ID = "leaderboardId";
    static constexpr const char* ATTRIBUTE_CHALLENGE_SCORE = "value";
    static constexpr const char* ATTRIBUTE_SAVE_ORDERING = "saveOrdering";
    static constexpr const char* ATTRIBUTE_ORDERING = "ordering";
    static constexpr const char* ATTRIBUTE_TOP_PLAYER = "top";
    static constexpr const char* ATTRIBUTE_HIGHER_PLAYER = "higher";
    static constexpr const char* ATTRIBUTE_LOWER_PLAYER = "lower";
    static constexpr const char* ATTRIBUTE_FILTER = "filter";
    static constexpr const char* ATTRIBUTE_singleEntryPerUser = "singleEntryPerUser";
    static constexpr const char* ATTRIBUTE_SEASON_REWARDPOINTS = "myRewardPoints";
    static constexpr const char* ATTRIBUTE_SEASON_STAGE = "currentStage";
    static constexpr const char* ATTRIBUTE_CURRENT_SEASON_INDEX = "currentSeasonIndex";
    static constexpr const char* FEEDBACK_MESSAGE = "message";

    // Keys of the league requests.
    static constexpr const char* LEAGE_XP = "XP";
    // Capitalised, unlike the `coins` of the profile; JSON keys are case-sensitive, so the two
    // cannot stand in for each other.
    static constexpr const char* LEAGE_COINS = "Coins";
    static constexpr const char* LEAGE_NAME = "Name";
    // Not the preference key: that is `leagueLastRankKey`, whose text is LeagueLastRank.
    static constexpr const char* LEAGE_LASTRANK = "LastRank";
    static constexpr const char* LEAGE_AVATAR_ID = "AvatarId";
    static constexpr const char* LEAGE_IMAGEURL = "imgUrl";
    static constexpr const char* LEAGE_ID = "LeagueId";

    // How a leaderboard takes a score, and which rows it sends back.
    static constexpr const char* VALUE_SAVEODERING = "replace";
    static constexpr const char* VALUE_SAVEODERING_add = "add";
    static constexpr const char* VALUE_ORDERING = "asce";
    static constexpr int VALUE_TOP_PLAYER = 30;
    static constexpr int VALUE_HIGHER_PLAYER = 5;
    static constexpr int VALUE_LOWER_PLAYER = 0;

    static constexpr int VALUE_LEADERBOARD_ID_TODAY = 8;
    static constexpr int VALUE_LEADERBOARD_ID_COUNTRY = 11;
    static constexpr int VALUE_LEADERBOARD_ID_WORLD = 12;
    static constexpr int VALUE_LEADERBOARD_ID_WEEK_GEMS = 13;
    static constexpr int VALUE_LEADERBOARD_ID_TODAY_GEMS = 14;
    static constexpr int VALUE_EVENT_2_LEADERBORAD_ID_WORLD = 43;
    static constexpr int VALUE_EVENT_3_LEADERBORAD_ID_WORLD = 44;

    // A stored document has the same key on the backend and in the preferences.
    static constexpr const char* STRIKER_SAVE_STORAGE_KEY = "StrikerData";
    // Plural, where the strikers' key is singular. As the text also names the local copy, a new
    // spelling would leave documents saved under the old one unread.
    static constexpr const char* PUCK_SAVE_STORAGE_KEY = "PucksData";
    static constexpr const char* Boards_SAVE_STORAGE_KEY = "BoardsData";
    static constexpr const char* ACHIEVEMENT_SAVE_STORAGE_KEY = "AchievementData";
    static constexpr const char* EVENT_SAVE_STORAGE_KEY = "EventData";
    static constexpr const char* ChallengeData_STORAGE_KEY = "ChallengeData";
    static constexpr const char* SEASON_SAVE_STORAGE_KEY = "SeasonData";
};

} // namespace game
