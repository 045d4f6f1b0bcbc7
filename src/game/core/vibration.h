#pragma once

#include <cstdint>

namespace game {

class Vibration {
public:
    /// Asks the device once whether it can vibrate.
    static void hasVibratorStatic();
    /// Does nothing without a vibrator, or when the player has switched vibration off.
    static void VibrateCustom(std::int64_t milliseconds);

private:
    static inline bool HasVibratorStatic = false;
};

} // namespace game
