#pragma once

#include "game/events/event_type.h"
#include "platform/json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

enum class ANALYTICS_STATE {
    CREATE_ANALYTICS_PROFILE,
    UPDATE_OR_GET_ANALYTICS_PROFILE,
    CLOSE_SESSION,
    UPDATE_GENERAL_PARAMETERS,
    FIRE_EVENT,
    GET_SESSION_EVENT,
    CLOSE_SESSION_MIDDLE,
};

// TODO(ads_analytics): the platform analytics events and the session client. Nothing is sent.
class CustomAnalytics {
public:
    static inline std::string android_notificaion_id = "None";

    static CustomAnalytics* Instance() {
        static CustomAnalytics analytics;
        return &analytics;
    }

    void InitZyndarAnalytics(bool /*isEnabled*/) {}
    void addHttpRequest(ANALYTICS_STATE /*state*/, const platform::Json& /*body*/ = {}) {}
    void CloseSessionMiddle() {}

    static void GameMatchMakingClicked(int /*lobby*/, int /*vsMode*/, int /*type*/, std::int64_t /*lobyMoney*/,
                                       int /*Xp*/, std::int64_t /*totalCoins*/, std::int64_t /*gems*/) {}
    void GameStartedEvent(int /*vsMode*/, int /*type*/, std::int64_t /*totalCoins*/, int /*Xp*/, bool /*isOnline*/,
                          int /*diffyCulty*/, bool /*withBot*/) {}
    void GameOverEvent(int /*vsMode*/, int /*type*/, std::int64_t /*totalCoins*/, int /*Xp*/, bool /*isOnline*/,
                       int /*diffyCulty*/, bool /*isWon*/) {}
    void GameOverEvent(int /*Xp*/) {}
    void EventWin(EventType /*eventType*/) {}
    void EventLevelFailed(EventType /*eventType*/, int /*level*/) {}

    void PuckUnlocked(int /*xp*/, std::string_view /*name*/, int /*index*/, std::string_view /*purchaseType*/,
                      std::string_view /*purchaseValue*/) {}
    void WatchVideoEvent(std::string_view /*location*/) {}
    void REMOVE_ADS_OFFER(std::string_view /*offer*/) {}
    void REMOVE_ADS_NEW_YEAR(int /*price*/) {}
    void OpenNewYearRemovePopup() {}
    void DiwaliOfferCalim() {}
    void OpenSeasonPopup() {}
    void SeasonUpdate() {}
};

} // namespace game
