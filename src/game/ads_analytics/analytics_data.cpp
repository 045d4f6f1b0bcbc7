/*
 * Keeps the player's match counters in static fields and mirrors them to the preferences as one
 * compressed JSON record. One table pairs each counter with its key, and both writing and reading
 * walk it, so the two directions cannot drift apart. Each counted match or result rewrites the
 * whole record, so counters should be loaded before anything is counted, or the stored ones are
 * overwritten. `loadEventValues` restores the record first and then brings the day counters up to
 * date, which are stored under keys of their own.
 */
#include "game/ads_analytics/analytics_data.h"

#include "game/core/document_zip.h"
#include "game/core/preference_keys.h"
#include "game/core/server_clock.h"
#include "platform/clock.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <algorithm>

namespace game {
namespace {

using platform::Json;
using Data = AnalyticsData;

constexpr const char* recordKey = "AnalyticsData";
constexpr const char* firstStartKey = "physicalDayInMill";
constexpr const char* lastSeenKey = "lastSeenInMill";
constexpr const char* returnDaysKey = "consecuticeDays";

// Ties a JSON key to the static field it stands for. `value` is a reference, so reading a record
// through the table changes `AnalyticsData` itself.
struct Counter {
    const char* key;
    std::int64_t& value;
    bool isStreak = false;
};

// In the order in which they are written.
constexpr Counter counters[] = {
    {Data::key_totalMatches, Data::totalMatches},
    {Data::key_totalMatches_offline, Data::totalMatchesOffline},
    {Data::key_totalMatches_online, Data::totalMatchesOnline},
    {Data::key_total1V1MatchesOnline, Data::total1V1MatchesOnline},
    {Data::key_total2V2MatchesOnline, Data::total2V2MatchesOnline},
    {Data::key_totalVictoriesOnline, Data::totalVictoriesOnline},
    {Data::key_totalVictoriesOffline, Data::totalVictoriesOffline},
    {Data::key_BestWinStreak, Data::bestWinStreak, true},
    {Data::key_CurrentWinsStreak, Data::currentWinStreak, true},
    {Data::key_total1V1MatchesOffline, Data::total1V1MatchesOffline},
    {Data::key_total2V2MatchesOffline, Data::total2V2MatchesOffline},
    {Data::key_totalLossesOnline, Data::totalLossesOnline},
    {Data::key_totalLossesOffline, Data::totalLossesOffline},
};

// Settles a match that was quit: a stored 1 is an online loss, another value an offline one, and
// -1 or no value means there is nothing to settle. Deleting the key keeps the next load from
// counting the same match again.
void countLeftMatchAsLost() {
    const int left = platform::preferences().getInt(preference_keys::onlineGameLeft, -1);
    if (left == -1)
        return;
    Data::IncrementResultValues(left == 1, false);
    platform::preferences().deleteKey(preference_keys::onlineGameLeft);
}

// Times are kept as text because milliseconds since an epoch outgrow the `int` of `getInt`. Text
// that is missing or is no number gives the fallback.
std::int64_t storedNumber(const char* key, std::int64_t fallback) {
    return platform::parseLong(platform::preferences().getString(key)).value_or(fallback);
}

void storeNumber(const char* key, std::int64_t value) {
    platform::preferences().setString(key, std::to_string(value));
}

// Drops the started day: 36 hours give 1, 23 hours give 0.
int wholeDays(std::int64_t milliseconds) {
    return static_cast<int>(milliseconds / platform::millisecondsPerDay);
}

} // namespace

void AnalyticsData::IncrementMatchesPlayed(bool isOnline, bool vsMode) {
    ++totalMatches;
    if (isOnline) {
        ++totalMatchesOnline;
        ++(vsMode ? total2V2MatchesOnline : total1V1MatchesOnline);
    } else {
        ++totalMatchesOffline;
        ++(vsMode ? total2V2MatchesOffline : total1V1MatchesOffline);
    }
    saveAnalyticsData();
}

void AnalyticsData::IncrementResultValues(bool isOnline, bool isWon) {
    if (isOnline) {
        ++(isWon ? totalVictoriesOnline : totalLossesOnline);
        currentWinStreak = isWon ? currentWinStreak + 1 : 0;
        // Must follow the update of the current streak. From a current and best streak of 4, a win
        // gives 5 and 5; a loss then gives 0 and leaves the best at 5.
        bestWinStreak = std::max(bestWinStreak, currentWinStreak);
    } else {
        ++(isWon ? totalVictoriesOffline : totalLossesOffline);
    }
    saveAnalyticsData();
}

std::string AnalyticsData::getCompressedJson() {
    Json record = Json::object();
    for (const Counter& counter : counters)
        record.set(counter.key, counter.value);
    return zipDocument(record.dump());
}

void AnalyticsData::setComplressedJson(std::string_view compressed) {
    const Json record = Json::parse(unzipDocument(compressed).value_or(""));
    if (!record.isObject())
        return;
    // One key decides for both streaks; without it they keep the values they have in memory.
    const bool hasStreaks = record.has(key_CurrentWinsStreak); // older records have none
    for (const Counter& counter : counters)
        if (hasStreaks || !counter.isStreak)
            counter.value = record[counter.key].asLong();
    // Has to come after the counters are replaced, because it adds to them and saves the result.
    countLeftMatchAsLost();
}

void AnalyticsData::saveAnalyticsData() {
    platform::preferences().setString(recordKey, getCompressedJson());
    platform::preferences().save();
}

void AnalyticsData::loadAnalytcisData() {
    setComplressedJson(platform::preferences().getString(recordKey));
}

void AnalyticsData::loadEventValues() {
    loadAnalytcisData();
    CheckPhysicalDay();
}

void AnalyticsData::CheckPhysicalDay() {
    const std::int64_t now = ServerClock::serverMillis();
    const std::int64_t startingDayTime = storedNumber(firstStartKey, now);
    const std::int64_t lastSeenTime = storedNumber(lastSeenKey, now);
    // A clock that went back gives 0 instead of a negative gap. On the first load both times fall
    // back to `now`, so the gap is 0 and `PhysicalDay` is 1.
    dayGap = std::max(wholeDays(now - lastSeenTime), 0);
    consecuticeDays = static_cast<int>(storedNumber(returnDaysKey, 0)) + (dayGap >= 1 ? 1 : 0);
    PhysicalDay = 1 + wholeDays(now - startingDayTime);

    storeNumber(returnDaysKey, consecuticeDays);
    // The first load fixes the starting time; later loads write the same value back.
    storeNumber(firstStartKey, startingDayTime);
    storeNumber(lastSeenKey, now);
    storeNumber("Day", PhysicalDay);
    platform::preferences().save();
}

} // namespace game
