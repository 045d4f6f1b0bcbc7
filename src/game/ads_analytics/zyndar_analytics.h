#pragma once

#include "game/ads_analytics/ad_types.h"
#include "game/ads_analytics/analytics/analytics_server.h"
#include "game/core/event_type.h"
#include "game/prelude.h"
#include "platform/json.h"

#include <functional>
#include <string_view>

namespace game {

/// The client of our own analytics server, reached as `ABTestManager::manager->analytics`. Nothing is sent twice, and
/// no failure reaches a caller. Some events take values that they do not send.
class ZyndarAnalytics : public Component {
public:
    using Amount = std::int64_t;
    using ReplyHandler = std::function<void(const platform::Json& reply)>;

    /// The event's challenge level being played, from 1; 0 if there is none. The events register it.
    static inline int (*eventChallengeLevel)() = nullptr;
    /// Posts a body to our server through the backend client's queue, in turn with the game's own requests; the queue
    /// logs a failure, and `success` gets whatever reply could be read. The backend registers it. Before the splash
    /// scene there is no queue, and nothing is sent.
    static inline void (*queueRequest)(std::string url, const platform::Json& body, ReplyHandler success) = nullptr;

    /// Takes the server's switch, which holds for this run.
    void parseConfig(const platform::Json& config);
    /// Registers the installation, or updates its profile. `continuation` runs only if that succeeds.
    void init(std::function<void()> continuation = {});
    void updateAndroidNotificationId(std::string_view notificationId);
    void updateIosotificationId(std::string_view notificationId);

    /// To our server only, once the installation's profile has been accepted in this run.
    void fireEvent(std::string key, platform::Json data = {});

    void GameOpened(int physicalDay, Amount TotalGameCount, Amount Gems, Amount Coins, int XP);
    void FTUE_EVENT(int ftueIndex);
    void AdShownEvent(AdUnitType unitType);
    void AdShownFailed(AdUnitType unitType);

    // Matches

    void fireGameStartEvent();
    void fireGameOverEvent(bool win);
    void OnlineGameStart(bool isBot, int physicalDay, Amount TotalGameCount, Amount Gems, Amount Coins, int XP,
                         int player_mode, int game_mode, int lobby_mode);
    void OnlineGameOver(bool isBot, int physicalDay, Amount TotalGameCount, Amount Gems, Amount Coins, int XP,
                        int game_mode, int lobby_mode, int player_mode, bool isWinner);
    void PlayWithFriendStart(int physicalDay, Amount TotalGameCount, Amount Gems, Amount Coins, int XP, int game_mode);
    void PlayWithFriendEnd(int physicalDay, Amount TotalGameCount, Amount Gems, Amount Coins, int XP, int game_mode,
                           bool isWinner);
    void PlayWithComputerStart(int physicalDay, Amount TotalGameCount, Amount Gems, Amount Coins, int XP,
                               int player_mode, int game_mode, int difficultyLevel);
    void PlayWithComputerEnd(int physicalDay, Amount TotalGameCount, Amount Gems, Amount Coins, int XP, int player_mode,
                             int game_mode, int difficultyLevel, bool isWinner);
    void TenMatchCompleted(Amount Gems, Amount Coins, int XP);
    void TwintyMatchCompleted(Amount Gems, Amount Coins, int XP);

    // Challenge levels and timed events

    void ChallangeStart(int index, int physicalDay, Amount Gems, Amount Coins, int XP);
    void ChallangeCompleted(int index, int physicalDay, Amount Gems, Amount Coins, int XP, bool isChallengeComplete);
    void ChallengeWin(int index, int physicalDay, Amount Gems, Amount Coins, int XP, int starCount);
    void ChallengeLose(int index, int physicalDay, Amount Gems, Amount Coins, int XP);
    void ChallengeRetry(int index, int physicalDay, Amount Gems, Amount Coins, int XP);

    void EventPlayStart(EventType eventIndex);
    void Event_WIN(EventType eventIndex);
    void Event_Lose(EventType eventIndex);
    void Event_Lose_GAME_CONTINUE(EventType eventIndex);
    void Event_ChallegeWin(EventType eventIndex, int level);
    void Event_ChallegeLoose(EventType eventIndex, int level);
    void Event_ChallegeLoose_GAME_CONTINUE(EventType eventIndex, int level);

    // Coins, gems and rewards

    void CoinsSource(int physicalDay, Amount TotalGameCount, int xp, Amount Gems, Amount Coins, Amount value,
                     std::string_view source);
    void GemsSource(int physicalDay, Amount TotalGameCount, int xp, Amount Gems, Amount Coins, Amount value,
                    std::string_view source);
    void CoinsSink(int physicalDay, Amount TotalGameCount, int xp, Amount Gems, Amount Coins, Amount value,
                   std::string_view source);
    void GemsSink(int physicalDay, Amount TotalGameCount, int xp, Amount Gems, Amount Coins, Amount value,
                  std::string_view source);
    void CoinsPurchased(int physicalDay, Amount Gems, Amount Coins, int XP, int valueCoin);
    void GemsPurchased(int physicalDay, Amount Gems, Amount Coins, int XP, int valueGems);
    void BoosterPurchased(int physicalDay, Amount Gems, Amount Coins, int XP, int boosterCount, int totalBooster);

    void AchivementRewardCollected(int physicalDay, Amount TotalGameCount, Amount Gems, Amount Coins, int XP,
                                   int target);
    void DailyTaskRewardCollected(int physicalDay, Amount TotalGameCount, Amount Gems, Amount Coins, int XP,
                                  int target);
    /// `rewardCollectIndex` counts from 1.
    void SeasonFreeRewardCollect(int physicalDay, int seasonIndex, int rewardCollectIndex);
    void SeasonVideoRewardCollect(int physicalDay, int seasonIndex, int rewardCollectIndex);
    void EventRewardCollect(int physicalDay, int eventIndex, int rewardCollectIndex);

private:
    bool isAnalyticsOnAB() const;
    void initSuccess(const platform::Json& reply, const std::function<void()>& continuation);
    void updateSuccess(const std::function<void()>& continuation);
    void profileAccepted(std::string_view firstEvent, const std::function<void()>& continuation);

    /// To our server only. `data` is an object, or null.
    void actualFireEvent(std::string_view key, const platform::Json& data = {});
    /// To the platform's analytics as well.
    void newFireEvent(std::string_view key, const platform::Json& data = {});
    void callWebService(ANALYTICS_STATE operation, const platform::Json& body, ReplyHandler success = {});

    bool isAnalyticsOn = true;
    bool initDone = false;
};

} // namespace game
