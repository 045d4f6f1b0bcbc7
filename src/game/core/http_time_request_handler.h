#pragma once

#include "game/core/singleton.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// One question to the time and country service, whose answer corrects the reward clocks.
class HttpTimeRequest : public Component {
public:
    /// Destroys its node when the request has ended.
    void request(std::string url);
    /// A reply without a usable "Time" changes nothing.
    static void zyndarApiResponce(std::string_view text);
};

/// Asks the time and country service, beside the backend's queue.
class HttpTimeRequestHandler : public Singleton<HttpTimeRequestHandler> {
public:
    /// What the service's answer sets right above core: the daily reward's clock and its rewards. The daily reward
    /// registers it before the first scene loads; while none is, an answer corrects only the server's clock.
    struct Receiver {
        /// Server time minus device time, in milliseconds.
        void (*timeKnown)(std::int64_t differenceMilliseconds);
        /// From a pause until the next answer.
        void (*timeUnknown)();
        /// After the answer has also chosen the flag.
        void (*answered)();
    };
    static inline const Receiver* receiver = nullptr;

    /// The country that the service last named; empty until it answers.
    static inline std::string CountryCode;

    void GetServerTime();

private:
    void onPause(bool paused) override;
};

} // namespace game
