#include "game/progression/reward_engine.h"

#include "game/menus/ui_manager.h"
#include "game/progression/reward_manager.h"
#include "platform/clock.h"

namespace game {

using platform::millisecondsPerSecond;

std::int64_t RewardEngine::getSystemCurrentMillis() {
    return platform::clock().localMilliseconds() - EpochBase;
}

std::int64_t RewardEngine::getServerCurrentMillis() {
    return getSystemCurrentMillis() + static_cast<std::int64_t>(RewardManager::DifferenceTime * millisecondsPerSecond);
}

std::int64_t RewardEngine::getSystemCurrentSeconds() {
    return platform::clock().utcMilliseconds() - EpochBase;
}

std::int64_t RewardEngine::getDiffernceFromServerTime(std::int64_t serverTime) {
    return getDiffernceFromServerTimeINMiliseconds(serverTime) / millisecondsPerSecond;
}

std::int64_t RewardEngine::getDiffernceFromServerTimeINMiliseconds(std::int64_t serverTime) {
    return serverTime * millisecondsPerSecond - getSystemCurrentSeconds();
}

int RewardEngine::getDay(std::int64_t serverTime) {
    return platform::toDateTime(EpochBase + serverTime).day;
}

void RewardEngine::checkReward(RewardManager* /*callback*/, bool /*store*/) {
    if (UIManager::instance && !UIManager::instance->seasonpanel_bool && !UIManager::isDiwaliPopup)
        UIManager::instance->FirstTimeRewardShow();
}

} // namespace game
