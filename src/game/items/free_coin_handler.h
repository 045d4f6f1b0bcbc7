#pragma once

#include "game/items/daily_rewards_value.h"
#include "game/items/reward_window.h"
#include "game/prelude.h"

namespace game {

/// What the video slots pay to a player whose coins lie above `minValue` and up to `maxValue`.
struct VideoRewardValue {
    int minValue = 0;
    int maxValue = 0;
    std::vector<DailyRewardsValue> rewardsValuesList; ///< By slot.
};

/// The timers and stored states of the free-coin gift and of the video slots, which open one after the other.
class FreeCoinHandler : public Component {
public:
    enum class Slot { Collected = 0, Locked = 1, Ready = 2 };
    static constexpr int slotCount = 4;

    static inline Instance<FreeCoinHandler> instance;

    void CollectFreeCoin() { freeCoinWindow.start(); }
    void CollectReward() { videoWindow.start(); }

    static Slot slotState(int slot);
    /// Also readies the next.
    static void markCollected(int slot);
    /// Null if no band holds the balance.
    const VideoRewardValue* bandFor(std::int64_t coins) const;

    static double ConvertMinuteToMilisecond(double minute);

    int freeCoinsRewards = 0;
    RewardWindow freeCoinWindow{"FREECOIN_TIME_START", "FREE_COIN_START_TIME"};
    RewardWindow videoWindow{videoWindowKey, "VIDEO_REWARD_START_TIME"};

private:
    static constexpr const char* videoWindowKey = "VIDEOREWARD_TIME_START";

    void onCreate() override;
    void onFrame() override;

    std::vector<VideoRewardValue> videoRewards; ///< Ascending, without overlaps.
};

} // namespace game
