// The reply that opens a session: the account, the configuration and the server's clock.
#pragma once

namespace platform {
class Json;
}

namespace game {

void onWelcome(const platform::Json& reply);

/// Registers a reader of a welcome reply's "Data" for a subsystem above the backend, once, before the first scene
/// loads. They read once the session is open, in the order in which they registered.
void readWelcome(void (*reader)(const platform::Json& data));

/// Registers what offers the daily reward, once, before the first scene loads.
void offerDailyRewardBy(void (*offer)());
/// Once a welcome allows it, or when none comes.
void offerDailyReward();

} // namespace game
