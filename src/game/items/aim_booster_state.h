#pragma once

#include "game/core/server_settings.h"

#include <cstdint>

namespace game {

/// The aim booster of this match and its time limits. Times are server milliseconds.
struct AimBoosterState {
    static inline bool AIM_BOOSTER_ACTIVATE = false;
    static inline int AIM_BOOSTER_DIAMOD = ServerSettings::Deafult_Booster; // the gem price of the next one
    static inline std::int64_t AIM_BOOSTER_START_TIME = -1;
    static inline std::int64_t booster_end_time = -1;
    static inline std::int64_t booster_limit_Time = 0;
    static inline std::int64_t booster_server_limit_Time = 0;
    static inline int booster_Infinite_index = -1;
};

} // namespace game
