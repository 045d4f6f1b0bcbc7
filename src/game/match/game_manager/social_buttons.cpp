/*
 * Three groups of button handlers share the match screen: friendship, sharing a result and the
 * league table. A friend request runs as a chain, from the yes button through the profile lookup
 * to the request itself, each step started by the answer to the one before. A lookup that finds
 * nobody ends in the version message.
 */
#include "engine/animation/tween_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/backend/http_request_handler.h"
#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/match_seats.h"
#include "game/core/screen_hand_over.h"
#include "game/core/server_settings.h"
#include "game/match/game_manager.h"
#include "game/match/match_reports.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/match/player_card.h"
#include "game/match/profile_ui_handler.h"
#include "game/match/social_links.h"
#include "game/online/room_actors.h"

namespace game {

// --- Adding the opponent as a friend ---

int GameManager::getOpponentUserID() {
    if (!match::isOnline())
        return -1;
    const StrikerData* card =
        OnlineRoom::cardOf(RoomActors::current().getActorIndex(MatchSeats::current().getOpponentsUserID().front()));
    // Tested from left to right, since each part needs the one before it. The result is -1 for an
    // offline match, an empty seat or a player without a profile.
    return card && card->record && card->record->hasProfile() ? card->record->userId : -1;
}

bool GameManager::isFriendAlready(int accountId) {
    return SocialLinks::isFriend(accountId);
}

bool GameManager::canAddOpponent() {
    // The mode is tested first, so the opponent is looked up only when there is exactly one.
    return isOnlineOneOnOne(match::mode()) && !isFriendAlready(getOpponentUserID());
}

void GameManager::showAddFriendButtons() {
    const bool canAdd = canAddOpponent();
    for (const Ref<Button>& button : {addFriendBtn1, addFriendBtn2}) {
        if (button)
            button->setActive(canAdd);
    }
}

/// The profile popup asks only for the opponent, so the player's own profile offers no friendship.
void GameManager::showAddFriendOnProfile(int seat) {
    if (addFriendBtn1)
        addFriendBtn1->setActive(seat != match::ownSeat() && canAddOpponent());
}

void GameManager::onClickAddFriend() {
    setActiveFriendpopUp(true);
}

// Opening and closing both pass through here, so isAddFriendOpen and the popup cannot disagree.
void GameManager::setActiveFriendpopUp(bool isActive) {
    isAddFriendOpen = isActive;
    AudioManager::_obj->Play_ButtonClick();
    match::setActive(addFriendPopUp, isActive);
}

void GameManager::onClickYesOnAddFriend() {
    startTask(getPlayerProfile(ProfileUIhandler::Instance()->getOpponentUserID()));
    setActiveFriendpopUp(false);
    // Both buttons are blocked while the request is under way, so a second tap cannot send
    // another.
    addFriendBtn1->setInteractable(false);
    addFriendBtn2->setInteractable(false);
}

Task GameManager::getPlayerProfile(int accountId) {
    constexpr int lastBotAccount = 100;
    // Account 100 still counts as a bot and 101 is looked up. An id of -1, for no account, falls
    // below the limit too and gets the message.
    if (accountId <= lastBotAccount) {
        startTask(openVersionErrorMsg());
        co_return;
    }
    // The answer comes later and its callback uses this object, hence the whileAlive wrapper.
    co_await SocialLinks::findProfile(accountId,
                                      whileAlive([this](std::optional<int> userId) { OnProfileRecieved(userId); }));
}

void GameManager::OnProfileRecieved(std::optional<int> userId) {
    if (!userId) {
        startTask(openVersionErrorMsg());
        return;
    }
    startTask(SocialLinks::requestFriendship(*userId, whileAlive([this](bool sent) { onRquestSent(sent); })));
}

void GameManager::onRquestSent(bool sent) {
    SocialLinks::noteFriendRequest(sent);
    // After a failed send the player can try again.
    if (!sent)
        addFriendBtn2->setInteractable(true);
}

Task GameManager::openVersionErrorMsg() {
    constexpr float shownSeconds = 5;
    constexpr float exitSeconds = 1;
    versionErrorPopUp->setActive(true);
    TweenAnimation::restartById(*versionErrorPopUp, "DOWN");
    co_await seconds(shownSeconds);
    TweenAnimation::restartById(*versionErrorPopUp, "UP");
    // Leaves the UP animation a second to play out; hiding the popup at once would cut it off. The
    // whole message takes about 6 seconds.
    co_await seconds(exitSeconds);
    versionErrorPopUp->setActive(false);
}

// --- Sharing a result ---

void GameManager::BragClicked(bool fromLevelUp) {
    if (SocialLinks::isFacebookLogin()) {
        // The level is passed only after a level-up, with -1 in its place otherwise. A level-up
        // counts as a success even if the match was lost.
        SocialLinks::brag(fromLevelUp ? EconomyManager::instance->MasterXpLevel : -1, fromLevelUp || isWinner);
    } else if (ServerSettings::facebook_login_Enable_from_Server) {
        facebookLoginMsgText->setPlainText(ServerSettings::loginNotice());
        facebookLoginMsgPopup->setActive(true);
    } else {
        bragLoginPopup->setActive(true);
    }
}

void GameManager::Button_De_activeFacebookMsgPopup() {
    facebookLoginMsgPopup->setActive(false);
}

void GameManager::BragLoginPopupClose(bool loginWihFacebook) {
    bragLoginPopup->setActive(false);
    if (!loginWihFacebook)
        return;
    // Set before leaving, so that the mark is in place when Button_HomeButton starts the change of
    // screen.
    ScreenHandOver::current().isLoginFacebookFromWinScreen = true;
    Button_HomeButton();
}

// --- The league ---

void GameManager::Button_League() {
    StopParticle();
    AudioManager::_obj->Play_ButtonClick();
    leaguePositionPanel->setActive(true);
    MatchReports::leagueOpened();
    // The panel is already open by now, so the table is filled in when the answer arrives.
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::GET_LEAGUE_LEADERBOARD_FOR_INGAME);
}

void GameManager::Button_CloseLeague() {
    AudioManager::_obj->Play_ButtonClick();
    leaguePositionPanel->setActive(false);
}

} // namespace game
