/*
 * Lists the members of the match scene's components that the scene fills in, and the GameManager
 * methods that it can call. GameManager::describe first goes through MatchScene::describeScene for
 * the widgets and then adds the handlers. Fields in the optional lists may be left empty by a
 * scene, so code that uses one has to test it or run only in a mode that provides it.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/fields.h"
#include "engine/sound_channel.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/world/camera.h"
#include "engine/world/sprite.h"
#include "game/ai/carrom_ai.h"
#include "game/match/game_manager.h"
#include "game/match/particle_system_player.h"
#include "game/online/multiplyer_handling.h"
#include "game/physics/change_striker_position.h"

namespace game {

SCENE_COMPONENT(GameManager);

void BGColorChange::describe(Fields& fields) {
    SCENE_FIELDS(bgColors, bgPattenColors, bgPattenSprites);
}

void SeatPanel::describe(Fields& fields) {
    SCENE_FIELDS(frame, picture, name, turnMarker);
    // These two may be missing from a panel, so test them before use.
    OPTIONAL_SCENE_FIELDS(blackLayer, tint);
}

void MatchScene::describeScene(Fields& fields) {
    SCENE_FIELDS(ingameParent, boardMaterial, mainCamera, cameraParent, cameraAdjustObject, fadePoints, strikerPrefeb,
                 strikerPrefeb2, changeStrikerPosition, carromAI, multiplyer, maxAngle, maxPercent, incrValue);
    SCENE_FIELDS(BGImage, BGPattenImage, bGColorChanges, chrixmasImage);

    // Both score displays are required in every match, as setUpHud switches each of them on or off
    // whatever the mode. The Red positions are the queen's images; the plain ones carry the puck
    // beside the score and mark where pieces fly to.
    SCENE_FIELDS(hud1v1, twoSeatPanels, twoPlayersLeftUserScoreText, twoPlayersRightUserScoreText,
                 twoPlayersLeftUserScoreProgressBar, twoPlayersRightUserScoreProgressBar, leftScoreTransitionPosition,
                 rightScoreTransitionPosition, leftScoreTransitionPositionRed, rightScoreTransitionPositionRed,
                 freeStyle2v2Group, freeStyle2v2BlackHudRefrence, freeStyle2v2WhiteHudRefrence);
    // These are the four-seat counterparts. updateScoreUi, scoreSlotPoint and queenSlot choose
    // between the two sets through is4x4Mode, so a widget added to one usually needs its partner
    // in the other.
    SCENE_FIELDS(hud2v2, fourSeatPanels, playerMoveLabels, fourPlayersLeftUserScoreText, fourPlayersRightUserScoreText,
                 twoPlayersLeftUser1ScoreProgressBar, twoPlayersLeftUser2ScoreProgressBar,
                 twoPlayersRightUser1ScoreProgressBar, twoPlayersRightUser2ScoreProgressBar,
                 leftScoreFourPlayerTransitionPosition, rightScoreFourPlayerTransitionPosition,
                 leftScoreFourPlayerTransitionPositionRed, rightScoreFourPlayerTransitionPositionRed, freeStyle4v4Group,
                 freeStyle4v4BlackHudRefrence, freeStyle4v4WhiteHudRefrence);

    SCENE_FIELDS(faulUI, blackMessageStripObject, bottomTextMsg);
    OPTIONAL_SCENE_FIELDS(blackStripMessages); // not every number is in use
    SCENE_FIELDS(bottomPanel, cameraButtonImage, enabledCameraIcon, disabledCameraIcon, cameraMessageObject);
    SCENE_FIELDS(aim_booster, aim_booster_count_obj, aim_Booster_count, aim_booster_gems_obj,
                 aim_Booster_Purchased_Gems, aim_booster_infinite_obj, aim_booster_time_obj, aim_booster_time,
                 BoosterAnimObject2, booster_toast, equipped_Toast);
    SCENE_FIELDS(quitPopUpPanel, quitMessageText, quitPopUpPanel_UserComfirm, permission_PopUpPanel, LoadingPanel);

    // leaveResultScreen stops particleSystemPlayer without testing it, and showLeaveButtons hides
    // and shows the two bottom buttons as a pair while a rematch is being arranged.
    SCENE_FIELDS(gameOverObject, particleSystemPlayer, xpRewardTextOnResult, coinsRewardTextOnResult, doubleRewardCoin,
                 loseRewardCoin, coinsParticleSystem, gemsParticleSystem, levelUpPanel, levelUPParticle,
                 bottombackButton, bottomHomeButton, homeButtonMarker);
    SCENE_FIELDS(GameOverGameModeText, GameOverGameTypeModeText, lobbyImage, playerModeGameOverobject, crownImage,
                 winnerText, gameoverParticle, winnerHighlightImage, totalWinScoreLabel, MovingInfoObject,
                 doublerewardtext, loserewardtext, doubleExtraRewardText, loseExtraRewardText);
    // The order inside rematchPopupOpponent2vs2 matters. popupIndex gives 1 for the first
    // opponent, 2 for the second and 0 otherwise, so three entries are needed. Each opponent popup
    // needs children 1 and 2 for its two answers, and rematchButton needs a Label beneath it.
    SCENE_FIELDS(rematchButton, rematchPopupPlayer1vs1, rematchPopupPlayer2vs2, rematchPopupOpponent1vs1,
                 rematchPopupOpponent2vs2, insufficientCoinPopup);

    // An empty challengeGotiTransitionPosition is allowed for: soloSlotPoint then answers with the
    // board's origin.
    OPTIONAL_SCENE_FIELDS(ftueParentObject, skipButton, challengeGotiTransitionPosition);
    // setUpHud hands hudChallanges to a helper instead of calling it directly, since it may be
    // empty. updateScoreUi uses scoreChallanges and totalStrikes untested, so a challenge scene
    // must supply them.
    OPTIONAL_SCENE_FIELDS(hudChallanges, levelsParent, levelNumberText, totalStrikes, scoreChallanges,
                          challengeTimerText, objectiveTimerText, comboText, amazingImage, heartAnimator, heartBlink,
                          challengeSlider, activeStar, starPartciles, starAudios, offlineQuitMenu, offlineQuitText,
                          challengeStrikerImage, challengePieceIcons);
    OPTIONAL_SCENE_FIELDS(revivePanel, timerText, timerTextFrame, VideoAdsButton, strikerImageInRevive, AllCombo,
                          challengeGameOverPanel, challengeComplete, challengeFailed, challengeActiveStar, levelText,
                          xpRewardText, xpRewardTextFrame, coinRewardText, coinRewardTextFrame, challengeCompleteRetry,
                          challengeCompleteNext, challengeWinComboText, challengeWinComboTextWithourReward,
                          challengeStarsCombo, challengeAllCombo, challengeStarsWithReward, challengeStarsWithoutReward,
                          challengeAllComboWithReward, challengeAllComboWithoutReward, challegeWinConfetti,
                          challengeNoReward);
    OPTIONAL_SCENE_FIELDS(addFriendBtn1, addFriendBtn2, addFriendPopUp, versionErrorPopUp, bragLoginPopup,
                          facebookLoginMsgPopup, facebookLoginMsgText, leaguePositionPanel);
}

void GameManager::describe(Fields& fields) {
    describeScene(fields);

    SCENE_HANDLER(goToHome);
    SCENE_HANDLER(Button_KeepPlaying);
    SCENE_HANDLER(Button_LeaveMatch);
    SCENE_HANDLER(Button_ConnectAfterComfirm);
    SCENE_HANDLER(Button_HomeAfterComfirm);
    SCENE_HANDLER(Button_ClosePermission);
    SCENE_HANDLER(Button_AllowPermission);
    SCENE_HANDLER(pressedCameraButton);
    SCENE_HANDLER(showAimLine);
    SCENE_HANDLER(stopToast);
    SCENE_HANDLER(skipTutorial);
    SCENE_HANDLER(showTriggerAds);

    SCENE_HANDLER(rematchButtonPressed);
    // The scene starts this sound itself, so the method needs its entry here although the rematch
    // steps do not call it.
    SCENE_HANDLER(RematchSoundAppere);
    // Home and Back end in the same leaveResultScreen, but only Home clears the current challenge,
    // so the scene must bind each button to its own handler.
    SCENE_HANDLER(Button_HomeButton);
    SCENE_HANDLER(Button_BackButton);
    SCENE_HANDLER(Button_ContinueLevelUp);
    SCENE_HANDLER(ClickOnDoubleRewardCoin);
    SCENE_HANDLER(ClickOnLoseRewardCoin);

    SCENE_HANDLER(Button_WatchVideoAd);
    SCENE_HANDLER(Button_GiveUp);
    SCENE_HANDLER(Button_Replay);
    SCENE_HANDLER(Next_Level_Challenge);
    SCENE_HANDLER(Button_Home_Challenge);

    SCENE_HANDLER(Button_League);
    SCENE_HANDLER(Button_CloseLeague);
    SCENE_HANDLER(BragClicked);
    SCENE_HANDLER(BragLoginPopupClose);
    SCENE_HANDLER(Button_De_activeFacebookMsgPopup);
    SCENE_HANDLER(onClickAddFriend);
    SCENE_HANDLER(setActiveFriendpopUp);
    SCENE_HANDLER(onClickYesOnAddFriend);
}

} // namespace game
