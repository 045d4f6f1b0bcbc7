#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(items): the boards tab. It never opens.
class BoardsManager {
public:
    static inline AbsentStandIn<BoardsManager> instance;

    void AssignData(bool /*startShine*/) {}
    void Button_Cancel() {}
    void actualUnlock(bool /*isUnlocked*/) {}
};

} // namespace game
