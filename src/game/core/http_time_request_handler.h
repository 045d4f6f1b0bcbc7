#pragma once

#include "game/core/singleton.h"

#include <string_view>

namespace game {

/// Asks the time and country service, beside the backend's queue, and corrects the reward clocks with its answer.
class HttpTimeRequestHandler : public Singleton<HttpTimeRequestHandler> {
public:
    void GetServerTime();

    /// A reply without a usable "Time" changes nothing.
    static void zyndarApiResponce(std::string_view text);

private:
    void onPause(bool paused) override;
};

} // namespace game
