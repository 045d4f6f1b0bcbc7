/*
 * Gives tests a launch that loads only the core's managers, and a log of the requests they send. A
 * test derives from ManagersTest, launches offline or online, and can store preferences through
 * the prepare callback. RequestLog puts itself in the place of the HTTP service for as long as it
 * lives, so it counts only what is sent after it was made.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "game/backend/http_request_handler.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "support/game_test.h"

#include <algorithm>

namespace game {

/// Passes requests on, and remembers where they went.
class RequestLog final : public platform::Http {
public:
    // The address is noted before the request is moved on; afterwards it could no longer be read.
    void send(platform::WebRequest request, Completion completion) override {
        urls_.push_back(request.url);
        real_.send(std::move(request), std::move(completion));
    }

    /// Operations that share a script are counted together.
    int count(HTTP_STATE operation) const {
        // Compares only the end of the address, so the server's part in front of the script does
        // not matter.
        const std::string script = HttpRequestHandler::getUrl(operation);
        return static_cast<int>(
            std::ranges::count_if(urls_, [&](const std::string& url) { return url.ends_with(script); }));
    }

private:
    // Must stay declared before provided_, because members are made in this order. Taken
    // afterwards, the service would be this log itself, and send() would call itself without end.
    platform::Http& real_ = platform::http();
    platform::Provide<platform::Http> provided_{*this};
    std::vector<std::string> urls_;
};

/// The core's managers, with no screen that could change anything.
class ManagersTest : public support::GameTest {
protected:
    // A state that the managers read while loading has to be stored in prepare; set after the
    // launch, it would come too late for them.
    static app::LaunchOptions managersOnly(std::function<void()> prepare = {}, bool offline = true) {
        return {.offline = offline, .prepare = std::move(prepare), .start = [] {
                    for (const std::string name : {"ab_test_manager", "custom_analytics", "zyndar_ads"})
                        engine::loadNode("logo_managers/" + name);
                    for (const std::string name :
                         {"economy_manager", "global_info", "http_request_handler", "http_time_request_handler",
                          "player_profile_manager", "reward_manager", "striker_store_data"})
                        engine::loadNode("managers/" + name);
                }};
    }

    void launchManagers(std::function<void()> prepare = {}) { launch(managersOnly(std::move(prepare))); }
    void launchManagersOnline() { launch(managersOnly({}, false)); }

    static void storeProfile(std::string_view json) {
        platform::preferences().setString("Profile", HttpRequestHandler::ZipData(json));
    }
    // A preference that cannot be unzipped gives an empty text, so the comparison in the test
    // fails instead of the access.
    static std::string unzipped(std::string_view preference) {
        return HttpRequestHandler::UnzipData(platform::preferences().getString(preference)).value_or("");
    }
};

} // namespace game
