/*
 * Holds timers that a server describes and measures them against the server's clock.
 * Configurations are merged into the existing list by name, so a later one may carry only the
 * fields that change.
 */
#include "game/ads_analytics/auto_timers.h"

#include "game/core/timer_helper.h"
#include "platform/json.h"

#include <algorithm>

namespace game {

std::int64_t AutoTimerEntry::getCurrentTime() const {
    const std::int64_t now = TimerHelper::getTimeForSync();
    // With a start at 42'000 and a clock at 50'000 the result is 8'000. The `currentTime` field
    // plays no part in it.
    return now == -1 ? -1 : now - timeStarted;
}

void AutoTimers::parseConfig(const platform::Json& jsonObjectParent) {
    const platform::Json& timers = jsonObjectParent["AutoTimers"];
    autoTimerIdCreator = timers["autoTimerIdCreator"].asLong(autoTimerIdCreator);
    for (const platform::Json& json : timers["entries"].items()) {
        const std::string name = json["name"].asString();
        AutoTimerEntry* entry = getAutoTimerEntry(name);
        // A new entry starts with the struct's defaults, which then serve as the fallbacks below.
        // Adding it may move the vector's storage, which invalidates entry pointers obtained
        // earlier.
        if (!entry)
            entry = &entries.emplace_back(AutoTimerEntry{.name = name});
        entry->id = json["id"].asLong(entry->id);
        entry->timeStarted = json["timeStarted"].asLong(entry->timeStarted);
        entry->delay = json["delay"].asLong(entry->delay);
        entry->currentTime = json["currentTime"].asLong(entry->currentTime);
    }
}

AutoTimerEntry* AutoTimers::getAutoTimerEntry(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &AutoTimerEntry::name);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace game
