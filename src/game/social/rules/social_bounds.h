// The bounds of what another player can make this device pay or read: a gift's amount and an invitation's card.
#pragma once

#include "game/social/social_records.h"
#include "platform/json.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace game::social_rules {

/// The most that a gift carries, which is also what the social screen offers.
inline constexpr int mostCoinGift = 500;
inline constexpr int mostGemGift = 50;
/// The most bytes of an invitation's player card once inflated; a longer one is no invitation.
inline constexpr std::size_t mostInviteCardBytes = 16 * 1024;
/// The longest link read at all.
inline constexpr std::size_t mostLinkBytes = 16 * 1024;

/// The most that a gift of that kind may carry: gems for diamonds, coins for anything else.
int mostGift(GIFT_ITEM_TYPE kind);
/// What a received gift pays: its amount from 1 to the most of its kind, and nothing otherwise.
int giftPayout(GIFT_ITEM_TYPE kind, int amount);

/// The player card that an invite link carries in its deep link's "InvitedBy": Base64 (its padding optional, or
/// written as "%3D") of zlib of a JSON object. Nothing for a link too long, a card too large once inflated, or
/// anything else.
std::optional<platform::Json> readInviteCard(std::string_view link);

} // namespace game::social_rules
