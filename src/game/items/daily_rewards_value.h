#pragma once

namespace game {

/// An amount of coins or of gems.
struct DailyRewardsValue {
    int rewardValue = 0;
    bool isCoinValue = true;
};

} // namespace game
