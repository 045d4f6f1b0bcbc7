/*
 * Declares one component with two separate roles. The static methods need no instance: they log an
 * event immediately, or put its data into one shared slot that `logEngineEvent` empties onto the
 * wire under a title. The instance part holds the device facts, the session's state and a pool of
 * request objects cloned from a scene template. Its session calls end in `addHttpRequest`, whose
 * body is empty, so they change local state at most.
 */
#pragma once

#include "game/ads_analytics/analytics/analytics_server.h"
#include "game/core/event_type.h"
#include "game/core/singleton.h"
#include "platform/json.h"

#include <deque>
#include <optional>
#include <string_view>

namespace game {

// Declared only, since the header uses it through references and `Ref`; code that works with a
// request includes its own header.
class AnalyticsRequest;

/// The events for the platform's analytics, and a session client for our own analytics server.
class CustomAnalytics : public Singleton<CustomAnalytics> {
public:
    using Amount = std::int64_t;

    static inline std::string android_notificaion_id = "None";

    // Logged at once, without parameters

    static void REMOVE_ADS_OFFER(std::string_view offer);
    static void REMOVE_ADS_NEW_YEAR(int price);
    static void OpenSeasonPopup();
    static void DiwaliOfferCalim();
    // The index is part of the event's name; `seasonName` is accepted but not used, here and in
    // `SeasonVideoReward`.
    static void SeasonFreeReward(int index, std::string_view seasonName);
    static void SeasonVideoReward(int index, std::string_view seasonName);
    static void SeasonUpdate();
    static void Rewarded_Ad_NOT_Shown();
    static void Rewarded_Ad_Shown_Failed();
    static void Fullscreen_Ad_NOT_Shown();
    // The given text is the whole event name, with no prefix added.
    static void Booster_Purchase(std::string_view name);
    static void Booster_Selected(bool isGems);

    // Each of these replaces the pending data. Matches and challenges also reach the push handler's milestones.

    static void GameMatchMakingClicked(int lobby, int vsMode, int type, Amount lobyMoney, int Xp, Amount totalCoins,
                                       Amount gems);
    // Reports the milestone and fills the data; `withBot` has no effect on either.
    static void GameStartedEvent(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline, int diffyCulty,
                                 bool withBot);
    static void GameOverEvent(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline, int diffyCulty,
                              bool isWon);
    // Fills the data without reporting a milestone, and ignores the difficulty.
    static void GameStartedEventWithBot(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline, int diffyCulty);
    // The data of `GameStartedEvent` without its milestone.
    static void GameStartedEventGeneric(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline, int diffyCulty);
    static void GameOverEventGeneric(int vsMode, int type, Amount totalCoins, int Xp, bool isOnline, int diffyCulty,
                                     bool isWon);
    /// The milestones alone.
    static void GameOverEvent(int Xp);
    static void ChallengeStarted(int levelNumber, int xp, Amount coins, Amount gems);
    // The result goes to both the milestone and the pending data, whereas `ChallengeWin` and
    // `ChallengeLose` carry it only in their name.
    static void ChallengeCompleted(int levelNumber, int xp, Amount coins, Amount gems, bool isWon);
    static void ChallengeWin(int levelNumber, int xp, Amount coins, Amount gems);
    static void ChallengeLose(int levelNumber, int xp, Amount coins, Amount gems);
    static void ChallengeRetry(int levelNumber, int xp, Amount coins, Amount gems);
    static void PuckUnlocked(int xp, std::string_view name, int index, std::string_view purchaseType,
                             std::string_view purchasevalue);
    static void StrikerUnlocked(int xp, std::string_view name, int index, std::string_view purchaseType,
                                std::string_view purchasevalue);
    static void BoardUnlocked(int xp, std::string_view name, int index, std::string_view purchaseType,
                              std::string_view purchasevalue);
    static void StrikerUpgraded(int xp, int upgradeIndex, std::string_view name, int index,
                                std::string_view purchaseType, std::string_view purchasevalue);
    static void XpLevelUp(int xp, Amount coins, Amount gems);
    static void GameShared(int xp, Amount coins, Amount gems);
    static void GameLaunched();
    // Reads the player's own id from the saved game, while `AppJoined` is given the id of the one
    // who invited.
    static void AppInvite();
    static void AppJoined(std::int64_t userId);
    static void MatchMakingEvent(int number);
    static void FPS_Data(float min, float max);
    static void WantToShowAd();
    static void NoAdsAvailable(std::string_view type);
    static void WatchVideoEvent(std::string_view location);
    static void AppFlyerEvent(const platform::Json& conversionDataDictionary);

    /// The only way out for the pending data.
    static void logEngineEvent(std::string_view title);

    // Moments that the platform is not told of

    static void OpenNewYearRemovePopup() {}
    static void EventWin(EventType) {}
    static void EventFailed(EventType) {}
    static void EventLevelFailed(EventType, int /*level*/) {}
    static void EventRewardCollect(EventType, int /*index*/) {}

    // The session client. The game opens no session: its events go through `ZyndarAnalytics`.

    struct SessionFacts {
        // -1 until an id is read from the preferences or comes with a profile.
        int zeriRudezUserID = -1;
        std::string Model;
        std::string deviceUniqueIdentifier;
        std::string advertisingId = "None";
        std::string appVersion;
        std::string resolution;
        // Set once the device facts are filled in; `onProfileCreated` asks for an update only
        // then.
        bool gotRequiredInfo = false;
        // True from the arrival of a profile's id. While it is true, `InitZyndarAnalytics` keeps
        // the facts it has.
        bool IsAnalyticsStarted = false;
    };

    // Does not collect facts when analytics is disabled, the session has started or the saved user
    // id is -1.
    void InitZyndarAnalytics(bool _IsAnalyticsEnabeled);
    /// Sends nothing.
    void addHttpRequest(ANALYTICS_STATE /*state*/, const platform::Json& /*body*/ = {}) {}
    void CloseSession();
    void CloseSessionMiddle();

    AnalyticsRequest& getHttpReuestFromPool();
    // Appends without checking for duplicates or a size limit, so return a request once; a second
    // entry would hand the same object to two users.
    void addHttpRequestbackToPool(AnalyticsRequest& request);
    /// Without an id, the server made no profile.
    void onProfileCreated(std::optional<int> userId);

    void describe(Fields& fields) override;

    // Replaced as a whole when the facts are collected, so values set earlier do not survive that.
    SessionFacts session;

private:
    void onStart() override;
    void fillPool();
    AnalyticsRequest& newRequest();

    // The pending data, shared by the whole program; it holds the last event built and nothing
    // before it.
    static inline platform::Json dictionaryToSend;
    // Starts as true, so the closing calls pass their check even before `InitZyndarAnalytics` has
    // run.
    bool IsAnalyticsEnabeled = true;
    // The template that `newRequest` clones; it is not put into the pool itself.
    Ref<AnalyticsRequest> httpreQuest;
    // Idle requests only, taken from the front and returned to the back, so use rotates through
    // them.
    std::deque<Ref<AnalyticsRequest>> requestList;
};

} // namespace game
