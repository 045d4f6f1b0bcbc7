#pragma once

namespace game {

/// Run-wide flags of the remove-ads offer that follows interstitials.
struct ZyndarConstant {
    static inline bool isFirstTime = true; // the offer has not been shown in this run
    static inline bool isAdClosed = false; // a closed interstitial has earned the offer
};

} // namespace game
