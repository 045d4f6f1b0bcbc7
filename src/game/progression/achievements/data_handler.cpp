/*
 * Owns the player's achievements and quests while the game runs and keeps the achievements'
 * progress in the preferences. `onCreate` loads the definitions and `onStart` lays the stored
 * progress over them; that order matters, because progress is matched by position. `InitDone`
 * marks the end of loading, and until then increments and claims change memory without being
 * saved. Game code reports progress through `raiseAchievement`, while `CheckAchievementAtStart`
 * recounts the kinds that depend on levels and catalogues.
 */
#include "game/progression/achievements/data_handler.h"

#include "engine/scene/fields.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/stored_documents.h"
#include "game/core/data_table.h"
#include "game/core/debug.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/lookup.h"
#include "game/core/menu_facets/quest_panels.h"
#include "platform/preferences.h"

namespace game {

using platform::Json;
using platform::preferences;

SCENE_COMPONENT(DataHandler);

namespace {

/// The achievements' progress as the backend keeps it; before the handler is there, that of a new player.
std::string storedProgress() {
    const Json achievements = DataHandler::Instance ? DataHandler::Instance->achievementdata.getJsonObject()
                                                    : AchievementData().getJsonObject();
    return achievements.dump();
}

// The constant exists for the call inside it, which registers the document while globals are
// initialised. The comma expression gives the constant its value.
[[maybe_unused]] const bool backendKeepsTheProgress =
    (ownDocument(CavantorConstants::ACHIEVEMENT_SAVE_STORAGE_KEY, {&storedProgress}), true);

// A row names only the filters it needs; a key that is left out becomes `none`.
template <typename Enum>
Enum readEnum(const Json& row, std::string_view key, Enum none) {
    return row.has(key) ? Enum(row[key].asInt()) : none;
}

Achievement readAchievement(const Json& row) {
    Achievement achievement;
    achievement.AchievementUniqueId = row["id"].asInt();
    achievement.AchievementId = ACHIEVEMNT_ID(row["kind"].asInt(-1));
    achievement.TargetValue = row["target"].asInt();
    achievement.lobby = readEnum(row, "lobby", LobbyType::None);
    achievement.mode = readEnum(row, "mode", ModeType::None);
    achievement.puckId = readEnum(row, "puck", PUCK_ID::NONE);
    achievement.strikerId = readEnum(row, "striker", STRIKER_ID::NONE);
    // Coins win if a row has both keys, for the type and the amount alike: with 50 coins and 2
    // gems the reward is 50 coins.
    const bool coins = row.has("coins");
    achievement.rewardType = coins             ? QuestRewardType::COINS
                             : row.has("gems") ? QuestRewardType::GEMS
                                               : QuestRewardType::NONE;
    achievement.RewardValue = row[coins ? "coins" : "gems"].asInt();
    return achievement;
}

} // namespace

void DataHandler::describe(Fields& /*fields*/) {}

void DataHandler::onCreate() {
    // A handler that is not the one kept stops here, before it loads anything.
    if (!DontDestroyOnLoadManager::keepFirst(Instance, *this))
        return;
    loadDefinitions();
    questTaskSystem = QuestTaskSystem::load();
    reloadText();
}

// Replaces the whole list and both counters with the table's, so stored progress has to be applied
// afterwards, and pointers from `getAchievement` do not outlive this call.
void DataHandler::loadDefinitions() {
    const Json table = loadDataTable("achievements");
    achievementdata.RewardCount = table["RewardCount"].asInt();
    achievementdata.WinStreakCount = table["WinStreakCount"].asInt();
    achievementdata.AchievementList = readRows(table["achievements"], readAchievement);
}

void DataHandler::onStart() {
    loadStoredState();
}

void DataHandler::loadStoredState() {
    // A document that cannot be read, or that has more entries than there are definitions, keeps what could be read;
    // the next save writes the whole record again, so that claims are never paid twice.
    if (preferences().hasKey(storageKey) && !achievementdata.setJsonObject(preferences().getString(storageKey)))
        Debug::LogWarning("The stored achievements could not be read; they start again.");
    // From here on changes are saved as they happen, and `CheckAchievementAtStart` stops waiting.
    InitDone = true;
    // Writes even if nothing was stored before, so the record then has one entry for each
    // definition.
    saveForceFully(false);
}

void DataHandler::IncrementAchievementValue(ACHIEVEMNT_ID AchievementId, int value, bool AddPopIndex) {
    if (!QuestEnable)
        return;
    // The increment stands left of `&&`, so it runs before loading is done as well; only the save
    // depends on `InitDone`.
    if (achievementdata.IncrementAchievementValue(AchievementId, value, AddPopIndex) && InitDone)
        saveForceFully(true);
}

Achievement* DataHandler::getAchievement(ACHIEVEMNT_ID AchievementId, int uniqueId) {
    return achievementdata.getAchievement(AchievementId, uniqueId);
}

int DataHandler::getAchievementIndex(ACHIEVEMNT_ID AchievementId, int uniqueId) const {
    return achievementdata.getAchievementIndex(AchievementId, uniqueId);
}

// An index outside the list is ignored. For a goal not yet reached the flag stays unset, though
// the record is still saved.
void DataHandler::SetAchievementRewarded(int index) {
    if (!hasIndex(achievementdata.AchievementList, index))
        return;
    achievementdata.AchievementList[std::size_t(index)].SetAchievementRewarded();
    SaveData(true);
}

void DataHandler::SaveData(bool IsFromServer) {
    if (InitDone)
        saveForceFully(IsFromServer);
}

// Writes the complete record each time, not just what changed. The argument has no effect.
void DataHandler::saveForceFully(bool /*IsFromServer*/) {
    preferences().setString(storageKey, achievementdata.getJsonObject().dump());
    preferences().save();
}

void DataHandler::CallToCheckAHV() {
    startTask(CheckAchievementAtStart());
}

Task DataHandler::CheckAchievementAtStart() {
    // Stored progress overwrites `currentValue`, so a recount made before loading would be lost.
    while (!InitDone)
        co_await nextFrame();
    using enum ACHIEVEMNT_ID;
    // These kinds are recounted from scratch, hence the value 0. Passing false keeps banners from
    // being queued, but new unlocks are still flagged and added to `RewardCount`.
    for (const ACHIEVEMNT_ID kind : {UNLOCK_X_BOARDS, UNLOCK_X_STRICKERS, UNLOCK_X_PUCKS, UPGRADE_X_STRICKER_TO_LEVEL_5,
                                     REACH_XP_LEVEL_X, COMPLETE_X_LEVELS_IN_CHALLENGE_MODE})
        IncrementAchievementValue(kind, 0, false);
    if (MenuQuestPanels::instance)
        MenuQuestPanels::instance->onComepeteMove();
}

void DataHandler::onFrame() {
    CheckForQuest();
    CheckForAchievement();
}

// A bad index throws here, as it does in `getSlot`, whereas `getQuestItem` answers null. The
// reference leads into `questTaskSystem` and does not outlive a change to its segments.
const std::vector<Quest_Item>& DataHandler::getQuestList(int segMentIndex) const {
    return questTaskSystem.QuestSegment.at(std::size_t(segMentIndex)).Quests;
}

// Gives the first quest of the segment that matches, as a pointer into the stored list, so changes
// made through it reach the quest itself.
Quest_Item* DataHandler::getQuestItem(int segId, const TempTask& task) {
    if (!hasIndex(questTaskSystem.QuestSegment, segId))
        return nullptr;
    for (Quest_Item& quest : questTaskSystem.QuestSegment[std::size_t(segId)].Quests)
        if (quest.isSameQuest(task))
            return &quest;
    return nullptr;
}

const Slot& DataHandler::getSlot(int index) const {
    return questTaskSystem.Slots.at(std::size_t(index));
}

// Progress reported while no handler exists is dropped, not kept for later. Unlocks raised this
// way do ask for a banner.
void raiseAchievement(ACHIEVEMNT_ID AchievementId, int value) {
    if (DataHandler::Instance)
        DataHandler::Instance->IncrementAchievementValue(AchievementId, value, true);
}

} // namespace game
