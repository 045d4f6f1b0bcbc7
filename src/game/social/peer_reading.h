// The entries of the social lists, read as other players wrote them (see peer_values.h).
#pragma once

#include "game/core/peer_values.h"
#include "game/social/social_records.h"

namespace game {

/// An entry of the friend lists.
SocialData readFriendEntry(const platform::Json& entry);
/// An entry of the gift list.
SocialData readInboxEntry(const platform::Json& entry);

} // namespace game
