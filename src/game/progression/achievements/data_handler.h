#pragma once

#include "game/prelude.h"
#include "game/progression/achievements/achievement.h"
#include "game/progression/tasks/quest_pool.h"

#include <array>
#include <string>
#include <vector>

namespace game {

class DailyTask;

/// The persistent keeper of the achievements, the daily-task pool, the selection that a finished match is counted
/// for, and the queues of the two progress banners.
class DataHandler : public Component {
public:
    static constexpr int titleCount = 194;
    static constexpr const char* storageKey = "AchievementData";

    static inline Instance<DataHandler> Instance;
    /// Achievements and daily tasks are switched on.
    static inline bool QuestEnable = true;
    static inline bool IsDebugOn = false;
    /// The stored record was read, or written, in this run; nothing is saved before.
    static inline bool InitDone = false;
    static inline bool AIM_BOOSTER_USED = false;

    // The banners waiting, by position in the achievement list and in the task set.
    static inline std::vector<int> AchievementIndexes;
    static inline std::vector<int> QuestIndexes;
    static inline bool ShowingAchievementUnlockPopup = false;
    static inline bool ShowingQuestProgressPopup = false;
    static inline bool QuestMenuOpened = false;

    // What a finished match is counted for; -1 at any other moment.
    static inline LobbyType CurrentLobby = LobbyType::None;
    static inline ModeType CurrentMode = ModeType::None;
    static inline STRIKER_ID CurrentStricker = STRIKER_ID::NONE;
    static inline PUCK_ID CurrentPuck = PUCK_ID::NONE;

    /// By `AchievementUniqueId`, in the current language.
    static inline std::array<std::string, titleCount> AchievementTittle;

    AchievementData achievementdata;
    QuestTaskSystem questTaskSystem;

    void describe(Fields& fields) override;

    // Achievements
    void IncrementAchievementValue(ACHIEVEMNT_ID AchievementId, int value, bool AddPopIndex);
    std::vector<Achievement>& getAchievements() { return achievementdata.AchievementList; }
    const std::vector<Achievement>& getAchievements() const { return achievementdata.AchievementList; }
    AchievementData& getAchievementData() { return achievementdata; }
    Achievement* getAchievement(ACHIEVEMNT_ID AchievementId, int uniqueId);
    int getAchievementIndex(ACHIEVEMNT_ID AchievementId, int uniqueId) const;
    void SetAchievementRewarded(int index);
    void SaveData(bool IsFromServer);
    void saveForceFully(bool IsFromServer);
    /// Counts again what is owned and reached, without banners, once the record is read.
    void CallToCheckAHV();

    // A finished match
    void SetAchivementAtResult(bool isWinner);
    static void SetCurrentSelection(LobbyType lobby, ModeType mode, STRIKER_ID striker, PUCK_ID puck);
    static void reSetCurrentSelection();
    static void ResetBools() { AIM_BOOSTER_USED = false; }

    // The pool of daily tasks
    const std::vector<Quest_Item>& getQuestList(int segMentIndex) const;
    Quest_Item* getQuestItem(int segId, const TempTask& task);
    const Slot& getSlot(int index) const;
    std::vector<QuestSegment>& getSegmentList() { return questTaskSystem.QuestSegment; }

    // The banners and the quest menu
    static void addAchievementPopUpIndex(int index) { AchievementIndexes.push_back(index); }
    static void addQuestPopUpIndex(int index);
    static const std::vector<int>& getAchievementIndexList() { return AchievementIndexes; }
    static const std::vector<int>& getQuestIndexList() { return QuestIndexes; }
    static void DiscardNotification();
    static bool AllowNotificationDisplay();
    static void CloseAchievementUnlockPopup();
    static void CloseQuestProgressPopup();
    static void OpenQuestMenu();
    static void CloseQuestMenu();
    static void GotoAchievement(const Achievement& achievement);
    static void GotoQuest(const DailyTask& task);

    // Texts
    static void reloadText();
    static std::string getLobbyName(LobbyType lobby);
    static std::string getModeName(ModeType mode);
    static std::string getStrickerName(STRIKER_ID striker);
    static std::string getPuckName(PUCK_ID puck);

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    void loadDefinitions();
    void loadStoredState();
    Task CheckAchievementAtStart();
    void CheckForQuest();
    void CheckForAchievement();
    void countMatch(bool isWinner);
    void countWin();
};

/// Raises an achievement if the keeper exists; for the callers in other folders.
void raiseAchievement(ACHIEVEMNT_ID AchievementId, int value);

} // namespace game
