#pragma once

#include "game/progression/goal_ids.h"
#include "platform/json.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The currency that a claim pays.
enum class QuestRewardType { NONE = -1, COINS = 0, GEMS = 1 };

/// How many challenge levels have a star. The challenges register it; until they do, none has.
inline int (*starredChallengeLevels)() = nullptr;

/// One long-term goal. Its definition comes from the table; only the progress and the two flags are stored.
class Achievement {
public:
    int AchievementUniqueId = 0; ///< Indexes the titles.
    ACHIEVEMNT_ID AchievementId = ACHIEVEMNT_ID::None;
    int TargetValue = 0;
    // The filter of the kinds that count wins in one arena, game, puck set or striker.
    ModeType mode = ModeType::None;
    LobbyType lobby = LobbyType::None;
    PUCK_ID puckId = PUCK_ID::NONE;
    STRIKER_ID strikerId = STRIKER_ID::NONE;
    QuestRewardType rewardType = QuestRewardType::NONE;
    int RewardValue = 0;

    int currentValue = 0;
    bool IsRewarded = false;
    /// The goal was reached and its unlock counted, whether or not a banner showed it.
    bool IsUnlockedPopUpShown = false;

    bool IsAvailableToClaim() const { return !IsRewarded && IsAchievementCompleted(); }
    bool IsAchievementCompleted() const { return currentValue >= TargetValue; }
    bool IsAchievementRewarded() const { return IsRewarded; }
    bool IsAchievementUnlockedPopUpShown() const { return IsUnlockedPopUpShown; }
    void SetAchievementRewarded();
    void SetAchievementUnlockPopupShown();

    /// The goal in the current language.
    std::string getAchievementTargetText() const;

    platform::Json getJsonObject() const;
    void setJsonObject(const platform::Json& entry);
};

/// The player's achievements: the definitions in table order, and the counters that outlive a match.
class AchievementData {
public:
    /// Unlocks that the milestone reward has not paid for yet.
    int RewardCount = 0;
    /// Counted wins in a row.
    int WinStreakCount = 0;
    // The local player's pucks and queen covers in the match being played. Never stored.
    int PuckPocketedCount = 0;
    int QueenCoveredCount = 0;
    std::vector<Achievement> AchievementList;

    /// Advances every achievement of the kind; with `AddPopIndex` a new unlock waits for its banner. Answers whether
    /// anything changed.
    bool IncrementAchievementValue(ACHIEVEMNT_ID AchievementId, int value, bool AddPopIndex);

    int getAchievementIndex(ACHIEVEMNT_ID AchievementId, int uniqueId) const;
    Achievement* getAchievement(ACHIEVEMNT_ID AchievementId, int uniqueId);
    int getAchievementValue(ACHIEVEMNT_ID AchievementId, int uniqueId) const;

    int getRewardCount() const { return RewardCount; }
    void IncrementRewardCount() { ++RewardCount; }
    void ReduceRewardCount(int value) { RewardCount -= value; }
    int getWinStreakCount() const { return WinStreakCount; }
    void SetWinStreakCount(bool isWin) { WinStreakCount = isWin ? WinStreakCount + 1 : 0; }

    void IncrementPuckPocketedCount() { ++PuckPocketedCount; }
    /// A second cover in one match counts no more.
    void IncrementQueenCoveredCount() { QueenCoveredCount = 1; }
    void ResetCount() { PuckPocketedCount = QueenCoveredCount = 0; }
    int getPuckPocketedCount() const { return PuckPocketedCount; }
    int getQueenCoveredCount() const { return QueenCoveredCount; }

    /// The stored document, which is also what the backend keeps.
    static platform::Json getJsonObject(const AchievementData& data);
    platform::Json getJsonObject() const { return getJsonObject(*this); }
    /// Applies a stored document by position. Entries beyond the definitions are ignored; a text that cannot be
    /// read changes nothing. Answers whether it could be read.
    bool setJsonObject(std::string_view text);

private:
    bool advance(Achievement& achievement, int value) const;
};

} // namespace game
