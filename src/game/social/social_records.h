// The records of the social lists, as the backend sends them and as the device stores them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace game {

enum class GIFT_ITEM_TYPE { NONE = 0, COINS = 1, DIAMONDS = 2, CHALLENGE = 3, INVITE = 100 };
enum class CHALLENGE_STATE { NONE = 0, INITIATE = 1, ACCEPT_CHALLENGE = 2, PLAY_NOW = 3 };
enum class RANDOM_CHALLENGE_POPUP {
    NONE = 0,
    AWAY_CHALLENGE = 1,
    CURRENT_ONLINE_CHALLENGE = 2,
    RECENT_ONLINE_CHALLENGE = 3,
    RANDOM_FRIEND_CHALLENGE = 4,
};
enum class UPDATE_TYPE { APPROVE_AND_CUSTOM = 0, ADD_SEARCH_FRIEND = 1, REMOVE_FRIEND = 2 };
enum class FRIEND_API_STATUS { OFFLINE_ADDED = 0, ONLINE_ADDED = 1 };

/// Picture numbers: an avatar from 0 to 99, or one of these.
struct PictureValue {
    static constexpr int socialPicture = -1;
    static constexpr int noPicture = -2;
    static constexpr int firstWonPicture = 100;
};

/// Another player as one row of a list: a friend, a player asked, a request, an inbox gift or a gift time.
struct SocialData {
    int userId = 0;
    std::string playerName;
    int coins = 0;
    int masterXp = 0;
    int masterXpLevel = 0;
    std::string playerUrl;
    int playerimagevalue = 0;
    int countryFlag = 0;
    int playerFrame = 0;
    /// Coins won against this friend, and the matches won and lost.
    int winnings = 0;
    int totalWins = 0;
    int totalLost = 0;
    bool isOnline = false;
    /// Seconds on the server clock: when an inbox gift was sent, or when this player last gifted the friend.
    std::int64_t giftTime = 0;
    int giftAmount = 0;
    GIFT_ITEM_TYPE giftId = GIFT_ITEM_TYPE::NONE;
    int giftAutoId = 0;
    FRIEND_API_STATUS friendAPIStatus = FRIEND_API_STATUS::OFFLINE_ADDED;
    /// This player asked him to be friends.
    bool isSearchedData = false;
    std::int64_t playerLogInTime = 0;
    std::string notificationId;
};

/// A player who may be offered in the random challenge popup.
struct PlayerInfo {
    int userId = 0;
    std::string playerName;
    std::string playerUrl;
    GIFT_ITEM_TYPE giftId = GIFT_ITEM_TYPE::NONE;
    int giftAutoId = 0;
    int playerimagevalue = 0;
    int playerXPLvl = 0;
    std::int64_t playerChallengeTime = 0;
    bool isReadAlready = false;
    std::string notifyId;
};

/// A challenge sent, kept through its cool-down.
struct ChallengeTimeHolder {
    int userId = 0;
    std::int64_t challengeTime = 0;
};

/// The play-with-friends results against one friend.
struct ScoreInfo {
    int userId = 0;
    int winAmount = 0;
    int myWonMatches = 0;
    int myLostMatches = 0;
};

PlayerInfo ConvertToPlayerInfo(const SocialData& data);

/// The first entry of a list of any of these records that is about that player.
template <typename List>
auto findUser(List& list, int userId) {
    return std::ranges::find(list, userId, &std::ranges::range_value_t<List>::userId);
}

template <typename List>
bool hasUser(const List& list, int userId) {
    return findUser(list, userId) != std::ranges::end(list);
}

} // namespace game
