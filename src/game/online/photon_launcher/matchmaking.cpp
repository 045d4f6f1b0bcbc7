// The search for strangers: join the room that fits best, or open one and wait.
#include "game/online/photon_launcher.h"

#include "game/core/menu_facets/navigation.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/online/bots_helper.h"

namespace game {

using platform::RoomListing;
using platform::rooms;

// roomInfoList is kept between reports and each report is applied to it. Joining the lobby,
// reconnecting and losing the link empty it.
void PhotonLauncher::OnRoomListUpdate(const std::vector<RoomListing>& report) {
    applyRoomListUpdate(roomInfoList, report);
    setVariabels();
    if (MenuNavigation::instance->currentState == GameState::lobbySelectionPanel)
        lobbyRoomsCounted.emit(roomInfoList);
}

// Serves two purposes: it describes a room this player opens, and it is the wish that listed rooms
// are compared with.
MatchRoomProperties PhotonLauncher::ownRoomProperties() {
    return {.mode = gameModeNew,
            .arena = gameArena,
            .type = gameType,
            .version = versionNumber,
            .playWithFriend = isPlayingWithFriends(),
            .trophies = SaveLoad::savedGames.playerTrophies,
            .shields = SaveLoad::savedGames.playerShields};
}

// The mode has to be read from the menu before the seats are counted, and old cards must go before
// new ones arrive.
void PhotonLauncher::JoinNCreateRoomAndConnect() {
    resetVars();
    setVariabels();
    maxPlayersNew = seatsOf(gameModeNew);
    if (isPlayingWithFriends())
        joinOrCreateFriendRoom();
    else
        completeJoin(false);
}

RoomChoice PhotonLauncher::chooseRoomByRank() const {
    const PlayerProfileManager& profile = *PlayerProfileManager::instance;
    // The window is drawn around the room's trophies and tested against the player's own. Both
    // ends count: a window of 400 to 600 admits 400 and 600.
    const auto inTrophyWindow = [&](std::int64_t roomTrophies) {
        const std::int64_t own = SaveLoad::savedGames.playerTrophies;
        return profile.GetMinRangeofMyTrophies(roomTrophies) <= own &&
               own <= profile.GetMaxRangeofMyTrophies(roomTrophies);
    };
    return getRoomAvailable(roomInfoList, ownRoomProperties(),
                            {profile.shieldsSlabs, profile.shieldsGapAllowed, inTrophyWindow});
}

void PhotonLauncher::completeJoin(bool again) {
    // The first search is for a bot; leaving its room for a second look would only lose that bot.
    if (BotsHelper::checkForFirstBotInsertion())
        return createOwnRoom();

    // The first look ranks rooms by shields and trophies; the second asks getRoomAvailableAgain
    // with the player's properties alone.
    const RoomChoice choice =
        again ? RoomChoice{getRoomAvailableAgain(roomInfoList, ownRoomProperties())} : chooseRoomByRank();
    if (choice.room)
        return joinListedRoom(choice.room->name);
    // The timer starts before the room is opened. The player waits in that room, and
    // corrMatchMaking leaves it for a second look when the time is up.
    if (choice.createCorr)
        restartTask(matchMakingCorr, corrMatchMaking());
    createOwnRoom();
}

// The name is taken by value, because the caller passes it from a listing that the first line
// removes. Removal also keeps a failed join from picking the same room again, unless a new report
// lists it.
void PhotonLauncher::joinListedRoom(std::string name) {
    removeRoomFromList(roomInfoList, name);
    rooms().joinRoom(name);
}

void PhotonLauncher::createOwnRoom() {
    platform::RoomOptions options = ownRoomProperties().toOptions();
    // Until the introduction with bots is over the room stays unlisted, so that no stranger finds
    // it.
    options.visible = BotsHelper::isBotFTUEOver();
    rooms().createRoom({}, options);
}

Task PhotonLauncher::corrMatchMaking() {
    co_await seconds(static_cast<float>(PlayerProfileManager::instance->shieldsGapHardCapWaitTime));
    LeaveRoomNewMatchmaking();
    // Leaving takes a few frames, and the search must not start before the link is back at the
    // lobby.
    co_await awaitLobby(0.1f);
    completeJoin(true);
}

// Each refusal moves on to the next best listed room; when none is left, completeJoin takes the
// second look or opens a room. Off the search screen the player has given up, and nothing is
// retried.
void PhotonLauncher::OnJoinRoomFailed(platform::JoinError error) {
    if (MenuNavigation::instance->currentState != GameState::matchMakingPanel)
        return;
    if (isPlayingWithFriends())
        friendRoomRefused(error);
    else if (const RoomListing* room = chooseRoomByRank().room)
        joinListedRoom(room->name);
    else
        completeJoin(true);
}

} // namespace game
