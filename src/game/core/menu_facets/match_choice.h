// What the player chose to play, and the menu's answers while a match is being found.
#pragma once

#include "engine/ref.h"
#include "game/core/match_types.h"
#include "game/core/menu_facets/game_state.h"
#include "game/core/menu_facets/menu_door.h"

namespace engine {
class Toggle;
}

namespace game {

class MenuMatchChoice {
public:
    static constexpr MenuDoor<MenuMatchChoice> instance{};

    GameMode selectedGameMode = GameMode::playWithComputer;
    int gamePlayerMode = 0; ///< 0 one against one, 1 two against two.
    int game = 0;           ///< The chosen play type, numbered like `PlayType`.
    bool isJoinRoom = false;
    bool isPushMatch = false;
    bool isPushedSearch = false; ///< The search is for a match that a push message opened, and backs out to social.
    engine::Ref<engine::Toggle> onlineGamecameraMovement;

    virtual MatchMode getGameModeVar() const = 0;
    virtual void Button_PlayOnline() = 0;
    virtual void Button_PlayWithFriend() = 0;
    virtual void Button_1vs1_GameSelect(int gameChoose) = 0;
    virtual void Button_2vs2_GameSelect(int gameChoose) = 0;
    virtual void AssignMatchMakingValue() = 0;
    virtual void bringBackLobbyScreen() = 0;
    virtual void Open_UsersNotFoundPopup(bool open) = 0;
    virtual void ActiveInvalidCodePanel() = 0;
    virtual void Active_RoomFull() = 0;
    virtual void ActiveRoomOccupied() = 0;

protected:
    ~MenuMatchChoice() = default;
};

} // namespace game
