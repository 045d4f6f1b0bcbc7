#pragma once

#include "game/core/stand_in.h"

namespace game {

// TODO(progression): the quest menu and its achievement panel. Neither opens.

class QuestHandler {
public:
    static inline AbsentStandIn<QuestHandler> Instance;

    void OnBackPressed() {}
};

class AchievementManager {
public:
    static inline AbsentStandIn<AchievementManager> Instance;

    void loadLanguageForAchivement() {}
};

} // namespace game
