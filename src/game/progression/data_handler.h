#pragma once

#include "game/core/stand_in.h"
#include "game/progression/goal_ids.h"
#include "platform/json.h"

#include <vector>

namespace game {

// TODO(progression): achievements. There are none, and nothing is counted.

class Achievement {
public:
    bool IsAvailableToClaim() const { return false; }
};

class AchievementData {
public:
    std::vector<Achievement> AchievementList;

    void IncrementPuckPocketedCount() {}
    void IncrementQueenCoveredCount() {}
    void ResetCount() {}

    static platform::Json getJsonObject(const AchievementData& /*data*/) {
        using platform::Json;
        return Json::object({{"RewardCount", 0}, {"WinStreakCount", 0}, {"AchievementList", Json::array()}});
    }
};

class DataHandler {
public:
    static inline StandIn<DataHandler> Instance;
    /// Achievements and daily tasks are switched on.
    static inline bool QuestEnable = false;
    static inline bool InitDone = false;
    static inline bool QuestMenuOpened = false;
    static inline bool AIM_BOOSTER_USED = false;

    AchievementData achievementdata;

    const std::vector<Achievement>& getAchievements() const { return achievementdata.AchievementList; }
    void IncrementAchievementValue(ACHIEVEMNT_ID /*id*/, int /*value*/, bool /*addPopIndex*/) {}
    /// Counts a finished match for achievements and daily tasks.
    void SetAchivementAtResult(bool /*isWinner*/) {}
    /// Checks again what is owned and which levels are reached.
    void CallToCheckAHV() {}
    void ResetBools() { AIM_BOOSTER_USED = false; }
    void OpenQuestMenu() {}
    /// Rebuilds the titles in the current language.
    void reloadText() {}
};

} // namespace game
