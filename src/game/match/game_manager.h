#pragma once

#include "game/ai/ai_shot_result.h"
#include "game/ai/computer_seat.h"
#include "game/core/match_status.h"
#include "game/core/match_types.h"
#include "game/match/facets/challenge_play.h"
#include "game/match/facets/match_board.h"
#include "game/match/facets/match_notices.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/match/facets/quit_popups.h"
#include "game/match/facets/rematch.h"
#include "game/match/match_messages.h"
#include "game/match/match_scene.h"
#include "game/match/piece_transition.h"
#include "game/physics/board_copy.h"
#include "game/physics/shot_tally.h"
#include "game/physics/striker_turn.h"
#include "game/prelude.h"
#include "platform/rooms.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace game {

class BotShakyAim;
class BotsHelper;
class CustomRigidbody;
class PieceIdGenerator;
class Striker;
struct ChallengeOutcome;
struct Disc;
struct Sender;
namespace rules {
struct ShotVerdict;
}

/// The match controller. It hands the turn from seat to seat, applies the rules (rules/) to each shot, keeps the
/// devices of an online match in step and ends the match.
///
/// A turn runs: hand-over, aiming, shot, settling, rules, flight of the fallen pieces, next hand-over.
/// Each section below is one file of game_manager/; what the scene supplies is in MatchScene.
/// A `userId` is always a seat. The first team is this device's: offline, seats 0 and 2.
///
/// Code outside the match reaches it through its facets (`facets/`, and those that the subsystems below it declare),
/// which it registers when it is created.
class GameManager : public Component,
                    public MatchScene,
                    public MatchEventCodes,
                    public MatchStatus,
                    public ComputerSeat,
                    public StrikerTurn,
                    public ShotTally,
                    public BoardCopy,
                    public MatchResult,
                    public MatchQuitPopups,
                    public MatchNotices,
                    public MatchRematch,
                    public MatchBoard,
                    public MatchChallenge,
                    public MatchOnlineTurns {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr float CENTER_TO_PLAYABLE_AREA_DISTANCE = 0.766f;
    static constexpr Vec3 bottomPlayerPositionNew{0, 0.081f, -0.766f};
    static constexpr Vec3 leftPlayerPositionNew{-0.775f, 0.081f, 0};
    static constexpr Vec3 topPlayerPositionNew{0, 0.081f, 0.783f};
    static constexpr Vec3 rightPlayerPositionNew{0.775f, 0.081f, 0};
    /// The middle of each side's baseline.
    static constexpr std::array strikerDefaultPositions{bottomPlayerPositionNew, leftPlayerPositionNew,
                                                        topPlayerPositionNew, rightPlayerPositionNew};

    static inline Instance<GameManager> inst;

    GameManager();
    ~GameManager() override;
    void describe(Fields& fields) override;

    // --- main_loop.cpp ---

    /// TURN_TO_SHOOT hands the turn on; WAITING_FOR_STRIKE_TO_OVER starts watching for the end of the shot.
    void setState(State next);
    State getState() const { return state; }
    bool hasNotStoppedYet() const override;
    /// The quit popup holds the board, except against a bot, which must seem to play on.
    bool isGamePaused() const override;
    bool IsEveryThingStopped() const { return isEveryThingStopped; }
    /// As if the app were paused or resumed.
    static void pauseGame();
    static void resumeGame();
    BotsHelper& getBotsHelper() override { return *botsHelper1; }

    // What the facets hand out of the scene.
    Component& taskOwner() override { return *this; }
    Ref<Camera> boardCamera() const override { return mainCamera; }
    Ref<Node> boardParent() const override { return ingameParent; }
    CarromAI& computerPlayer() const override { return *carromAI; }
    ChangeStrikerPosition& strikerHandle() const override { return *changeStrikerPosition; }
    Node& tutorialSkipButton() const override { return *skipButton; }
    MultiplyerHandling& roomLayer() const override { return *multiplyer; }

    // --- strikers.cpp ---

    Node& getStiker(int userId) const { return *strikers.at(userId); }
    Node& getCurrentStiker() const { return getStiker(whichUserIdHasTurn); }
    Striker& getCurrentStikerClass() const;
    /// 0 bottom, 1 left, 2 top, 3 right.
    int getCurrentUsersSide() const override;
    Vec3 getStrikerPosition() const override;
    void setStrikerPosition(Vec3 boardPosition) override;
    void shareStrikerSetDown(Vec3 boardPosition) override;
    /// Puts the striker back on its baseline, after a position that came from another device.
    void setFixedValuesProperly() override;
    void makeStrikerDragFalse() override;
    /// Sets the height of any disc.
    static void setStrikerYUp(float y, Node& disc);

    // --- slide_sound.cpp ---

    /// `speed` is the distance that the striker slid along its baseline in this frame.
    void externalSoundPlay(float speed) override;

    // --- turn_hand_over.cpp ---

    void setDefaultTurnVariables(int userId) override;
    void callSetTurnImpl(int userId, bool disableMyStriker = false) override;
    bool isItDeviceTurnToPlayManually() const override;
    bool amICurrentOwner() const;
    bool isCurrentTurnIsOfAI() const;

    int futureTurnOwner = 0;
    int fixedUserId = noSeat; ///< gets the next turn, whatever the rules say

    // --- computer_turn.cpp ---

    std::optional<AIShotResult> result; ///< the shot that the computer or a bot is playing
    int botLevel() const override;

    // --- turn_timer.cpp, timer_sync.cpp ---

    /// Restarts the timer with the full turn time of the striker in play, or from `syncTimer` if that is set.
    void startTimer() override;
    void stopTimer() override;
    void endTurnWithoutShot() override;
    bool isWaitingForTimeOverMethod() const { return isWaitingForTimeOver; }
    void syncTimerNewImpTwoPlayers(float myTime, double currentNetworkTime, float totalTime) override;

    // --- shot_exchange.cpp, aim_exchange.cpp ---

    /// The shot of this device's player, or of a bot that it plays.
    void shootCalled(Vec3 fource, Vec3 position);
    void strikeReleased(Vec3 fource, Vec3 position) override;
    void shootCalledRPC(Bytes data, std::int64_t checksum) override;
    void setStrikerStretchDetailsOnClient(float angle, float dist, bool considerTime, bool released) override;
    void setStrikerPositionOnClient(Vec3 pos, bool considerTime) override;

    // --- settling.cpp ---

    /// Applies the rules to the shot, and takes the strikers out of play.
    void callNecessoryMethods();
    /// Abandons the settling and the pieces' flight, because the board is about to be replaced.
    void fourceStopEverythingEnumarator() override;

    // --- end_of_shot.cpp ---

    /// Marks a foul for the daily tasks only: the rules read `isFaul`.
    void setFaul(bool faul) override;
    static bool isFirstTeamUserId(int userId);
    /// Whether a piece of that colour scores for the first team.
    bool isFirstTeam(PieceColor color) const;

    // --- piece_flight.cpp, score_slots.cpp ---

    /// Takes the pieces in flight out of the game.
    void clearPieceTransitionList() override;
    /// In the world.
    Vec3 getRedPieceHudPosition(int userId) const override;
    bool isLeftRedPieceImageEnabled() const override;
    bool isRightRedPieceImageEnabled() const override;
    void setLeftRedPieceImageEnabled(bool shown) override;
    void setRightRedPieceImageEnabled(bool shown) override;

    // --- scoring.cpp, score_display.cpp ---

    /// A piece has just fallen.
    void piecePockteted1(PieceIdGenerator& piece) override;
    /// Before a pre-simulated shot's pieces are counted.
    void resetSimlationData() override;
    /// Counts a piece that fell in the pre-simulation, and answers whether that ends the match.
    bool piecePocktetedSimulation(const Disc& piece, std::span<const Disc> bodyList) override;
    static int getMaxFreeStyleScore();
    Bytes serilizeScoreHelpers() const override;
    /// A damaged list changes nothing.
    void deserilizeScoreHelpers(std::span<const std::uint8_t> data) override;
    void updateScoreUi();
    void updateStrikesUI() override;

    std::vector<ScoreHelperNew> scoreHelperNewList;

    // --- challenge_level.cpp ---

    void StarBarHandler(int strikes);
    float getActualStarPercentage() const;
    void AfterWatchAds() override;
    void Button_GiveUp() override;
    void RestartLevel();

    static inline Vec3 posiotnFound{0}; ///< the pocket of the best shot, where power-ups gather
    int piecesStillNeeded() const { return targetPieces; }
    /// The board still moves into place at the start of a match.
    bool isOpeningEffectRunning() const { return openingEffect.isRunning(); }
    int maxComboCount = 0;

    // --- match_end.cpp ---

    /// Only the first of these two counts.
    void userWonTheGame(bool wonByOppLeft) override;
    void userLostTheGame(bool openRevivePanel) override;
    /// Somebody has stayed away too long: whoever is still connected wins.
    void declearTimeRelatedWinAndLost();

    // --- result_screen.cpp, ad_offers.cpp ---

    Node& resultScreen() const override { return *gameOverObject; }
    void rewardSurpriseGift() override;
    void rewardLoseGift() override;
    void Active_LevelUPPanel();
    void Button_HomeButton() override;

    // --- rematch.cpp ---

    bool isRematchRequestPresent(int userId) const override { return rematchRequest.contains(userId); }
    /// That seat has left, so there will be no rematch.
    void cantPlayNow(int userId) override;
    void cantPlayNow();
    void disableRematchButton() override;
    void stopRematch() override;

    // --- messages.cpp ---

    /// Also vibrates.
    void activateBlackStripMsg(Strip message) override;
    void enableBottomTextMsg(std::string_view text) override;

    // --- popups.cpp, social_buttons.cpp ---

    void goToHome();
    Node& quitPopup() const override { return *quitPopUpPanel; }
    Node& confirmLeavingPopup() const override { return *quitPopUpPanel_UserComfirm; }
    void Button_KeepPlaying() override;
    void Button_LeaveMatch() override;
    void Button_ConnectAfterComfirm() override;
    void OpenPermissionPopup();
    void setActiveFriendpopUp(bool isActive);
    /// The backend account of the first opponent, or -1.
    static int getOpponentUserID();
    static bool isFriendAlready(int accountId);
    /// Whether this match offers to befriend the opponent: one against one online, not a friend yet.
    static bool canAddOpponent();
    /// The profile popup's add-friend button, for the player in `seat`.
    void showAddFriendOnProfile(int seat);

    static inline bool profilePopupOpen = false;

    // --- aim_booster.cpp ---

    void EnableAimBooster();

    // --- view.cpp ---

    /// Keeps the board's picture upright while its holder is turned.
    void rotateBoardBackToNormal();

    bool cameraRotate = true; ///< two on one device: the board slides between them instead of turning

    // --- network.cpp, match_start_sync.cpp, chat_and_voice.cpp ---

    bool canUseNewMultiplayerSystem() const override;
    /// A named event of the newer layer.
    void OnEvent(std::uint8_t code, std::string_view key, const platform::RoomValues& content,
                 int syncCounter) override;
    /// `data` holds a reconnection snapshot.
    Task reconnect(platform::RoomValues data) override;
    Task clearOfflineMultiplayerData(int syncCounter) override;
    static int totalUsersOnline();
    static int getTotalRealUsersCount();
    static int getTotalRealConnectedUsersCount();
    /// The lowest connected seat other than `userId`, or `noSeat`.
    static int getMinimumConnectedUserId(int userId);

    static void callGameStartEvent(int userId);
    bool isAllStartGameeventsReceived() const;
    Task sendGameStartEvent();
    Task gameStartTimeSyncing(int syncCounter);

private:
    /// A device's word that one of its turns has come to rest.
    struct StopInformation {
        int turnSyncCounter = 0;
        int userId = 0;

        auto operator<=>(const StopInformation&) const = default;
    };

    /// A device's word that a turn has run out of time.
    struct TimeOverData {
        int turnSyncOperation = 0; ///< that turn's `turnSyncCounter`
        int userId = 0;

        auto operator<=>(const TimeOverData&) const = default;
    };

    // --- main_loop.cpp ---

    void onCreate() override;
    /// Registers the match as each of its facets.
    void openFacets();
    void onFrame() override;
    void onQuit() override;
    void beginSettling();

    std::unique_ptr<BotsHelper> botsHelper1;
    bool callNextState = false; ///< the end of the shot has yet to be seen
    bool isEveryThingStopped = true;

    // --- set_up.cpp, board_look.cpp ---

    void onStart() override;
    Task callStartTurn();
    void setUpHud();
    void setUpScores();
    void ShowFirstBlackMessage();
    void handleUsersLeftWhileLoading();
    void SetPieceImagesAll();
    void dressBoard();

    // --- strikers.cpp, slide_sound.cpp ---

    void placeStrikers();
    Striker& InstantiateStriker(const Node& prefeb, int userId);
    void setStrikerObject(int userId, Node& created);
    void applyStrikerObject(Node& next);
    void hideAllStrikers();
    void disableAllStrikers();
    bool isOnSideBaseline() const;

    void checkStrikerSoundPrivate(float sound);
    Task reduceStrikerMovementSound();
    void stopStrikerMovementSound();

    int strikersSet = 0;
    float strikerVolume = 0;
    TaskHandle reduceStrikerSound;

    // --- turn_hand_over.cpp, turn_display.cpp, solo_turn_rules.cpp ---

    int getNextUserId();
    void setTurn(int userId);
    void countTurnForDailyTasks() const;
    void updateConnectionStates(int previousUser, int userId);
    void offerStriker();

    void AlphaProfileImage(int whichUserTurn);
    void MovePlayerLabelAndRestart(int playerId);
    void highlightTargetPieces(int userId);
    /// Also empties every seat's ring.
    Image& getCurrentProgressBarImage();

    void applySoloTurnRules();
    void applyChallengeTurnRules();
    void startQueenShineEffectForChallenge();
    void showCombo(bool amazing);
    void planChallengePowerUps();

    bool initVarOnceOnGameStart = false; ///< the first seat has been chosen
    bool isFirstTurn = true;
    bool repeatChance = false;
    Vec3 defaultPos{0}; ///< where the next turn's striker starts

    // --- computer_turn.cpp ---

    bool isComputersTurn() const;
    bool isComputerHeld() const;
    void playAI();
    void abandonComputersShot();
    void placeStrikerForComputer();
    void placeBotsStriker();
    void slideBotToDecoy();
    void slideStrikerTowards(Vec3 target);
    Vec3 getRandomStrikerPosition() const;
    void takeComputersShot();
    Task applyFource();
    Task drawComputersAim(Vec3 direction, float pull);
    Task wobbleBotsAim(Vec3 direction, float pull);
    void showComputersAim(Vec3 offset, bool periodic);
    void releaseComputersShot(Vec3 offset);
    Task changeStateWithDelay();
    Task StartSoundStrikerMove();

    std::unique_ptr<BotShakyAim> shackyHelper;
    TaskHandle computersShot;
    bool hasShiftedTheStriker = false;
    float timePositionShift = 0; ///< progress of the slide along the baseline; 1 is there
    Vec3 startPositionStrikerBackup{0};

    // --- turn_timer.cpp, timer_sync.cpp ---

    static bool enableTimer();
    void startTimer(float totalTime);
    Task startTimerCorr(Ref<Image> progressBar, float totaltime);
    Task agreeTimeOverInNewerLayer();
    Task agreeTimeOverInOlderLayer();
    void callStopTimerImpl(int counter) const;
    void callStopTimer(Sender sender, int counter, int userId);
    bool isTimerStoppedCalled(int counter, int userId) const { return timeOverList.contains({counter, userId}); }
    int getTimerStoppedCounter(int counter) const;

    static Wait untilRoomTimeIsKnown();
    int getUserIdForSyncingTimer() const;
    void addTurnTimeInformation();
    static void sendTurnRequestRPC(const SyncTimerRequest& request);
    void resendAddTurnRequestRPC(int turnNumber);
    void addTurnRequestRPC(const Bytes& data, std::int64_t checksum);
    const SyncTimerRequest* getTurnRequestPresent(int turnNumber) const;
    void clearPreviousTimerSyncList();
    Task syncTimerNewImp(double networkTime, float totalTime);
    void shareTimeInNewerLayer();
    int seatToTakeTimeFrom() const;
    Task sendSyncTimerDetails(int syncCounter);
    Task newSyncTimerNewMultiplyer(int userId, int syncCounter);
    std::optional<float> timeLeftReportedBy(int userId, std::string_view eventName, int syncCounter) const;

    TaskHandle timerTask;
    Ref<Node> timerFrame; ///< of the ring that is running
    bool isWaitingForTimeOver = false;
    std::set<TimeOverData> timeOverList;
    int timeOverAnswered = -1; ///< the last past turn whose time-out was reported again
    std::vector<SyncTimerRequest> syncTimerList;

    // --- shot_exchange.cpp, aim_exchange.cpp ---

    void beginShot();
    void sendShot(Vec3 fource, Vec3 position);
    platform::RoomValues lastShotWithChecksum() const;
    void incrSyncVars();
    void sendDataAgain();
    void dataReceivedAgain(Bytes data, std::int64_t checksum);
    void sendShootAgain();
    void sendShootAgainReceived(Bytes data, std::int64_t checksum);
    Task waitForTurn(int syncCounter);
    Task shootCalled(int syncCounter, Bytes data, bool decidesMatch);
    void shootCalledWithNewMultiplayer(Bytes data);
    Task shootCalledActual(Bytes data);

    void strikerPosRPC(Vec3 pos, bool considerTime);
    void syncStrikerPositionIfOverlap(const platform::RoomValues& content);
    bool canPlaceStrikerForPeer(Vec3 pos) const;
    Task strikerStretch(int syncCounter, Bytes data);
    void strikerStretchRPC(const Bytes& data);
    void syncingGameForOnline();
    void followStrikerPosition();
    void followAim();

    int shotsWaiting = 0;        ///< received ahead of their turns
    bool iNeedDataAgain = false; ///< a damaged shot record is to be sent again
    // The striker and the aim of another device's player glide to where they were last reported.
    bool syncStrikerPosition = false;
    Vec3 targetStrikerPosition{0};
    float m_Distance = 0;
    bool syncStrikerStretch = false;
    float stretchSyncAngle = 0;
    float stretchSyncDistance = 0;
    float finalStretchSyncAngle = 0;
    float finalStretchSyncDistance = 0;

    // --- settling.cpp ---

    Task callEverythingStoped();
    Task showFoul();
    void disableFaulUI();
    void AfterStopRPC();
    void stopSettling();
    Task settleInNewerLayer();
    Task announceAndAwaitEveryone(std::string eventName);
    Task settleInOlderLayer(float allStopTimer);
    bool isStopInfoPresent(int userId, int counter) const { return allTurnStopInfo.contains({counter, userId}); }
    static void reportStop(int counter);
    void askForStops(int counter);
    void allStop(Sender sender, std::uint8_t userId, int counter);
    void stopRequestAgain(int turnSyncCounterPassed, int shootSyncCounterPassed);
    int getStopCount(int counter) const;
    static int getMinimumPlayersToSync();

    TaskHandle callEverythingStopedEnumarator;
    std::set<StopInformation> allTurnStopInfo;

    // --- end_of_shot.cpp ---

    void clarFaul();
    void queueFlights(const std::vector<Ref<Node>>& fallen, const rules::ShotVerdict& verdict);
    void takeQueen(Node& queen);
    void returnQueen();
    void addScoredType(Node& piece);
    void putPieceBack(Node& piece);
    void returnPenaltyPiece();
    Vec3 reserveReturnSpot(const Node& piece);
    static Vec3 getVacatePosition();
    bool isOwnOnlineTurn() const;
    PieceColor shooterColor() const;

    // --- piece_flight.cpp, score_slots.cpp, striker_slide.cpp ---

    void queueFlight(Node& piece, Vec3 to, PieceTransition::Type type);
    Task pieceTransition(int userId);
    Task flyPieces();
    void landPieces();
    void landPiece(const PieceTransition& flight);
    void landScoredPiece(CustomRigidbody& body);

    Vec3 boardPointUnder(const Node& slot) const;
    std::optional<Vec3> soloSlotPoint() const;
    Vec3 scoreSlotPoint(bool firstTeam) const;
    Vec3 queenSlotPoint(bool firstTeam) const;
    Image& queenSlot(bool firstTeam) const;
    void hideQueenImages();

    Task slideStrikers(int newUser);

    std::vector<PieceTransition> pieceTransitionList;
    TaskHandle PieceTransitionEnumerator;
    bool initGame = false; ///< the first hand-over is done

    // --- scoring.cpp ---

    void piecePockteted2(PieceIdGenerator& piece);
    void addScoreForRed();
    MatchOutcome outcomeOfBoard() const;
    void endEventIfWon();
    int& scoreOfTeam(bool firstTeam) { return firstTeam ? firstTeamScore : secondTeamScore; }

    int firstTeamScoreSimulated = 0;
    int secondTeamScoreSimulated = 0;
    int totalPicesToTakeSimulation = 0;
    int totalStrikesSimulated = 0;

    // --- challenge_level.cpp ---

    void setUpChallenge();
    void countChallengePiece();
    void showCountedPieces(const Node& layout);
    void breakHeart();
    void runChallengeClock();
    bool hasChallengeTimedOut() const;
    void loseChallengeOnTime();
    Task OpenChallengeGameOver(bool isChallengeComplete, float waitTime, bool openRevivePanel);
    /// Has the challenge levels keep the level's result in its progress, and pay for it.
    ChallengeOutcome keepChallengeResult(bool isChallengeComplete);
    Task showChallengePanel(ChallengeOutcome outcome);
    void showLevelUpIfDue();
    void Button_WatchVideoAd();
    void Button_Replay();
    void Next_Level_Challenge();
    void Button_Home_Challenge();

    int originalStrikes = 0;
    int targetPieces = 0; ///< still to pocket
    int maxTargetPieces = 0;
    float maxChallengesTime = 0; ///< seconds; 0 for no limit
    std::optional<float> challengeStartTime;
    bool isChallengeTimeOver = false;
    float prevSettime = 0; ///< of the clock's last tick
    float revivePanelTime = 0;
    bool skipChallengeWaitTime = false;
    TaskHandle ChallengeGameOverRutine;

    // --- match_end.cpp ---

    void endMatchWith(MatchOutcome outcome);
    void endPlay(bool won);
    void startStrikerDance();
    void clearScreenForResult();
    void showMatchButtons(bool shown);
    void diableNewMultiplayerPopups();
    void syncWinLostWithServer();
    void userLeftTheGame(Sender sender, int userId);

    std::optional<float> lastHoldingTime; ///< when the result was last written to the room

    // --- game_over_panel.cpp ---

    Task OpenGameOverPanel(bool won);
    void showResult();
    void crownWinners();
    void showResultButtons();

    bool isWinner = false;

    // --- result_screen.cpp, ad_offers.cpp ---

    static void PlayLooseSound();
    void ShowXPAndCoins(int xps, bool isXPShow, int coins, bool isCoinShow);
    void StopParticle();
    void Button_ContinueLevelUp();
    void Deactive_LevelUpPanel();
    void Button_BackButton();
    void leaveResultScreen();
    void leaveToMenu();
    static void loadNextMatch(bool atOnce);

    static void showResultScreenAds();
    static void showTriggerAds();
    void showVideoOffers();
    void ClickOnDoubleRewardCoin();
    void ClickOnLoseRewardCoin();

    int videoPrizeReward = 0;

    // --- rematch.cpp ---

    void rematchButtonPressed();
    void rematchRPC(Sender sender, std::uint8_t userId);
    Task callRematch();
    void giveUpRematch();
    void Rematch();
    void greyRematchButton();
    void showLeaveButtons(bool shown);
    Task Active_InsufficientCoinPopup();
    static void RematchSoundAppere();

    std::set<int> rematchRequest; ///< seats
    TaskHandle rematchEnumarator;

    // --- messages.cpp ---

    void ShowInGameMessage(int userId);
    void showResultBanner(bool won);
    static Strip goalStrip();
    Task Active_BlackMessagesStrip(Strip ObjectNo);

    bool isTurnShow = false; ///< the opening banner has been shown

    // --- popups.cpp, social_buttons.cpp ---

    void OnBackPressed();
    void Button_HomeAfterComfirm();
    void Button_ClosePermission();
    void Button_AllowPermission();
    void showPermissionPopup(bool shown);
    static void skipTutorial();

    void showAddFriendButtons();
    void onClickAddFriend();
    void onClickYesOnAddFriend();
    Task getPlayerProfile(int accountId);
    void OnProfileRecieved(std::optional<int> userId);
    void onRquestSent(bool sent);
    Task openVersionErrorMsg();
    void BragClicked(bool fromLevelUp);
    void Button_De_activeFacebookMsgPopup();
    void BragLoginPopupClose(bool loginWihFacebook);
    void Button_League();
    void Button_CloseLeague();

    bool isPermissionButtonClick = false;
    bool isAddFriendOpen = false;

    // --- aim_booster.cpp ---

    void onEnable() override;
    void prepareBoosterForTurn(int userId);
    void runBoosterCountdown();
    void endUnlimitedBoosters();
    void showAimLine();
    void BuyAim_Booster_Dimond_1();
    void equipAimBooster();
    void stopRadicalFeedback();
    void stopToast(int index);

    bool isShowingChalkProjection = false; ///< the booster is on for this turn

    // --- view.cpp, opening_effects.cpp ---

    void setUpView();
    void restoreView();
    void adjustCameraToFitCarromBoardInsideScreen();
    void refitAfterResize();
    void fadeCardsForWinCamera();
    void turnBoardTo(float yaw);
    Task rotateTransformation4OnSameDevice(int oldUser, int newUser);
    Task presentBoardToOneOfTwo(bool secondPlayer);
    void setCameraMovementImages();
    void offerCameraChoice();
    void pressedCameraButton();

    static int getEffectIndex();
    void startFirstEffect();
    Task playOpeningEffect(int index);

    static inline std::vector<int> effectIndexes; ///< the opening effects that this run has yet to play
    TaskHandle openingEffect;
    Vec3 restingCameraPosition{0}; ///< the lowest that the camera ever hangs
    Vec2 fittedScreenSize{0};
    int bubbleRotateActive = 0; ///< hand-overs between two players on one device

    // --- network.cpp, match_start_sync.cpp, chat_and_voice.cpp ---

    void listenToRoom();
    void OnEvent(const platform::RoomEvent& event);
    Wait untilEveryoneHasSent(std::string eventName, int syncCounter) const;
    /// Whether a peer's turn or shot number is near enough to this device's to be worth keeping.
    bool isPlausibleCounter(int counter) const;
    void reconnectImpl();
    void gameStartReceived(Sender sender, int userId);
    void chatMessageReceived(Sender sender, std::uint8_t id, std::uint8_t userId, std::string message);
    static void typedChatReceived(const platform::RoomEvent& event);
    void vivoxEnableResponse(const platform::RoomValues& content);
    static void vivoxLoginProcess();

    bool useNewMultiplayerSystem = false;
    std::set<int> gameStartedList; ///< seats
};

} // namespace game
