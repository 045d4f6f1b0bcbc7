#pragma once

#include <cstdint>
#include <optional>

namespace game {

/// The backend's clock: its last answer plus the device time that has passed since.
class TimerHelper {
public:
    static constexpr std::int64_t unknownTime = -1;

    /// Server time in Unix milliseconds, or `unknownTime`. A read asks the backend again when the last ask is stale.
    static std::int64_t getTimeForSync();
    /// The device's clock in Unix milliseconds.
    static std::int64_t LocalTime();

    /// From 1970 to the end of the year 9999, between which the clocks' arithmetic is safe.
    static constexpr bool isPlausible(std::int64_t time) { return time >= 0 && time <= 253'402'300'799'999; }

    /// A time that is not plausible counts as a failure.
    static void timeReceivedSuccess(std::int64_t time);
    static void timeReceivedFailed();

private:
    static inline std::optional<float> lastTimeError;              // engine seconds of the last failure
    static inline std::optional<std::int64_t> lastTimeHolderLocal; // device time of the last ask
    static inline std::int64_t lastSyncTime = unknownTime;
    static inline std::int64_t lastTimeHolderLocalFinal = 0; // device time at which `lastSyncTime` arrived
    static inline bool errorOnService = false;
};

} // namespace game
