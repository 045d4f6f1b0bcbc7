#pragma once

#include "game/prelude.h"

#include <array>
#include <vector>

namespace game {

class CarromAI;
class ChangeStrikerPosition;
class MultiplyerHandling;
class ParticleSystemPlayer;

/// The backdrop that goes with one board.
struct BGColorChange {
    Color bgColors;
    Color bgPattenColors;
    Picture bgPattenSprites;

    void describe(Fields& fields);
};

/// The parts of a player's panel that show whose turn it is. They are dimmed while the player waits.
struct SeatPanel {
    Ref<Image> frame;
    Ref<Image> picture;
    Ref<Label> name;
    Ref<Node> turnMarker; ///< shown on the player's turn
    Ref<Node> blackLayer; ///< optional; shown while the player waits
    Ref<Image> tint;      ///< optional; the colour behind the picture

    void describe(Fields& fields);
};

/// Everything that the scene "NewGame" supplies to the GameManager. Scene files bind each as `GameManager.<name>`.
/// "Left" is always this device's team. A field is required unless it says that it is optional.
struct MatchScene {
    void describeScene(Fields& fields);

    // --- The board and its cameras ---

    Ref<Node> ingameParent; ///< holds the board and every disc; its child "Board_mesh" holds the picture
    Ref<Sprite> boardMaterial;
    Ref<Camera> mainCamera;
    Ref<Node> cameraParent;              ///< swung by the opening effects
    Ref<Node> cameraAdjustObject;        ///< a point on the left edge, which the camera keeps in view
    std::array<Ref<Node>, 4> fadePoints; ///< by side: where a striker comes from and goes to
    Ref<Node> strikerPrefeb;             ///< the striker template; offline, its own face is the partner's
    Ref<Node> strikerPrefeb2;            ///< the offline opponents' striker
    Ref<ChangeStrikerPosition> changeStrikerPosition;
    Ref<CarromAI> carromAI;
    Ref<MultiplyerHandling> multiplyer;

    // The opening wobble of the board: its size in degrees, and the range and step of its counter.
    float maxAngle = 1.5f;
    float maxPercent = 100;
    float incrValue = 10;

    // --- The backdrop ---

    Ref<Image> BGImage;
    Ref<Image> BGPattenImage;
    std::vector<BGColorChange> bGColorChanges; ///< by board id
    Picture chrixmasImage;                     ///< the pattern of season boards and events

    // --- The display for two seats ---

    Ref<Node> hud1v1;
    std::array<SeatPanel, 2> twoSeatPanels; ///< left, right
    Ref<Label> twoPlayersLeftUserScoreText;
    Ref<Label> twoPlayersRightUserScoreText;
    /// Timer rings. The node above each is its frame, which is shown only while the ring runs.
    Ref<Image> twoPlayersLeftUserScoreProgressBar;
    Ref<Image> twoPlayersRightUserScoreProgressBar;
    /// Each side's puck picture, to which its scored pieces fly. Free style switches the pictures off.
    Ref<Image> leftScoreTransitionPosition;
    Ref<Image> rightScoreTransitionPosition;
    /// The queen's picture beside each score. The match switches the images, not their nodes, on and off.
    Ref<Image> leftScoreTransitionPositionRed;
    Ref<Image> rightScoreTransitionPositionRed;
    Ref<Node> freeStyle2v2Group; ///< the key to free style's values, holding the next two
    Ref<Image> freeStyle2v2BlackHudRefrence;
    Ref<Image> freeStyle2v2WhiteHudRefrence;

    // --- The display for four seats: like the above ---

    Ref<Node> hud2v2;
    std::array<SeatPanel, 4> fourSeatPanels; ///< own, first opponent, partner, second opponent
    /// In the same order. Tweens "Move" and "Scale" play when a turn begins, "ReturnMove" and "ReturnScale" after it.
    std::array<Ref<Node>, 4> playerMoveLabels;
    Ref<Label> fourPlayersLeftUserScoreText;
    Ref<Label> fourPlayersRightUserScoreText;
    Ref<Image> twoPlayersLeftUser1ScoreProgressBar;  ///< own
    Ref<Image> twoPlayersLeftUser2ScoreProgressBar;  ///< partner
    Ref<Image> twoPlayersRightUser1ScoreProgressBar; ///< first opponent
    Ref<Image> twoPlayersRightUser2ScoreProgressBar;
    Ref<Image> leftScoreFourPlayerTransitionPosition;
    Ref<Image> rightScoreFourPlayerTransitionPosition;
    Ref<Image> leftScoreFourPlayerTransitionPositionRed;
    Ref<Image> rightScoreFourPlayerTransitionPositionRed;
    Ref<Node> freeStyle4v4Group; ///< both teams' free-style pieces fly to it
    Ref<Image> freeStyle4v4BlackHudRefrence;
    Ref<Image> freeStyle4v4WhiteHudRefrence;

    // --- Messages ---

    Ref<Node> faulUI; ///< the foul sign, shown for a second
    Ref<Node> blackMessageStripObject;
    std::vector<Ref<Node>> blackStripMessages; ///< 15 lines, numbered by MatchNotices::Strip
    Ref<Label> bottomTextMsg;                  ///< countdowns while a player is away

    // --- Buttons during play ---

    std::vector<Ref<Node>> bottomPanel; ///< the buttons that the end of the match hides
    Ref<Image> cameraButtonImage;       ///< its parent is the button, shown only for two players on one device
    Picture enabledCameraIcon;
    Picture disabledCameraIcon;
    Ref<Node> cameraMessageObject; ///< the tip that points at that button

    // --- The aim booster's button ---

    /// Anchored at the screen's bottom: it slides between y -100 and 122. Its first two children are the images
    /// that turn grey when the player cannot pay.
    Ref<Node> aim_booster;
    Ref<Node> aim_booster_count_obj;
    Ref<Label> aim_Booster_count;
    Ref<Node> aim_booster_gems_obj;
    Ref<Label> aim_Booster_Purchased_Gems;
    Ref<Node> aim_booster_infinite_obj;
    Ref<Node> aim_booster_time_obj;
    Ref<Label> aim_booster_time;
    Ref<Node> BoosterAnimObject2; ///< shown while a booster is equipped
    Ref<Node> booster_toast;      ///< too few gems: holds a label, and calls stopToast(0) once it is in
    Ref<Node> equipped_Toast;     ///< calls stopToast(2) once it is in

    // --- Popups ---

    Ref<Node> quitPopUpPanel; ///< Button_KeepPlaying, Button_LeaveMatch
    Ref<Label> quitMessageText;
    Ref<Node> quitPopUpPanel_UserComfirm; ///< leaving while cut off: Button_HomeAfterComfirm, Button_LeaveMatch
    Ref<Node> permission_PopUpPanel;      ///< Button_ClosePermission, Button_AllowPermission
    Ref<Node> LoadingPanel;               ///< blocks the screen while the match is being left

    // --- The result screen ---

    Ref<Node> gameOverObject;
    Ref<ParticleSystemPlayer> particleSystemPlayer; ///< the winner's confetti
    Ref<Label> GameOverGameModeText;
    Ref<Label> GameOverGameTypeModeText;
    Ref<Image> lobbyImage;
    std::array<Ref<Node>, 2> playerModeGameOverobject; ///< the layouts for two and for four seats
    /// These three: left and right with two seats, then left and right with four.
    std::array<Ref<Node>, 4> crownImage;
    std::array<Ref<Node>, 4> winnerText;
    std::array<Ref<ParticleSystem>, 4> gameoverParticle; ///< the prize on its way to that side
    std::array<Ref<Node>, 2> winnerHighlightImage;       ///< four seats: left, right
    Ref<Node> totalWinScoreLabel;                        ///< the prize while it is paid; holds a label
    Ref<Node> MovingInfoObject;                          ///< takes its place afterwards
    Ref<Label> xpRewardTextOnResult;
    Ref<Label> coinsRewardTextOnResult; ///< its parent is shown and hidden with it
    Ref<Node> doubleRewardCoin;         ///< ClickOnDoubleRewardCoin
    Ref<Node> loseRewardCoin;           ///< ClickOnLoseRewardCoin
    Ref<Label> doublerewardtext, loserewardtext;
    Ref<Label> doubleExtraRewardText, loseExtraRewardText;
    Ref<ParticleSystem> coinsParticleSystem;
    Ref<ParticleSystem> gemsParticleSystem;
    Ref<Node> levelUpPanel; ///< Button_ContinueLevelUp
    Ref<ParticleSystem> levelUPParticle;
    Ref<Node> bottombackButton; ///< Button_BackButton
    Ref<Node> bottomHomeButton; ///< Button_HomeButton
    Ref<Node> homeButtonMarker; ///< points at it on the first result after the tutorial

    Ref<Button> rematchButton;        ///< rematchButtonPressed; its first label is greyed with it
    Ref<Node> rematchPopupPlayer1vs1; ///< this player is waiting for a rematch
    Ref<Node> rematchPopupPlayer2vs2;
    /// Child 1 says that the other player wants a rematch, child 2 that there can be none.
    Ref<Node> rematchPopupOpponent1vs1;
    std::array<Ref<Node>, 3> rematchPopupOpponent2vs2; ///< likewise: partner, first opponent, second opponent
    Ref<Node> insufficientCoinPopup;

    // --- The tutorial (optional) ---

    Ref<Node> ftueParentObject;
    Ref<Node> skipButton; ///< skipTutorial
    /// Where scored pieces fly in challenges and until the tutorial is finished.
    Ref<Node> challengeGotiTransitionPosition;

    // --- Challenge levels (optional: only a challenge needs them) ---

    Ref<Node> hudChallanges;
    Ref<Node> levelsParent; ///< one child for each level, named by its index
    Ref<Label> levelNumberText;
    Ref<Label> totalStrikes;
    Ref<Label> scoreChallanges;
    Ref<Label> challengeTimerText;
    Ref<Label> objectiveTimerText; ///< in the opening banner
    Ref<Label> comboText;
    Ref<Node> amazingImage;
    Ref<Animator> heartAnimator; ///< has the trigger "Break"
    Ref<TweenAnimation> heartBlink;
    Ref<Slider> challengeSlider;
    std::array<Ref<TweenAnimation>, 3> activeStar; ///< each on the image of its star
    std::array<Ref<ParticleSystem>, 3> starPartciles;
    std::array<Ref<SoundChannel>, 3> starAudios;
    Ref<Node> offlineQuitMenu;
    Ref<Label> offlineQuitText;
    Ref<Image> challengeStrikerImage; ///< on the display
    /// Beside the pieces to take, by `PieceColor`: those of the colours that the level lays out show.
    std::vector<Ref<Node>> challengePieceIcons;
    /// In the reward box, in place of a coin and XP line when the result pays neither.
    Ref<Node> challengeNoReward;

    // The revive offer and the level's result panel.
    Ref<Node> revivePanel;
    Ref<Label> timerText;
    Ref<Node> timerTextFrame;
    Ref<TweenAnimation> VideoAdsButton;
    Ref<Image> strikerImageInRevive;
    Ref<Node> AllCombo; ///< the banner of a level taken in one run
    Ref<Node> challengeGameOverPanel;
    Ref<Node> challengeComplete;
    Ref<Node> challengeFailed;
    std::array<Ref<Node>, 3> challengeActiveStar;
    Ref<Label> levelText;
    Ref<Label> xpRewardText;
    Ref<Node> xpRewardTextFrame;
    Ref<Label> coinRewardText;
    Ref<Node> coinRewardTextFrame;
    Ref<Node> challengeCompleteRetry;
    Ref<Node> challengeCompleteNext;
    Ref<Label> challengeWinComboText;
    Ref<Label> challengeWinComboTextWithourReward;
    Ref<Node> challengeStarsCombo;
    Ref<Node> challengeAllCombo;
    Ref<Node> challengeStarsWithReward;
    Ref<Node> challengeStarsWithoutReward;
    Ref<Node> challengeAllComboWithReward;
    Ref<Node> challengeAllComboWithoutReward;
    Ref<ParticleSystem> challegeWinConfetti;

    // --- Friends, sharing and the league (optional) ---

    Ref<Button> addFriendBtn1;
    Ref<Button> addFriendBtn2;
    Ref<Node> addFriendPopUp;
    Ref<Node> versionErrorPopUp; ///< has the tweens "DOWN" and "UP"
    Ref<Node> bragLoginPopup;
    Ref<Node> facebookLoginMsgPopup;
    Ref<Label> facebookLoginMsgText;
    Ref<Node> leaguePositionPanel;
};

} // namespace game
