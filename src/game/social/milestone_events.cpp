// The milestones that the platform's analytics hears of: the 2nd, 10th, 20th, 50th and 100th match started and
// completed, every 5th and 10th completed match, and each step of a challenge level.

#include "game/social/fcm_handler.h"
#include "platform/analytics.h"
#include "platform/log.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace game {
namespace {

using Parameters = std::vector<platform::AnalyticsParameter>;

constexpr std::array<std::int64_t, 5> milestoneMatches{2, 10, 20, 50, 100};

// Matches exact counts only: 20 is a milestone, 21 is not. A count that is skipped is not made up
// for later.
bool isMilestone(std::int64_t matches) {
    return std::ranges::find(milestoneMatches, matches) != milestoneMatches.end();
}

Parameters matchParameters(std::int64_t matches, int xp) {
    return {{"MatchesPlayed", double(matches)}, {"XP", double(xp)}};
}

Parameters levelParameters(int level) {
    return {{"Level", double(level)}};
}

/// The platform's analytics must never cost the caller its step.
void logMilestone(const FCMHandler& handler, std::string name, Parameters parameters) {
    // An event that comes before initialisation is dropped, not queued.
    if (!handler.isFirebaseInitialized)
        return;
    // Covers the lookup of the service as well as the logging. Name and parameters are moved into
    // the call, so the warning gives only the failure's text.
    try {
        if (platform::Analytics* service = platform::facilityIfAny<platform::Analytics>())
            service->logEvent(std::move(name), std::move(parameters));
    } catch (const std::exception& failure) {
        platform::log(platform::LogLevel::Warning, fmt::format("a milestone was not logged: {}", failure.what()));
    }
}

} // namespace

void FCMHandler::matchesPlayedEvent(std::int64_t totalMatches, int xp) {
    // The count is part of the event's name as well as a parameter: the 20th start is logged as
    // GameStarted_20.
    if (isMilestone(totalMatches))
        logMilestone(*this, fmt::format("GameStarted_{}", totalMatches), matchParameters(totalMatches, xp));
}

void FCMHandler::matchesCompletedEvent(std::int64_t totalMatches, int xp) {
    if (isMilestone(totalMatches))
        logMilestone(*this, fmt::format("GameCompleted_{}", totalMatches), matchParameters(totalMatches, xp));
}

void FCMHandler::matchesCompeletedRepetedEvent(std::int64_t totalMatches, int /*xp*/) {
    // Zero needs its own test, since 0 % 5 is 0 and would otherwise count as a fifth match.
    if (totalMatches == 0 || totalMatches % 5 != 0)
        return;
    logMilestone(*this, "GameCompleted_5_Repeat", {});
    // Every tenth match is also a fifth one: 15 logs only the first event, 20 logs both. These
    // come on top of the GameCompleted_20 that matchesCompletedEvent logs when it is given the
    // same count.
    if (totalMatches % 10 == 0)
        logMilestone(*this, "GameCompleted_10_Repeat", {});
}

void FCMHandler::ChallengeStarted(int level) {
    logMilestone(*this, "ChallengeStarted", levelParameters(level));
}

void FCMHandler::ChallengeCompleted(int level, bool isWon) {
    Parameters parameters = levelParameters(level);
    // The outcome travels as the word True or False, whereas the level goes as a number.
    parameters.push_back({"isWon", std::string(isWon ? "True" : "False")});
    logMilestone(*this, "ChallengeCompleted", std::move(parameters));
}

void FCMHandler::ChallengeWin(int level) {
    logMilestone(*this, "ChallengeWin", levelParameters(level));
}

void FCMHandler::ChallengeLost(int level) {
    logMilestone(*this, "ChallengeLost", levelParameters(level));
}

void FCMHandler::ChallengeRetry(int level) {
    logMilestone(*this, "ChallengeRetry", levelParameters(level));
}

} // namespace game
