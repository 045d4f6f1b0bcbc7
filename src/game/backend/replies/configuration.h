// Hands the backend's settings to their owners. A key that is absent leaves its setting as it is.
#pragma once

namespace platform {
class Json;
}

namespace game {

/// When a reply's settings reach a subsystem above the backend: with the rules; with the booster packs' prices
/// (`prices`), and in a welcome reply with their sale's first (`salePrices`); or with the offers once the booster packs
/// have their prices. `saleOffer` comes only in a welcome reply, after the sale's prices and before the other prices.
enum class SettingsStep { rules, salePrices, saleOffer, prices, offers };

/// Registers a reader of the settings that a subsystem above the backend owns, once, before any reply. Those of a
/// step read in the order in which they registered.
void readSettings(SettingsStep step, void (*reader)(const platform::Json& config));

/// The "Data" of a configuration reply.
void applyConfiguration(const platform::Json& config);

// The welcome reply applies its configuration in two steps, with the account between them.
void applyWelcomeRules(const platform::Json& config);
void applyWelcomeOffers(const platform::Json& config);

} // namespace game
