#include "services/backend/game_config.h"

#include <algorithm>

namespace services {

namespace {

/// Not a setting of the game: it says which option of each test a device is given.
constexpr std::string_view groupsKey = "ABTestGroups";

// The events' schedule. A "CarromEventList" among the settings replaces the computed one.
constexpr std::string_view scheduleKey = "CarromEventList";
constexpr int eventSlots = 3;
constexpr int eventContentVersion = 2;
/// Devices count from one second after the Unix epoch.
constexpr std::int64_t eventEpoch = 1000;
constexpr std::int64_t dayMilliseconds = 86'400'000;
constexpr std::int64_t weekMilliseconds = 7 * dayMilliseconds;
/// A device compares the windows with its local time, which may be 14 hours away from UTC: a day at either end is
/// slack enough.
constexpr std::int64_t slack = dayMilliseconds;

// The season pass. Seasons follow each other from a fixed day, each "seasonLengthDays" long, so that a restart of the
// backend keeps the one that runs. "seasonOver" puts its end a minute into the past, and "announceNextSeason" names
// the next season, which starts at that end.
constexpr std::string_view seasonIdKey = "seasonID";
constexpr int buildSeason = 56;
constexpr std::int64_t firstSeasonStart = 1'704'067'200'000 - eventEpoch; // 2024-01-01 00:00 UTC
constexpr std::int64_t minuteMilliseconds = 60'000;

/// The end of the free booster's campaign, from the devices' epoch; a fixed one may be set among the settings.
constexpr std::string_view boosterEndKey = "booster_end_time";

// "VersionOnServer" is left out: set it to refuse online play to older versions.
constexpr std::string_view defaults = R"({
    "Country": "India",
    "CountryCode": "IN",
    "enableAutoScrollSnap": true,

    "useBots": true,
    "insertBotsAfterTimer": 8,
    "maxLobbiesOpenedForBots": 8,

    "matchMakingWaitTime": 5,
    "reducePercTrophies": 10,
    "nearPercTrophies": 30,
    "shieldsGapAllowed": [300, 500, 1500, 3500],
    "shieldsSlabs": [300, 500, 1000, 1500],
    "shieldsGapHardCapWaitTime": 3,
    "trophiesOnVictory": [8, 14, 21, 29, 37, 45, 53, 61, 69],
    "trophiesOnLoss": [3, 6, 9, 13, 17, 21, 25, 29, 33],
    "enable_vivox": true,

    "isLeagueSystemActive": true,
    "facebook_login_Enable_from_Server": false,

    "OFFTER_PRICE": [10, 30, 75],
    "ACTUAL_PRICE": [10, 25, 50],
    "PERCENTAGE_PRICE": [0, 20, 50],
    "default_booster": 5,
    "booster_Infinite_index": 1,
    "booster_limit_Time": 600000,
    "removeAds": {"removeAdsCoinReward": 10000, "removeAdsGemReward": 100, "removeAdsDscountPercent": 20},

    "AdSettings": {
        "launchDelay": 120,
        "disableOtherMedGroupFallBack": false,
        "FormatBasedGap": [
            {"AD_FORMAT_TYPE": 0, "allGapEntries": [{"AD_FORMAT_TYPE": 0, "delay": 300},
                                                    {"AD_FORMAT_TYPE": 1, "delay": 120},
                                                    {"AD_FORMAT_TYPE": 2, "delay": 120}]},
            {"AD_FORMAT_TYPE": 1, "allGapEntries": [{"AD_FORMAT_TYPE": 0, "delay": 120},
                                                    {"AD_FORMAT_TYPE": 2, "delay": 120}]}
        ]
    },
    "shitAdFromAbTesting": 1,
    "blockResumeAd": true,
    "zyndarAnalyticsOn": true,
    "enableAnalytics": true,
    "EventAvailable_Version": 2,
    "seasonLengthDays": 30,
    "seasonOver": false,
    "announceNextSeason": false,
    "ABTestGroups": {"analtyics": "On", "AdsAB": "admob_ironsource"}
})";

} // namespace

GameConfig::GameConfig() {
    change(Json::parse(defaults));
}

void GameConfig::change(const Json& changes) {
    for (const auto& [key, value] : changes.members()) {
        if (key == groupsKey)
            groups_ = value;
        else if (value.exists())
            settings_.set(key, value);
        else
            settings_.erase(key);
    }
}

Json GameConfig::eventSchedule(std::int64_t utcMilliseconds) {
    // A run lasts a week, so that the progress of a run, which is kept under its start, outlives the requests.
    const std::int64_t now = utcMilliseconds - eventEpoch;
    const std::int64_t week = now - now % weekMilliseconds;
    Json slots = Json::array();
    for (int slot = 0; slot < eventSlots; ++slot)
        slots.push(Json::object({{"ServerVersion", eventContentVersion},
                                 {"ServerStartTime", week - slack},
                                 {"ServerEndTime", week + weekMilliseconds + slack}}));
    return slots;
}

/// The free booster's campaign runs to the end of the week, as an event's run does.
std::int64_t GameConfig::offerEnd(std::int64_t utcMilliseconds) {
    const std::int64_t now = utcMilliseconds - eventEpoch;
    return now - now % weekMilliseconds + weekMilliseconds;
}

Json GameConfig::forRequest(const Json& request, std::int64_t utcMilliseconds) const {
    const Json groups = assignGroups(request["ABTestResult"]);
    Json config = settings_;
    if (!config.has(scheduleKey))
        config.set(scheduleKey, eventSchedule(utcMilliseconds));
    if (!config.has(seasonIdKey))
        addSeason(config, utcMilliseconds);
    if (!config.has(boosterEndKey))
        config.set(boosterEndKey, offerEnd(utcMilliseconds));
    // A device looks under "Data" of whatever it was handed: the whole start-up reply, or the welcome's settings.
    config.set("ABTestResult", groups);
    config.set("Data", Json::object({{"ABTestResult", groups}}));
    return config;
}

void GameConfig::addSeason(Json& config, std::int64_t utcMilliseconds) {
    const std::int64_t now = utcMilliseconds - eventEpoch;
    const std::int64_t length = std::max<std::int64_t>(1, config["seasonLengthDays"].asLong(30)) * dayMilliseconds;
    const std::int64_t start = firstSeasonStart + std::max<std::int64_t>(0, now - firstSeasonStart) / length * length;
    const std::int64_t end = config["seasonOver"].asBool() ? now - minuteMilliseconds : start + length;
    config.set(seasonIdKey, buildSeason).set("seasonStartTime", start).set("seasonNoofDay", end);
    if (config["announceNextSeason"].asBool())
        config.set("next_seasonID", buildSeason + 1)
            .set("next_season_startTime", end)
            .set("next_season_endTime", end + length);
    else
        config.set("next_seasonID", buildSeason + 1);
}

/// A device keeps the options that it reports as final.
Json GameConfig::assignGroups(const Json& deviceTests) const {
    Json assigned = Json::array();
    for (const Json& test : deviceTests.items()) {
        const Json& option = groups_[test["name"].asString()];
        if (option.exists() && !test["isResultReceived"].asBool())
            assigned.push(Json::object({{"name", test["name"]}, {"result", option}}));
    }
    return assigned;
}

} // namespace services
