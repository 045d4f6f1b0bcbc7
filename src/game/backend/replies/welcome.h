// The reply that opens a session: the account, the configuration and the server's clock.
#pragma once

namespace platform {
class Json;
}

namespace game {

// What a welcome's reply may carry in place of the profile.
/// The server deleted it.
inline constexpr int codeUnknownProfile = 209;
/// The server's copy is damaged, and is made again from an update of the player's progress.
inline constexpr int codeDamagedProfile = 500;

void onWelcome(const platform::Json& reply);
/// Whether the last welcome found the server's copy of the profile damaged: the update of the economy that makes it
/// again then carries the social id of the login, by which the player's other devices find it.
bool isServerProfileDamaged();

/// Registers a reader of a welcome reply's "Data" for a subsystem above the backend, once, before the first scene
/// loads. They read once the session is open, in the order in which they registered.
void readWelcome(void (*reader)(const platform::Json& data));

/// Registers what offers the daily reward, once, before the first scene loads.
void offerDailyRewardBy(void (*offer)());
/// Once a welcome allows it, or when none comes.
void offerDailyReward();

} // namespace game
