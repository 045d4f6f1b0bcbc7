#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Json;
}

namespace game {

/// A named timer. Its times are milliseconds on the server's clock.
struct AutoTimerEntry {
    std::string name;
    std::int64_t id = 0;
    std::int64_t timeStarted = -1;
    std::int64_t delay = 10'000;
    std::int64_t currentTime = 0;

    /// How long it has run; -1 while the server's clock is unknown.
    std::int64_t getCurrentTime() const;
    std::int64_t getEndTime() const { return timeStarted + delay; }
};

/// The timers that a server sends.
class AutoTimers {
public:
    /// Merges the node's "AutoTimers" by name. What it leaves out stays as it is.
    void parseConfig(const platform::Json& jsonObjectParent);
    /// Null if there is none; valid until the next merge.
    AutoTimerEntry* getAutoTimerEntry(std::string_view name);

    std::int64_t autoTimerIdCreator = 0;
    std::vector<AutoTimerEntry> entries;
};

} // namespace game
