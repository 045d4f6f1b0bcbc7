// The events that the game reports, each with its parameters in the order in which they are sent.

#include "game/ads_analytics/zyndar_analytics.h"

#include "game/core/match_kind.h"
#include "platform/preferences.h"

#include <array>

namespace game {

using platform::Json;

namespace {

using Amount = ZyndarAnalytics::Amount;

// Used alone for the overall count and, with a mode's name appended, for the count of that mode.
constexpr const char* KEY_TOTAL_MATCHES = "TotalMatchesAppAnalytics";

// By MatchMode.
constexpr std::array<std::string_view, 11> modeNames{
    "AI_2",         "AI_4", "Online_2",   "Online_4",      "SameDevice_2",
    "SameDevice_4", "FTUE", "challanges", "rotatingBoard", "circularMultiplayer",
    "MiniGame"};

// By step. Two steps have no event.
constexpr std::array<std::string_view, 11> tutorialEvents{
    "FTUEStart",     "", "FTUESkipTutorial", "FTUECongratulation", "FTUEMatchStart",    "FTUEMatchLeave",
    "FTUEMatchOver", "", "FTUEFinished",     "FTUEItemSelect",     "FTUEItemPuckSelect"};

// The cast turns a negative value into a huge one, so a single comparison covers both ends: 2
// gives "Online_2", while -1 and 11 give "none".
std::string getMode(MatchMode mode) {
    return std::string(std::size_t(mode) < modeNames.size() ? modeNames[std::size_t(mode)] : "none");
}

/// The count as it was before.
int getKeyValue(const std::string& key, bool incr) {
    const int count = platform::preferences().getInt(key);
    if (incr)
        platform::preferences().setInt(key, count + 1);
    // With 7 stored and `incr` set, 8 is written and 7 is returned.
    return count;
}

// Reads the mode of the current match, so it must be called while MatchKind still describes that
// match. For "AI_2" the second counter is kept under "TotalMatchesAppAnalyticsAI_2". The mode
// names are thus part of the stored keys, and renaming one starts its count afresh.
Json matchCounts(bool countThisMatch) {
    const std::string mode = getMode(MatchKind::current().gameMode);
    return Json::object({{"Mode", mode},
                         {"TotalMatches", getKeyValue(KEY_TOTAL_MATCHES, countThisMatch)},
                         {"TotalMatchesSpecific", getKeyValue(KEY_TOTAL_MATCHES + mode, countThisMatch)}});
}

Json standing(int day, Amount matches, Amount gems, Amount coins) {
    return Json::object({{"physicalDay", day}, {"TotalGameCount", matches}, {"Gems", gems}, {"Coins", coins}});
}

// Adds the level as "XP" to the four fields of the shorter overload.
Json standing(int day, Amount matches, Amount gems, Amount coins, int level) {
    return standing(day, matches, gems, coins).set("XP", level);
}

// Takes its parameters by value and appends to that copy, so these three fields follow those that
// the caller has set.
Json withWealth(Json parameters, Amount gems, Amount coins, int level) {
    return parameters.set("Gems", gems).set("Coins", coins).set("XP", level);
}

Json challenge(int index, Amount gems, Amount coins, int level) {
    return withWealth(Json::object({{"index", index}}), gems, coins, level);
}

Json purchase(int day, Amount gems, Amount coins, int level) {
    return withWealth(Json::object({{"physicalDay", day}}), gems, coins, level);
}

// Serves sources and sinks alike. The direction lies in the event's name alone, and `value` is
// sent with the sign it came with.
Json transfer(int day, Amount matches, Amount gems, Amount coins, Amount value, std::string_view source) {
    return standing(day, matches, gems, coins).set("value", value).set("source", source);
}

// `trackKey` is the name under which `track` is sent, which lets seasons and events share this
// shape.
Json trackReward(int day, const char* trackKey, int track, int step) {
    return Json::object({{"physicalDay", day}, {trackKey, track}, {"rewardCollectIndex", step}});
}

// A format without a name yields null parameters, so its event goes out without an "AdType".
Json adFormat(AdUnitType type) {
    return nameOf(type).empty() ? Json() : Json::object({{"AdType", nameOf(type)}});
}

// Sends the type both as text and as a number. The text is not always the enumerator's name:
// NORMAL goes out as "RotatingBoard".
Json eventMatch(EventType type) {
    Json parameters = Json::object();
    switch (type) {
    case EventType::NORMAL: parameters.set("EventType", "RotatingBoard"); break;
    case EventType::MULTIPLAYER: parameters.set("EventType", "Multiplayer"); break;
    case EventType::CHALLENGE:
        parameters.set("EventType", "Challenge");
        // The level comes from a hook that may be unset, in which case 0 is sent. It is read when
        // the event is built, so the hook must still know the level of the match being reported.
        parameters.set("ChallengeIndex",
                       ZyndarAnalytics::eventChallengeLevel ? ZyndarAnalytics::eventChallengeLevel() : 0);
        break;
    }
    return parameters.set("EventIndex", int(type));
}

// Here the caller supplies the level, and the type goes out as its number without the text that
// eventMatch() adds.
Json eventLevel(EventType type, int level) {
    return Json::object({{"EventIndex", int(type)}, {"Level", level}});
}

} // namespace

// Calls actualFireEvent(), so this event reaches the in-house server but not the platform's
// analytics. The start and the end of a game below do the same.
void ZyndarAnalytics::GameOpened(int day, Amount matches, Amount gems, Amount coins, int level) {
    actualFireEvent("GameOpen", standing(day, matches, gems, coins, level));
}

void ZyndarAnalytics::FTUE_EVENT(int ftueIndex) {
    // The range is tested before the array is read, and the cast sends negative steps out of range
    // as well. Step 0 fires "FTUEStart", steps 1 and 7 are empty and fire nothing, and step 11 is
    // past the end.
    if (std::size_t(ftueIndex) < tutorialEvents.size() && !tutorialEvents[ftueIndex].empty())
        newFireEvent(tutorialEvents[ftueIndex]);
}

void ZyndarAnalytics::AdShownEvent(AdUnitType unitType) {
    newFireEvent("AdShownEvent", adFormat(unitType));
}

void ZyndarAnalytics::AdShownFailed(AdUnitType unitType) {
    newFireEvent("AdShownFailed", adFormat(unitType));
}

void ZyndarAnalytics::fireGameStartEvent() {
    // This is the one event that advances the counters. With 7 matches stored it reports 7 and
    // leaves 8 behind.
    actualFireEvent("InGameStarted", matchCounts(true));
}

void ZyndarAnalytics::fireGameOverEvent(bool win) {
    // Reads the counters without advancing them, so the match that started with 7 ends with 8,
    // provided no other has started since.
    actualFireEvent("GameOver", matchCounts(false).set("Victory", win ? "win" : "lose"));
}

// The unnamed flag is accepted but not sent.
void ZyndarAnalytics::OnlineGameStart(bool, int day, Amount matches, Amount gems, Amount coins, int level,
                                      int player_mode, int game_mode, int lobby_mode) {
    Json data = standing(day, matches, gems, coins, level);
    data.set("player_mode", player_mode).set("game_mode", game_mode).set("lobby_mode", lobby_mode);
    newFireEvent("OnlineGameStart", data);
}

// Takes game, lobby and player mode in that order, whereas OnlineGameStart() takes the player mode
// first. All are plain ints, so the compiler would not notice a swap; the fields themselves go out
// in the same order for both events.
void ZyndarAnalytics::OnlineGameOver(bool, int day, Amount matches, Amount gems, Amount coins, int level, int game_mode,
                                     int lobby_mode, int player_mode, bool isWinner) {
    Json data = standing(day, matches, gems, coins, level);
    data.set("player_mode", player_mode).set("game_mode", game_mode).set("lobby_mode", lobby_mode);
    newFireEvent("OnlineGameOver", data.set("isWinner", isWinner));
}

// Sends the game mode but no player or lobby mode, unlike the online events.
void ZyndarAnalytics::PlayWithFriendStart(int day, Amount matches, Amount gems, Amount coins, int level,
                                          int game_mode) {
    newFireEvent("PlayWithFriendStart", standing(day, matches, gems, coins, level).set("game_mode", game_mode));
}

void ZyndarAnalytics::PlayWithFriendEnd(int day, Amount matches, Amount gems, Amount coins, int level, int game_mode,
                                        bool isWinner) {
    newFireEvent("PlayWithFriendEnd",
                 standing(day, matches, gems, coins, level).set("game_mode", game_mode).set("isWinner", isWinner));
}

// The start and the end of a computer match send the same fields in the same order, and the end
// adds "isWinner". A field added to one belongs in the other if the two are to be compared.
void ZyndarAnalytics::PlayWithComputerStart(int day, Amount matches, Amount gems, Amount coins, int level,
                                            int player_mode, int game_mode, int difficultyLevel) {
    Json data = standing(day, matches, gems, coins, level);
    data.set("player_mode", player_mode).set("game_mode", game_mode).set("difficultyLevel", difficultyLevel);
    newFireEvent("PlayWithComputerStart", data);
}

void ZyndarAnalytics::PlayWithComputerEnd(int day, Amount matches, Amount gems, Amount coins, int level,
                                          int player_mode, int game_mode, int difficultyLevel, bool isWinner) {
    Json data = standing(day, matches, gems, coins, level);
    data.set("player_mode", player_mode).set("game_mode", game_mode).set("difficultyLevel", difficultyLevel);
    newFireEvent("PlayWithComputerEnd", data.set("isWinner", isWinner));
}

// The milestone is told by the name alone; the amounts and the level passed in are not sent. The
// next method works the same way.
void ZyndarAnalytics::TenMatchCompleted(Amount, Amount, int) {
    newFireEvent("TenMatchCompleted");
}

void ZyndarAnalytics::TwintyMatchCompleted(Amount, Amount, int) {
    newFireEvent("TwintyMatchCompleted");
}

// The unnamed number after `index` is not sent in any of the five challenge events, which share
// their fields through challenge().
void ZyndarAnalytics::ChallangeStart(int index, int, Amount gems, Amount coins, int level) {
    newFireEvent("ChallangeStart", challenge(index, gems, coins, level));
}

void ZyndarAnalytics::ChallangeCompleted(int index, int, Amount gems, Amount coins, int level, bool) {
    newFireEvent("ChallangeCompleted", challenge(index, gems, coins, level));
}

void ZyndarAnalytics::ChallengeWin(int index, int, Amount gems, Amount coins, int level, int starCount) {
    newFireEvent("ChallengeWin", challenge(index, gems, coins, level).set("starCount", starCount));
}

void ZyndarAnalytics::ChallengeLose(int index, int, Amount gems, Amount coins, int level) {
    newFireEvent("ChallengeLose", challenge(index, gems, coins, level));
}

void ZyndarAnalytics::ChallengeRetry(int index, int, Amount gems, Amount coins, int level) {
    newFireEvent("ChallengeRetry", challenge(index, gems, coins, level));
}

void ZyndarAnalytics::EventPlayStart(EventType eventIndex) {
    newFireEvent("EventPlayStart", eventMatch(eventIndex));
}

// The server sees the string, here "EventWin", and not the method's name, so either can be renamed
// without the other.
void ZyndarAnalytics::Event_WIN(EventType eventIndex) {
    newFireEvent("EventWin", eventMatch(eventIndex));
}

void ZyndarAnalytics::Event_Lose(EventType eventIndex) {
    newFireEvent("EventLose", eventMatch(eventIndex));
}

void ZyndarAnalytics::Event_Lose_GAME_CONTINUE(EventType eventIndex) {
    newFireEvent("EventLoseGameContinue", eventMatch(eventIndex));
}

void ZyndarAnalytics::Event_ChallegeWin(EventType eventIndex, int level) {
    newFireEvent("EventChallegeWin", eventLevel(eventIndex, level));
}

// The method says "Loose" but the event is sent as "EventChallegeLose"; whoever reads the reports
// must look for the latter.
void ZyndarAnalytics::Event_ChallegeLoose(EventType eventIndex, int level) {
    newFireEvent("EventChallegeLose", eventLevel(eventIndex, level));
}

void ZyndarAnalytics::Event_ChallegeLoose_GAME_CONTINUE(EventType eventIndex, int level) {
    newFireEvent("EventChallegeLoseGameContinue", eventLevel(eventIndex, level));
}

// The unnamed number between `matches` and `gems` is left out of the event. It has the same place
// in all four source and sink methods, so callers must still pass something there.
void ZyndarAnalytics::CoinsSource(int day, Amount matches, int, Amount gems, Amount coins, Amount value,
                                  std::string_view source) {
    newFireEvent("CoinsSource", transfer(day, matches, gems, coins, value, source));
}

void ZyndarAnalytics::GemsSource(int day, Amount matches, int, Amount gems, Amount coins, Amount value,
                                 std::string_view source) {
    newFireEvent("GemsSource", transfer(day, matches, gems, coins, value, source));
}

void ZyndarAnalytics::CoinsSink(int day, Amount matches, int, Amount gems, Amount coins, Amount value,
                                std::string_view source) {
    newFireEvent("CoinsSink", transfer(day, matches, gems, coins, value, source));
}

void ZyndarAnalytics::GemsSink(int day, Amount matches, int, Amount gems, Amount coins, Amount value,
                               std::string_view source) {
    newFireEvent("GemsSink", transfer(day, matches, gems, coins, value, source));
}

void ZyndarAnalytics::CoinsPurchased(int day, Amount gems, Amount coins, int level, int valueCoin) {
    // "Coins" and "coins" are separate fields that differ only in case: `coins` of 900 and
    // `valueCoin` of 200 give "Coins": 900 and "coins": 200. GemsPurchased() relies on the same
    // distinction, so the keys must not be folded to one case.
    newFireEvent("CoinsPurchased", purchase(day, gems, coins, level).set("coins", valueCoin));
}

void ZyndarAnalytics::GemsPurchased(int day, Amount gems, Amount coins, int level, int valueGems) {
    newFireEvent("GemsPurchased", purchase(day, gems, coins, level).set("gems", valueGems));
}

void ZyndarAnalytics::BoosterPurchased(int day, Amount gems, Amount coins, int level, int boosterCount,
                                       int totalBooster) {
    newFireEvent("BoosterPurchased",
                 purchase(day, gems, coins, level).set("boosterCount", boosterCount).set("TotalBooster", totalBooster));
}

// Starts from empty parameters, so gems, coins and level are all that is sent. The day, the match
// count and the last number are dropped, as they are for the daily task below.
void ZyndarAnalytics::AchivementRewardCollected(int, Amount, Amount gems, Amount coins, int level, int) {
    newFireEvent("AchivementRewardCollected", withWealth({}, gems, coins, level));
}

void ZyndarAnalytics::DailyTaskRewardCollected(int, Amount, Amount gems, Amount coins, int level, int) {
    newFireEvent("DailyTaskRewardCollected", withWealth({}, gems, coins, level));
}

void ZyndarAnalytics::SeasonFreeRewardCollect(int day, int seasonIndex, int rewardCollectIndex) {
    newFireEvent("SeasonFreeRewardCollect", trackReward(day, "seasonIndex", seasonIndex, rewardCollectIndex));
}

// Differs from the free reward in the event's name only.
void ZyndarAnalytics::SeasonVideoRewardCollect(int day, int seasonIndex, int rewardCollectIndex) {
    newFireEvent("SeasonVideoRewardCollect", trackReward(day, "seasonIndex", seasonIndex, rewardCollectIndex));
}

void ZyndarAnalytics::EventRewardCollect(int day, int eventIndex, int rewardCollectIndex) {
    // The key is "eventIndex" with a small e, unlike the "EventIndex" of the event matches, so the
    // two are distinct fields in the reports.
    newFireEvent("EventRewardCollect", trackReward(day, "eventIndex", eventIndex, rewardCollectIndex));
}

} // namespace game
