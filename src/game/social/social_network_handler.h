#pragma once

#include "game/prelude.h"
#include "game/social/social_records.h"
#include "platform/json.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace game {

/// Another player's profile, as the friend search and the match's opponent popup see it.
struct GetFriendProfile {
    int userId = -1;
    std::string playerName;
    int playerImageValue = 0;
    std::string playerUrl;
    std::int64_t coins = 0;
    int selectedPieces = 0;
    int selectedStrickers = 0;
    int masterXp = 0;
    int masterXpLevel = 0;
    int playerShields = 0;
    std::string analyticsData;
    int countryFlag = 0;
    int playerFrame = 0;
    /// 1 if that player's app takes friend requests.
    int socialKey = 0;
};

/// What the push messages need to know of a player: the game last agreed, his room code and his push token.
struct PushData {
    int gameMode = 0;
    std::string roomCode;
    std::string notificationId;
};

/// The player's friends, requests, gifts and challenges, kept across scenes. Every list is read by the social screens
/// directly; those of them that outlive a run are stored after each change.
///
/// Times are seconds on the server clock, which the gift and challenge waits use, so that a changed device clock
/// moves none of them.
class SocialNetworkHandler : public Component {
public:
    static inline Instance<SocialNetworkHandler> Instance;
    static inline bool IsAPILoaded = false;
    static inline bool needToInitExclaim = false;
    static inline bool isOnceOpened = false;
    static inline bool isPopupOnceOpened = false;
    static constexpr int requestFailed = -1;
    static constexpr std::int64_t coolDownTimer = 120;
    static constexpr std::int64_t giftEnableTime = 86'400;

    std::map<int, PushData> pushDirectory;
    /// The approved friends, in the backend's order.
    std::vector<SocialData> challengableFrList;
    /// Those whom the player asked, until they approve.
    std::vector<SocialData> searchedFriendList;
    /// The friends, then those asked: what the friends tab shows.
    std::vector<SocialData> finalPlayersList;
    /// The friend requests that wait for the player's answer.
    std::vector<SocialData> requestedFrList;
    /// Gifts and challenges received, newest first.
    std::vector<SocialData> inboxGiftsList;
    /// The gifts to consume with the next consume request.
    std::vector<int> giftAutoIdList;
    std::vector<PlayerInfo> playerInfoList;
    std::vector<ChallengeTimeHolder> playerChallengedList;
    /// The last gift to each friend: only the user id and the time count.
    std::vector<SocialData> frGiftTimeList;

    // The gift or challenge being sent.
    GIFT_ITEM_TYPE giftItemId = GIFT_ITEM_TYPE::NONE;
    std::int64_t giftTotlAmount = 0;
    std::vector<int> giftableUserIds;
    int pushFrReqId = 0;
    RANDOM_CHALLENGE_POPUP Random_CHALLENGE = RANDOM_CHALLENGE_POPUP::NONE;
    /// A random challenge popup is due.
    static inline Signal<const PlayerInfo&, RANDOM_CHALLENGE_POPUP> OnInfoReceived;

    std::int64_t currentServerTime() const;
    void setCurrentServerTime(std::int64_t seconds);

    // --- Stored lists (stored_lists.cpp) ---
    void DeserializePlayerInfo();
    void serializePlayerInfo();
    void deSerializedChallengeTime();
    void serializedChallengeTime();
    void serializeGiftTime();
    void SerializeSearchedFriends();
    void DeserializeSearchedFriends();
    static std::vector<ScoreInfo> getFriendsScoreList(const std::string& key);
    static void saveFriendsScoreList(const std::vector<ScoreInfo>& list, const std::string& key);
    /// Records one play-with-friends result: +50 for a win, -50 for a loss.
    void addScoreInfo(int userId, int amount);
    void syncFriendsScoreData(int userId, int amount);
    ScoreInfo getPlayerScore(int userId) const;
    void setAllFriendsScores();
    /// Forgets every list of the account in memory, as the stored keys are cleared.
    void clearLists();

    // --- The push directory and the server clock (social_network_handler.cpp) ---
    void setDataInDirectory(int userId, int gameMode, const std::string& roomCode, const std::string& token);
    PushData& getDataFromDirectory(int userId);
    bool isExistInDirectory(int userId) const;
    /// Fetches the server time; `callback` gets it in seconds, and is not called on a failure.
    Task callCurrentServerTime(std::function<void(std::int64_t)> callback = {});
    void handleNewExclaimObject();
    void removeExclaims();
    /// The text of a key in the current language, and one blank.
    static std::string getLanguage(std::string_view key);

    // --- Friends (friends.cpp) ---
    void loadAPIDataInit(const platform::Json& data);
    Task callCustomProfileAPI();
    void callCustomProfileAPIInit(const platform::Json& reply);
    void updateFriendsList(UPDATE_TYPE type, const SocialData* data, int userId);
    void updateFinalList(bool rebuild);
    /// A request from the friend search, or one that failed before and is sent again.
    Task callfriendRequestAPI(SocialData friendData, bool fromBackend);
    /// The match's add-friend: `callback` gets the friend's id, or `requestFailed`.
    Task callfriendRequestAPI(int userId, std::function<void(int)> callback);
    void ApproveAsFriend(int userId, std::function<void(bool)> callback);
    void UnfriendPlayer(int userId, std::function<void(bool)> callback);
    /// `callback` gets null if the profile could not be had; `replyCallback` gets the reply as it came, or nothing.
    Task callFoundProfileAPI(int userId, std::function<void(const GetFriendProfile*)> callback,
                             std::function<void(const platform::Json&)> replyCallback = {});

    // --- Gifts and challenges (gifts.cpp) ---
    Task callSendGiftAPI(SocialData friendData, GIFT_ITEM_TYPE kind, int amount, std::function<void(bool)> sent = {});
    Task callreceivedGiftAPI(std::function<void(const std::vector<SocialData>&)> listCallback = {},
                             std::function<void(bool)> errorCallback = {});
    void callreceivedGiftAPIInit(const platform::Json& reply);
    /// Consumes exactly `ids`; on a failure they are not consumed, and are not kept for the next request either.
    Task callConsumeGiftAPI(std::vector<int> ids, std::function<void(bool)> callback = {});
    /// Whether the next gift to the friend must still wait; stores the gift times once.
    bool deserializedGiftTime(SocialData& row);
    std::int64_t remainTimeForGift(std::int64_t sent) const;
    void updateChallengedList(const ChallengeTimeHolder& holder);
    Task updateChallengedList();
    bool isChallenged(int userId) const;
    void openPlayerOnlinePopUps();
    Task openRandomChallengePopUp();
    Task sendPushWhenIamOnline();
    std::optional<PlayerInfo> GetPlayer(const std::vector<PlayerInfo>& list);
    void openPopUp(const PlayerInfo& info);
    void giftSentResponseHandle() {}
    /// Sends a challenge, and tells the receiver at once.
    Task corrSendGiftAsItem(SocialData receiver, CHALLENGE_STATE state);
    /// Answers every challenge of that sender on the backend, and only his challenges; `done` hears whether they are
    /// answered (none left is answered too). On a failure they stay in the inbox.
    Task consumeChallengesOf(int senderId, std::function<void(bool)> done = {});

private:
    void onCreate() override;
    Task callApprovefriendAPI(int userId, std::function<void(bool)> callback);
    Task callUnfriendAPI(int userId, std::function<void(bool)> callback);
    void handleUnApprovedData(const platform::Json& entries);
};

} // namespace game
