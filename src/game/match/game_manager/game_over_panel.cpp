#include "engine/animation/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/in_house_ads_manager.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/arenas.h"
#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/event_constants.h"
#include "game/core/lookup.h"
#include "game/core/preference_keys.h"
#include "game/core/save_load.h"
#include "game/core/screen_hand_over.h"
#include "game/items/item_choices.h"
#include "game/localisation/string_constants.h"
#include "game/match/chat_ui_handler.h"
#include "game/match/chosen_event.h"
#include "game/match/game_manager.h"
#include "game/match/in_game_message_handler.h"
#include "game/match/match_analytics.h"
#include "game/match/match_reports.h"
#include "game/match/match_rewards.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/match/profile_ui_handler.h"
#include "game/match/rules/seats.h"
#include "platform/preferences.h"

#include <utility>

// From the result's banner to the buttons that lead on. This is the only place where a match pays out, as soon as it
// starts.

namespace game {
namespace {

/// The menu asks for a rating after a few matches, and needs no count beyond that.
void countMatchForRateUs() {
    constexpr int highestCount = 6;
    platform::Preferences& preferences = platform::preferences();
    if (const int count = preferences.getInt(preference_keys::matchesSinceRateUs); count < highestCount)
        preferences.setInt(preference_keys::matchesSinceRateUs, count + 1);
}

std::string modeCaption() {
    const bool fourSeats = GameManager::is4x4Mode();
    if (isAgainstComputer(match::mode()))
        return fourSeats ? StringConstants::_2_vs_2_COMPUTER : StringConstants::_1_vs_1_COMPUTER;
    if (isOnSameDevice(match::mode()))
        return fourSeats ? StringConstants::_2_vs_2_SAME_DEVICE : StringConstants::_1_vs_1_SAME_DEVICE;
    if (match::isOnline())
        return fourSeats ? StringConstants::_2_vs_2_ONLINE : StringConstants::_1_vs_1_ONLINE;
    return "";
}

/// An event's match is titled for its event, whatever board rules it borrows.
std::string playTypeCaption() {
    if (EventConstants::IS_EVENT_MODE_ON && ChosenEvent::chosen)
        return ChosenEvent::chosen->chosenEventTitle();
    if (match::isFreeStyle())
        return StringConstants::FREE_STYLE;
    return match::playType() == PlayType::CARROM_TYPE ? StringConstants::CARROM : StringConstants::POOL_DISC;
}

} // namespace

Task GameManager::OpenGameOverPanel(bool won) {
    constexpr float bannerSeconds = 3;
    constexpr float payoutSeconds = 2.5f;
    constexpr float celebrationSeconds = 10;

    setActiveFriendpopUp(false);
    isWinner = won;
    if (EventConstants::IS_EVENT_MODE_ON && EventConstants::IS_EVENT_MULTIPLAYER_MODE)
        EventConstants::IS_EVENT_MULTIPLAYER_MODE_WON = won;
    if (auto chat = ChatUiHandler::Instance())
        chat->gameOverCalled = true;
    ProfileUIhandler::Instance()->close();
    // Paid before the banner and the ad, which a player may swipe away; the screen shows it only afterwards.
    match::payOut(won);
    co_await seconds(bannerSeconds);

    ProfileUIhandler::Instance()->close();
    InGameMessageHandler::insatnce->enableOppLeftObject(false);
    MatchReports::result(won);
    InHouseAdsManager::handleIsShowingAd(false);
    // An event level has asked for its ad already.
    if (!match::isEventChallenge() && !match::isRotatingBoard())
        showResultScreenAds();
    while (InHouseAdsManager::isShowingAd || ZyndarAds::Instance->isShowingAd())
        co_await nextFrame();

    countMatchForRateUs();
    ItemChoices::current().resetOneTimSelections(true);
    showResult();
    showVideoOffers();
    crownWinners();
    match::reportResult(won);
    callAfter(celebrationSeconds, [this] { StopParticle(); });
    co_await seconds(payoutSeconds);

    if (EconomyManager::instance->levelUpgrade)
        Active_LevelUPPanel();
    totalWinScoreLabel->setActive(false);
    // An event pays in its own way, in its own block: an empty box of XP and coins would lie under it.
    MovingInfoObject->setActive(match::stakes().has_value());
    showResultButtons();
}

void GameManager::showResult() {
    gameOverObject->setActive(true);
    rematchButton->setActive(false);
    showLeaveButtons(false);

    StringConstants::setString(GameOverGameModeText, modeCaption());
    StringConstants::setString(GameOverGameTypeModeText, playTypeCaption());
    lobbyImage->setActive(match::isOnline() && !EventConstants::IS_EVENT_MODE_ON);
    lobbyImage->picture = entryOrFirst(Arenas::current().lobbyImagesSprites, OnlineRoom::arena());

    const match::Stakes stakes = match::stakes().value_or(match::Stakes{});
    totalWinScoreLabel->setActive(stakes.prize > 0);
    if (stakes.prize > 0)
        totalWinScoreLabel->getInChildren<Label>()->setText(std::to_string(stakes.prize));
    ShowXPAndCoins(stakes.xp(isWinner), stakes.xp(isWinner) > 0, stakes.coins(isWinner), stakes.coins(isWinner) > 0);
}

void GameManager::crownWinners() {
    const std::size_t layout = is4x4Mode() ? 1 : 0;
    const std::size_t winningSide = isWinner ? 0 : 1;
    const std::size_t winners = 2 * layout + winningSide;

    for (std::size_t index = 0; index < playerModeGameOverobject.size(); ++index)
        playerModeGameOverobject[index]->setActive(index == layout);
    for (std::size_t side = 0; side < winnerHighlightImage.size(); ++side)
        winnerHighlightImage[side]->setActive(side == winningSide);
    for (std::size_t index = 0; index < crownImage.size(); ++index) {
        crownImage[index]->setActive(index == winners);
        winnerText[index]->setActive(index == winners);
    }

    if (!isOnSameDevice(match::mode()) && !EventConstants::IS_EVENT_MODE_ON) {
        AudioManager::_obj->Play_Coins();
        gameoverParticle[winners]->play();
    }
}

/// After the first match that follows the tutorial, the only way on is home. The online event's block has taken the
/// rematch's place: its match is played again from the event's panel, for a ticket.
void GameManager::showResultButtons() {
    const bool followsTutorial = std::exchange(ScreenHandOver::current().isFtueCompleted, false);
    const bool isOnlineEvent = EventConstants::IS_EVENT_MODE_ON && EventConstants::IS_EVENT_MULTIPLAYER_MODE;
    rematchButton->setActive(!rules::hasOneSeat(match::mode()) && SaveLoad::savedGames.isFtueComplete &&
                             !followsTutorial && !isOnlineEvent);
    bottombackButton->setActive(!followsTutorial);
    bottomHomeButton->setActive(true);
    homeButtonMarker->setActive(followsTutorial);

    if (auto chat = ChatUiHandler::Instance(); chat && match::isOnline())
        chat->setBottomPanelRectForWinScreen();
}

} // namespace game
