#pragma once

#include "game/prelude.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
class Json;
}

namespace game {

/// What a challenge goal counts.
enum class EVENT_TYPE { TYPE_NONE = -1, TYPE_STARS = 0, TYPE_CROWN = 1, TYPE_PIECES = 2 };
/// What a challenge goal's three rewards are paid in.
enum class C_REWARD_TYPE { COINS = 0, GEMS = 1 };

/// The running challenge goal.
struct ChallengeEvent {
    C_REWARD_TYPE rewardType = C_REWARD_TYPE::COINS;
    EVENT_TYPE type = EVENT_TYPE::TYPE_NONE;
    int currentScore = 0; ///< may pass maxScore
    int maxScore = 0;
    bool IsFirstRewardGiven = false;
    bool IsSecondRewardGiven = false;
    bool IsFinalRewardGiven = false;
    std::int64_t eventStartTime = 0; ///< ms of the device's wall clock

    /// Nine hours have passed, or the final reward was claimed.
    bool isChallengeComplete() const;
    bool isFinalRewardClaimed() const { return IsFinalRewardGiven; }
    /// The score at which reward 0, 1 or 2 can be claimed.
    int threshold(int reward) const;
    bool isRewardGiven(int reward) const;
    void setRewardGiven(int reward);
    std::int64_t millisecondsLeft() const;

    platform::Json getJson() const;
    void setJson(const platform::Json& node);
};

/// The nine-hour goal beside the challenge levels, and the score that waits to be credited to it.
class ChallengeEventHandler : public Component {
public:
    static inline Instance<ChallengeEventHandler> instance;

    static constexpr int firstRewardPercetage = 20;
    static constexpr int secondRewardPercentage = 60;
    static constexpr std::int64_t eventSustainTime = 32'400'000; // ms
    static constexpr std::array coinsReward{1000, 2000, 3000};
    static constexpr std::array gemsReward{5, 10, 20};

    /// Adds to the pending score when a goal of `type` runs. The stored amount is the truth: it is only ever added to
    /// here and lowered as each unit is credited, so neither leaving the map nor a new match loses any.
    void addEventScore(int value, EVENT_TYPE type);
    /// At the start of a match. The stored amount stays.
    void resetValueToAdd() { valueToAdd = 0; }
    /// Score that waits to be credited, as stored.
    static int storedValueToAdd();
    /// One unit has been credited to the goal.
    void creditOneUnit();

    /// `TYPE_NONE` takes the next type of the rotation. Does nothing while a goal runs.
    void generateChallengeEvent(EVENT_TYPE eventToGenerate);
    bool CanGenerateEvent() const;
    EVENT_TYPE getEventType();
    int getCountOFStarsForEvent() const;
    int getNumberOfCrownsForEvent() const;
    void saveEventData();
    void loadEventData();

    std::optional<ChallengeEvent> challengeEvent; ///< none until the first goal
    std::vector<int> currentTypes;                ///< types still due in this rotation
    int valueToAdd = 0;

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace game
