// The daily reward's streak as the player's account keeps it, so that all of his devices count one streak and each day
// is paid once. The preferences of the check stay the device's working copy: the account's answer is taken into them.
#pragma once

namespace game::account_streak {

/// Whether the streak travels with an account: a registered player's, on a build with services.
bool travels();

/// Tells the account of the streak as the device holds it after a check, and takes in what the account makes of it.
/// Nothing before the device's first check.
void report();

/// Claims the day shown for the account. It is paid once the account answers that this claim collected it; a claim
/// whose answer was lost goes again with the next report, under the same key, and is paid once.
void claim(int amount, bool isCoin);
/// A claim has gone and its answer has not come yet: the day can be collected neither here nor twice.
bool isClaimInFlight();

} // namespace game::account_streak
