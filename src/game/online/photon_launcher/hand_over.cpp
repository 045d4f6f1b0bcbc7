// From a full room to the match scene. Until that scene loads, any way out gives the entry fee back.
#include "game/online/photon_launcher.h"

#include "engine/scene/scenes.h"
#include "game/ai/carrom_ai.h"
#include "game/core/arenas.h"
#include "game/core/audio_manager.h"
#include "game/core/coin_adder.h"
#include "game/core/economy_manager.h"
#include "game/core/event_constants.h"
#include "game/core/friend_invitation.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/menu_facets/claims.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/core/scene_names.h"
#include "game/core/server_settings.h"
#include "game/match/match_stakes.h"
#include "game/match/online_room.h"
#include "game/online/bots_helper.h"
#include "game/online/match_making_data_assign.h"
#include "game/online/photon_callbacks.h"
#include "game/online/room_actors.h"
#include "game/online/vivox_voice_manager.h"

#include <algorithm>
#include <limits>

namespace game {

using platform::rooms;

namespace {

/// The match reads its room, and sets the room's match back, through these.
[[maybe_unused]] const bool matchKnowsTheRoom = [] {
    // The lambdas look up instance when they are called, so they can be stored here before a
    // launcher exists, but must not be called until onCreate has set it.
    OnlineRoom::arena = [] { return PhotonLauncher::gameArena; };
    OnlineRoom::peersShareVersion = [] { return PhotonLauncher::instance->bothPlayerBackendVersionSame(); };
    OnlineRoom::isBotsGame = &BotsHelper::isItBotsGame;
    OnlineRoom::isWaitingForAbsentSeat = &PhotonCallbacks::isPauseGameIfUserGone;
    OnlineRoom::cardOf = [](int actorIndex) { return PhotonLauncher::instance->getStrikerData(actorIndex); };
    // Returns a reference, so the match can change the launcher's own value through it.
    OnlineRoom::opponentTrophies = []() -> std::int64_t& { return PhotonLauncher::instance->opponentTrophies; };
    OnlineRoom::speaksNewerLayer = &PhotonLauncher::canUseNewMultiplyerSystem;
    OnlineRoom::stakeTrophies = [] { PhotonLauncher::instance->CheckAndReduceTrophies(); };
    OnlineRoom::leave = [] { PhotonLauncher::DisconnectStatic(true); };
    OnlineRoom::resetGameVars = &PhotonLauncher::resetGameVars;
    OnlineRoom::botRemarkOnOwnPot = &BotsHelper::sendChatMessageIfOpponentsLastPiceIsRemaining;
    OnlineRoom::botRemarkOnOpponentsPot = &BotsHelper::sendChatMessageIfOpponentsPieceIsPot;
    return true;
}();

/// The profile stakes and wins the shields of the room's arena.
[[maybe_unused]] const bool profileKnowsTheArena = [] {
    PlayerProfileManager::matchArena = [] { return PhotonLauncher::gameArena; };
    return true;
}();

// Seconds between taking the fee and entering the match. Stopping the hand-over in this time
// refunds the fee.
constexpr float secondsToMeetOpponents = 3;
/// A lone player against bots can come back for this long.
constexpr int botRoomLifeMs = 30'000;
constexpr int newerLayerTimeoutMs = 10'000;
// In degrees. It is also the starting value of getRandomRotation, and so its result when there are
// no cards of real players.
constexpr int fullTurn = 360;

/// From here on a player who drops out keeps the seat, and can rejoin the closed room.
void UpdateTTLs() {
    // The largest int is about 24 days in milliseconds, far longer than any match.
    rooms().setPlayerTtl(std::numeric_limits<int>::max());
}

void UpdateEmptryRoomTTLs() {
    rooms().setEmptyRoomTtl(botRoomLifeMs);
}

/// The newer layer bears with a silent link for longer than the search does.
void changeTimeOutrunTime() {
    rooms().setDisconnectTimeout(newerLayerTimeoutMs);
}

// Does nothing while no hook is set.
void checkForEventTicketReduction() {
    if (PhotonLauncher::chargeEventMatch)
        PhotonLauncher::chargeEventMatch();
}

/// The counter says for how many matches in a row the wish has gone unmet, or the player has opened without one.
void recordWhoOpens(bool opens) {
    Game& saved = SaveLoad::savedGames;
    // Met means the player opens and wished to, or does neither. With the wish set and a counter
    // of 2, going second makes it 3; opening the next match then clears the wish and sets the
    // counter to 0.
    if (opens == saved.iNeedFirstTurn) {
        saved.setINeedFirstTurn(false);
        saved.setSameTurnCounter(0);
    } else {
        saved.setSameTurnCounter(saved.sameTurnCounter + 1);
    }
}

/// Only a build whose card is not muted starts voice chat without an invitation.
void startVoiceIfWanted() {
    // Voice is skipped only when both players are muted; one unmuted player is enough to log in.
    // Bots, four-player matches and differing voice versions also rule it out.
    if (!ServerSettings::isVoiceOpen || !isOnlineOneOnOne(PhotonLauncher::gameModeNew) || BotsHelper::isBotPresent() ||
        !VivoxVoiceManager::CheckSameVersion() ||
        (VivoxVoiceManager::isPlayerMute && VivoxVoiceManager::isOpponentMute))
        return;
    VivoxVoiceManager& voice = *VivoxVoiceManager::Instance();
    // A login already under way is redone instead of being started a second time beside the first.
    if (voice.isLoggingIn) {
        voice.forceReLogin();
    } else {
        voice.ImagefillAmount = true;
        voice.Login();
    }
}

} // namespace

// Needs a card for each seat, this device's own card, and enough people still present. With four
// seats, 3 active players and 1 bot make 4; if one of them drops out, 2 + 1 falls short whatever
// cards are held.
bool PhotonLauncher::canStartGame() const {
    return std::ssize(seatedCards()) == maxPlayersNew && isStrikerDataPresent(rooms().localActor()) &&
           rooms().activePlayerCount() + botCardCount() == maxPlayersNew;
}

void PhotonLauncher::handOver() {
    // Set before anything else, because from now on OnPlayerLeftRoom must call the match off
    // instead of redrawing the search screen.
    nowGameConnected = true;
    holdMatchMessages();
    fillPlayersMappingList();

    // Every device reaches the same layout from the same cards, in whatever order they came.
    CarromAI::pieceRandomRotation = getRandomRotation();
    CarromAI::useNewRotation = useNewRandomRotation();
    CarromAI::newPieceRandomRotation = getNewRandomRotation();

    // Closed before the long seat lifetime is set, so that no stranger can enter while a dropped
    // player's seat is kept.
    rooms().setRoomOpen(false);
    UpdateTTLs();
    if (BotsHelper::botsCreated)
        UpdateEmptryRoomTTLs();
    // Comes last, since the task it starts charges the fee and needs the seats and opponents
    // filled in above.
    gameStartEnumaratorStarted();
}

// Gives the final seats, with seat 0 opening the match. The order of steps is fixed: the mapping
// must be complete before myUserId can be looked up, and myUserId must be known before the cards
// are recorded, because a player's own card is handled differently.
void PhotonLauncher::fillPlayersMappingList() {
    std::vector<const StrikerData*> seats = seatedCards();
    // Only a match of two is reordered; larger ones keep the order seatedCards gives.
    if (seats.size() == 2 && takesFirstTurnFrom(*seats[1], *seats[0]))
        std::swap(seats[0], seats[1]);

    RoomActors::current().actorMappingList.clear();
    RoomActors::current().onlineStrikerData.clear();
    for (int seat = 0; const StrikerData* card : seats)
        RoomActors::current().actorMappingList.push_back({seat++, card->actorId});
    myUserId = RoomActors::current().getPlayerIndex(rooms().localActor());
    PlayerProfileManager::instance->opponentBetValue =
        isPlayingWithFriends() ? MatchStakes::playwithFriendEntryFee : Arenas::current().arena(gameArena).entryFees;
    for (int seat = 0; const StrikerData* card : seats)
        strikerDataReceivedActual(*card, seat++);
}

/// Records one seat for the match scene.
void PhotonLauncher::strikerDataReceivedActual(const StrikerData& card, int userIndex) {
    // A card without a record counts as striker value 0. The own card stops after this step, as
    // the roles below are for the other seats.
    RoomActors::current().onlineStrikerData.push_back(
        {card.name, userIndex, card.strikerSkinValue, card.record ? card.record->strikerValue : 0});
    if (userIndex == myUserId)
        return;
    const OtherPlayer role = roleOf(userIndex, myUserId);
    storeOtherPlayer(role, card);
    // Only the first opponent's pieces and puck go to MatchSeats; the cards of other roles are
    // just stored.
    if (role == OtherPlayer::Opponent1) {
        MatchSeats::current().opponentDefalutPiece = card.oppoPiece;
        MatchSeats::current().opponentPuckSkinValue = card.puckSkinValue;
    }
}

// The smallest value does not depend on the order of the cards: 210 and 45 give 45 on both
// devices, whichever came first.
int PhotonLauncher::getRandomRotation() const {
    int smallest = fullTurn;
    for (const StrikerData* card : realPlayersCards())
        smallest = std::min(smallest, card->randomRotation);
    return smallest;
}

// One player without the new rotation turns it off for all, so no device lays out the pieces in a
// way another cannot follow.
bool PhotonLauncher::useNewRandomRotation() const {
    return std::ranges::all_of(realPlayersCards(), &StrikerData::useNewRandomRotation);
}

// Takes the last card, so unlike the smallest value it leans on realPlayersCards giving the same
// order on each device.
float PhotonLauncher::getNewRandomRotation() const {
    const auto cards = realPlayersCards();
    return cards.empty() ? 0 : cards.back()->newRandomRotation;
}

// A provisional layout for the search screen, kept apart from actorMappingList, which the match
// uses. Active people come first and bots after them, and a seat's number is the list's length at
// that moment: actors 3 and 7 plus one bot get seats 0, 1 and 2.
void PhotonLauncher::fillPlayersMappingListClone() {
    RoomActors::current().actorMappingListClone.clear();
    const auto seat = [&](int actorNumber) {
        RoomActors::current().actorMappingListClone.push_back(
            {static_cast<int>(RoomActors::current().actorMappingListClone.size()), actorNumber});
    };
    for (const platform::RoomPlayer& player : rooms().players()) {
        if (!player.inactive)
            seat(player.actorNumber);
    }
    for (const StrikerData& card : strikerDataList) {
        if (card.isBot)
            seat(card.actorId);
    }
}

/// Seats move up when somebody leaves, so all three are shown afresh.
void PhotonLauncher::handleMatchMakingScreen() {
    fillPlayersMappingListClone();
    // Provisional as well: fillPlayersMappingList sets myUserId again at the hand-over, where the
    // order may differ.
    myUserId = RoomActors::current().getPlayerIndexClone(rooms().localActor());
    // Roles are counted from the own seat, so an index outside the seats leaves nothing to show.
    if (gameModeNew != MatchMode::FOUR_PLAYER_WITH_ONLINE || myUserId >= maxSeats)
        return;
    for (int seat = 0; seat < maxSeats; ++seat)
        assign4X4OneByOne(seat);
}

void PhotonLauncher::assign4X4OneByOne(int userIndex) {
    if (userIndex == myUserId)
        return;
    const StrikerData* card = getStrikerData(RoomActors::current().getActorIndexClone(userIndex));
    // A seat whose card has not come, or whose player is gone, stores nothing but is still passed
    // on below, so that the screen can show it empty.
    if (card)
        storeOtherPlayer(roleOf(userIndex, myUserId), *card);
    MatchMakingDataAssign::instance->assignSeat(roleOf(userIndex, myUserId), card != nullptr);
}

void PhotonLauncher::OnPlayerLeftRoom(const platform::RoomPlayer& player) {
    // After the hand-over one departure cancels the match for everyone left on this screen: the
    // fee goes back and the link is cut. The seat is looked up first, while the mapping still
    // stands.
    if (nowGameConnected) {
        RoomActors::current().usersLeft.push_back(RoomActors::current().getPlayerIndex(player.actorNumber));
        gameStartEnumaratorStopped();
        DisconnectPhotonNew();
    } else if (MenuNavigation::instance->currentState == GameState::matchMakingPanel) {
        handleMatchMakingScreen();
    }
}

// The back button stays off while the fee is held; gameStartEnumaratorStopped turns it on again.
void PhotonLauncher::gameStartEnumaratorStarted() {
    MatchMakingDataAssign::instance->handleBackButton(false);
    restartTask(onGameStart, OnGameStart());
}

// Charges first and then waits. A departure, a pause or a disconnect of the room during the wait
// is expected to stop this task through gameStartEnumaratorStopped, which pays the fee back.
Task PhotonLauncher::OnGameStart() {
    chargeEntry();
    co_await seconds(secondsToMeetOpponents);

    // A link that was cut during the wait has not timed out yet. It must do so here, where the fee is refunded.
    rooms().requestEcho();
    co_await until([] { return !rooms().isEchoPending(); });

    // The player may have been taken off the search screen during the wait. LeaveRoomNew then
    // gives the refund on its way out.
    if (MenuNavigation::instance->currentState == GameState::matchMakingPanel)
        enterMatch();
    else
        LeaveRoomNew();
    if (std::exchange(MenuMatchChoice::instance->isPushMatch, false))
        FriendInvitation::isPushMatchMaking = false;
}

void PhotonLauncher::chargeEntry() {
    checkForEventTicketReduction();
    MatchMakingDataAssign& screen = *MatchMakingDataAssign::instance;
    // The sum returned here is what refundMoney pays back, so it must be kept until enterMatch
    // clears it.
    moneyDeducted = isOnlineOneOnOne(gameModeNew) ? screen.Assign2x2OpponentData() : screen.Assign4x4OpponentData();
    MatchKind::playTypeChanged = gameType;
    MatchSeats::current().setGameMode(gameModeNew);
}

void PhotonLauncher::enterMatch() {
    // From here the fee is spent. Clearing it first means that a later gameStartEnumaratorStopped,
    // for instance from OnLeftRoom or onQuit, refunds nothing.
    moneyDeducted = 0;
    MatchKind::current().isPlayWithFriendMode = isPlayingWithFriends();
    MatchSeats::current().resetRematchTurnCounter();
    // Whoever joined by code plays the creator's type, whatever was picked in this device's menu.
    if (isPlayingWithFriends() && MenuMatchChoice::instance->isJoinRoom)
        MatchKind::playTypeChanged = gameType = getCreatorsGameType();

    CheckAndReduceTrophies();
    AudioManager::_obj->Stop_AllMusic();
    // Seat 0 opens. With four players nothing is recorded, so the wish and its counter carry over
    // to the next match of two.
    if (gameModeNew != MatchMode::FOUR_PLAYER_WITH_ONLINE)
        recordWhoOpens(myUserId == 0);
    startVoiceIfWanted();
    if (canUseNewMultiplyerSystem())
        changeTimeOutrunTime();

    // The match scene lets the queue run again.
    rooms().setQueuePaused(true);
    loadScene(scenes::match);
}

// Without a creator's card, the type already chosen stands.
PlayType PhotonLauncher::getCreatorsGameType() const {
    const auto creator = std::ranges::find(strikerDataList, true, &StrikerData::isCreater);
    return creator == strikerDataList.end() ? gameType : creator->gameType;
}

// Trophies are at stake only between two strangers on the same backend version, never against a
// bot or a friend.
void PhotonLauncher::CheckAndReduceTrophies() {
    if (bothPlayerBackendVersionSame() && gameModeNew == MatchMode::TWO_PLAYER_WITH_ONLINE && !isBotPlayer &&
        !isPlayingWithFriends())
        PlayerProfileManager::instance->ReduceMyTrophies();
}

// Several ways out lead here, and one exit may pass through more than once. That does no harm: the
// second call finds moneyDeducted at 0 and pays nothing.
void PhotonLauncher::gameStartEnumaratorStopped() {
    if (MatchMakingDataAssign::instance)
        MatchMakingDataAssign::instance->handleBackButton(true);
    AudioManager::_obj->Stop_SearchingPlayer();
    onGameStart.stopAndClear();
    if (moneyDeducted > 0)
        refundMoney();
}

void PhotonLauncher::refundMoney() {
    // Emptied before the coins are added, so a call that comes back here meanwhile finds nothing
    // left to refund.
    const int refund = std::exchange(moneyDeducted, 0);
    EconomyManager::instance->AddCoins(refund, false, false);
    MenuClaims::instance->coinAdder->addCoin(MatchMakingDataAssign::instance->node().position(), refund,
                                             EffectType::TYPE_COIN_OBJE_TO_HUD);
}

} // namespace game
