/*
 * Builds the quest pool from the "quests" data table and keeps each quest's difficulty between
 * sessions. Loading turns the rows into reward slots and quest segments. When a quest is drawn,
 * InitQuestIndex forms its preference key, moves the stored index one step on and saves it. The
 * key contains the names listed below, so those names are part of the saved data: a changed
 * spelling or order detaches players from the progress they had.
 */
#include "game/progression/tasks/quest_pool.h"

#include "game/core/data_table.h"
#include "platform/preferences.h"

#include <algorithm>
#include <array>

namespace game {

using platform::Json;
using platform::preferences;

namespace {

// The member names that the stored difficulty keys are made of, by value.
constexpr std::array<const char*, 26> questNames{
    "WIN_X_GAMES_IN_XX_LOBBY",
    "WIN_X_GAMES_IN_XX_MODE",
    "PLAY_X_GAMES_IN_ANY_LOBBY",
    "POCKET_X_PUCKS_IN_ANY_LOBBY",
    "COVER_QUEEN_X_TIMES_IN_ANY_LOBBY",
    "POT_2_PUCKS_IN_SINGLE_SHOT_X_TIMES",
    "UPGRADE_X_STRICKER",
    "WIN_X_GAMES_USING_AIM_BOOSTER",
    "USE_X_GEMS",
    "USE_X_COIN",
    "EARN_X_GEMS",
    "EARN_X_COIN",
    "COMPLETE_X_LEVELS_IN_CHALLENGE_MODE",
    "EARN_X_CROWNS_IN_CHALLENGE_MODE",
    "WIN_X_GAMES_IN_ROW",
    "CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS",
    "UNLOCK_X_TIER_IN_SEASON_PASS",
    "INVITE_X_FRIEND_TO_PLAY_CARROM",
    "ADD_X_FRIEND",
    "CHALLENGE_X_FRIEND_TO_CARROM_GAME",
    "SEND_GIFT_TO_X_OF_YOUR_FRIEND",
    "CLAIM_X_FREE_REWARD",
    "WIN_X_GAMES_WITHOUT_COMMITTING_A_FOUL",
    "WIN_X_GAMES_USING_XX_STRIKER",
    "WIN_X_GAMES_USING_XX_PUCKS",
    "POT_X_PUCKS_IN_SINGLE_TURN",
};
// The position is the enum's value, so value 2 yields "DELHI". New names belong at the position of
// their enum value, and the declared size must grow with them.
constexpr std::array<const char*, 8> lobbyNames{"KOLKATTA", "MUMBAI", "DELHI",     "CHENNAI",
                                                "LONDON",   "SYDNEY", "SINGAPORE", "NEWYORK"};
constexpr std::array<const char*, 3> modeNames{"POOL_DISC_MODE", "CARROM_MODE", "FREE_STYLE_MODE"};
constexpr std::array<const char*, 30> strikerNames{
    "FAME",   "GANESHA",  "MOON",    "SURYA",    "BLOSSOM", "PEACOCK", "VELOCITY",  "SWIRL",   "CHAKRA",    "GOD_SPEED",
    "HUSTLE", "ORCHID",   "RAINBOW", "HIMALAYA", "PERL",    "ALPHA",   "AIR",       "AKASH",   "HEART",     "PRIME",
    "DELTA",  "INFINITY", "RUSH",    "CAPTAIN",  "YELLOW",  "GLITZ",   "EMERALAND", "MERCURY", "FIRE_BOLT", "BLUE"};
constexpr std::array<const char*, 30> puckNames{
    "WHITE",        "BLACK",     "MARBLE",   "INDIE",  "HEXA",    "GREEN_STAR", "ALTIRE_BLACK", "RUDRA",
    "GALAXY",       "STARS",     "RIGEL",    "SATERN", "PRIDE",   "SHARK",      "TURTLE",       "PINK_STAR",
    "ALTIRE_WHITE", "LIGHTNING", "HAZE",     "PRIMO",  "SPARKLE", "DOLPHINE",   "MARS",         "NEPTUNE",
    "STAR_FISH",    "HEARTS",    "BIG_STAR", "BLUE",   "FEATHER", "FEATHER1"};

// Values outside the list become "None", so all of them share one key. The test for negative
// values has to precede the cast, which would turn them into huge positions.
template <std::size_t size>
std::string nameOf(const std::array<const char*, size>& names, int value) {
    return value >= 0 && value < int(size) ? names[std::size_t(value)] : "None";
}

// The fallback applies only to an absent key; a number that is present is cast as it stands, so
// the table has to use the enum's own values.
template <typename Enum>
Enum readEnum(const Json& row, std::string_view key, Enum none) {
    return row.has(key) ? Enum(row[key].asInt()) : none;
}

Quest_Item readQuest(const Json& row) {
    Quest_Item quest;
    quest.QuestId = QUEST_ID(row["kind"].asInt(-1));
    quest.lobby = readEnum(row, "lobby", LobbyType::None);
    quest.mode = readEnum(row, "mode", ModeType::None);
    quest.striker = readEnum(row, "striker", STRIKER_ID::NONE);
    quest.puck = readEnum(row, "puck", PUCK_ID::NONE);
    // The order in the table is the order of difficulty: with targets 3, 5 and 10, index 1 asks
    // for 5.
    for (const int target : row["targets"].asInts())
        quest.QuestData.push_back({target});
    return quest;
}

// Coins win if a row names both currencies; a row without coins is read as gems.
SlotReward readReward(const Json& row) {
    const bool coins = row.has("coins");
    return {coins ? QuestRewardType::COINS : QuestRewardType::GEMS, row[coins ? "coins" : "gems"].asInt()};
}

} // namespace

bool TempTask::isSameQuest(const TempTask& other) const {
    if (QuestId != other.QuestId)
        return false;
    // Callers may fill in all four filters, as a match's selection does, so only the one that
    // belongs to the kind may decide. Comparing the others would keep a coin quest from matching
    // because of the lobby.
    switch (QuestId) {
    case QUEST_ID::WIN_X_GAMES_IN_XX_LOBBY: return lobby == other.lobby;
    case QUEST_ID::WIN_X_GAMES_IN_XX_MODE: return mode == other.mode;
    case QUEST_ID::WIN_X_GAMES_USING_XX_STRIKER: return striker == other.striker;
    case QUEST_ID::WIN_X_GAMES_USING_XX_PUCKS: return puck == other.puck;
    default: return true;
    }
}

// A lobby quest for value 1 gets "Quest_WIN_X_GAMES_IN_XX_LOBBY_Lobby_MUMBAI_Index"; a kind
// without a filter gets just "Quest_USE_X_COIN_Index". Two pool entries with the same kind and
// filter share one stored index.
std::string Quest_Item::getkey() const {
    std::string filter;
    switch (QuestId) {
    case QUEST_ID::WIN_X_GAMES_IN_XX_LOBBY: filter = "_Lobby_" + nameOf(lobbyNames, int(lobby)); break;
    case QUEST_ID::WIN_X_GAMES_IN_XX_MODE: filter = "_Mode_" + nameOf(modeNames, int(mode)); break;
    case QUEST_ID::WIN_X_GAMES_USING_XX_STRIKER: filter = "_Stricker_" + nameOf(strikerNames, int(striker)); break;
    case QUEST_ID::WIN_X_GAMES_USING_XX_PUCKS: filter = "_Puck_" + nameOf(puckNames, int(puck)); break;
    default: break;
    }
    return "Quest_" + nameOf(questNames, int(QuestId)) + filter + "_Index";
}

// With three targets, successive draws use index 0, 1, 2 and then 2 again. The first draw finds no
// key and keeps the initial 0.
void Quest_Item::InitQuestIndex() {
    const std::string key = getkey();
    if (preferences().hasKey(key))
        questIndex = preferences().getInt(key) + 1;
    // The inner max keeps the upper bound at 0 for a quest without targets, since std::clamp
    // requires the low bound not to exceed the high one. Clamping also brings a stored index back
    // into range after the table was shortened.
    questIndex = std::clamp(questIndex, 0, std::max(0, int(QuestData.size()) - 1));
    preferences().setInt(key, questIndex);
    preferences().save();
}

QuestTaskSystem QuestTaskSystem::load() {
    const Json table = loadDataTable("quests");
    QuestTaskSystem pool;
    pool.Slots = readRows(table["slots"], [](const Json& slot) { return Slot{readRows(slot, readReward)}; });
    // The type needs its namespace here because the member QuestSegment hides it inside this
    // struct's functions.
    pool.QuestSegment = readRows(table["segments"],
                                 [](const Json& segment) { return game::QuestSegment{readRows(segment, readQuest)}; });
    return pool;
}

} // namespace game
