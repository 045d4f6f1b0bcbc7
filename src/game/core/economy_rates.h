#pragma once

namespace game {

/// Fixed rates of the economy.
struct EconomyRates {
    static constexpr int levelUpGemReward = 15;
    static constexpr float conversionRatio = 10; // coins per gem
};

} // namespace game
