#pragma once

#include "app/ad_stand_ins.h"
#include "app/connections.h"
#include "flows/menus/menu_test.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/screen_hand_over.h"
#include "services/backend/backend.h"
#include "services/local_services.h"

namespace game {

using platform::Json;

/// The game on its own backend, with ads that fill.
class AdsTest : public MenuTest {
protected:
    /// `served` changes the backend's settings, and `prepare` the stand-ins, before the game has asked for anything.
    void launchWithAds(std::string_view served = "{}", const std::function<void()>& prepare = {}) {
        launch({.ads = true});
        backend().configure(Json::parse(served));
        if (prepare)
            prepare();
        app::enterMenu(*this);
        wait(1);
    }

    /// A later run of a player who is past the tutorial, up to the menu's loading. It takes the backend's welcome.
    void relaunchWithAds(std::string_view served = "{}") {
        inLaunch({}, [&] { app::enterMenu(*this); });
        launch({.ads = true});
        backend().configure(Json::parse(served));
        waitForScene("MainMenu");
        ScreenHandOver::current().isOnlyOneTimeRewardShow = true;
    }

    void watchVideo() {
        tapThrough({"CollectReward"});
        wait(0.3f);
    }

    void closeAd() {
        tapThrough({"CloseAd"});
        wait(0.3f);
    }

    /// The stored events of that name, oldest first.
    std::vector<Json> eventsNamed(std::string_view name) {
        wait(1);
        std::vector<Json> events = backend().analyticsEvents();
        std::erase_if(events, [&](const Json& event) { return event["eventName"].asString() != name; });
        return events;
    }

    services::Backend& backend() { return connections().localServices()->backend(); }
    const app::AdStandIns& standIns() { return connections().ads(); }
    static ZyndarAds& ads() { return *ZyndarAds::Instance; }
};

} // namespace game
