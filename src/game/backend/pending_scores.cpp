/*
 * Works out how many won coins each leaderboard request should carry, and takes them off the
 * board's pending amount once the request is reported as counted. take() queues an amount for its
 * board and settle() removes the oldest one, so both must run in the same order. The pending
 * totals are shared with HttpRequestHandler and kept in the preferences, from which load() brings
 * them back.
 */
#include "game/backend/pending_scores.h"

#include "game/backend/http_request_handler.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <numeric>

namespace game {

namespace {

enum Board { World, Today, Country };

/// The today and country boards are fed from one amount, which only the today board's replies bring down. This is
/// what the country board lacks beyond that amount: negative while it is ahead.
constexpr const char* countryLagKey = "countryCoinsLag";

std::optional<Board> boardOf(HTTP_STATE operation) {
    using enum HTTP_STATE;
    switch (operation) {
    case UPDATE_WORLD_LEADERBOARD:
    case UPDATE_WORLD_LEADERBOARD_BACKGROUND: return World;
    case UPDATE_TODAY_LEADERBOARD:
    case UPDATE_TODAY_LEADERBOARD_BACKGROUND: return Today;
    case UPDATE_COUNTRY_LEADERBOARD:
    case UPDATE_COUNTRY_LEADERBOARD_BACKGROUND: return Country;
    default: return std::nullopt;
    }
}

std::int64_t storedAmount(const char* key) {
    return platform::parseLong(platform::preferences().getString(key)).value_or(0);
}

void store(const char* key, std::int64_t amount) {
    platform::preferences().setString(key, std::to_string(amount));
    platform::preferences().save();
}

std::int64_t pendingOn(Board board) {
    if (board == World)
        return HttpRequestHandler::world_lb_win_CoinsToAdd;
    // With 100 coins won, a counted today request leaves the shared amount at 0 and the lag at
    // 100, so the country board still has 0 + 100 pending. If the country request counts first,
    // the lag is -100 and the country board has 100 - 100 = 0.
    return HttpRequestHandler::currentCoinsToAdd + (board == Country ? storedAmount(countryLagKey) : 0);
}

void countOn(Board board, std::int64_t amount) {
    switch (board) {
    case World: store(HttpRequestHandler::worldCoinsKey, HttpRequestHandler::world_lb_win_CoinsToAdd -= amount); break;
    case Today:
        store(HttpRequestHandler::currentCoinsKey, HttpRequestHandler::currentCoinsToAdd -= amount);
        store(countryLagKey, storedAmount(countryLagKey) + amount);
        break;
    case Country: store(countryLagKey, storedAmount(countryLagKey) - amount); break;
    }
}

} // namespace

void PendingScores::load() {
    HttpRequestHandler::currentCoinsToAdd = storedAmount(HttpRequestHandler::currentCoinsKey);
    HttpRequestHandler::world_lb_win_CoinsToAdd = storedAmount(HttpRequestHandler::worldCoinsKey);
}

std::int64_t PendingScores::take(HTTP_STATE operation) {
    const Board board = boardOf(operation).value();
    auto& amounts = underWay_[board];
    const std::int64_t carried = std::accumulate(amounts.begin(), amounts.end(), std::int64_t{0});
    // With 130 pending and 100 already queued, this request takes 30. A 0 is queued as well,
    // because settle() removes one entry for each request.
    return amounts.emplace_back(pendingOn(board) - carried);
}

void PendingScores::settle(HTTP_STATE operation, bool counted) {
    const std::optional<Board> board = boardOf(operation);
    if (!board || underWay_[*board].empty())
        return;
    if (counted)
        countOn(*board, underWay_[*board].front());
    // A failed request's amount leaves the queue too but stays pending, so a later take() includes
    // it.
    underWay_[*board].pop_front();
}

} // namespace game
