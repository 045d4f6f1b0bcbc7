/*
 * Fills and plays the result and level-up screens, and leads away from them. Home and Back each
 * note in ScreenHandOver how the player left and then share leaveResultScreen, which quiets the
 * win effects, resets the rematch state and passes on to leaveToMenu. The rematch code uses
 * loadNextMatch for the other way out, which loads the match scene again.
 */
#include "engine/animation/particle_system.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/reports.h"
#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/economy_rates.h"
#include "game/core/event_constants.h"
#include "game/core/loading_manager.h"
#include "game/core/scene_names.h"
#include "game/core/screen_hand_over.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/match/chosen_event.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/match/particle_system_player.h"
#include "game/online/vivox_voice_manager.h"
#include "game/physics/challenge_shot.h"
#include "platform/preferences.h"

#include <fmt/core.h>

// What the result screens show and what their buttons do.

namespace game {

void GameManager::PlayLooseSound() {
    // The chosen event is read only while event mode is on, so it need not exist otherwise.
    const bool isSoloEvent =
        EventConstants::IS_EVENT_MODE_ON && ChosenEvent::chosen->chosenEventType() != EventType::MULTIPLAYER;
    if (!isSoloEvent)
        AudioManager::_obj->Play_YouLose();
}

void GameManager::ShowXPAndCoins(int xps, bool isXPShow, int coins, bool isCoinShow) {
    // Both texts are filled even when hidden; the flags decide only what is shown. For coins the
    // parent node goes with the text.
    StringConstants::setString(xpRewardTextOnResult, composedText(StringConstants::Format_XP_Gain, xps));
    xpRewardTextOnResult->setActive(isXPShow);

    coinsRewardTextOnResult->setText(std::to_string(coins));
    coinsRewardTextOnResult->setActive(isCoinShow);
    coinsRewardTextOnResult->node().parent()->setActive(isCoinShow);
}

void GameManager::StopParticle() {
    particleSystemPlayer->disable();
    AudioManager::_obj->Stop_YouWin();
}

// --- A new level ---

void GameManager::Active_LevelUPPanel() {
    levelUpPanel->setActive(true);
    levelUPParticle->play();
}

void GameManager::Button_ContinueLevelUp() {
    constexpr float gemsDelay = 0.2f;
    AudioManager::_obj->Play_ButtonClick();
    // The gems are credited before the panel closes, so the 0.2 second wait at the end holds back
    // only the particles.
    EconomyManager::instance->AddDiamonds(EconomyRates::levelUpGemReward);
    reportGemsSource(EconomyRates::levelUpGemReward, "LevelUp");
    platform::preferences().setInt("RewardShowNAdd", 0);
    EconomyManager::instance->levelUpgrade = false;

    levelUPParticle->stop();
    levelUpPanel->setActive(false);
    callAfter(gemsDelay, [this] { Deactive_LevelUpPanel(); });
}

void GameManager::Deactive_LevelUpPanel() {
    gemsParticleSystem->play();
}

// --- Leaving ---

void GameManager::Button_HomeButton() {
    ScreenHandOver::isFromWin = true;
    ScreenHandOver::current().isFtueCompleted = false;
    ChallengeShot::current().currentChallangeIndex = -1;
    leaveResultScreen();
}

void GameManager::Button_BackButton() {
    ScreenHandOver::current().isBackGamePlay = true;
    leaveResultScreen();
}

void GameManager::leaveResultScreen() {
    // Stopped first, so that the win sound has ended when the click plays.
    StopParticle();
    VivoxVoiceManager::isRematchOver = false;
    VivoxVoiceManager::same_Match_Continue = false;
    VivoxVoiceManager::Instance()->ImagefillAmount = false;
    AudioManager::_obj->Play_ButtonClick();
    leaveToMenu();
}

void GameManager::leaveToMenu() {
    isGamePause = false;
    LoadingPanel->setActive(true);
    // A room whose connection is already lost is not left again; the menu is loaded either way.
    if (match::isOnline() && platform::rooms().isConnected())
        OnlineRoom::leave();
    LoadingManager::instance->ActiveLoadingScreeen(true, scenes::mainMenu, false, false);
}

void GameManager::loadNextMatch(bool atOnce) {
    // The offline rematch passes false for atOnce, Rematch passes true.
    LoadingManager::instance->ActiveLoadingScreeen(false, scenes::match, atOnce, false);
}

} // namespace game
