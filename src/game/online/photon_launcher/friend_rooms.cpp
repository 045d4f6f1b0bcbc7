// Rooms with a known name: a player's own code, or a challenge's. They are always listed, so that a code finds them.
#include "game/online/photon_launcher.h"

#include "game/core/audio_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/menu_facets/navigation.h"
#include "platform/random.h"

namespace game {

using platform::rooms;

namespace {

// The code in decimal is also the room's name, so the same text opens the room and recognises a
// player typing their own code.
std::string ownRoomCode() {
    return std::to_string(FriendInvitation::myPlayWithFriendRoomCode);
}

std::string GenerateRandomString(std::size_t length) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text(length, ' ');
    // The alphabet has 62 characters, so the index must stay within 0 to 61. This relies on range
    // leaving out its upper end.
    for (char& character : text)
        character = alphabet[platform::random().range(0, static_cast<int>(alphabet.size()))];
    return text;
}

} // namespace

std::string PhotonLauncher::getRandomName() {
    return GenerateRandomString(challengeCodeLength);
}

// Whoever comes first opens the room and the other joins it under the same name. In a challenge
// that name comes from the invitation, otherwise it is the player's own code.
void PhotonLauncher::joinOrCreateFriendRoom() {
    const bool isChallenge = MenuMatchChoice::instance->isPushMatch;
    if (isChallenge)
        PhotonLauncher::comingFromGameMenu = true;
    rooms().joinOrCreateRoom(isChallenge ? FriendInvitation::MY_roomCode : ownRoomCode(),
                             ownRoomProperties().toOptions());
}

void PhotonLauncher::JoinButtonPlayWithFriends(std::string code) {
    restartTask(JoinButtonPlayWithFriendsImplIEnumrator, JoinButtonPlayWithFriendsImpl(std::move(code)));
}

Task PhotonLauncher::JoinButtonPlayWithFriendsImpl(std::string code) {
    // A player's own code is refused before resetVars, so the state of the current room stays
    // untouched.
    if (code == ownRoomCode()) {
        MenuMatchChoice::instance->ActiveInvalidCodePanel();
        co_return;
    }
    resetVars();
    if (!rooms().isConnected())
        connectToPhotonNew();

    // The friend may not have opened the room yet. Only the cancel button or a lost connection ends this wait.
    std::optional<MatchRoomProperties> room;
    // The lobby is checked first, so the list is searched only while the link is at the lobby. The
    // loop ends only with room set, which the lines below depend on.
    while (!isAtLobby() || !(room = findFriendRoom(roomInfoList, code, versionNumber)))
        co_await nextFrame();

    // The friend's room decides mode and type, not this player's menu. Seats and player count are
    // set before joinRoom, so they are in place when the room is entered.
    gameModeNew = room->mode;
    gameType = room->type;
    MatchSeats::current().setGameMode(gameModeNew);
    MatchKind::playTypeChanged = gameType;
    maxPlayersNew = seatsOf(gameModeNew);
    rooms().joinRoom(code);
    if (gameModeNew == MatchMode::FOUR_PLAYER_WITH_ONLINE)
        MenuMatchChoice::instance->Button_2vs2_GameSelect(static_cast<int>(gameType));
    else
        MenuMatchChoice::instance->Button_1vs1_GameSelect(static_cast<int>(gameType));
}

// A player who typed a code is told the room is full, or for another error is sent back to the
// lobby screen. A host or challenge player is told the room is occupied, or for another error
// tries the same name again.
void PhotonLauncher::friendRoomRefused(platform::JoinError error) {
    MenuMatchChoice& menu = *MenuMatchChoice::instance;
    const bool isFull = error == platform::JoinError::RoomFull;
    if (menu.isJoinRoom && isFull) {
        abandonJoinByCode();
        menu.Active_RoomFull();
    } else if (menu.isJoinRoom) {
        AudioManager::_obj->Stop_SearchingPlayer();
        menu.bringBackLobbyScreen();
    } else if (isFull) {
        menu.ActiveRoomOccupied();
    } else {
        joinOrCreateFriendRoom();
    }
}

// The waiting task is stopped before the link is cut, or its loop would see the lost connection
// and keep waiting. errorOccuredWhileJoiningWithFriend needs no cut, as its link is already gone.
void PhotonLauncher::CancelJoinwithFriend() {
    abandonJoinByCode();
    DisconnectPhotonNew();
}

void PhotonLauncher::errorOccuredWhileJoiningWithFriend() {
    abandonJoinByCode();
    MenuNavigation::instance->Active_NetworkErrorPopup();
}

void PhotonLauncher::abandonJoinByCode() {
    resetVars();
    JoinButtonPlayWithFriendsImplIEnumrator.stopAndClear();
}

} // namespace game
