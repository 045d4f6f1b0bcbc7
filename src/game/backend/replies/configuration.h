// Hands the backend's settings to their owners. A key that is absent leaves its setting as it is.
#pragma once

namespace platform {
class Json;
}

namespace game {

/// Reads the matchmaking's own settings of a configuration. The online play registers it.
inline void (*readMatchmakingSettings)(const platform::Json& config) = nullptr;

/// The "Data" of a configuration reply.
void applyConfiguration(const platform::Json& config);

// The welcome reply applies its configuration in two steps, with the account between them.
void applyWelcomeRules(const platform::Json& config);
void applyWelcomeOffers(const platform::Json& config);

} // namespace game
