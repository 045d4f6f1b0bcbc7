/*
 * Checks how SocialManager writes a number of seconds as text, and how FriendsProfileStats fills a
 * set of figures from a zipped JSON record. The records are packed with
 * HttpRequestHandler::ZipData and read over known earlier figures, so a result shows whether a
 * figure was replaced, kept or cleared.
 */
#include "game/backend/http_request_handler.h"
#include "game/social/friends_profile_stats.h"
#include "game/social/social_manager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// 3'725 is 1 hour, 2 minutes and 5 seconds. From an hour up, zero seconds are left out but zero
// minutes are not; below an hour zero seconds are written too, and the text ends in a blank.
TEST(GiftWait, ReadsInHoursMinutesAndSecondsWithTheirBlanks) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {3'725, "01 HR 02 MIN 05 SEC"},
        {3'605, "01 HR 00 MIN 05 SEC"},
        {7'200, "02 HR 00 MIN"},
        {86'399, "23 HR 59 MIN 59 SEC"},
        {125, "02 MIN 05 SEC "},
        {60, "01 MIN 00 SEC "},
        {5, "05 SEC "},
        {1, "01 SEC "},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SocialManager::GetFormattedTime(seconds), text) << seconds;
}

TEST(FriendsStatistics, AreReadFromTheProfilesTextAndKeptWhereItSaysNothing) {
    // The five values differ from each other and from zero, so a kept figure cannot pass for a
    // cleared one.
    const FriendsProfileStats::Figures before{.totalMatches = 9,
                                              .totalMatchesOnline = 8,
                                              .totalVictoriesOnline = 7,
                                              .bestWinStreak = 6,
                                              .currentWinStreak = 5};
    const auto read = [&](std::string_view text) {
        FriendsProfileStats::Figures figures = before;
        FriendsProfileStats::setComplressedJson(text, figures);
        return figures;
    };
    const auto zipped = [](const char* json) { return HttpRequestHandler::ZipData(json); };

    const FriendsProfileStats::Figures empty = read("");
    EXPECT_EQ(empty.totalMatchesOnline + empty.totalVictoriesOnline + empty.bestWinStreak, 0) << "none: zeros";
    EXPECT_EQ(read("not a record").totalVictoriesOnline, 7) << "unreadable: as before";

    const FriendsProfileStats::Figures old =
        read(zipped(R"({"totalMatches":4,"totalMatches_online":3,"totalVictoriesOnline":2})"));
    EXPECT_EQ(old.totalMatchesOnline, 3);
    EXPECT_EQ(old.totalVictoriesOnline, 2);
    EXPECT_EQ(old.bestWinStreak, 6) << "an older record has no streaks";

    const FriendsProfileStats::Figures full =
        read(zipped(R"({"totalMatches_online":3,"totalVictoriesOnline":-2,"CurrentWinsStreak":1,"BestWinStreak":2})"));
    // The -2 is raised to zero; ignoring it would have left the earlier 7.
    EXPECT_EQ(full.totalVictoriesOnline, 0) << "no negative count";
    EXPECT_EQ(full.currentWinStreak, 1);
    EXPECT_EQ(full.bestWinStreak, 2);
}

} // namespace
} // namespace game
