/*
 * Runs one timed goal at a time and keeps it in the preferences between runs. A goal is replaced
 * only after its time is over or its final reward is given. New score first waits as a pending
 * amount, and creditOneUnit moves it into the goal one point at a time. The goal and the remaining
 * rotation of kinds are stored together as one packed JSON text.
 */
#include "game/events/challenge_event_handler.h"

#include "engine/scene/fields.h"
#include "game/backend/http_request_handler.h"
#include "game/core/debug.h"
#include "game/events/challenges_handler.h"
#include "game/progression/reward_engine.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "platform/random.h"

#include <algorithm>

namespace game {

using platform::Json;

namespace {

constexpr const char* goalKey = "ChallengeEvent";
constexpr const char* pendingKey = "valueToAdd";

constexpr int starsTarget = 90;
constexpr int crownsTarget = 25;
constexpr int piecesTarget = 150;

platform::Preferences& preferences() {
    return platform::preferences();
}

} // namespace

// Reaching maxScore is not enough: the goal stays current until the final reward is given or the
// time is over.
bool ChallengeEvent::isChallengeComplete() const {
    return millisecondsLeft() <= 0 || IsFinalRewardGiven;
}

std::int64_t ChallengeEvent::millisecondsLeft() const {
    // Zero or less once the goal is over: with a start at 1000, a duration of 500 and the clock at
    // 1600, the result is -100.
    return ChallengeEventHandler::eventSustainTime + eventStartTime - RewardEngine::getSystemCurrentMillis();
}

int ChallengeEvent::threshold(int reward) const {
    switch (reward) {
    // Multiplies before dividing, as a percentage divided by 100 first would become 0 in integers.
    // The result rounds down: half of 25 gives 12.
    case 0: return maxScore * ChallengeEventHandler::firstRewardPercetage / 100;
    case 1: return maxScore * ChallengeEventHandler::secondRewardPercentage / 100;
    default: return maxScore;
    }
}

bool ChallengeEvent::isRewardGiven(int reward) const {
    switch (reward) {
    case 0: return IsFirstRewardGiven;
    case 1: return IsSecondRewardGiven;
    default: return IsFinalRewardGiven;
    }
}

// Numbers other than 0 and 1 mean the final reward, as in threshold and isRewardGiven.
void ChallengeEvent::setRewardGiven(int reward) {
    (reward == 0 ? IsFirstRewardGiven : reward == 1 ? IsSecondRewardGiven : IsFinalRewardGiven) = true;
}

Json ChallengeEvent::getJson() const {
    // setJson reads these same keys, so renaming one here would lose that field in goals already
    // stored.
    return Json::object({{"rewardType", static_cast<int>(rewardType)},
                         {"type", static_cast<int>(type)},
                         {"currentScore", currentScore},
                         {"maxScore", maxScore},
                         {"IsFirstRewardGiven", IsFirstRewardGiven},
                         {"IsSecondRewardGiven", IsSecondRewardGiven},
                         {"IsFinalRewardGiven", IsFinalRewardGiven},
                         {"eventStartTime", eventStartTime}});
}

void ChallengeEvent::setJson(const Json& node) {
    // A missing entry keeps the current kind of reward; a value other than 1 reads as coins.
    if (node.has("rewardType"))
        rewardType = node["rewardType"].asInt() == 1 ? C_REWARD_TYPE::GEMS : C_REWARD_TYPE::COINS;
    // Clamped to the range of the rotation, so a stored 7 becomes 2 and a negative number becomes
    // 0.
    type = static_cast<EVENT_TYPE>(std::clamp(node["type"].asInt(), 0, 2));
    currentScore = std::max(0, node["currentScore"].asInt());
    // At least 1, because with a target of 0 each threshold would be reached without any score.
    maxScore = std::max(1, node["maxScore"].asInt());
    IsFirstRewardGiven = node["IsFirstRewardGiven"].asBool();
    IsSecondRewardGiven = node["IsSecondRewardGiven"].asBool();
    IsFinalRewardGiven = node["IsFinalRewardGiven"].asBool();
    eventStartTime = node["eventStartTime"].asLong();
}

SCENE_COMPONENT(ChallengeEventHandler);

void ChallengeEventHandler::describe(Fields&) {}

void ChallengeEventHandler::onCreate() {
    // The first handler lives on across scenes and holds the goal, so a later one removes itself.
    if (instance && instance.get() != this) {
        node().destroy();
        return;
    }
    instance = this;
    node().keepAcrossScenes();
}

void ChallengeEventHandler::onStart() {
    // A duplicate rejected in onCreate must not load or generate a goal of its own.
    if (instance.get() != this)
        return;
    // Loading comes first, so that generateChallengeEvent finds a goal still running and leaves it
    // alone.
    loadEventData();
    generateChallengeEvent(EVENT_TYPE::TYPE_NONE);
}

int ChallengeEventHandler::storedValueToAdd() {
    return std::max(0, preferences().getInt(pendingKey));
}

void ChallengeEventHandler::addEventScore(int value, EVENT_TYPE type) {
    // Score of another kind than the goal's is dropped, not kept for a later goal.
    if (!challengeEvent || challengeEvent->type != type || value <= 0)
        return;
    valueToAdd += value;
    // Adds to the stored amount rather than copying valueToAdd, so points still pending from an
    // earlier run are kept: 3 stored and 2 new give 5.
    preferences().setInt(pendingKey, storedValueToAdd() + value);
    preferences().save();
}

void ChallengeEventHandler::creditOneUnit() {
    if (!challengeEvent)
        return;
    ++challengeEvent->currentScore;
    // The save inside saveEventData covers both this and the raised score, so the point leaves the
    // pending amount together with its arrival in the goal.
    preferences().setInt(pendingKey, std::max(0, storedValueToAdd() - 1));
    saveEventData();
}

bool ChallengeEventHandler::CanGenerateEvent() const {
    return !challengeEvent || challengeEvent->isChallengeComplete();
}

EVENT_TYPE ChallengeEventHandler::getEventType() {
    // A used-up rotation starts over, so a fresh list gives each of the three kinds once before
    // one repeats.
    if (currentTypes.empty())
        currentTypes = {0, 1, 2};
    const int type = currentTypes.front();
    currentTypes.erase(currentTypes.begin());
    return static_cast<EVENT_TYPE>(std::clamp(type, 0, 2));
}

int ChallengeEventHandler::getCountOFStarsForEvent() const {
    const ChallengesHandler& levels = *ChallengesHandler::instance;
    // Stars still to be won over all levels; generateChallengeEvent compares this with the target
    // to see whether a star goal can be reached.
    return ChallengeData::maxStars * levels.levelCount() - levels.totalStars();
}

int ChallengeEventHandler::getNumberOfCrownsForEvent() const {
    const ChallengesHandler& levels = *ChallengesHandler::instance;
    return levels.levelCount() - levels.crownsTaken();
}

void ChallengeEventHandler::generateChallengeEvent(EVENT_TYPE eventToGenerate) {
    // Returning here keeps the running goal and its pending score untouched.
    if (!CanGenerateEvent())
        return;
    // Pending points were earned for the old goal and must not be credited to the new one.
    preferences().deleteKey(pendingKey);
    valueToAdd = 0;

    EVENT_TYPE type = eventToGenerate == EVENT_TYPE::TYPE_NONE ? getEventType() : eventToGenerate;
    // A goal that can no longer be reached falls back to the next kind, without taking another turn of the rotation.
    if (type == EVENT_TYPE::TYPE_STARS && getCountOFStarsForEvent() < starsTarget)
        type = EVENT_TYPE::TYPE_CROWN;
    // Comes after the star check, so a goal can fall back twice: with 80 stars and 20 crowns left,
    // it ends at pieces.
    if (type == EVENT_TYPE::TYPE_CROWN && getNumberOfCrownsForEvent() < crownsTarget)
        type = EVENT_TYPE::TYPE_PIECES;

    ChallengeEvent goal;
    goal.type = type;
    goal.maxScore = type == EVENT_TYPE::TYPE_STARS   ? starsTarget
                    : type == EVENT_TYPE::TYPE_CROWN ? crownsTarget
                                                     : piecesTarget;
    goal.eventStartTime = RewardEngine::getSystemCurrentMillis();
    goal.rewardType = platform::random().range(0, 2) == 0 ? C_REWARD_TYPE::COINS : C_REWARD_TYPE::GEMS;
    challengeEvent = goal;
    // Saved at once, so a restart continues with the same start time and the same place in the
    // rotation.
    saveEventData();
}

void ChallengeEventHandler::saveEventData() {
    if (!challengeEvent)
        return;
    const Json document =
        Json::object({{"ChallengeEvent", challengeEvent->getJson()}, {"currentTypes", Json::arrayOf(currentTypes)}});
    preferences().setString(goalKey, HttpRequestHandler::ZipData(document.dump()));
    preferences().save();
}

void ChallengeEventHandler::loadEventData() {
    const std::string stored = preferences().getString(goalKey);
    // Nothing has been stored yet; challengeEvent stays unset and onStart goes on to generate the
    // first goal.
    if (stored.empty())
        return;
    const auto text = HttpRequestHandler::UnzipData(stored);
    // Unpacking and parsing can each fail, and both failures end as an empty document.
    const auto document = text ? Json::tryParse(*text) : std::nullopt;
    if (!document || !(*document)["ChallengeEvent"].isObject()) {
        // Only this class writes it; a damaged copy is dropped, and a new goal starts.
        Debug::LogWarning("The challenge goal cannot be read");
        // With challengeEvent still unset, CanGenerateEvent allows a new goal, whose save
        // overwrites the unreadable text.
        return;
    }
    ChallengeEvent goal;
    goal.setJson((*document)["ChallengeEvent"]);
    challengeEvent = goal;
    // Restores the turns that are left; an empty list is refilled by getEventType.
    currentTypes = (*document)["currentTypes"].asInts();
}

} // namespace game
