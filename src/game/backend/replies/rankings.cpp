/*
 * Turns ranking replies into the row lists that HttpRequest holds, then tells the screen
 * registered for the operation. onLeaderboard picks the list and fillRows rebuilds it; for an
 * event's board, a second list with the player and his friends is then drawn from the first. The
 * screens and the test for friendship are handed in through showRankingIn and findFriendsBy, and
 * the lists are filled even when neither has been called.
 */
#include "game/backend/replies/rankings.h"

#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request.h"
#include "game/backend/replies/reading.h"
#include "game/core/player_profile_manager.h"
#include "game/core/registration_points.h"
#include "platform/text.h"

#include <algorithm>
#include <map>
#include <vector>

namespace game {

using platform::Json;
using Key = CavantorConstants;
using enum HTTP_STATE;

namespace {

// Keyed by the exact operation: a screen registered for UPDATE_WORLD_LEADERBOARD is not told of
// UPDATE_WORLD_LEADERBOARD_BACKGROUND unless it is registered for that too.
std::map<HTTP_STATE, void (*)(FetchFault)>& rankingScreens() {
    static std::map<HTTP_STATE, void (*)(FetchFault)> screens;
    return screens;
}

using FriendTest = bool (*)(int userId);

FriendTest& friendship() {
    static FriendTest isFriend = nullptr;
    return isFriend;
}

TARNWICK_REGISTRATION_POINTS rankingPoints{
    {"findFriendsBy", registration_points::SetBy::start, [] { return friendship() != nullptr; }},
};

/// A name that another player chose, shown by his id when nothing visible is left of it.
std::string peerNameOf(const Json& entry, std::string_view nameKey, std::string_view idKey) {
    const std::string name = platform::visibleName(readText(entry, nameKey));
    return name.empty() ? std::to_string(readInt(entry, idKey)) : name;
}

LeaderBoardPlayerData rowOf(const Json& entry) {
    LeaderBoardPlayerData row{.userId = readInt(entry, Key::ATTRIBUTE_USERID),
                              .rank = readInt(entry, "rank"),
                              .name = peerNameOf(entry, Key::ATTRIBUTE_PLAYERNAME, Key::ATTRIBUTE_USERID),
                              .coinsValue = readLong(entry, Key::ATTRIBUTE_CHALLENGE_SCORE),
                              .xpLevel = readInt(entry, Key::ATTRIBUTE_XP_LEVEL),
                              .countryFlag = readInt(entry, Key::ATTRIBUTE_COUNTRY_FLAG),
                              .playerImageValue = readInt(entry, Key::ATTRIBUTE_PLAYER_IMAGE_VALUE),
                              .playerFBID = entry[Key::ATTRIBUTE_FB_ID].asString(),
                              .isMine = readInt(entry, Key::ATTRIBUTE_USERID) ==
                                        PlayerProfileManager::instance->playerUser_Id};
    // The social picture needs an address to load from. A row that claims one without sending it
    // falls back to the default picture.
    if (row.playerImageValue == PlayerProfileManager::socialPictureValue) {
        if (entry.has(Key::ATTRIBUTE_picUrl))
            row.playerUrl = entry[Key::ATTRIBUTE_picUrl].asString();
        else
            row.playerImageValue = PlayerProfileManager::defaultPictureValue;
    }
    return row;
}

/// The top rows, then those just above the player that are not among them, then the player unless he is.
template <class Row>
void fillRows(std::vector<Row>& rows, const Json& reply) {
    rows.clear();
    // The player's own rank decides how much of the second list is used, so a reply without a
    // readable one throws here, with the rows already emptied and the screen not yet told.
    const std::int64_t rank = readInt(reply["mine"], "rank");
    for (const Json& entry : reply[Key::ATTRIBUTE_TOP_PLAYER].items())
        rows.push_back(Row{rowOf(entry)});

    const Json::Array& higher = reply[Key::ATTRIBUTE_HIGHER_PLAYER].items();
    // How many ranks lie strictly between the last top row and the player. At zero or below,
    // everyone above him is already among the top rows, and the second list is skipped.
    const std::int64_t betweenTopAndPlayer = rank - 1 - Key::VALUE_TOP_PLAYER;
    if (betweenTopAndPlayer > 0) {
        // If the top list held 10 and the second list 5, a player ranked 13 would have 2 ranks
        // between. The second list covers ranks 8 to 12, so its first 3 entries repeat top rows
        // and only 11 and 12 are added. This counts on the second list running from the best rank
        // to the worst.
        const std::int64_t alsoInTop = std::max<std::int64_t>(Key::VALUE_HIGHER_PLAYER - betweenTopAndPlayer, 0);
        for (auto i = static_cast<std::size_t>(alsoInTop); i < higher.size(); ++i)
            rows.push_back(Row{rowOf(higher[i])});
    }
    if (!HttpRequest::getMineData(rows))
        rows.push_back(Row{rowOf(reply["mine"])});
}

/// The player's friends among the rows, and the player, in the order of their ranks on the whole board.
std::vector<EventLeaderBoardPlayerData> friendsAmong(const std::vector<EventLeaderBoardPlayerData>& rows) {
    // Until findFriendsBy is called nobody counts as a friend, and the list holds just the
    // player's own row.
    const auto isFriend = [](int userId) { return friendship() && friendship()(userId); };
    std::vector<EventLeaderBoardPlayerData> found;
    std::ranges::copy_if(rows, std::back_inserter(found),
                         [&](const EventLeaderBoardPlayerData& row) { return row.isMine || isFriend(row.userId); });
    // Rows of equal rank keep the order they had on the board.
    std::ranges::stable_sort(found, {}, &EventLeaderBoardPlayerData::rank);
    return found;
}

} // namespace

void onLeaderboard(HTTP_STATE operation, const Json& reply) {
    switch (operation) {
    case UPDATE_WORLD_LEADERBOARD:
    case UPDATE_WORLD_LEADERBOARD_BACKGROUND: fillRows(HttpRequest::worldLeaderBoardData, reply); break;
    case UPDATE_TODAY_LEADERBOARD:
    case UPDATE_TODAY_LEADERBOARD_BACKGROUND: fillRows(HttpRequest::todayLeaderBoardData, reply); break;
    case UPDATE_COUNTRY_LEADERBOARD:
    case UPDATE_COUNTRY_LEADERBOARD_BACKGROUND: fillRows(HttpRequest::countryLeaderBoardData, reply); break;
    // Every operation not named above is taken for an event's board. The friends are picked from
    // the rows just filled, so that step must come second.
    default:
        fillRows(HttpRequest::worldEventLeaderBoardData, reply);
        HttpRequest::friendEventLeaderBoardData = friendsAmong(HttpRequest::worldEventLeaderBoardData);
        break;
    }
    refreshRankingScreen(operation);
}

void refreshRankingScreen(HTTP_STATE operation, FetchFault fault) {
    if (const auto screen = rankingScreens().find(operation); screen != rankingScreens().end())
        screen->second(fault);
}

void showRankingIn(HTTP_STATE operation, void (*refresh)(FetchFault fault)) {
    // A second registration for the same operation replaces the first.
    rankingScreens().insert_or_assign(operation, refresh);
}

void findFriendsBy(bool (*isFriend)(int userId)) {
    friendship() = isFriend;
}

} // namespace game
