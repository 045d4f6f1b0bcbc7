#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(progression): the league ladder and the new-position popups. None of them opens.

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
