// How the player's balances on this device add up with those of his other devices.
#pragma once

#include <string>

namespace platform {
class Json;
}

namespace game {

/// The balances (coins, gems, XP in all, trophies and shields) are never written whole over another device's. The
/// device counts, under a random key of its own, the running total of its own changes to each since it began counting:
/// its balance less the anchor, the balance that the server held when it last heard from it, less what the server had
/// applied of this key by then. A profile write carries those totals, and the server adds only what it has not applied
/// yet, so a write sent again changes nothing. Each answer that carries the server's balances makes them the device's,
/// with what the device changed since on top. A balance held stops at zero, but the totals never lose what the device
/// spent: what the server has yet to hear of goes with the next write, and is owed by the account if its devices spent
/// past the balance between them.
///
/// A device begins counting afresh for a new profile, an adopted one, and a copy of a save on another device (which
/// keeps what that save had not yet sent). The anchor is saved with the balances, in one write, before anything that
/// carries the totals is sent, so a kill loses or doubles nothing.
namespace BalanceLedger {

/// The ledger's part of a profile write: its key, the totals and the balances held.
platform::Json forWrite();
/// The key whose applied totals the welcome's answer is to carry.
std::string key();
/// A new player's profile is made from the balances that his welcome sends: counting begins there.
void beginForNewPlayer();
/// After the device has taken an adopted profile's balances whole.
void beginAfresh();
/// Takes the server's balances of a reply or a welcome's profile, with what the device changed since on top. Nothing
/// happens unless it carries what the server applied of this device's key.
void take(const platform::Json& balances);

} // namespace BalanceLedger

} // namespace game
