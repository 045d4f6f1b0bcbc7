/*
 * Keeps one stored row per player and computes the rest of his league table anew on each request,
 * so no rival is ever saved. Requests that need the standing load it through enter(), which rolls
 * an ended league over in memory only. The change lasts once save() has run, called by reply() or
 * by resultWaits(). Until a rollover, the stored start and league fix who the rivals are, and the
 * clock decides only how many coins they show.
 */
#include "services/backend/leagues.h"

#include "platform/text.h"
#include "services/backend/database.h"
#include "services/backend/stand_in_players.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace services {

namespace {

/// League times are sent in milliseconds from this instant, as the device's reward times are.
constexpr std::int64_t epochBase = 1000;
constexpr std::size_t largestCard = 4 * 1024;
constexpr int rivalsPerLeague = Leagues::placesPerLeague - 1;
/// The richest arena's prize, doubled by a video: the most coins that one match can report.
constexpr std::int64_t mostCoinsOfAMatch = 2 * 100'000;
/// No match is played faster.
constexpr std::int64_t shortestMatchMilliseconds = 60'000;

// Both ends count: a rival's XP is `low` plus 0 to `high - low`.
struct XpBand {
    int low;
    int high;
};

/// By league, from the first: the XP levels that its players stand at.
constexpr std::array<XpBand, Leagues::leagueCount> xpBands{
    {{1, 5}, {6, 10}, {11, 15}, {16, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 65}, {66, 80}, {81, 100}}};

using stand_ins::mixed;

// One line of the table; rows() makes exactly one with `mine` set.
struct Row {
    Json card;
    std::int64_t coins;
    bool mine;
};

// Two rivals with equal coins rank above each other in neither direction, which keeps the order
// strict, as sorting requires.
bool ranksAbove(const Row& one, const Row& other) {
    return one.coins != other.coins ? one.coins > other.coins : one.mine && !other.mine;
}

// Clamps before narrowing, so that a stored league can always index `xpBands`: 0 becomes 1, and 14
// becomes 10.
int validLeague(std::int64_t league) {
    return static_cast<int>(std::clamp<std::int64_t>(league, 1, Leagues::leagueCount));
}

} // namespace

// One row of the table in memory. The defaults are a newcomer's; `oldLeague` and `oldRank` are
// reported only while `resultWaits` is set.
struct Leagues::Standing {
    UserId user = 0;
    int league = 1;
    std::int64_t coins = 0;
    std::int64_t starts = 0;
    std::int64_t ends = 0;
    Json card;
    bool enrolled = true;
    bool resultWaits = false;
    int oldLeague = 1;
    int oldRank = 0;

    /// Rivals gather a third of their coins at once and the rest as the league runs.
    std::vector<Row> rows(std::int64_t now) const {
        // At least 1, since the growth below divides by it, and a league can be ended in the
        // instant it starts.
        const std::int64_t length = std::max<std::int64_t>(ends - starts, 1);
        const std::int64_t elapsed = std::clamp<std::int64_t>(now - starts, 0, length);
        const XpBand band = xpBands[static_cast<std::size_t>(league - 1)];
        // The end is left out of the seed, so that endAll() changes no rival's name or target.
        const std::uint64_t seed =
            mixed(mixed(static_cast<std::uint64_t>(user)) ^
                  mixed(static_cast<std::uint64_t>(league) ^ static_cast<std::uint64_t>(starts)));
        std::vector<Row> rows{{card, coins, true}};
        for (int i = 0; i < rivalsPerLeague; ++i) {
            const std::uint64_t draw = mixed(seed + static_cast<std::uint64_t>(i));
            // From 200 to 2199 coins for each step of the league: in league 3, from 600 to 6599.
            const std::int64_t target = 200 * league + static_cast<std::int64_t>(draw % (2000 * league));
            // With a target of 1000, half way through, this is 333 + 667 / 2 = 666, shown as 660.
            // Taking the rest as `target - target / 3` loses nothing to rounding, so the end gives
            // the full 1000.
            const std::int64_t gathered = target / 3 + (target - target / 3) * elapsed / length;
            rows.push_back(
                {Json::object(
                     {{"Name", std::string(stand_ins::nameOf(seed, i))},
                      {"avatarId", static_cast<std::int64_t>((draw >> 20) % stand_ins::defaultPictures)},
                      {"imgUrl", ""},
                      {"XP", band.low + static_cast<std::int64_t>((draw >> 32) % (band.high - band.low + 1))}}),
                 gathered / 10 * 10, false});
        }
        // Stable, so that rivals with equal coins keep the order they were drawn in from one
        // request to the next.
        std::ranges::stable_sort(rows, ranksAbove);
        return rows;
    }

    // The search always succeeds, because rows() puts the player's own row in.
    int rank(std::int64_t now) const {
        const std::vector<Row> all = rows(now);
        const auto mine = std::ranges::find_if(all, &Row::mine);
        return static_cast<int>(mine - all.begin()) + 1;
    }
};

// save() fills these columns by position, so their order and that of its values must change
// together.
Leagues::Leagues(Database& database) : database_(database) {
    database_.run("CREATE TABLE IF NOT EXISTS leagues (user INTEGER PRIMARY KEY, league INTEGER NOT NULL,"
                  " coins INTEGER NOT NULL, starts INTEGER NOT NULL, ends INTEGER NOT NULL, card TEXT NOT NULL,"
                  " enrolled INTEGER NOT NULL, result_waits INTEGER NOT NULL, old_league INTEGER NOT NULL,"
                  " old_rank INTEGER NOT NULL)");
}

// The league is entered first, so coins reported after its end count towards the new one. A
// refusal leaves before reply() saves, so a rollover made here is then dropped and made again by
// the next request.
Json Leagues::update(UserId user, const Json& request, std::int64_t nowMilliseconds, std::int64_t lengthMilliseconds) {
    Standing standing = enter(user, request, nowMilliseconds, lengthMilliseconds);
    const std::int64_t coins = std::max<std::int64_t>(request["Coins"].asLong(), 0);
    // Each report is of one match, and one match starts at most every so often: a match may have started before its
    // league, so one counts from the start.
    const std::int64_t matchesPlayable = 1 + (nowMilliseconds - standing.starts) / shortestMatchMilliseconds;
    // At 150 seconds into a league, 1 + 150000 / 60000 = 3 matches allow 600,000 coins in total.
    // The limit of one match is tested first, which keeps a huge report out of the sum.
    if (coins > mostCoinsOfAMatch || standing.coins + coins > matchesPlayable * mostCoinsOfAMatch)
        throw Refusal(ErrorCode::Refused, "no match pays so many coins");
    standing.coins += coins;
    return reply(standing, request, nowMilliseconds);
}

// This writes too: reply() saves the new card, any rollover and the enrolment as reported.
Json Leagues::table(UserId user, const Json& request, std::int64_t nowMilliseconds, std::int64_t lengthMilliseconds) {
    Standing standing = enter(user, request, nowMilliseconds, lengthMilliseconds);
    return reply(standing, request, nowMilliseconds);
}

// The old league and rank stay in the row until the next rollover overwrites them.
void Leagues::settle(UserId user) {
    database_.run("UPDATE leagues SET result_waits = 0 WHERE user = ?", {user});
}

bool Leagues::resultWaits(UserId user, std::int64_t nowMilliseconds, std::int64_t lengthMilliseconds) {
    // A player without a row is not enrolled merely by asking.
    if (!database_.first("SELECT 1 FROM leagues WHERE user = ?", {user}))
        return false;
    Standing standing = enter(user, Json::object(), nowMilliseconds, lengthMilliseconds);
    // Without this, settle() would clear a flag on a row not yet rolled over, and the next request
    // would bring the same result back.
    save(standing);
    return standing.resultWaits;
}

// A league that had already ended keeps its earlier end. One cut short is measured by its
// shortened length, so its rivals reach their full targets by the new end.
void Leagues::endAll(std::int64_t nowMilliseconds) {
    database_.run("UPDATE leagues SET ends = min(ends, ?)", {nowMilliseconds});
}

void Leagues::forget(UserId user) {
    database_.run("DELETE FROM leagues WHERE user = ?", {user});
}

/// The player's standing with his latest card, rolled over if its league has ended.
Leagues::Standing Leagues::enter(UserId user, const Json& request, std::int64_t now, std::int64_t length) {
    // A stored row replaces these times, so a changed length takes effect only at the next
    // rollover.
    Standing standing{.user = user, .starts = now, .ends = now + length, .card = Json::object()};
    if (const auto row = database_.first("SELECT league, coins, starts, ends, card, enrolled, result_waits,"
                                         " old_league, old_rank FROM leagues WHERE user = ?",
                                         {user})) {
        standing.league = validLeague(row->integer(0));
        standing.coins = row->integer(1);
        standing.starts = row->integer(2);
        standing.ends = row->integer(3);
        standing.card = Json::parse(row->text(4));
        standing.enrolled = row->integer(5) != 0;
        standing.resultWaits = row->integer(6) != 0;
        standing.oldLeague = validLeague(row->integer(7));
        standing.oldRank = static_cast<int>(row->integer(8));
    }
    // A request without a name, such as the empty one from resultWaits(), keeps the stored card.
    if (request.has("Name")) {
        standing.card = Json::object({{"Name", platform::visibleName(request["Name"].asString())},
                                      {"avatarId", request["AvatarId"].asLong()},
                                      {"imgUrl", request["imgUrl"].asString()},
                                      {"XP", request["XP"].asLong()}});
        boundedRecord(standing.card, largestCard, "player's card");
    }
    // However long the player was away, this makes one rollover, and the new league starts now.
    if (now >= standing.ends)
        rollOver(standing, now, length);
    return standing;
}

void Leagues::rollOver(Standing& standing, std::int64_t now, std::int64_t length) {
    // Ranked at the league's end, not at the time of the request, and before the fields that
    // rows() reads are changed below. A result still waiting from an earlier league is
    // overwritten.
    const int rank = standing.rank(standing.ends);
    standing.oldLeague = standing.league;
    standing.oldRank = rank;
    standing.resultWaits = true;
    // Of 20 places, 1 to 3 go up, 18 to 20 go down and 4 to 17 stay. The first and last leagues
    // hold those who would leave the ladder.
    if (rank <= promotedPlaces)
        standing.league = std::min(standing.league + 1, leagueCount);
    else if (rank > placesPerLeague - relegatedPlaces)
        standing.league = std::max(standing.league - 1, 1);
    standing.coins = 0;
    standing.starts = now;
    standing.ends = now + length;
    standing.enrolled = true;
}

void Leagues::save(const Standing& standing) {
    database_.run("REPLACE INTO leagues VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {standing.user, standing.league, standing.coins, standing.starts, standing.ends, standing.card.dump(),
                   standing.enrolled ? 1 : 0, standing.resultWaits ? 1 : 0, standing.oldLeague, standing.oldRank});
}

/// Numbers and flags go as text, as the device reads them. Enrolment is reported once.
Json Leagues::reply(Standing& standing, const Json& request, std::int64_t now) {
    const std::vector<Row> rows = standing.rows(now);
    Json table = Json::array();
    int myRank = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        Json entry = rows[i].card;
        entry.set("Coins", std::to_string(rows[i].coins)).set("Rank", std::to_string(rank));
        table.push(std::move(entry));
        if (rows[i].mine)
            myRank = rank;
    }
    // Without a last rank, 100 lies below all 20 places, so any rank counts as a climb unless the
    // player has just been enrolled.
    const std::int64_t lastRank = request["LastRank"].asLong(100);
    const auto text = [](bool flag) { return flag ? "true" : "false"; };
    Json reply = okReply();
    reply.set("MyRank", std::to_string(myRank))
        .set("NewLeagueIndex", std::to_string(standing.league))
        .set("EnrolledInNewLeague", text(standing.enrolled))
        .set("UserPromoted", text(!standing.enrolled && myRank < lastRank))
        .set("MaxUsersAllowed", std::to_string(placesPerLeague))
        // The separators below the promoted places and above the relegated ones, the first counted in.
        .set("promotionZone", Json::array({promotedPlaces, placesPerLeague - relegatedPlaces + 1}))
        .set("LeagueResult", standing.resultWaits ? "Available" : "Not Available")
        .set("Leaderboard", std::move(table))
        .set("LeagueEndTime", std::to_string(standing.ends - epochBase))
        .set("CurrentTime", std::to_string(now - epochBase));
    if (standing.resultWaits) {
        reply.set("LeagueRank", std::to_string(standing.oldRank))
            .set("LeagueMaxUsers", std::to_string(placesPerLeague))
            .set("OldLeagueIndex", std::to_string(standing.oldLeague));
    }
    // Cleared only after the answer has taken the flag, and before saving, so that the next reply
    // no longer reports it.
    standing.enrolled = false;
    save(standing);
    return reply;
}

} // namespace services
