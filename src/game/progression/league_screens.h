#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(progression): the leaderboard screen and the league popups. None of them opens.

class LeaderBoardDataManager {
public:
    static inline AbsentStandIn<LeaderBoardDataManager> instance;

    int currentTabSelected = 0;

    void ActiveLeaderBoard(int /*leaderBoardNo*/, bool /*error*/) {}
};

class AllLeagueDataHandler {
public:
    static inline AbsentStandIn<AllLeagueDataHandler> instance;

    void AssignData() {}
};

class NewPositionHandler {
public:
    static inline AbsentStandIn<NewPositionHandler> instance;

    void ClearData() {}
    void AssignData() {}
};

class NewPositionInGameHandler {
public:
    static inline AbsentStandIn<NewPositionInGameHandler> instance;

    void AssignData(bool /*error*/) {}
    void hideButton() {}
};

} // namespace game
