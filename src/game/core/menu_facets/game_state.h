#pragma once

#include "engine/scene/scene_enum.h"

namespace game {

/// The screens of the menu. A value is the screen's index in `UIManager::allPanel`.
SCENE_ENUM_CLASS(GameState, int, None = -1, loginPanel, mainMenuPanel, modeselectionPanel, lobbySelectionPanel,
                 matchMakingPanel, offlineBoardSelectionPanel, ItemSelectionPanel, challengePanel, playWithFriendsPanel,
                 challengeLevelDetailPanel, JoinRoomPlayWithFriend, ProfileEditPanel, ShopPanel, NetworkErrorPanel,
                 LeaderBoardPanel, DailyRewardPanel, FreeCoinPanel, SettingPanel, LevelUPPanel, CannotConnectPanel,
                 FirstLanguagePanel, LanguageChangePanel, InfoPanel, RoomFullPanel, RoomOccupiedPanel,
                 InvalidCodePanel);

/// What the player chose to play on the home screen.
enum class GameMode { playWithComputer, playOnline, playWithFriends, challenges };

/// The menu's tutorial and help overlays. A value is the overlay's index in `UIManager::ftueObject`.
SCENE_ENUM(FtueOverlay, int, FTUE_WELCOME, FTUE_PLAY_OFFLINE, FTUE_GAME_TYPE, FTUE_PLAY, FTUE_OPEN_ITEMS,
           FTUE_CHOOSE_PUCK, FTUE_CONFIRM_PUCK, FTUE_PUCK_TAKEN, FTUE_LOBBY_BOARD, FTUE_STRIKER_SKIN);

/// The variants of the top bar.
SCENE_ENUM(TopBar, int, TOP_BAR_HIDDEN = -1,
           TOP_BAR_UNCHANGED, ///< Shown, with the player's picture and XP left as they were.
           TOP_BAR_HOME, TOP_BAR_STORE, TOP_BAR_BALANCES /**< Coins and gems only. */);

} // namespace game
