#pragma once

#include "game/ads_analytics/ad_types.h"
#include "game/events/event_type.h"
#include "platform/json.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

// TODO(ads_analytics): the in-house analytics client. Nothing is sent.
class ZyndarAnalytics {
public:
    void parseConfig(const platform::Json& /*config*/) {}
    void init(std::function<void()> /*continuation*/ = {}) {}
    void updateAndroidNotificationId(std::string_view /*notificationId*/) {}

    void GameOpened(int /*physicalDay*/, std::int64_t /*TotalGameCount*/, std::int64_t /*Gems*/, std::int64_t /*Coins*/,
                    int /*XP*/) {}
    void FTUE_EVENT(int /*ftueIndex*/) {}

    void fireGameStartEvent() {}
    void fireGameOverEvent(bool /*win*/) {}
    void OnlineGameStart(bool /*isBot*/, int /*physicalDay*/, std::int64_t /*TotalGameCount*/, std::int64_t /*Gems*/,
                         std::int64_t /*Coins*/, int /*XP*/, int /*player_mode*/, int /*game_mode*/,
                         int /*lobby_mode*/) {}
    void OnlineGameOver(bool /*isBot*/, int /*physicalDay*/, std::int64_t /*TotalGameCount*/, std::int64_t /*Gems*/,
                        std::int64_t /*Coins*/, int /*XP*/, int /*game_mode*/, int /*lobby_mode*/, int /*player_mode*/,
                        bool /*isWinner*/) {}
    void PlayWithFriendStart(int /*physicalDay*/, std::int64_t /*TotalGameCount*/, std::int64_t /*Gems*/,
                             std::int64_t /*Coins*/, int /*XP*/, int /*game_mode*/) {}
    void PlayWithFriendEnd(int /*physicalDay*/, std::int64_t /*TotalGameCount*/, std::int64_t /*Gems*/,
                           std::int64_t /*Coins*/, int /*XP*/, int /*game_mode*/, bool /*isWinner*/) {}
    void PlayWithComputerStart(int /*physicalDay*/, std::int64_t /*TotalGameCount*/, std::int64_t /*Gems*/,
                               std::int64_t /*Coins*/, int /*XP*/, int /*player_mode*/, int /*game_mode*/,
                               int /*difficultyLevel*/) {}
    void PlayWithComputerEnd(int /*physicalDay*/, std::int64_t /*TotalGameCount*/, std::int64_t /*Gems*/,
                             std::int64_t /*Coins*/, int /*XP*/, int /*player_mode*/, int /*game_mode*/,
                             int /*difficultyLevel*/, bool /*isWinner*/) {}
    void TenMatchCompleted(std::int64_t /*Gems*/, std::int64_t /*Coins*/, int /*XP*/) {}
    void TwintyMatchCompleted(std::int64_t /*Gems*/, std::int64_t /*Coins*/, int /*XP*/) {}

    void ChallangeStart(int /*index*/, int /*physicalDay*/, std::int64_t /*Gems*/, std::int64_t /*Coins*/, int /*XP*/) {
    }
    void ChallangeCompleted(int /*index*/, int /*physicalDay*/, std::int64_t /*Gems*/, std::int64_t /*Coins*/,
                            int /*XP*/, bool /*isChallengeComplete*/) {}
    void ChallengeWin(int /*index*/, int /*physicalDay*/, std::int64_t /*Gems*/, std::int64_t /*Coins*/, int /*XP*/,
                      int /*starCount*/) {}
    void ChallengeLose(int /*index*/, int /*physicalDay*/, std::int64_t /*Gems*/, std::int64_t /*Coins*/, int /*XP*/) {}
    void ChallengeRetry(int /*index*/, int /*physicalDay*/, std::int64_t /*Gems*/, std::int64_t /*Coins*/, int /*XP*/) {
    }

    void Event_WIN(EventType /*eventType*/) {}
    void Event_ChallegeWin(EventType /*eventType*/, int /*level*/) {}
    void Event_ChallegeLoose(EventType /*eventType*/, int /*level*/) {}

    void CoinsSource(int /*physicalDay*/, std::int64_t /*TotalGameCount*/, int /*xp*/, std::int64_t /*Gems*/,
                     std::int64_t /*Coins*/, std::int64_t /*value*/, std::string_view /*source*/) {}
    void GemsSource(int /*physicalDay*/, std::int64_t /*TotalGameCount*/, int /*xp*/, std::int64_t /*Gems*/,
                    std::int64_t /*Coins*/, std::int64_t /*value*/, std::string_view /*source*/) {}
    void CoinsSink(int /*physicalDay*/, std::int64_t /*TotalGameCount*/, int /*xp*/, std::int64_t /*Gems*/,
                   std::int64_t /*Coins*/, std::int64_t /*value*/, std::string_view /*source*/) {}
    void GemsSink(int /*physicalDay*/, std::int64_t /*TotalGameCount*/, int /*xp*/, std::int64_t /*Gems*/,
                  std::int64_t /*Coins*/, std::int64_t /*value*/, std::string_view /*source*/) {}
    void CoinsPurchased(int /*physicalDay*/, std::int64_t /*Gems*/, std::int64_t /*Coins*/, int /*XP*/,
                        int /*valueCoin*/) {}
    void GemsPurchased(int /*physicalDay*/, std::int64_t /*Gems*/, std::int64_t /*Coins*/, int /*XP*/,
                       int /*valueGems*/) {}
    void BoosterPurchased(int /*physicalDay*/, std::int64_t /*Gems*/, std::int64_t /*Coins*/, int /*XP*/,
                          int /*boosterCount*/, int /*totalBooster*/) {}
};

} // namespace game
