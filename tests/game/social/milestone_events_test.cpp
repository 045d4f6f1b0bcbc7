/*
 * Checks which analytics events FCMHandler sends for match counts and challenges, with which
 * parameters and in what order. A recording analytics object is provided in place of the real one,
 * and the tests compare what it holds after calling the handler. Reporting depends on the
 * handler's isFirebaseInitialized flag, which the tests set by hand.
 */
#include "game/social/fcm_handler.h"
#include "services/recorded_analytics.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Keeps the order of recording, so the comparisons check the sequence of events as well as their
// names.
std::vector<std::string> namesOf(const services::RecordedAnalytics& analytics) {
    std::vector<std::string> names;
    for (const services::RecordedAnalytics::Event& event : analytics.events())
        names.push_back(event.name);
    return names;
}

class Milestones : public testing::Test {
protected:
    services::RecordedAnalytics analytics;
    platform::Provide<platform::Analytics> provided{analytics};
    FCMHandler handler;
};

TEST_F(Milestones, MatchCountsAreReportedAtTheirMilestonesOnly) {
    // Without this flag the handler records nothing, as the second test shows.
    handler.isFirebaseInitialized = true;
    using Names = std::vector<std::string>;
    const struct {
        std::int64_t matches;
        Names names;
    } cases[] = {
        {0, {}},
        {1, {}},
        {2, {"GameStarted_2", "GameCompleted_2"}},
        {10, {"GameStarted_10", "GameCompleted_10", "GameCompleted_5_Repeat", "GameCompleted_10_Repeat"}},
        {15, {"GameCompleted_5_Repeat"}},
        {20, {"GameStarted_20", "GameCompleted_20", "GameCompleted_5_Repeat", "GameCompleted_10_Repeat"}},
        {30, {"GameCompleted_5_Repeat", "GameCompleted_10_Repeat"}},
        {100, {"GameStarted_100", "GameCompleted_100", "GameCompleted_5_Repeat", "GameCompleted_10_Repeat"}},
    };
    for (const auto& [matches, names] : cases) {
        services::RecordedAnalytics fresh;
        // Takes the fixture's place until the end of the pass, so each case sees its own events
        // alone and the fixture's recorder is still empty for the check after the loop.
        platform::Provide<platform::Analytics> inPlace{fresh};
        handler.matchesPlayedEvent(matches, 7);
        handler.matchesCompletedEvent(matches, 7);
        // The three calls give the expected order: started, completed, then the repeats. 15
        // matches earn the repeat for 5 alone; 30 earn those for 5 and 10 but no milestone of
        // their own.
        handler.matchesCompeletedRepetedEvent(matches, 7);
        EXPECT_EQ(namesOf(fresh), names) << matches << " matches";
    }

    // 50 is a milestone as well. Both whole numbers arrive as doubles.
    handler.matchesCompletedEvent(50, 7);
    ASSERT_EQ(analytics.events().size(), 1u);
    EXPECT_EQ(analytics.events().back().parameters,
              (std::vector<platform::AnalyticsParameter>{{"MatchesPlayed", 50.0}, {"XP", 7.0}}));
}

TEST_F(Milestones, ChallengesAreReportedWithTheirLevelAndNothingBeforeThePushServiceIsUp) {
    // Calls made before the flag is set are dropped and not queued: once it is set, the list holds
    // just the five calls that follow.
    handler.ChallengeStarted(3);
    handler.matchesPlayedEvent(2, 1);
    EXPECT_TRUE(analytics.events().empty());

    handler.isFirebaseInitialized = true;
    handler.ChallengeStarted(3);
    handler.ChallengeWin(3);
    handler.ChallengeLost(4);
    handler.ChallengeRetry(4);
    handler.ChallengeCompleted(4, false);
    EXPECT_EQ(namesOf(analytics), (std::vector<std::string>{"ChallengeStarted", "ChallengeWin", "ChallengeLost",
                                                            "ChallengeRetry", "ChallengeCompleted"}));
    EXPECT_EQ(analytics.events().front().parameters, (std::vector<platform::AnalyticsParameter>{{"Level", 3.0}}));
    // The result travels as the text False, not as a boolean or a number.
    EXPECT_EQ(analytics.events().back().parameters,
              (std::vector<platform::AnalyticsParameter>{{"Level", 4.0}, {"isWon", std::string("False")}}));
}

} // namespace
} // namespace game
