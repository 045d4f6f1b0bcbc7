// The clock that the free coins and the video slots wait on: the device's, as the server's time corrects it.
#pragma once

namespace game {

/// The daily reward keeps the correction, and registers its source before the first scene loads. While none is
/// registered, the server's time is never known and corrects nothing.
struct RewardClock {
    struct Source {
        /// Server time minus device time, in milliseconds.
        double (*correctionMilliseconds)();
        /// False from each pause until the time service answers again.
        bool (*serverTimeKnown)();
        /// Asks the time service again.
        void (*askServerTime)();
    };
    static inline const Source* source = nullptr;

    static double correctionMilliseconds() { return source ? source->correctionMilliseconds() : 0; }
    static bool serverTimeKnown() { return source && source->serverTimeKnown(); }
    static void askServerTime() {
        if (source)
            source->askServerTime();
    }
};

} // namespace game
