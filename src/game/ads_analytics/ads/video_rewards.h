// What a rewarded video pays for is done by the subsystem that offers the video, which registers it here.
#pragma once

#include "game/ads_analytics/ad_types.h"

#include <initializer_list>

namespace game {

/// Called a moment after a video of `placement` was watched to its end (`watched`) or closed before it; `strikerNo` is
/// the striker whose upgrade a video pays for.
using VideoRewardReceiver = void (*)(AdPlacement placement, bool watched, int strikerNo);

/// Registers the receiver of those placements, once and before any video.
void receiveVideoRewards(std::initializer_list<AdPlacement> placements, VideoRewardReceiver receiver);
/// Registers what is redrawn in the menu when a rewarded video has loaded.
void redrawWhenVideosLoad(void (*redraw)());

/// Calls `method` on a reward's receiver, which may be gone by the time the video ends.
template <class Holder, class Method, class... Args>
void tell(const Holder& receiver, Method method, Args... args) {
    if (receiver)
        ((*receiver).*method)(args...);
}

} // namespace game
