/*
 * Advances the achievements' progress, notices when a goal is reached and turns the progress into
 * JSON and back. `IncrementAchievementValue` finds the entries of one kind and passes each to
 * `advance`, which recounts a catalogue, follows the win streak or adds the given amount. An entry
 * found complete for the first time is flagged, raises `RewardCount` and, if asked, is queued for
 * a banner. The JSON holds no ids, so `AchievementList` must be filled before `setJsonObject` and
 * keep its order from one save to the next.
 */
#include "game/progression/achievements/achievement.h"

#include "game/core/economy_manager.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/events/challenges_handler.h"
#include "game/items/striker_store_data.h"
#include "game/progression/achievements/data_handler.h"

#include <algorithm>
#include <optional>

namespace game {

using platform::Json;

namespace {

constexpr int upgradedStrikerLevel = 5;

template <typename Range, typename Predicate>
int countOf(const Range& items, Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(items, predicate));
}

// Without an economy manager the player counts as level 1.
int xpLevel() {
    return EconomyManager::instance ? EconomyManager::instance->MasterXpLevel : 1;
}

/// What the kinds that look at the catalogue count now, or nothing for the other kinds.
std::optional<int> liveCount(ACHIEVEMNT_ID kind) {
    using enum ACHIEVEMNT_ID;
    if (kind == REACH_XP_LEVEL_X)
        return xpLevel();
    // A level counts once it has a star, however many it has. A missing handler gives 0 and not an
    // empty result, so `advance` still treats the kind as a recounted one.
    if (kind == COMPLETE_X_LEVELS_IN_CHALLENGE_MODE)
        return ChallengesHandler::instance ? countOf(ChallengesHandler::instance->challengeDatas,
                                                     [](const auto& level) { return level.noOfStar > 0; })
                                           : 0;
    if (kind != UNLOCK_X_BOARDS && kind != UNLOCK_X_STRICKERS && kind != UNLOCK_X_PUCKS &&
        kind != UPGRADE_X_STRICKER_TO_LEVEL_5)
        return std::nullopt;
    if (!StrikerStoreData::instance)
        return 0;
    const StrikerStoreData& items = *StrikerStoreData::instance;
    const int level = xpLevel();
    switch (kind) {
    case UNLOCK_X_BOARDS:
        // An item must be both unlocked and within the player's level: an unlocked board that is
        // available at level 8 does not count for a player at level 7. Strikers and pucks follow
        // the same rule.
        return countOf(items.boards, [&](const Board& b) { return !b.islock && b.availableAtXp <= level; });
    case UNLOCK_X_STRICKERS:
        return countOf(items.strikers, [&](const Strikers& s) { return !s.isLockStriker && s.XpLevel <= level; });
    case UNLOCK_X_PUCKS:
        return countOf(items.pucks, [&](const Pucks& p) { return !p.isLockPuck && p.XpLevel <= level; });
    // Only `UPGRADE_X_STRICKER_TO_LEVEL_5` gets here, since the check above turned the other kinds
    // away. A new catalogue kind needs an entry in that check and a case of its own.
    default: return countOf(items.strikers, [](const Strikers& s) { return s.upgradeLevel >= upgradedStrikerLevel; });
    }
}

// Compares the entry's filter with what is selected now, so the selection must still be that of
// the match being counted. Kinds without a filter pass.
bool matchesSelection(const Achievement& achievement) {
    using enum ACHIEVEMNT_ID;
    switch (achievement.AchievementId) {
    case WIN_X_GAMES_IN_XX_LOBBY: return achievement.lobby == DataHandler::CurrentLobby;
    case WIN_X_GAMES_IN_XX_MODE: return achievement.mode == DataHandler::CurrentMode;
    case WIN_X_GAMES_USING_XX_STRIKER: return achievement.strikerId == DataHandler::CurrentStricker;
    case WIN_X_GAMES_USING_XX_PUCKS: return achievement.puckId == DataHandler::CurrentPuck;
    default: return true;
    }
}

} // namespace

// Does nothing before the goal is reached, so a claim made too early leaves the flag unset.
void Achievement::SetAchievementRewarded() {
    if (!IsRewarded && IsAchievementCompleted())
        IsRewarded = true;
}

void Achievement::SetAchievementUnlockPopupShown() {
    if (!IsUnlockedPopUpShown && IsAchievementCompleted())
        IsUnlockedPopUpShown = true;
}

Json Achievement::getJsonObject() const {
    return Json::object(
        {{"IsRewarded", IsRewarded}, {"IsUnlockedPopUpShown", IsUnlockedPopUpShown}, {"currentValue", currentValue}});
}

void Achievement::setJsonObject(const Json& entry) {
    IsRewarded = entry["IsRewarded"].asBool();
    IsUnlockedPopUpShown = entry["IsUnlockedPopUpShown"].asBool();
    currentValue = entry["currentValue"].asInt();
}

// Tries the three ways of counting in turn; the first that fits the kind decides. `value` matters
// only to the last one.
bool AchievementData::advance(Achievement& achievement, int value) const {
    using enum ACHIEVEMNT_ID;
    const ACHIEVEMNT_ID kind = achievement.AchievementId;
    if (const std::optional<int> count = liveCount(kind)) {
        // The count replaces the old progress, so repeated calls do not add up and the number can
        // also fall. The answer is true even if the count is the same as before.
        achievement.currentValue = *count;
        return true;
    }
    if (kind == WIN_X_GAMES_IN_ROW) {
        // The best streak stays when a streak breaks.
        bool changed = false;
        if (achievement.currentValue < WinStreakCount) {
            achievement.currentValue = WinStreakCount;
            changed = true;
        }
        // Caps the streak at the target. With a target of 5, a streak of 4 stores 4, a break
        // leaves that 4 alone, and a later streak of 6 is stored as 6 and cut to 5 here.
        if (achievement.currentValue > achievement.TargetValue) {
            achievement.currentValue = achievement.TargetValue;
            changed = true;
        }
        return changed;
    }
    if (!matchesSelection(achievement))
        return false;
    // Not capped: 4 plus 3 with a target of 5 gives 7, which still counts as completed because the
    // test is "at least".
    achievement.currentValue += value;
    return true;
}

// Goals of one kind with different targets advance together. Going from 4 to 5 unlocks the one
// with target 5 and leaves the one with target 10 open.
bool AchievementData::IncrementAchievementValue(ACHIEVEMNT_ID AchievementId, int value, bool AddPopIndex) {
    bool changed = false;
    for (std::size_t index = 0; index < AchievementList.size(); ++index) {
        Achievement& achievement = AchievementList[index];
        if (achievement.AchievementId != AchievementId)
            continue;
        changed |= advance(achievement, value);
        // Tested even if `advance` changed nothing, so progress that was already complete but not
        // yet flagged is picked up as well. The flag makes each entry raise `RewardCount` only
        // once here.
        if (achievement.IsAchievementCompleted() && !achievement.IsUnlockedPopUpShown) {
            if (AddPopIndex) {
                DataHandler::addAchievementPopUpIndex(static_cast<int>(index));
                MenuQuestPanels::completeMove.emit();
            }
            // Set with or without a banner, so an unlock that was counted quietly does not bring
            // one up later.
            achievement.IsUnlockedPopUpShown = true;
            IncrementRewardCount();
            changed = true;
        }
    }
    return changed;
}

int AchievementData::getAchievementIndex(ACHIEVEMNT_ID AchievementId, int uniqueId) const {
    const auto found = std::ranges::find_if(AchievementList, [&](const Achievement& a) {
        return a.AchievementId == AchievementId && a.AchievementUniqueId == uniqueId;
    });
    return found == AchievementList.end() ? -1 : static_cast<int>(found - AchievementList.begin());
}

// The pointer leads into `AchievementList` and is good only until that list is replaced or
// resized. An unknown pair of ids gives null.
Achievement* AchievementData::getAchievement(ACHIEVEMNT_ID AchievementId, int uniqueId) {
    const int index = getAchievementIndex(AchievementId, uniqueId);
    return index < 0 ? nullptr : &AchievementList[std::size_t(index)];
}

// An unknown achievement gives -1, which sets it apart from one with no progress yet.
int AchievementData::getAchievementValue(ACHIEVEMNT_ID AchievementId, int uniqueId) const {
    const int index = getAchievementIndex(AchievementId, uniqueId);
    return index < 0 ? -1 : AchievementList[std::size_t(index)].currentValue;
}

Json AchievementData::getJsonObject(const AchievementData& data) {
    Json list = Json::array();
    for (const Achievement& achievement : data.AchievementList)
        list.push(achievement.getJsonObject());
    return Json::object(
        {{"RewardCount", data.RewardCount}, {"WinStreakCount", data.WinStreakCount}, {"AchievementList", list}});
}

bool AchievementData::setJsonObject(std::string_view text) {
    const std::optional<Json> document = Json::tryParse(text);
    if (!document || !document->isObject())
        return false;
    // The present value is passed as the fallback, so a document without this counter leaves it
    // alone.
    RewardCount = (*document)["RewardCount"].asInt(RewardCount);
    WinStreakCount = (*document)["WinStreakCount"].asInt(WinStreakCount);
    const Json& entries = (*document)["AchievementList"];
    if (!entries.isArray())
        return true;
    // Only positions that both sides have are applied. With 10 stored entries and 12 definitions,
    // the last two keep their current progress.
    const std::size_t known = std::min(entries.size(), AchievementList.size());
    for (std::size_t index = 0; index < known; ++index)
        AchievementList[index].setJsonObject(entries[index]);
    return true;
}

} // namespace game
