#pragma once

#include "game/prelude.h"
#include "platform/json.h"

namespace game {

/// The preferences of the aim booster's offers. Times are decimal text, in milliseconds.
namespace booster_keys {
inline constexpr const char* offeredCampaign = "local_booster_index";
inline constexpr const char* offerShown = "BOOSTER_INFINITE_POPUP";
inline constexpr const char* windowStart = "AIM_BOOSTER_START_TIME";
inline constexpr const char* windowLength = "BOOSTER_TIME";
inline constexpr const char* everClaimed = "Booster_Introduce";
inline constexpr const char* introductionShown = "BOOSTER_INTRODUCE";
} // namespace booster_keys

/// The switch of the backend's campaigns of free, unlimited aim-booster time, and the window in which that runs.
class BoosterHandler : public Component {
public:
    static constexpr int noCampaign = -1;

    static inline Instance<BoosterHandler> instance;
    static inline Signal<bool> boosterEnableEvent;

    static bool isBoosterEnable() { return IsBoosterEnable; }
    /// Raises `boosterEnableEvent`.
    static void setIsBoosterEnable(bool enable);
    /// A campaign that this device has not been offered yet clears the window and switches the offer on.
    static void setConfig(const platform::Json& config);

    /// Lengthens the window, and starts its clock again.
    static void addUnlimitedTime(std::int64_t milliseconds);
    static void setUnlimited(bool active);
    /// Clears the stored window, and that the offer was shown.
    static void reset();

private:
    void onCreate() override;

    static inline bool IsBoosterEnable = false;
};

} // namespace game
