/*
 * Drives the search for opponents from the moment the screen is enabled until the seats are
 * filled, the player backs out or the countdown ends. Enabling puts both seat arrangements into
 * their searching state, then adapts the screen to a friend room or an event; outside friend rooms
 * it starts the countdown, which also asks for bots. Once opponents are known,
 * Assign2x2OpponentData or Assign4x4OpponentData stops the countdown, shows them and reports the
 * coins taken. Two hooks set during static initialisation let picture downloads and the back key
 * reach the screen.
 */
#include "game/online/match_making_data_assign.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ads_analytics/reports.h"
#include "game/core/arenas.h"
#include "game/core/audio_manager.h"
#include "game/core/economy_manager.h"
#include "game/core/event_constants.h"
#include "game/core/friend_invitation.h"
#include "game/core/lookup.h"
#include "game/core/menu_facets/back_key.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/optional_objects.h"
#include "game/core/player_profile_manager.h"
#include "game/match/match_stakes.h"
#include "game/online/bots_helper.h"
#include "game/online/match_making_seat.h"
#include "game/online/photon_launcher.h"

#include <fmt/format.h>

#include <utility>

namespace game {
namespace {

/// The other players' pictures that the profile downloads show on this screen as they arrive.
[[maybe_unused]] const bool showsDownloadedPictures = [] {
    // Set before any screen exists, so the screen is looked up at each call; if none is found, the
    // picture is dropped.
    PlayerProfileManager::showOnMatchmaking = [](Picture picture, int slot) {
        if (const auto screen = findComponent<MatchMakingDataAssign>())
            screen->setProfilePic(std::move(picture), slot);
    };
    return true;
}();

} // namespace

SCENE_COMPONENT(MatchMakingDataAssign);

namespace {

/// Only while the search shows its way back: to the lobby, or out of the room to the friends' screen, and from there
/// to the social screen if a push message opened the match.
bool backOutOfSearch() {
    if (!MatchMakingDataAssign::instance || !isUp(MatchMakingDataAssign::instance->backButton))
        return true;
    AudioManager& audio = *AudioManager::_obj;
    audio.Stop_SearchingPlayer();
    audio.Play_ButtonClick();

    MenuMatchChoice& menu = *MenuMatchChoice::instance;
    // Reads and clears the flag in one step, so that a later search is not taken for a pushed one.
    const bool cameFromPush = std::exchange(menu.isPushedSearch, false);
    // A pushed search takes the friend room's way out whatever mode is selected.
    if (!cameFromPush && menu.selectedGameMode != GameMode::playWithFriends) {
        menu.bringBackLobbyScreen();
        return true;
    }
    PhotonLauncher::instance->LeaveRoomNew();
    PhotonLauncher::instance->DisconnectPhotonNew();
    menu.isJoinRoom = false; // Left set, it would keep the next room from being created.
    menu.Button_PlayWithFriend();
    if (cameFromPush)
        menu_back::leavePushedSearch();
    return true;
}

[[maybe_unused]] const bool searchStepsBack = [] {
    menu_back::stepBackFrom(GameState::matchMakingPanel, &backOutOfSearch);
    return true;
}();

} // namespace

void MatchMakingDataAssign::Layout::describe(Fields& fields) {
    SCENE_FIELDS(player, opponent1, playerBetValueText, opponentBetValueText, totalBetValueText);
    SCENE_FIELDS(stakes, coinReduceParticleSystem);
    OPTIONAL_SCENE_FIELDS(player2, opponent2);
}

// The array order must follow the values of OtherPlayer: 0 is the partner, 1 and 2 the opponents.
// A value beyond these makes at() throw.
Ref<MatchMakingSeat> MatchMakingDataAssign::Layout::seatOf(OtherPlayer who) const {
    return std::array{player2, opponent1, opponent2}.at(static_cast<std::size_t>(who));
}

void MatchMakingDataAssign::describe(Fields& fields) {
    SCENE_FIELDS(twoSeats, fourSeats, backButton, lobbyImage, titleLabel, timerObject, timeText, timeToCheck);
    SCENE_FIELDS(roomCode, roomCodeUI, eventWinLooseData, EventImage);
}

void MatchMakingDataAssign::onCreate() {
    instance = this;
}

// showEvent must come after showRoomKind: both set lobbyImage, and an event has to have the last
// word and hide it.
void MatchMakingDataAssign::onEnable() {
    handleBackButton(true);
    Assign2x2MyData();
    Assign4x4MyData();
    showRoomKind();
    showEvent();
}

void MatchMakingDataAssign::Assign2x2MyData() {
    beginSearch(twoSeats, ownLook());
}

void MatchMakingDataAssign::Assign4x4MyData() {
    PlayerLook own = ownLook();
    own.goldName = false;
    beginSearch(fourSeats, own);
}

void MatchMakingDataAssign::beginSearch(Layout& layout, const PlayerLook& own) {
    layout.player->show(own);
    for (OtherPlayer who : otherPlayers) {
        if (const auto seat = layout.seatOf(who)) {
            // Empties the look kept for this player, so that nobody from an earlier search remains
            // behind the running reel.
            storeOtherPlayer(who, {});
            seat->showSearching();
        }
    }
    layout.playerBetValueText->setText(std::to_string(MatchStakes::current().selectedEntryFees));
    layout.opponentBetValueText->setText("-");
    layout.totalBetValueText->setText("-");
}

/// A friend room waits for as long as it takes, and shows its code to the player who made it.
void MatchMakingDataAssign::showRoomKind() {
    const MenuMatchChoice& menu = *MenuMatchChoice::instance;
    const bool isFriendRoom = menu.selectedGameMode == GameMode::playWithFriends;
    // A player who joins by code or comes from a push message did not make the room, and so sees
    // no code.
    roomCodeUI->setActive(isFriendRoom && !menu.isJoinRoom && !menu.isPushMatch);
    roomCode->setText(std::to_string(FriendInvitation::myPlayWithFriendRoomCode));
    lobbyImage->setActive(!isFriendRoom);
    lobbyImage->picture = entryOrFirst(Arenas::current().lobbyImagesSprites, PhotonLauncher::gameArena);
    timerObject->setActive(!isFriendRoom);
    if (!isFriendRoom)
        restartTask(rutine, timerRourne());
}

void MatchMakingDataAssign::showEvent() {
    const bool isEvent = EventConstants::IS_EVENT_MODE_ON && EventConstants::IS_EVENT_MULTIPLAYER_MODE;
    eventWinLooseData->setActive(isEvent);
    titleLabel->setActive(!isEvent);
    twoSeats.stakes->setActive(!isEvent);
    if (!isEvent)
        return;
    lobbyImage->setActive(false);
    // Both hooks stay null until the events register them, hence the tests.
    if (eventLogo)
        EventImage->picture = eventLogo();
    AudioManager::_obj->Stop_DiwaliMusic();
    if (hideEventScreens)
        hideEventScreens();
}

// With 30, the first pass shows 00:30 at once, without a wait or a question about bots. The next
// waits a second, shows 00:29 and calls insertBot(1); the last shows 00:00 and calls
// insertBot(30). Starting bots does not end the loop: showOpponents does, by stopping the task.
// The minutes are fixed text, so timeToCheck should stay below 60.
Task MatchMakingDataAssign::timerRourne() {
    for (int currentTimer = timeToCheck; currentTimer >= 0; --currentTimer) {
        const int elapsed = timeToCheck - currentTimer;
        if (elapsed > 0)
            co_await seconds(1);
        timeText->setText(fmt::format("00:{:02}", currentTimer));
        if (elapsed > 0 && BotsHelper::insertBot(elapsed))
            BotsHelper::startBotsInsertion();
    }
    // Reached only if nobody stopped the task, which means that the search has failed.
    MenuMatchChoice::instance->bringBackLobbyScreen();
    MenuMatchChoice::instance->Open_UsersNotFoundPopup(true);
}

void MatchMakingDataAssign::handleBackButton(bool enable) {
    backButton->setActive(enable);
}

void MatchMakingDataAssign::setProfilePic(Picture picture, int slot) {
    if (!hasIndex(otherPlayers, slot))
        return;
    // Both arrangements get the picture, whichever is in use, so it is passed on as a copy and not
    // moved into the first seat.
    for (const Layout* layout : {&twoSeats, &fourSeats}) {
        if (const auto seat = layout->seatOf(otherPlayers[slot]))
            seat->setPicture(picture);
    }
}

void MatchMakingDataAssign::assignSeat(OtherPlayer who, bool assign) {
    if (assign)
        fourSeats.seatOf(who)->showFound(lookOf(who));
    else
        fourSeats.seatOf(who)->showSearching();
}

// On a hidden screen nothing is shown or charged, and the result is 0. The result is also 0 for an
// event, though there the opponents are shown.
int MatchMakingDataAssign::Assign2x2OpponentData() {
    if (!node().isShown())
        return 0;
    showOpponents(twoSeats, 2);
    // An event's match is paid with a ticket.
    return EventConstants::IS_EVENT_MODE_ON ? 0 : chargeEntryFee(twoSeats, "Looby");
}

int MatchMakingDataAssign::Assign4x4OpponentData() {
    if (!node().isShown())
        return 0;
    showOpponents(fourSeats, 4);
    return chargeEntryFee(fourSeats, "LOBBY");
}

void MatchMakingDataAssign::showOpponents(Layout& layout, int seats) {
    // The countdown has to stop first, or it could still send the player back to the lobby after
    // the match is found. Hiding the back button closes the other way out, since backOutOfSearch
    // does nothing without it, and this happens before the callers charge the fee.
    rutine.stopAndClear();
    handleBackButton(false);
    AudioManager::_obj->Stop_SearchingPlayer();
    AudioManager::_obj->Play_Coins();
    for (OtherPlayer who : otherPlayers) {
        if (const auto seat = layout.seatOf(who))
            seat->showFound(lookOf(who));
    }
    layout.opponentBetValueText->setText(std::to_string(PlayerProfileManager::instance->opponentBetValue));
    // The pot is the own fee times the seats: a fee of 100 shows 400 with four.
    layout.totalBetValueText->setText(std::to_string(MatchStakes::current().selectedEntryFees * seats));
}

// The result is the drop in the balance, not the fee, so it tells what ReduceCoins really took.
// The balance must therefore be read before that call. The analytics report carries the nominal
// fee.
int MatchMakingDataAssign::chargeEntryFee(Layout& layout, const std::string& analyticsSource) {
    EconomyManager& economy = *EconomyManager::instance;
    const int fee = MatchStakes::current().selectedEntryFees;
    const std::int64_t before = economy.masterCoins();
    layout.coinReduceParticleSystem->play();
    economy.ReduceCoins(fee);
    reportCoinsSink(fee, analyticsSource);
    return static_cast<int>(before - economy.masterCoins());
}

} // namespace game
