/*
 * Runs the life of a task set, from drawing through counting to replacement. Init restores the
 * saved set or draws one, then sets TasksInited, which lets onFrame watch the clock and draw again
 * when the period ends. Match events arrive through IncrementObjectiveCount, which updates a task,
 * queues its banner on completion and writes the file. The tasks live in that file, while the
 * period's start and the win streak are kept in preferences. Each set is remembered so that the
 * next draw can avoid its quests.
 */
#include "game/progression/tasks/task_designer.h"

#include "engine/scene/fields.h"
#include "game/backend/http_request_handler.h"
#include "game/core/debug.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/quests/daily_task_manager.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "platform/random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace game {

using platform::preferences;

SCENE_COMPONENT(TaskDesigner);

namespace {

constexpr const char* firstSetKey = "SetTaskFirstTime";
constexpr const char* winStreakKey = "TaskWinStreakCount";

// Start and current time must both come from this clock; mixing in UTC would shift the time left
// by the zone's offset.
std::int64_t localNow() {
    return platform::clock().localMilliseconds();
}

// The layout must stay readable for the pattern in parseDateTime. Milliseconds are dropped.
std::string dateTimeText(std::int64_t milliseconds) {
    const platform::DateTime t = platform::toDateTime(milliseconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

/// The earliest moment when the text is no date-time, so that the period is over.
std::int64_t parseDateTime(const std::string& text) {
    platform::DateTime t;
    // %d reads padded numbers such as 08 as decimal, whereas %i would take the leading zero for
    // octal.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) != 6)
        return 0;
    return platform::toMilliseconds(t);
}

TempTask identityOf(const DailyTask& task) {
    return {task.QuestId, task.lobby, task.mode, task.striker, task.puck};
}

/// Where a raised kind lands: the filtered kinds look for the match's selection.
TempTask selectionFor(QUEST_ID questId) {
    return {questId, DataHandler::CurrentLobby, DataHandler::CurrentMode, DataHandler::CurrentStricker,
            DataHandler::CurrentPuck};
}

// For these kinds the raised value is a total reached so far, not an addition: 3 followed by 5
// counts as 5, not 8.
bool keepsBest(QUEST_ID questId) {
    return questId == QUEST_ID::WIN_X_GAMES_IN_ROW || questId == QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN;
}

} // namespace

void TaskDesigner::onCreate() {
    DontDestroyOnLoadManager::keepFirst(Instance, *this);
}

void TaskDesigner::Init() {
    if (!DataHandler::QuestEnable || !DataHandler::Instance)
        return;
    if (preferences().hasKey(firstSetKey))
        SetTaskFirstTime = preferences().getString(firstSetKey) == "True";
    if (const std::string start = preferences().getString(strRMSStartTime); !start.empty())
        startDateTime = parseDateTime(start);
    // Restoring fills only positions that exist, so the five blank tasks must be there before
    // loadFile runs.
    dailyQuests.Tasks.assign(MaxDailyTasks, DailyTask{});
    if (preferences().hasKey(winStreakKey))
        TaskWinStreakCount = preferences().getInt(winStreakKey);
    // A restored set is remembered here; SetDailyTask does the same for a drawn one.
    if (loadFile())
        rememberSet();
    else
        SetDailyTask();
    saveData();
    // Set last, as onFrame stays idle until then and so cannot replace a set that is still being
    // restored.
    TasksInited = true;
}

bool TaskDesigner::loadFile() {
    const std::optional<std::string> file = platform::dataFolder().read(DailyTaskFile);
    if (!file)
        return false;
    const std::optional<std::string> text = HttpRequestHandler::UnzipData(*file);
    // A file that cannot be read is as good as none.
    if (!text || !dailyQuests.setJsonObject(*text)) {
        Debug::LogWarning("The daily tasks could not be read; a new set is drawn.");
        dailyQuests.Tasks.assign(MaxDailyTasks, DailyTask{});
        return false;
    }
    return true;
}

void TaskDesigner::onFrame() {
    // The set is replaced once less than one whole second is left, or earlier if ResetQuests asks
    // for it.
    if (!DataHandler::QuestEnable || !TasksInited || (getRemaningTime() >= 1 && !ResetQuests))
        return;
    SetDailyTask();
    saveData();
    // Without this, a requested reset would draw a new set on every frame.
    ResetQuests = false;
    if (DailyTaskManager::Instance && DailyTaskManager::Instance->node().isShown()) {
        DailyTaskManager::Instance->setDotItem();
        DailyTaskManager::Instance->AddQuest();
    }
}

// Needs DataHandler::Instance, which Init checks before TasksInited can become true. The match
// counters start from zero so that nothing from the old period counts towards the new tasks.
void TaskDesigner::SetDailyTask() {
    DataHandler& pool = *DataHandler::Instance;
    fowlDone = false;
    PucksPocketedInSingleShot = PucksPocketedInSingleTurn = 0;
    TaskWinStreakCount = 0;
    preferences().setInt(winStreakKey, 0);
    dailyQuests.IsGiftReceived = false;
    // A new set names other tasks than the banners that still wait.
    DataHandler::QuestIndexes.clear();

    const auto isNew = [this](const TempTask& quest) {
        return std::ranges::none_of(PrevouslyAddedTaskList,
                                    [&](const TempTask& old) { return old.isSameQuest(quest); });
    };
    // Keeps only segments that offer at least one quest absent from the previous set. This
    // guarantees that the candidate list built later is not empty when one is picked from it.
    std::vector<int> SegIndexList;
    for (int segment = 0; segment < int(pool.getSegmentList().size()); ++segment)
        if (std::ranges::any_of(pool.getQuestList(segment), isNew))
            SegIndexList.push_back(segment);

    dailyQuests.Tasks.assign(MaxDailyTasks, DailyTask{});
    // Stops early when the segments run out: three usable segments fill positions 0 to 2 and leave
    // two blank tasks, whose 0 of 0 counts as reached.
    for (int position = 0; position < MaxDailyTasks && !SegIndexList.empty(); ++position) {
        const std::size_t pick = std::size_t(platform::random().range(0, int(SegIndexList.size())));
        const int segment = SegIndexList[pick];
        // Removing the segment prevents a second quest from it in the same set: from segments 0, 2
        // and 5, pick 1 takes 2 and leaves 0 and 5.
        SegIndexList.erase(SegIndexList.begin() + std::ptrdiff_t(pick));
        std::vector<TempTask> tempQuestList;
        for (const Quest_Item& quest : pool.getQuestList(segment))
            if (isNew(quest))
                tempQuestList.push_back(quest);
        const TempTask& chosen = tempQuestList[std::size_t(platform::random().range(0, int(tempQuestList.size())))];
        // The candidates are copies of the identity only, so the pool's own item is looked up
        // again; its difficulty index is about to change.
        Quest_Item& quest = *pool.getQuestItem(segment, chosen);
        // Must precede fillTask, which reads the target and reward at the index set here.
        quest.InitQuestIndex();
        fillTask(dailyQuests.Tasks[std::size_t(position)], pool.getSlot(position), quest);
    }

    if (!SetTaskFirstTime) {
        SetTaskFirstTime = true;
        preferences().setString(firstSetKey, "True");
    }
    // Kept to the second, as the stored text is.
    const std::string start = dateTimeText(localNow());
    preferences().setString(strRMSStartTime, start);
    preferences().save();
    // Parsed back from the text, so this session and a restarted one measure from the same moment.
    startDateTime = parseDateTime(start);
    rememberSet();
}

void TaskDesigner::fillTask(DailyTask& task, const Slot& slot, Quest_Item& quest) const {
    const std::size_t difficulty = std::size_t(quest.questIndex);
    task = DailyTask{};
    task.QuestId = quest.QuestId;
    task.lobby = quest.lobby;
    task.mode = quest.mode;
    task.striker = quest.striker;
    task.puck = quest.puck;
    task.QuestIndex = quest.questIndex;
    task.MaxCount = quest.QuestData.at(difficulty).TargetValue;
    // A slot with fewer rewards than the quest has targets pays its last one: difficulty 3 with
    // two rewards uses index 1. With no rewards the subtraction wraps around and at() throws.
    const SlotReward& reward = slot.Rewards.at(std::min(difficulty, slot.Rewards.size() - 1));
    task.rewardType = reward.rewardType;
    task.RewardValue = reward.RewardValue;
}

void TaskDesigner::rememberSet() {
    // Only the latest set is kept, so a quest can return after sitting out one set.
    PrevouslyAddedTaskList.clear();
    for (const DailyTask& task : dailyQuests.Tasks)
        PrevouslyAddedTaskList.push_back(identityOf(task));
}

void TaskDesigner::IncrementObjectiveCount(QUEST_ID questId, int Value) {
    if (!DataHandler::QuestEnable || !SetTaskFirstTime)
        return;
    // Only the first matching task is raised, and a filtered kind must match the current selection
    // of the match.
    const int index = dailyQuests.findTask(questId, selectionFor(questId));
    DailyTask* task = dailyQuests.getTaskAtIndex(index);
    if (!task)
        return;
    if (keepsBest(questId))
        task->tempCount = std::max(task->tempCount, Value);
    else if (task->tempCount < task->MaxCount)
        task->tempCount += Value;
    // A count of 4 raised by 3 with a target of 5 becomes 7 and is cut to 5 here.
    task->tempCount = std::min(task->tempCount, task->MaxCount);
    // tempCount may have been reset, while CurrentCount never falls. At a shown 3, a restarted
    // count of 1 changes nothing visible until it passes 3. Once the target is reached this test
    // fails, so the banner is queued only once.
    if (task->CurrentCount < task->tempCount) {
        task->CurrentCount = task->tempCount;
        if (task->CurrentCount >= task->MaxCount) {
            DataHandler::addQuestPopUpIndex(index);
            MenuQuestPanels::completeMove.emit();
        }
    }
    task->CurrentCount = std::min(task->CurrentCount, task->MaxCount);
    saveData();
}

void TaskDesigner::saveData() const {
    platform::dataFolder().write(DailyTaskFile, HttpRequestHandler::ZipData(dailyQuests.getJsonObject().dump()));
}

std::int64_t TaskDesigner::GetTimeRemaning(std::int64_t startTime, std::int64_t RequiredTimeToCompliteInSecond) {
    // Whole elapsed seconds are subtracted, so 1999 ms leave 28799 of 28800. The result turns
    // negative after the end.
    return RequiredTimeToCompliteInSecond - (localNow() - startTime) / platform::millisecondsPerSecond;
}

std::int64_t TaskDesigner::getRemaningTime() const {
    return GetTimeRemaning(startDateTime, std::int64_t(requiredTimeToComplited));
}

std::string TaskDesigner::ShowTimeOntxt() const {
    // Keeps an expired period at 00:00:00 until the next set is drawn.
    const std::int64_t left = std::max<std::int64_t>(0, getRemaningTime());
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

// Restarts the running count and leaves the visible one alone. Finds the first task of the kind
// whatever its filter, and does not write the file itself.
void TaskDesigner::ResetObjective(QUEST_ID questId) {
    if (!DataHandler::QuestEnable || !SetTaskFirstTime)
        return;
    if (DailyTask* task = dailyQuests.getTaskWithId(questId))
        task->tempCount = 0;
}

// Refreshes the completed flags while counting, which is why it is not const. Claims play no part:
// five reached tasks give false even if none is claimed.
bool TaskDesigner::IsTaskAvailable() {
    if (!DataHandler::QuestEnable || !TasksInited || !SetTaskFirstTime || dailyQuests.IsGiftReceived)
        return false;
    int completed = 0;
    for (DailyTask& task : dailyQuests.Tasks) {
        task.CheckTaskCompletion();
        completed += task.IsTaskCompleted ? 1 : 0;
    }
    return completed < MaxDailyTasks;
}

bool TaskDesigner::IsAutoOpenTaskMenu() const {
    if (!DataHandler::QuestEnable || !SetTaskFirstTime || dailyQuests.IsGiftReceived)
        return false;
    const auto reached = [](const DailyTask& task) { return task.IsTaskTargetAchieved(); };
    // Two reached and claimed tasks with three unfinished give false. Five reached and claimed
    // tasks give true until the gift is received.
    return std::ranges::all_of(dailyQuests.Tasks, reached) ||
           std::ranges::any_of(dailyQuests.Tasks,
                               [&](const DailyTask& task) { return reached(task) && !task.IsRewardClaimed; });
}

// Three wins make 3, and a loss returns to 0. Saved at once, so the streak survives a restart; no
// task is raised here.
void TaskDesigner::SetWinStreakCount(bool isWin) {
    TaskWinStreakCount = isWin ? TaskWinStreakCount + 1 : 0;
    preferences().setInt(winStreakKey, TaskWinStreakCount);
    preferences().save();
}

// Both counters are read before they are cleared. A shot that pockets three pucks adds one to the
// shot task, just as one with two does, and a single puck adds nothing.
void TaskDesigner::countLastTurn() {
    IncrementObjectiveCount(QUEST_ID::POT_X_PUCKS_IN_SINGLE_TURN, PucksPocketedInSingleTurn);
    if (PucksPocketedInSingleShot > 1)
        IncrementObjectiveCount(QUEST_ID::POT_2_PUCKS_IN_SINGLE_SHOT_X_TIMES, 1);
    ResetPucksPocketedInSingleTurn();
    ResetPucksPocketedInSingleShot();
}

// Without an instance the value is dropped, not kept for later.
void raiseTask(QUEST_ID questId, int value) {
    if (TaskDesigner::Instance)
        TaskDesigner::Instance->IncrementObjectiveCount(questId, value);
}

} // namespace game
