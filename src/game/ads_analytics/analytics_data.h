#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The player's lifetime match statistics and day counters. Every count is stored at once.
class AnalyticsData {
public:
    // The members of the stored document; a friend's statistics are read with the same keys.
    static constexpr const char* key_totalMatches = "totalMatches";
    static constexpr const char* key_totalMatches_online = "totalMatches_online";
    static constexpr const char* key_totalMatches_offline = "totalMatches_offline";
    static constexpr const char* key_total1V1MatchesOnline = "total1V1MatchesOnline";
    static constexpr const char* key_total2V2MatchesOnline = "total2V2MatchesOnline";
    static constexpr const char* key_total1V1MatchesOffline = "total1V1MatchesOffline";
    static constexpr const char* key_total2V2MatchesOffline = "total2V2MatchesOffline";
    static constexpr const char* key_totalVictoriesOnline = "totalVictoriesOnline";
    static constexpr const char* key_totalVictoriesOffline = "totalVictoriesOffline";
    static constexpr const char* key_totalLossesOnline = "totalLossesOnline";
    static constexpr const char* key_totalLossesOffline = "totalLossesOffline";
    static constexpr const char* key_BestWinStreak = "BestWinStreak";
    static constexpr const char* key_CurrentWinsStreak = "CurrentWinsStreak";

    /// Counts a started match; `vsMode` means two against two.
    static void IncrementMatchesPlayed(bool isOnline, bool vsMode);
    static void IncrementResultValues(bool isOnline, bool isWon);

    /// The counters as Base64 of zlib-compressed JSON, the form in which they are stored and sent.
    static std::string getCompressedJson();
    /// Replaces the counters, unless the text is unreadable; then counts a match that was quit as a loss.
    static void setComplressedJson(std::string_view compressed);
    static void saveAnalyticsData();
    static void loadAnalytcisData();

    static void loadEventValues();
    static void CheckPhysicalDay();

    static inline std::int64_t totalMatches = 0;
    static inline std::int64_t totalMatchesOnline = 0;
    static inline std::int64_t totalMatchesOffline = 0;
    static inline std::int64_t total1V1MatchesOnline = 0;
    static inline std::int64_t total2V2MatchesOnline = 0;
    static inline std::int64_t total1V1MatchesOffline = 0;
    static inline std::int64_t total2V2MatchesOffline = 0;
    static inline std::int64_t totalVictoriesOnline = 0;
    static inline std::int64_t totalVictoriesOffline = 0;
    static inline std::int64_t totalLossesOnline = 0;
    static inline std::int64_t totalLossesOffline = 0;
    static inline std::int64_t bestWinStreak = 0; // the streaks count online matches only
    static inline std::int64_t currentWinStreak = 0;

    static inline int PhysicalDay = 0;     // 1 on the day of the first start
    static inline int dayGap = 0;          // whole days since the previous load
    static inline int consecuticeDays = 0; // loads that came at least a day after the previous one
};

} // namespace game
