#pragma once

#include "game/core/server_settings.h"
#include "game/core/users_info.h"
#include "game/items/item_records.h"
#include "game/prelude.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {
struct RoomPlayer;
}

namespace game {

/// The state that outlives scenes: the set-up and seats of the next or running match, the player's item choices,
/// and the tables of arenas, shop packs and rewards. The menus write it and the match reads it.
class GlobalInfo : public Component, public ServerSettings {
public:
    using enum MatchMode;
    using enum PlayType;
    using enum Difficulty;
    using enum MatchOutcome;

    /// One arena.
    struct LobbyInfo {
        std::string name; // in English, for getLocalisedName
        int entryFees = 0;
        int prizeValue = 0;
        int loseXPs = 0;
        int winXPs = 0;
        Difficulty difficultyMode = Difficulty::EAZY_DIFFICULTY_MODE;
        int boardNumber = 0;
    };

    /// One shop pack.
    struct IAPDATA {
        int offerValue = 0;
        int actualValue = 0;
        int percentageValue = 0;
        bool isOffer = false;
    };

    struct ComputerModeWinRewards {
        int coinReward = 0;
        int winXp = 0;
        int loseXp = 0;
    };

    /// The striker that an online seat plays with.
    struct OnlineStrikerData {
        std::string name;
        int userId = 0;
        int strikerSkin = noSkin;
        int upgradeLevel = 0; // from the seat's player card
    };

    /// Which actor of the room sits where.
    struct PlayerMapping {
        int index = 0; // the seat
        int actorNumber = 0;
    };

    static inline Instance<GlobalInfo> inst;

    // --- Set-up ---

    /// The only way to change the mode: it rebuilds the seats.
    void setGameMode(MatchMode mode);
    /// For an online mode, the actor mapping and the player cards must be in place first.
    void fillUsersInformation();
    /// The event modes force their own play type, which then stays stored.
    PlayType getPlayType() const;
    void setPlayType(PlayType type) { playTypeChanged = type; }
    void incrementRematchTurnCounter();
    void resetRematchTurnCounter() { rematchTurnCounter = 0; }
    /// The row of an arena number; the first row for a number that names none.
    const LobbyInfo& arena(int number) const;

    // --- Seats. A pointer is null for a seat that does not exist, and lasts until the seats are rebuilt. ---

    UsersInfo* getUserInfo(int seat);
    UsersInfo* getMyUserInfo() { return getUserInfo(userId); }
    /// For two-seat matches.
    UsersInfo* getOppoenetUserInfo() { return getUserInfo(1 - userId); }
    static int getParterId(int seat) { return seat >= 2 ? seat - 2 : seat + 2; }
    int getMyParterId() const { return getParterId(userId); }
    int getAnyOpponenet() const;
    /// Every seat but this device's, the partner's included.
    std::vector<int> getOpponentsUserID() const;
    /// An online bot that plays against `seat`, or -1.
    int getOpponenetBotId(int seat);
    std::array<std::uint8_t, maxSeats> getUsersConnectionStates();
    void setUsersConnectionStates(std::span<const std::uint8_t> states);

    // --- The online room. The four look-ups answer 0 when nothing matches. ---

    int getPlayerIndex(int actorNumber) const;
    int getActorIndex(int seat) const;
    int getPlayerIndexClone(int actorNumber) const;
    int getActorIndexClone(int seat) const;
    const PlayerMapping* getActorMapping(int actorNumber) const;
    static const platform::RoomPlayer* getPlayerFromActorId(int actorNumber);
    bool hasAllOpponenetsLeft() const;
    static void updateGameWinLostOnServer(int winningSeat);
    MatchOutcome getGameWinLostOnServer() const;

    // --- Choices. The setters keep the profile in step; an item getter prefers the one-time item. ---

    void setDifficultyMode(Difficulty difficulty);
    void setVsMode(int mode);
    void setIsCameraMovement(bool on);
    void setIsFirstTurnForAI(bool playerOpens);
    int defaultStriker() const;
    int myDefalutPiece() const;
    int selectedBoards() const;
    void setDefaultStriker(int id);
    void setMyDefalutPiece(int id);
    void setSelectedBoards(int id);

    void setOneTimeSelectedStriker(int id);
    void setOneTimeSelectedPiece(int id);
    void setOneTimeSelectedBoard(int id);
    static void addOneTimeSelectedStriker(int id);
    static void addOneTimeSelectedPiece(int id);
    static void addOneTimeSelectedBoard(int id);
    static bool isStrikerUnlockedForOneTime(int id);
    static bool isPieceUnlockedForOneTime(int id);
    static bool isBoardUnlockedForOneTime(int id);
    /// Ends the one-time use of the items that the finished match was played with.
    void resetOneTimSelections(bool resetPices);

    /// Online the arena's, offline the player's choice.
    Difficulty getDifficultyMode() const;
    int getSelectedBoard() const;
    int getLobbyBoard() const;
    /// False when the arena dictates the board.
    bool canHandleOneTimeBoard() const;
    static int getBoardIdForChallenge();

    // --- Item look-ups. An id outside the catalogue gives the first item; an unknown name or seat gives none. ---

    const std::string& getDefaultStrikerName() const;
    int getDefaultStrikerSkinValue() const;
    Picture getDefaultStriker() const;
    static Strikers* getStrikerData(std::string_view name);
    static Picture getStrikerPrefeb(std::string_view name);
    static Picture getStrikerObject(int id);
    static const std::string& getStrikerName(int id);
    static Picture getStrikerSkinTexture(int skinValue);
    Picture getOnlineStrikerPrefeb(int seat) const;
    int getOnlineStrikerSkinValue(int seat) const;
    std::string getOnlineStrikerName(int seat) const;

    static const std::string& getPuckName(int id);
    int getDefaultPuckSkinValue() const;
    PuckFaces getDefaultPuck() const;
    PuckFaces getPuckTexture(int puckId, int puckSkinId, bool isMyPuck) const;
    /// Without a skin, the very piece that the side of that colour sees on the board.
    Picture getPuckIcon(int puckId, int puckSkinId, bool isMyPuck, PieceColor color) const;

    // --- Other ---

    static void ResetLeaderBoardFilterData(std::string country, std::string date);
    static bool isCountryIndia() { return Country == "India"; }
    static void InterestialAdClosed(bool incrementAdsCounter);
    static bool CheckInternetConnectionNew();
    static float easeIn(float a, float b, float t) { return a + (b - a) * t * t; }

    // The match.
    static inline bool isOnlineGame = false;
    static inline bool isSameDevice = false;
    static inline PlayType playTypeChanged = PlayType::POOL_TYPE;
    static inline bool didYouWonTheGame = false;
    static inline bool useLobbyBoard = true; // ranked online matches play on the arena's board
    MatchMode gameMode = MatchMode::TWO_PLAYER_WITH_AI;
    std::vector<UsersInfo> usersInfo; // in seat order
    int userId = 0;                   // this device's seat
    int totalUsersInGame = 0;
    float gameRoation = 0;      // degrees by which this device turns the board
    int rematchTurnCounter = 0; // the seat that opens the next rematch
    static constexpr int firstMaskingSortingOrder = 99;
    int maskingSortingOrder = firstMaskingSortingOrder;

    // What the match is played for.
    int selectedEntryFees = 0;
    int selectedPrizeValue = 0;
    int selectedWinXps = 0;
    int selectedLoseXps = 0;
    static constexpr int playwithFriendEntryFee = 50;
    static constexpr int playwithFriendPrizeValue = 100;
    static constexpr int winXpForPlaywithFriendsGamePlay = 70;
    static constexpr int loseXpForPlaywithFriendsGamePlay = 15;
    static constexpr int winXpForSameDeviceGamePlay = 25;
    static constexpr int loseXpForSameDeviceGamePlay = 25;
    static constexpr int winXpForChallengeGamePlay = 5;
    static constexpr int loseXpForChallengeGamePlay = 2;
    static constexpr int levelUpGemReward = 15;
    static constexpr float conversionRatio = 10; // coins per gem

    // Online play.
    static inline std::string MY_roomCode; // of a friend's invitation
    static inline PlayType MY_GameType = PlayType::POOL_TYPE;
    static inline std::string friendNotificationId;
    static inline bool isPushMatchMaking = false;
    static inline int foundUserId = -1; // the account found by the last look-up
    int myPlayWithFriendRoomCode = 0;   // six digits, the same for the life of the installation
    bool isPlayWithFriendMode = false;
    std::vector<PlayerMapping> actorMappingList;
    std::vector<PlayerMapping> actorMappingListClone; // kept for reconnection
    std::vector<OnlineStrikerData> onlineStrikerData;
    std::vector<int> usersLeft; // seats
    int opponentDefalutPiece = 4;
    int opponentPuckSkinValue = noSkin;

    // Challenge levels and events.
    static inline int isGotiInPocketForChallenge = 1;
    static inline bool ConsderIsGotiInPocketForChallenge = false;
    static inline int CoinsReduced = 0; // pieces counted for the event score of this shot
    int currentChallangeIndex = -1;

    // The aim booster. Times are server milliseconds.
    static inline bool AIM_BOOSTER_ACTIVATE = false;
    static inline int AIM_BOOSTER_DIAMOD = Deafult_Booster; // the gem price of the next one in this match
    static inline std::int64_t AIM_BOOSTER_START_TIME = -1;
    static inline std::int64_t booster_end_time = -1;
    static inline std::int64_t booster_limit_Time = 0;
    static inline std::int64_t booster_server_limit_Time = 0;
    static inline int booster_Infinite_index = -1;

    // The player's choices; write them through the setters.
    Difficulty DifficultyMode = Difficulty::EAZY_DIFFICULTY_MODE;
    static constexpr int oneAgainstOne = 0;
    static constexpr int twoAgainstTwo = 1;
    int VsMode = oneAgainstOne;
    bool IsCameraMovement = false;
    bool IsFirstTurnForAI = false;
    int DefaultStriker = 0;
    int MyDefalutPiece = 0;
    int SelectedBoards = 0;
    int OneTimeSelectedStriker = noItem;
    int OneTimeSelectedPiece = noItem;
    int OneTimeSelectedBoard = noItem;
    // The computer plays with the first of these puck sets that the player has not taken.
    static constexpr int computerDefalutPiece = 0;
    static constexpr int computerDefalutPiece2 = 1;

    // What one screen leaves for the next.
    static inline bool isFromWin = false;
    static inline bool EDIT_PROFILE_OPEN = false;
    static inline int adsShownCounter = 0;
    static inline std::string Country = "India"; // the leaderboard's filter
    static inline std::string Date = "Date";
    bool isFirstTimeCome = true;
    bool isStartCoinPopUpShow = false;
    bool isFtueCompleted = false; // in this run, until the result screen has seen it
    bool isLoginFacebookFromWinScreen = false;
    bool isChallengeNextLevel = false;
    bool isChallengeHomeClick = false;
    bool isBackGamePlay = false;
    bool tryToOpenDailyRewards = false;
    bool isOnlyOneTimeRewardShow = false;

    // From assets/data.
    std::vector<LobbyInfo> lobbyData;
    std::vector<Picture> lobbyImagesSprites;
    int ratioOfLobbySelection = 0; // the suggested arena costs less than the player's coins divided by this
    std::vector<IAPDATA> coinIAPDatas;
    std::vector<IAPDATA> gemsIAPDatas;
    std::vector<IAPDATA> aimBoosterIAPDatas;
    std::vector<ComputerModeWinRewards> computerModeWinRewards; // by difficulty
    Picture diamond{"ui/gem"};
    std::string appUrl;
    std::string privacyPolicy;

private:
    void onCreate() override;
    void onStart() override;

    void loadTables();
    void loadRoomCode();
    void adoptSavedChoices();
    Difficulty getDifficlutyModeOnline() const;
    void drawOnlineSeat(UsersInfo& seat) const;
    const OnlineStrikerData* findStrikerData(int seat) const;
    bool showsPuckSkin(int puckSkinId, bool isMyPuck) const;
};

} // namespace game
