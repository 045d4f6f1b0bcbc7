#pragma once

#include "game/core/singleton.h"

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
    /// The country that the service last named; empty until it answers.
    static inline std::string CountryCode;

    void GetServerTime();

private:
    void onPause(bool paused) override;
};

} // namespace game
