#pragma once

#include "game/progression/achievements/achievement.h"

#include <string>
#include <vector>

namespace game {

/// Which quest a task is: its kind and, for the kinds that have one, its filter.
struct TempTask {
    QUEST_ID QuestId = QUEST_ID::NONE;
    LobbyType lobby = LobbyType::None;
    ModeType mode = ModeType::None;
    STRIKER_ID striker = STRIKER_ID::NONE;
    PUCK_ID puck = PUCK_ID::NONE;

    /// The same kind, and for a filtered kind the same filter; other filters are not compared.
    bool isSameQuest(const TempTask& other) const;
};

struct QuestInfo {
    int TargetValue = 0;
};

/// A quest that a set may draw. Each draw moves it to its next target, and it stays on the last.
struct Quest_Item : TempTask {
    std::vector<QuestInfo> QuestData; ///< By difficulty index.
    int questIndex = 0;

    /// The preference that keeps its difficulty index.
    std::string getkey() const;
    void InitQuestIndex();
    int getCurrentQuestIndex() const { return questIndex; }
};

struct QuestSegment {
    std::vector<Quest_Item> Quests;
};

struct SlotReward {
    QuestRewardType rewardType = QuestRewardType::NONE;
    int RewardValue = 0;
};

/// What one task position pays, by difficulty index.
struct Slot {
    std::vector<SlotReward> Rewards;
};

/// The pool that the daily sets are drawn from: one slot for each position of a set, and segments of quests of which a
/// set takes at most one each.
struct QuestTaskSystem {
    std::vector<Slot> Slots;
    std::vector<QuestSegment> QuestSegment;

    static QuestTaskSystem load();
};

} // namespace game
