#pragma once

#include "game/ads_analytics/analytics/analytics_server.h"
#include "game/prelude.h"

#include <optional>

namespace platform {
class Json;
}

namespace game {

/// One exchange of the session client. It runs beside the backend's queue, and then returns to the pool of
/// `CustomAnalytics`.
class AnalyticsRequest : public Component {
public:
    /// The first session cookie that the server handed out.
    static inline std::optional<std::string> sessionID;

    /// A null `jc` makes it a GET.
    void request(std::string url, ANALYTICS_STATE _state, const platform::Json& jc);

private:
    Task apiRequest(std::string url, std::string body);
    /// `reply` is null if none came.
    void responce(const platform::Json& reply) const;

    ANALYTICS_STATE state{};
};

} // namespace game
