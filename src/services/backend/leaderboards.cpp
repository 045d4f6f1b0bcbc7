#include "services/backend/leaderboards.h"

#include "platform/clock.h"
#include "platform/text.h"
#include "services/backend/database.h"
#include "services/backend/stand_in_players.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace services {

namespace {

enum BoardId { TodayCoins = 8, WorldCoins = 12, WeekGems = 13, TodayGems = 14, SecondEvent = 43, ThirdEvent = 44 };

/// The events' boards start empty with each run of their slot, which lasts a week (see GameConfig).
constexpr std::int64_t eventRunMilliseconds = 7 * platform::millisecondsPerDay;
// The same offset as in GameConfig's schedule: with another one, a board would empty at a
// different moment than its event's run changes.
constexpr std::int64_t eventEpoch = 1000;

constexpr int maxRows = 100;
/// Far above any real score, and low enough that two of them add up without overflow.
constexpr std::int64_t maxScore = std::int64_t{1} << 60;

/// Daily boards start afresh at midnight UTC, weekly ones on Sunday.
std::int64_t periodOf(std::int64_t board, std::int64_t now) {
    // The weekly case gives one number to a whole week: day 20003 with day-of-week 3 and day 20004
    // with 4 both become 20000.
    switch (board) {
    case TodayCoins:
    case TodayGems: return platform::dayNumber(now);
    case WeekGems: return platform::dayNumber(now) - platform::dayOfWeek(now);
    case SecondEvent:
    case ThirdEvent: return (now - eventEpoch) / eventRunMilliseconds;
    default: return 0;
    }
}

constexpr std::size_t largestCard = 16 * 1024;
/// A filter names a country.
constexpr std::size_t longestFilter = 64;
/// A device writes to eight boards; a board's older periods give way to its newer ones.
constexpr std::int64_t entriesPerPlayer = 32;

/// The stand-ins of a coin board: how many, and the range of their scores. Their user ids are negative, which no
/// profile's is, so that they never meet a real player's row.
struct Regulars {
    int count = 0;
    std::int64_t least = 0;
    // Scores fall from `least` to `least + spread - 1` before rounding. It divides the draw, so it
    // must not be zero.
    std::int64_t spread = 1;
};

// Nothing for the gem and event boards, which therefore hold real players only.
std::optional<Regulars> regularsOf(std::int64_t board) {
    switch (board) {
    case TodayCoins: return Regulars{.count = 30, .least = 200, .spread = 9'000};
    case WorldCoins: return Regulars{.count = 40, .least = 5'000, .spread = 600'000};
    default: return std::nullopt;
    }
}

/// Most stand-ins play from India, the first flag; some from the neighbours that follow it.
constexpr std::int64_t homeFlag = 0;
constexpr std::uint64_t neighbourFlags = 5;

/// The client reads every one of these from every row.
Json cardOf(const Json& request) {
    Json card = Json::object({{"playerName", platform::visibleName(request["playerName"].asString())},
                              {"xpLevel", request["xpLevel"].asInt()},
                              {"countryFlag", request["countryFlag"].asInt()},
                              {"playerimagevalue", request["playerimagevalue"].asInt()},
                              {"fb_id", request["fb_id"].asString()}});
    // The key is left out when there is no picture, rather than sent empty.
    if (const std::string picture = request["picUrl"].asString(); !picture.empty())
        card.set("picUrl", picture);
    return card;
}

} // namespace

Leaderboards::Leaderboards(Database& database) : database_(database) {
    // The primary key allows a player one row per board, which REPLACE relies on. It is not an
    // integer key, so SQLite keeps a separate rowid, by which record() tells newer rows from
    // older.
    database_.run("CREATE TABLE IF NOT EXISTS scores (board TEXT, user INTEGER, value INTEGER NOT NULL,"
                  " card TEXT NOT NULL, PRIMARY KEY (board, user))");
    database_.run("CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, value DESC, user)");
    // Serves forget() and the trimming in record(), which look for a player across all boards.
    database_.run("CREATE INDEX IF NOT EXISTS scores_by_user ON scores (user)");
}

Json Leaderboards::updateAndGet(UserId user, const Json& request, std::int64_t nowMilliseconds) {
    const std::int64_t board = requireInteger(request, "leaderboardId");
    if (request["filter"].asString().size() > longestFilter)
        throw Refusal(ErrorCode::Malformed, "\"filter\" is too long");
    // The filter comes last, so a slash inside it cannot make two boards share a key.
    const std::string table =
        fmt::format("{}/{}/{}", board, periodOf(board, nowMilliseconds), request["filter"].asString());
    seatRegulars(table, board, periodOf(board, nowMilliseconds));
    record(table, user, request);

    const std::int64_t rank = database_
                                  .first("SELECT 1 + count(*) FROM scores AS mine JOIN scores AS other USING (board)"
                                         " WHERE board = ? AND mine.user = ? AND other.value >= mine.value"
                                         " AND (other.value > mine.value OR other.user < mine.user)",
                                         {table, user})
                                  ->integer(0);
    const std::int64_t top = std::clamp(request["top"].asInt(), 0, maxRows);
    // At most the rows that exist above: at rank 3, a request for 10 gives 2, and the list starts
    // at rank 1.
    const std::int64_t higher = std::min<std::int64_t>(std::clamp(request["higher"].asInt(), 0, maxRows), rank - 1);

    Json reply = okReply();
    reply.set("mine", rows(table, rank, 1)[0]);
    reply.set("top", rows(table, 1, top));
    reply.set("higher", rows(table, rank - higher, higher));
    return reply;
}

void Leaderboards::seatRegulars(const std::string& table, std::int64_t board, std::int64_t period) {
    const std::optional<Regulars> regulars = regularsOf(board);
    if (!regulars || database_.first("SELECT 1 FROM scores WHERE board = ? AND user < 0", {table}))
        return;
    const std::uint64_t seed =
        stand_ins::mixed(stand_ins::mixed(static_cast<std::uint64_t>(board)) ^ static_cast<std::uint64_t>(period));
    for (int i = 0; i < regulars->count; ++i) {
        const std::uint64_t draw = stand_ins::mixed(seed + static_cast<std::uint64_t>(i));
        const std::int64_t value =
            (regulars->least + static_cast<std::int64_t>(draw % static_cast<std::uint64_t>(regulars->spread))) / 10 *
            10;
        // Two bits of the draw, both zero one time in four.
        const bool neighbour = (draw >> 8) % 4 == 0;
        const Json card = Json::object(
            {{"playerName", std::string(stand_ins::nameOf(seed, i))},
             {"xpLevel", 1 + static_cast<std::int64_t>((draw >> 32) % 60)},
             {"countryFlag", neighbour ? 1 + static_cast<std::int64_t>((draw >> 12) % neighbourFlags) : homeFlag},
             {"playerimagevalue", static_cast<std::int64_t>((draw >> 20) % stand_ins::defaultPictures)},
             {"fb_id", ""}});
        database_.run("INSERT OR IGNORE INTO scores VALUES (?, ?, ?, ?)",
                      {table, -std::int64_t{i + 1}, value, card.dump()});
    }
}

void Leaderboards::forget(UserId user) {
    database_.run("DELETE FROM scores WHERE user = ?", {user});
}

void Leaderboards::record(const std::string& table, UserId user, const Json& request) {
    // Clamped before the sum as well as after it, since the sum must not overflow. With 50 stored
    // and 20 sent, "add" leaves 70; any other ordering leaves 20, even though that is lower.
    std::int64_t value = std::clamp(requireInteger(request, "value"), -maxScore, maxScore);
    if (requireText(request, "saveOrdering") == "add") {
        if (const auto row = database_.first("SELECT value FROM scores WHERE board = ? AND user = ?", {table, user}))
            value = std::clamp(value + row->integer(0), -maxScore, maxScore);
    }
    // REPLACE deletes the old row and inserts one with a new highest rowid, so the trimming below
    // keeps the row just written, and updateAndGet() can count on finding it.
    database_.run("REPLACE INTO scores VALUES (?, ?, ?, ?)",
                  {table, user, value, boundedRecord(cardOf(request), largestCard, "player's card")});
    database_.run("DELETE FROM scores WHERE user = ? AND rowid NOT IN"
                  " (SELECT rowid FROM scores WHERE user = ? ORDER BY rowid DESC LIMIT ?)",
                  {user, user, entriesPerPlayer});
}

Json Leaderboards::rows(const std::string& table, std::int64_t firstRank, std::int64_t count) {
    Json list = Json::array();
    std::int64_t rank = firstRank;
    for (const auto& row : database_.run(
             "SELECT card, user, value FROM scores WHERE board = ? ORDER BY value DESC, user LIMIT ? OFFSET ?",
             {table, count, firstRank - 1})) {
        Json entry = Json::parse(row.text(0));
        // Id, score and rank come from the columns and the position, not from the card, which
        // holds only what the player looked like at the last write.
        entry.set("userId", row.integer(1)).set("value", row.integer(2)).set("rank", rank++);
        list.push(std::move(entry));
    }
    return list;
}

} // namespace services
