// Scores for the leaderboards and the league.

#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/requests/bodies.h"
#include "game/core/economy_manager.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/core/screen_hand_over.h"
#include "game/progression/league_data_handler.h"
#include "platform/preferences.h"

namespace game {

using platform::Json;
using Key = CavantorConstants;
using enum HTTP_STATE;

namespace {

// How many top players an event's score asks for, in place of the usual VALUE_TOP_PLAYER.
constexpr int eventTopPlayers = 100;
// Sent as the last league rank while the preferences hold none.
constexpr int rankOfNewcomer = 100;

// What additions and event scores share. The save ordering and the top and higher counts differ
// between them and are arguments; the ordering and the lower count are fixed.
void appendQuery(Json& body, const char* saveOrdering, int top, int higher) {
    append(body, {{Key::ATTRIBUTE_SAVE_ORDERING, saveOrdering},
                  {Key::ATTRIBUTE_ORDERING, Key::VALUE_ORDERING},
                  {Key::ATTRIBUTE_TOP_PLAYER, top},
                  {Key::ATTRIBUTE_HIGHER_PLAYER, higher},
                  {Key::ATTRIBUTE_LOWER_PLAYER, Key::VALUE_LOWER_PLAYER},
                  {Key::ATTRIBUTE_PLAYERNAME, PlayerProfileManager::instance->PlayerName()},
                  {Key::ATTRIBUTE_XP_LEVEL, EconomyManager::instance->MasterXpLevel}});
}

// The amount is what to add to the board and not a new total, which is why it goes with the "add"
// save ordering. Passing a total here would count earlier scores again.
Json addition(int board, std::int64_t amount) {
    Json body = bodyWith({{Key::ATTRIBUTE_LEADERBOARD_ID, board},
                          {Key::ATTRIBUTE_USERID, ownId()},
                          {Key::ATTRIBUTE_CHALLENGE_SCORE, amount}});
    appendQuery(body, Key::VALUE_SAVEODERING_add, Key::VALUE_TOP_PLAYER, Key::VALUE_HIGHER_PLAYER);
    return body;
}

// Board and points are read from HttpRequestHandler's current event, so both have to be set before
// the body is built. It uses the other save ordering and asks for no higher players.
Json eventScore() {
    Json body = bodyWith({{Key::ATTRIBUTE_LEADERBOARD_ID, HttpRequestHandler::Current_Event_LB_Index},
                          {Key::ATTRIBUTE_CHALLENGE_SCORE, HttpRequestHandler::Current_Event_Point},
                          {Key::ATTRIBUTE_USERID, ownId()}});
    appendQuery(body, Key::VALUE_SAVEODERING, eventTopPlayers, 0);
    return body;
}

// Takes the body by value, so the result of addition or eventScore can be passed straight in and
// extended. The picture is the public one because other players see these entries.
Json withPortrait(Json body) {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    append(body, {{Key::ATTRIBUTE_COUNTRY_FLAG, player.playerFlagValue},
                  {Key::ATTRIBUTE_picUrl, player.playerUrl},
                  {Key::ATTRIBUTE_PLAYER_IMAGE_VALUE, publicPicture()}});
    appendSocialPicture(body);
    return body;
}

// Sets the portrait members itself, then adds the filter, read from ScreenHandOver::Country at the
// moment of building.
Json countryScore(std::int64_t amount) {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    Json body = addition(Key::VALUE_LEADERBOARD_ID_COUNTRY, amount);
    append(body, {{Key::ATTRIBUTE_COUNTRY_FLAG, player.playerFlagValue},
                  {Key::ATTRIBUTE_PLAYER_IMAGE_VALUE, publicPicture()},
                  {Key::ATTRIBUTE_picUrl, player.playerUrl}});
    appendSocialPicture(body);
    append(body, {{Key::ATTRIBUTE_FILTER, ScreenHandOver::Country}, {Key::ATTRIBUTE_singleEntryPerUser, false}});
    return body;
}

} // namespace

// Only the world, today and country boards ask pendingScores, each with the operation as it came,
// so a background update takes its own amount and not the foreground's. The two gem boards send
// CUURENTGEMSTOADD without a portrait.
Json leaderboardBody(HTTP_STATE operation, PendingScores& pendingScores) {
    switch (operation) {
    case UPDATE_WORLD_LEADERBOARD:
    case UPDATE_WORLD_LEADERBOARD_BACKGROUND:
        return withPortrait(addition(Key::VALUE_LEADERBOARD_ID_WORLD, pendingScores.take(operation)));
    case UPDATE_TODAY_LEADERBOARD:
    case UPDATE_TODAY_LEADERBOARD_BACKGROUND:
        return withPortrait(addition(Key::VALUE_LEADERBOARD_ID_TODAY, pendingScores.take(operation)));
    case UPDATE_COUNTRY_LEADERBOARD:
    case UPDATE_COUNTRY_LEADERBOARD_BACKGROUND: return countryScore(pendingScores.take(operation));
    case UPDATE_WEEK_LEADERBOARD:
        return addition(Key::VALUE_LEADERBOARD_ID_WEEK_GEMS, HttpRequestHandler::CUURENTGEMSTOADD);
    case UPDATE_TODAY_GEMS_LEADERBOARD:
        return addition(Key::VALUE_LEADERBOARD_ID_TODAY_GEMS, HttpRequestHandler::CUURENTGEMSTOADD);
    // Reached by UPDATE_EVENT_WORLD_LEADERBOARD. A board newly routed here without a case of its
    // own would also be sent as an event score.
    default: return withPortrait(eventScore());
    }
}

// LEAGE_XP carries the level, not the experience points. Only GET_LEAGUE_LEADERBOARD_FOR_LB
// replaces a won avatar by a public one; the other operations send the picture value as it is.
Json leagueBody(HTTP_STATE operation) {
    const PlayerProfileManager& player = *PlayerProfileManager::instance;
    Json body = bodyWith(
        {{Key::ATTRIBUTE_USERID, SaveLoad::savedGames.user_Id},
         {Key::LEAGE_XP, EconomyManager::instance->MasterXpLevel},
         {Key::LEAGE_NAME, player.PlayerName()},
         {Key::LEAGE_IMAGEURL, player.playerUrl},
         {Key::LEAGE_AVATAR_ID, operation == GET_LEAGUE_LEADERBOARD_FOR_LB ? publicPicture() : player.playerImageValue},
         {Key::LEAGE_LASTRANK, platform::preferences().getInt(Key::leagueLastRankKey, rankOfNewcomer)}});
    // Only the update reports coins; the three operations that fetch a table leave the member out.
    if (operation == UPDATE_LEAGUE)
        body.set(Key::LEAGE_COINS, LeagueDataHandler::earnCoins);
    body.set(Key::LEAGE_ID, Key::leagueId);
    return body;
}

} // namespace game
