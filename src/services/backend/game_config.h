#pragma once

#include "services/backend/protocol.h"

namespace services {

/// The settings that the backend hands to every device, at start-up and in the welcome reply.
class GameConfig {
public:
    GameConfig();

    /// Each top-level key of `changes` replaces the one here; null removes it.
    void change(const Json& changes);

    /// The settings with the A/B groups of the device that asks, and the events' schedule as of `utcMilliseconds`.
    Json forRequest(const Json& request, std::int64_t utcMilliseconds) const;

    const Json& operator[](std::string_view key) const { return settings_[key]; }

    /// Three slots of the events' content version, each running for the week that holds `utcMilliseconds`, with a
    /// day more at either end.
    static Json eventSchedule(std::int64_t utcMilliseconds);

private:
    Json assignGroups(const Json& deviceTests) const;
    /// The season's keys, unless the settings give "seasonID" themselves.
    static void addSeason(Json& config, std::int64_t utcMilliseconds);
    static std::int64_t offerEnd(std::int64_t utcMilliseconds);

    Json settings_;
    /// Test name to option.
    Json groups_;
};

} // namespace services
