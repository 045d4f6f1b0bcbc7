/*
 * Turns a goal into the picture that stands for it. Each of the two public functions switches on
 * the goal's id: goals tied to an arena, mode, puck set or striker build a name from that value,
 * others have a fixed name for their kind, and ids without a case get the trophy. Nothing is
 * remembered between calls, so a caller has to ask again when its goal changes.
 */
#include "game/progression/quests/goal_icons.h"

#include "game/progression/achievements/achievement.h"
#include "game/progression/tasks/daily_task.h"

#include <array>
#include <fmt/format.h>

namespace game {

namespace {

// Pads the number to two digits: family arenas with 3 gives arenas/03, and with 12 gives
// arenas/12. A negative value counts as 0, so -1 gives arenas/00.
std::string numberedPicture(std::string_view family, int value) {
    return fmt::format("{}/{:02}", family, std::max(0, value));
}

// Values outside 0 to 2 go to the nearest end, so 5 gives modes/freestyle and -1 gives modes/pool.
// The order of the names must follow the values of ModeType.
Picture modePicture(ModeType mode) {
    constexpr std::array<const char*, 3> modes{"modes/pool", "modes/carrom", "modes/freestyle"};
    return Picture(modes.at(std::size_t(std::clamp(int(mode), 0, 2))));
}

// Puck pictures carry a suffix: 4 gives pucks/04_set.
Picture puckPicture(int puck) {
    return Picture(numberedPicture("pucks", puck) + "_set");
}

} // namespace

Picture achievementIcon(const Achievement& a) {
    using enum ACHIEVEMNT_ID;
    switch (a.AchievementId) {
    case WIN_X_GAMES_IN_XX_LOBBY: return Picture(numberedPicture("arenas", int(a.lobby)));
    case WIN_X_GAMES_IN_XX_MODE: return modePicture(a.mode);
    case WIN_X_GAMES_USING_XX_PUCKS: return puckPicture(int(a.puckId));
    case WIN_X_GAMES_USING_XX_STRIKER: return Picture(numberedPicture("strikers", int(a.strikerId)));
    case WIN_X_GAMES_USING_AIM_BOOSTER: return Picture("ui/booster");
    case WIN_X_GAMES_IN_ROW: return Picture("icon:whatshot");
    case PLAY_X_GAMES_IN_ANY_LOBBY: return Picture("ui/versus");
    case POCKET_X_PUCKS_IN_ANY_LOBBY: return Picture("icon:adjust");
    case COVER_QUEEN_X_TIMES_IN_ANY_LOBBY: return Picture("ui/crown");
    // The unlock goals name no particular board, striker or puck set, so number 0 of the family
    // stands for the kind.
    case UNLOCK_X_BOARDS: return Picture("boards/00");
    case UNLOCK_X_STRICKERS: return Picture("strikers/00");
    case UNLOCK_X_PUCKS: return puckPicture(0);
    case UPGRADE_X_STRICKER_TO_LEVEL_5: return Picture("icon:trending_up");
    case REACH_XP_LEVEL_X: return Picture("ui/xp");
    case USE_X_GEMS: return Picture("ui/gem");
    case USE_X_COIN: return Picture("ui/coin");
    case COMPLETE_X_LEVELS_IN_CHALLENGE_MODE: return Picture("icon:star");
    case CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS: return Picture("ui/video");
    default: return Picture("ui/trophy");
    }
}

// QUEST_ID and ACHIEVEMNT_ID share names such as USE_X_GEMS, so each function brings in its own
// enum; at file scope the two would clash.
Picture taskIcon(const DailyTask& t) {
    using enum QUEST_ID;
    switch (t.QuestId) {
    case WIN_X_GAMES_IN_XX_LOBBY: return Picture(numberedPicture("arenas", int(t.lobby)));
    case WIN_X_GAMES_IN_XX_MODE: return modePicture(t.mode);
    case WIN_X_GAMES_USING_XX_STRIKER: return Picture(numberedPicture("strikers", int(t.striker)));
    case WIN_X_GAMES_USING_XX_PUCKS: return puckPicture(int(t.puck));
    case PLAY_X_GAMES_IN_ANY_LOBBY: return Picture("ui/versus");
    case POCKET_X_PUCKS_IN_ANY_LOBBY:
    case POT_2_PUCKS_IN_SINGLE_SHOT_X_TIMES:
    case POT_X_PUCKS_IN_SINGLE_TURN: return Picture("icon:adjust");
    case COVER_QUEEN_X_TIMES_IN_ANY_LOBBY: return Picture("ui/crown");
    case UPGRADE_X_STRICKER: return Picture("icon:trending_up");
    case WIN_X_GAMES_USING_AIM_BOOSTER: return Picture("ui/booster");
    case USE_X_GEMS:
    case EARN_X_GEMS: return Picture("ui/gem");
    case USE_X_COIN:
    case EARN_X_COIN: return Picture("ui/coin");
    case WIN_X_GAMES_IN_ROW: return Picture("icon:whatshot");
    case INVITE_X_FRIEND_TO_PLAY_CARROM: return Picture("icon:share");
    case ADD_X_FRIEND:
    case CHALLENGE_X_FRIEND_TO_CARROM_GAME: return Picture("icon:group_add");
    case WIN_X_GAMES_WITHOUT_COMMITTING_A_FOUL: return Picture("icon:check_circle");
    default: return Picture("ui/trophy");
    }
}

} // namespace game
