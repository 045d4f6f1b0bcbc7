#pragma once

#include "game/prelude.h"
#include "game/progression/tasks/daily_task.h"
#include "game/progression/tasks/quest_pool.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The engine of the daily tasks: it draws a set of five from the pool for each period of eight hours, counts their
/// progress and keeps them in "TarnwickQuest.json". The menu and the match reach the same, persistent, instance.
class TaskDesigner : public Component {
public:
    static constexpr const char* DailyTaskFile = "TarnwickQuest.json";
    static constexpr double requiredTimeToComplited = 28800.0; // seconds of one period
    static constexpr const char* strRMSStartTime = "QuestStartDateTime";
    static constexpr int MaxDailyTasks = 5;

    static inline engine::Instance<TaskDesigner> Instance;
    static inline bool SetTaskFirstTime = false;
    /// The local wall clock's milliseconds at the start of the period, whole seconds.
    static inline std::int64_t startDateTime = 0;
    /// Draws a new set at the next frame.
    static inline bool ResetQuests = false;

    bool TasksInited = false;
    DailyTasks dailyQuests;
    std::vector<TempTask> PrevouslyAddedTaskList;

    // What the match counts for the tasks.
    bool fowlDone = false; ///< The local player has committed a foul.
    int TaskWinStreakCount = 0;
    int PucksPocketedInSingleShot = 0;
    int PucksPocketedInSingleTurn = 0;

    void Init();
    void IncrementObjectiveCount(QUEST_ID questId, int Value);
    void saveData() const;
    std::int64_t getRemaningTime() const;
    static std::int64_t GetTimeRemaning(std::int64_t startTime, std::int64_t RequiredTimeToCompliteInSecond);
    /// The time left, as 07:05:09.
    std::string ShowTimeOntxt() const;
    DailyTasks& getQuests() { return dailyQuests; }
    void ResetObjective(QUEST_ID questId);
    bool IsTaskAvailable();
    bool IsAutoOpenTaskMenu() const;

    void IncrementPucksPocketedInSingleShot() { ++PucksPocketedInSingleShot; }
    void IncrementPucksPocketedInSingleTurn() { ++PucksPocketedInSingleTurn; }
    void ResetPucksPocketedInSingleShot() { PucksPocketedInSingleShot = 0; }
    void ResetPucksPocketedInSingleTurn() { PucksPocketedInSingleTurn = 0; }
    int getPucksPocketedInSingleShot() const { return PucksPocketedInSingleShot; }
    int getPucksPocketedInSingleTurn() const { return PucksPocketedInSingleTurn; }
    void SetFowl(bool _fowlDone) { fowlDone = _fowlDone; }
    bool IsFowlDone() const { return fowlDone; }
    void SetWinStreakCount(bool isWin);
    int getWinStreakCount() const { return TaskWinStreakCount; }
    /// The turn that was being played when an online match ended, which no hand-over counts.
    void countLastTurn();

private:
    void onCreate() override;
    void onFrame() override;

    void SetDailyTask();
    void fillTask(DailyTask& task, const Slot& slot, Quest_Item& quest) const;
    void rememberSet();
    bool loadFile();
    static std::string dataPath();
};

/// Raises a task if the engine exists; for the callers in other folders.
void raiseTask(QUEST_ID questId, int value);

} // namespace game
