/*
 * Builds the texts of achievements and daily tasks. Goal sentences are made on demand: a switch on
 * the goal's id picks a template, and filled() puts in the name and the count. Titles are made in
 * one pass by reloadText(), which writes them into AchievementTittle in the order of their ids.
 * Both draw on tables of pointers to StringConstants strings, indexed by enum value. The finished
 * titles are copies, so reloadText() has to run again after the strings change.
 */
#include "game/localisation/string_constants.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/tasks/daily_task.h"

#include <array>
#include <optional>

namespace game {

namespace {

using S = StringConstants;

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again and the loop ends. The pattern must not be empty, as an empty one is found at
// every position.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

/// A template with "XX" for a name and "X" for the count.
std::string filled(std::string text, const std::optional<std::string>& name, int count) {
    // The pair goes first because a lone X also matches inside it. With the name Delhi and the
    // count 5, "Win X in XX" becomes "Win X in Delhi" and then "Win 5 in Delhi"; the other order
    // would give "Win 5 in 55".
    if (name)
        replaceAll(text, "XX", *name);
    replaceAll(text, "X", std::to_string(count));
    return text;
}

// A value outside the table, such as the -1 of an unset selection, gives "None" instead of reading
// past the end. The result refers to the string itself or to the static fallback, not into the
// array, so it outlives a temporary table.
template <std::size_t size>
const std::string& named(const std::array<const std::string*, size>& names, int value) {
    static const std::string none = "None";
    return value >= 0 && value < int(size) ? *names[std::size_t(value)] : none;
}

// The position is the LobbyType value, so 4 is London. Reordering this table changes
// getLobbyName() and also the order of the first 24 titles in reloadText().
std::array<const std::string*, 8> lobbyNames() {
    return {&S::Kolkata, &S::Mumbai, &S::Delhi, &S::Chennai, &S::London, &S::Sydney, &S::Singapore, &S::New_York};
}

std::array<const std::string*, 30> strikerNames() {
    return {&S::Fame,      &S::Ganesha,    &S::Moon,
            &S::Surya,     &S::Blossom,    &S::Peacock,
            &S::Velocity,  &S::Swirl,      &S::Chakra,
            &S::God_Speed, &S::Hustle,     &S::Orchid,
            &S::Rainbow,   &S::Himalaya,   &S::Perl,
            &S::Alpha,     &S::Air,        &S::Akash,
            &S::Heart,     &S::Prime_Star, &S::Delta,
            &S::Infinity,  &S::Rush,       &S::Captain,
            &S::Yellow,    &S::Glitz,      &S::Emerald_Star_STRICKER,
            &S::Mercury,   &S::Fire_Bolt,  &S::Blue};
}

std::array<const std::string*, 30> puckNames() {
    return {&S::White,        &S::Black,  &S::Marble,   &S::Indie,     &S::Hexa,         &S::Green_Star,
            &S::Altire_Black, &S::Rudra,  &S::Galaxy,   &S::Stars,     &S::Rigel,        &S::Satern,
            &S::Pride,        &S::Shark,  &S::Turtle,   &S::Pink_Star, &S::Altire_White, &S::Lightning,
            &S::Haze,         &S::Primo,  &S::Sparkle,  &S::Dolphin,   &S::Mars,         &S::Neptune,
            &S::Star_Fish,    &S::Hearts, &S::Big_Star, &S::Blue,      &S::Feather,      &S::Feather};
}

std::string numbered(const std::string& title, int n) {
    return title + " " + std::to_string(n);
}

} // namespace

std::string DataHandler::getLobbyName(LobbyType lobby) {
    return S::getLocalisedName(named(lobbyNames(), int(lobby)));
}

std::string DataHandler::getModeName(ModeType mode) {
    const std::array<const std::string*, 3> modes{&S::POOL_DISC, &S::CARROM, &S::FREE_STYLE};
    return S::getLocalisedName(named(modes, int(mode)));
}

std::string DataHandler::getStrickerName(STRIKER_ID striker) {
    return named(strikerNames(), int(striker));
}

std::string DataHandler::getPuckName(PUCK_ID puck) {
    return named(puckNames(), int(puck));
}

// The variable next is the running id, so the order of the blocks below is the order of the ids,
// and adding or moving a title shifts those after it. The blocks other than the puck loop give 167
// titles, so that loop has to give 27 to reach the 194 of titleCount. One title too many makes
// at() throw std::out_of_range; one too few leaves the last entry as it was.
void DataHandler::reloadText() {
    std::array<std::string, titleCount>& titles = AchievementTittle;
    std::size_t next = 0;
    const auto add = [&](std::string title) { titles.at(next++) = std::move(title); };
    const auto run = [&](const std::string& title, int count) {
        for (int n = 1; n <= count; ++n)
            add(numbered(title, n));
    };

    // Three ranks for each lobby, so an id here is lobby * 3 + rank: Mumbai with Tour_Maestro is 1
    // * 3 + 1 = 4. The block takes ids 0 to 23.
    for (const std::string* lobby : lobbyNames())
        for (const std::string* rank : {&S::Tour_Prodigy, &S::Tour_Maestro, &S::Tour_Champion})
            add(*rank + " " + *lobby);
    for (const std::string* title : {&S::Pool_Wizard,      &S::Pool_Master,           &S::Pool_Champ,
                                     &S::Pool_GrandMaster, &S::Pool_Legend,           &S::Carrom_Wizard,
                                     &S::Carrom_Master,    &S::Carrom_Champ,          &S::Carrom_GrandMaster,
                                     &S::Carrom_Legend,    &S::Freestyle_Wizard,      &S::Freestyle_Master,
                                     &S::Freestyle_Champ,  &S::Freestyle_GrandMaster, &S::Freestyle_Legend,
                                     &S::Its_Playtime,     &S::Play_it_Love_it,       &S::Freedome_from_boredome,
                                     &S::Gaming_is_Fun,    &S::Play_without_limits,   &S::More_than_just_a_game,
                                     &S::The_Ideal_Sport})
        add(*title);
    run(S::Pocket_Sniper, 10);
    // Entry 47 is the second of the run above, since 24 + 22 titles stand before that run and its
    // first has id 46. The line must stay behind the run, which would overwrite it, and the number
    // has to change with any title added in front.
    titles[47] = S::Pocket_Sniper + "  2"; // this one has two blanks
    run(S::One_True_King, 10);
    run(S::The_Collector, 3);
    run(S::Show_Off, 5);
    run(S::Top_Shot, 5);
    run(S::Power_Play, 5);
    run(S::SharpShooter, 10);
    // White and Black stand before Marble in the table and get no title. The index skips the range
    // check of named(), so both ends of the loop must lie inside puckNames().
    for (int puck = int(PUCK_ID::MARBLE); puck <= int(PUCK_ID::FEATHER); ++puck)
        add(S::Puck_Whisperer + " " + S::getLocalisedName(*puckNames()[std::size_t(puck)]));
    // This list has its own order and is not strikerNames(): Ganesha and Moon stand after Orchid,
    // and Fame is left out, which makes 29 titles.
    for (const std::string* striker :
         {&S::Surya,  &S::Blossom,  &S::Peacock,    &S::Velocity,  &S::Swirl,    &S::Chakra, &S::God_Speed, &S::Hustle,
          &S::Orchid, &S::Ganesha,  &S::Moon,       &S::Rainbow,   &S::Himalaya, &S::Perl,   &S::Alpha,     &S::Air,
          &S::Akash,  &S::Heart,    &S::Prime_Star, &S::Delta,     &S::Infinity, &S::Rush,   &S::Captain,   &S::Yellow,
          &S::Glitz,  &S::Emerland, &S::Mercury,    &S::Fire_Bolt, &S::Blue})
        add(S::Master_Striker + " " + S::getLocalisedName(*striker));
    for (const std::string* rank : {&S::ROOKIE, &S::AMATURE, &S::PRODIGY, &S::PROFFESIONAL, &S::MASTER_1, &S::CHAMPION,
                                    &S::GRAND_MASTER, &S::ULTIMATE_CHAMPION, &S::CARROM_KING})
        add(*rank);
    run(S::Spend_like_Royals, 5);
    run(S::Richie_Rich, 5);
    run(S::Adventure_Time, 5);
    for (const std::string* streak : {&S::Winning_Streak, &S::Glorious_Win_Streak, &S::Monster_Win_Streak,
                                      &S::Golden_Win_Streak, &S::King_Win_Streak})
        add(*streak);
    run(S::Hustler, 10);
    run(S::Seasonal_Extravaganza, 5);
}

// XX is taken from this achievement's own lobby, mode, puckId or strikerId, and X from
// TargetValue. The templates without a name pass an empty optional, and an id without a case gives
// an empty string.
std::string Achievement::getAchievementTargetText() const {
    using enum ACHIEVEMNT_ID;
    switch (AchievementId) {
    case WIN_X_GAMES_IN_XX_LOBBY:
        return filled(S::WIN_X_GAMES_IN_XX_LOBBY, DataHandler::getLobbyName(lobby), TargetValue);
    case WIN_X_GAMES_IN_XX_MODE: return filled(S::WIN_X_GAMES_IN_XX_MODE, DataHandler::getModeName(mode), TargetValue);
    case WIN_X_GAMES_USING_AIM_BOOSTER: return filled(S::WIN_X_GAMES_USING_AIM_BOOSTER, {}, TargetValue);
    case WIN_X_GAMES_USING_XX_PUCKS:
        return filled(S::WIN_X_GAMES_USING_XX_PUCKS, DataHandler::getPuckName(puckId), TargetValue);
    case WIN_X_GAMES_USING_XX_STRIKER:
        return filled(S::WIN_X_GAMES_USING_XX_STRIKER, DataHandler::getStrickerName(strikerId), TargetValue);
    case WIN_X_GAMES_IN_ROW: return filled(S::WIN_X_GAMES_IN_ROW, {}, TargetValue);
    case PLAY_X_GAMES_IN_ANY_LOBBY: return filled(S::PLAY_X_GAMES_IN_ANY_LOBBY, {}, TargetValue);
    case POCKET_X_PUCKS_IN_ANY_LOBBY: return filled(S::POCKET_X_PUCKS_IN_ANY_LOBBY, {}, TargetValue);
    case COVER_QUEEN_X_TIMES_IN_ANY_LOBBY: return filled(S::COVER_QUEEN_X_TIMES_IN_ANY_LOBBY, {}, TargetValue);
    case UNLOCK_X_BOARDS: return filled(S::UNLOCK_X_BOARDS, {}, TargetValue);
    case UNLOCK_X_STRICKERS: return filled(S::UNLOCK_X_STRICKERS, {}, TargetValue);
    case UNLOCK_X_PUCKS: return filled(S::UNLOCK_X_PUCKS, {}, TargetValue);
    case UPGRADE_X_STRICKER_TO_LEVEL_5: return filled(S::UPGRADE_X_STRICKER_TO_LEVEL_5, {}, TargetValue);
    case REACH_XP_LEVEL_X: {
        // Its number stands where the others have a name.
        std::string text = S::REACH_XP_LEVEL_X;
        // filled() without a name would put the number in for each X of the pair, so level 12
        // would read 1212. Replacing the pair as a whole gives 12.
        replaceAll(text, "XX", std::to_string(TargetValue));
        return text;
    }
    case USE_X_GEMS: return filled(S::USE_X_GEMS, {}, TargetValue);
    case USE_X_COIN: return filled(S::USE_X_COIN, {}, TargetValue);
    case COMPLETE_X_LEVELS_IN_CHALLENGE_MODE: return filled(S::COMPLETE_X_LEVELS_IN_CHALLENGE_MODE, {}, TargetValue);
    case CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS:
        return filled(S::CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS, {}, TargetValue);
    case REACH_TIER_20_IN_X_SEASON_PASS: return filled(S::REACH_TIER_20_IN_X_SEASON_PASS, {}, TargetValue);
    default: return {};
    }
}

// Where achievements and tasks have the same goal, both texts come from one template, so editing
// it changes both. The enumerators are brought in inside each function because ACHIEVEMNT_ID and
// QUEST_ID share names that would clash in one scope.
std::string DailyTask::getTargetText() const {
    using enum QUEST_ID;
    const std::optional<std::string> noName;
    switch (QuestId) {
    case WIN_X_GAMES_IN_XX_LOBBY: return filled(S::WIN_X_GAMES_IN_XX_LOBBY, DataHandler::getLobbyName(lobby), MaxCount);
    case WIN_X_GAMES_IN_XX_MODE: return filled(S::WIN_X_GAMES_IN_XX_MODE, DataHandler::getModeName(mode), MaxCount);
    case PLAY_X_GAMES_IN_ANY_LOBBY: return filled(S::PLAY_X_GAMES_IN_ANY_LOBBY, noName, MaxCount);
    case POCKET_X_PUCKS_IN_ANY_LOBBY: return filled(S::POCKET_X_PUCKS_IN_ANY_LOBBY, noName, MaxCount);
    case COVER_QUEEN_X_TIMES_IN_ANY_LOBBY: return filled(S::COVER_QUEEN_X_TIMES_IN_ANY_LOBBY, noName, MaxCount);
    case POT_2_PUCKS_IN_SINGLE_SHOT_X_TIMES: return filled(S::POT_2_PUCKS_IN_SINGLE_SHOT_X_TIMES, noName, MaxCount);
    case UPGRADE_X_STRICKER: return filled(S::UPGRADE_X_STRICKER, noName, MaxCount);
    case WIN_X_GAMES_USING_AIM_BOOSTER: return filled(S::WIN_X_GAMES_USING_AIM_BOOSTER, noName, MaxCount);
    case USE_X_GEMS: return filled(S::USE_X_GEMS, noName, MaxCount);
    case USE_X_COIN: return filled(S::USE_X_COIN, noName, MaxCount);
    case EARN_X_GEMS: return filled(S::EARN_X_GEMS, noName, MaxCount);
    case EARN_X_COIN: return filled(S::EARN_X_COINS, noName, MaxCount);
    case COMPLETE_X_LEVELS_IN_CHALLENGE_MODE: return filled(S::COMPLETE_X_LEVELS_IN_CHALLENGE_MODE, noName, MaxCount);
    case EARN_X_CROWNS_IN_CHALLENGE_MODE: return filled(S::EARN_X_CROWNS_IN_CHALLENGE_MODE, noName, MaxCount);
    case WIN_X_GAMES_IN_ROW: return filled(S::WIN_X_GAMES_IN_ROW, noName, MaxCount);
    case CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS:
        return filled(S::CLAIM_X_VIDEO_REWARDS_FROM_SEASON_PASS, noName, MaxCount);
    case UNLOCK_X_TIER_IN_SEASON_PASS: return filled(S::UNLOCK_X_TIER_IN_SEASON_PASS, noName, MaxCount);
    case INVITE_X_FRIEND_TO_PLAY_CARROM: return filled(S::INVITE_X_FRIEND_TO_PLAY_CARROM, noName, MaxCount);
    case ADD_X_FRIEND: return filled(S::ADD_X_FRIEND, noName, MaxCount);
    case CHALLENGE_X_FRIEND_TO_CARROM_GAME: return filled(S::CHALLENGE_X_FRIEND_TO_CARROM_GAME, noName, MaxCount);
    case SEND_GIFT_TO_X_OF_YOUR_FRIEND: return filled(S::SEND_GIFT_TO_X_OF_YOUR_FRIEND, noName, MaxCount);
    case CLAIM_X_FREE_REWARD: return filled(S::CLAIM_X_FREE_REWARD, noName, MaxCount);
    case WIN_X_GAMES_WITHOUT_COMMITTING_A_FOUL:
        return filled(S::WIN_X_GAMES_WITHOUT_COMMITTING_A_FOUL, noName, MaxCount);
    case WIN_X_GAMES_USING_XX_STRIKER:
        return filled(S::WIN_X_GAMES_USING_XX_STRIKER, DataHandler::getStrickerName(striker), MaxCount);
    case WIN_X_GAMES_USING_XX_PUCKS:
        return filled(S::WIN_X_GAMES_USING_XX_PUCKS, DataHandler::getPuckName(puck), MaxCount);
    case POT_X_PUCKS_IN_SINGLE_TURN: return filled(S::POT_X_PUCKS_IN_SINGLE_TURN, noName, MaxCount);
    default: return {};
    }
}

} // namespace game
