#pragma once

#include "game/core/match_types.h"
#include "game/match/player_card.h"
#include "game/online/room_choice.h"
#include "game/online/room_signals.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The menu's link to the room service. It connects, finds or creates a room, exchanges the players' cards and hands
/// the assembled match over to the match scene, which goes on reading the cards through `instance`.
/// Of each kind of its tasks at most one runs.
class PhotonLauncher : public Component {
public:
    using StrikerData = game::StrikerData;

    /// Only rooms of the same version are joined.
    static constexpr int versionNumber = 3;

    static inline Instance<PhotonLauncher> instance;

    // The online match that is being searched for or played.
    static inline MatchMode gameModeNew = MatchMode::TWO_PLAYER_WITH_AI;
    static inline int gameArena = 0;
    static inline PlayType gameType = PlayType::POOL_TYPE;
    static inline int myUserId = 0; ///< this device's seat

    // What this device's card says that it supports.
    static inline bool USE_NEW_ROTATION = true;
    static inline bool USE_NEW_MULTIPLAYER = true;

    static inline int waitMatchTime = 5;
    /// The season that the cards are of. The season pass registers it.
    static inline int (*currentSeasonIndex)() = nullptr;
    /// Charges the ticket (or the gems) of an online event's match as it is handed over. The events register it.
    static inline void (*chargeEventMatch)() = nullptr;
    /// Raised while the lobby's screen is up: each arena's rooms were counted anew, or the connection was lost.
    static inline Signal<const std::vector<platform::RoomListing>&> lobbyRoomsCounted;
    static inline Signal<> lobbyConnectionLost;
    /// The match being searched was started from a push message.
    static inline bool comingFromGameMenu = false;
    static inline int currentSelectedLobbyIndex = 0;

    // --- Connection ---

    static void setGameModePhoton(MatchMode mode) { gameModeNew = mode; }
    /// Takes the mode and the play type from the menu.
    void setVariabels();
    /// Prepares a new match and connects, unless the lobby is already joined.
    void connectToPhotonNew();
    /// Searches for a room as soon as the lobby is reached.
    void callJoinRoomNew();
    void LeaveRoomNew();
    void DisconnectPhotonNew();
    /// Leaves voice chat and the room service at once.
    static void DisconnectStatic(bool fromBackPressed = true);
    /// Before every match, offline ones too.
    static void resetGameVars();
    /// Before every room.
    void resetVars();

    // --- Rooms by code ---

    void JoinButtonPlayWithFriends(std::string code);
    void CancelJoinwithFriend();
    /// Eight letters and digits, to name a challenge's room.
    /// The name of a challenge's room: `challengeCodeLength` letters and digits.
    static std::string getRandomName();
    static constexpr std::size_t challengeCodeLength = 8;

    // --- Cards. A pointer lasts until the next card arrives. ---

    const StrikerData* getStrikerData(int actorId) const;
    /// Whether the match runs on the reliable named-event layer.
    static bool canUseNewMultiplyerSystem();
    bool bothPlayerBackendVersionSame() const { return opponentBackendVersion > 1; }
    /// Charges a ranked match's stake in advance.
    void CheckAndReduceTrophies();

    /// Fills the free seats of the closed room with bots.
    void insertBots() { restartTask(botInsertion, startBotsInsertionCorr()); }

    std::vector<platform::RoomListing> roomInfoList;
    std::int64_t opponentTrophies = 0;

private:
    void onCreate() override;
    void onPause(bool paused) override;
    void onQuit() override;

    // connection.cpp
    Task ConnectToPhoton();
    Task joinRoomPhotonNew();
    Task awaitLobby(float secondsBetweenAttempts);
    void LeaveRoomNewMatchmaking();
    Task LeaveRoomNewImpl();
    Task disconnect();
    void OnLeftRoom();
    void OnDisconnected();
    static bool isAtLobby();
    static bool isPlayingWithFriends();

    // matchmaking.cpp
    void OnRoomListUpdate(const std::vector<platform::RoomListing>& report);
    void OnJoinRoomFailed(platform::JoinError error);
    void JoinNCreateRoomAndConnect();
    void completeJoin(bool again);
    RoomChoice chooseRoomByRank() const;
    void joinListedRoom(std::string name);
    void createOwnRoom();
    Task corrMatchMaking();
    static MatchRoomProperties ownRoomProperties();

    // friend_rooms.cpp
    void joinOrCreateFriendRoom();
    Task JoinButtonPlayWithFriendsImpl(std::string code);
    void friendRoomRefused(platform::JoinError error);
    void errorOccuredWhileJoiningWithFriend();
    void abandonJoinByCode();

    // cards.cpp
    void OnPlayerEnteredRoom(const platform::RoomPlayer& player);
    void sendStrikerData();
    void strikerDataReceived(const platform::RemoteCall& call);
    bool mayComeFrom(const StrikerData& card, int sender) const;
    void keepCard(StrikerData card);
    bool isStrikerDataPresent(int actorId) const { return getStrikerData(actorId) != nullptr; }
    /// The active players' cards, by actor number.
    std::vector<const StrikerData*> realPlayersCards() const;
    /// Those, then the bots' as they came.
    std::vector<const StrikerData*> seatedCards() const;
    int botCardCount() const;
    Task startBotsInsertionCorr();
    Task sendStrikerDataBot(int count);
    int getMaxActorNumber() const;

    // hand_over.cpp
    bool canStartGame() const;
    void handOver();
    void fillPlayersMappingList();
    void strikerDataReceivedActual(const StrikerData& card, int userIndex);
    int getRandomRotation() const;
    bool useNewRandomRotation() const;
    float getNewRandomRotation() const;
    void fillPlayersMappingListClone();
    void handleMatchMakingScreen();
    void assign4X4OneByOne(int userIndex);
    void OnPlayerLeftRoom(const platform::RoomPlayer& player);
    void gameStartEnumaratorStarted();
    Task OnGameStart();
    void chargeEntry();
    void enterMatch();
    void gameStartEnumaratorStopped();
    void refundMoney();
    PlayType getCreatorsGameType() const;

    std::vector<StrikerData> strikerDataList;
    int maxPlayersNew = 2;
    int cardSentUpToActor = 0; ///< the newest actor that has been sent the own card
    int opponentBackendVersion = 0;
    bool isBotPlayer = false;      ///< the last card read was a bot's
    bool nowGameConnected = false; ///< the hand-over has begun
    int moneyDeducted = 0;         ///< the coins that this hand-over took, and gives back if it is stopped

    TaskHandle connectToPhoton;
    TaskHandle joinRoomPhoton;
    TaskHandle matchMakingCorr;
    TaskHandle onGameStart;
    TaskHandle leaveRoom;
    TaskHandle disconnectEnumarator;
    TaskHandle JoinButtonPlayWithFriendsImplIEnumrator;
    TaskHandle botInsertion;
};

} // namespace game
