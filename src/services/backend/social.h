#pragma once

#include "services/backend/protocol.h"

#include <optional>

namespace services {

class Database;
class Profiles;

/// Friendships, gifts and the push mailbox. A friendship is asked by one player and approved by the other; a gift
/// waits for its receiver until he consumes it; a push message waits in its receiver's mailbox until his device
/// fetches it. Every player is named by his own request: nothing here proves who sent it.
class Social {
public:
    Social(Database& database, Profiles& profiles);

    Json askFriend(const Json& request);
    Json approveFriend(const Json& request);
    Json unfriend(const Json& request);
    /// {"approved": friends, "unapproved": players who asked and wait}.
    Json friendsOf(UserId user);

    /// Refuses the whole request if any of its gifts breaks a rule.
    Json sendGift(const Json& request, std::int64_t nowMilliseconds);
    /// The pending gifts, oldest first.
    Json giftsOf(UserId user);
    /// A request that carries a "claimKey" is a device's claim: asked again with that key, it is answered as it was
    /// the first time, and a gift that another key, or a request without one, consumed is refused as claimed
    /// elsewhere. One without a key is answered as the devices that send none expect.
    Json consumeGifts(const Json& request, std::int64_t nowMilliseconds);

    /// Puts the message's "additionalData" into the receiver's mailbox, each value as text.
    Json sendPush(const Json& request);
    /// Hands out and empties the mailbox of the profile whose push token belongs to the request's mailbox key.
    Json takePushes(const Json& request);

    /// Which claim consumed a gift of the player, and the claims of his that are past keeping: each by an index, for
    /// every consume of a claim.
    static constexpr const char* claimOfGiftQuery = "SELECT claim FROM gift_claims WHERE gift = ? AND receiver = ?";
    static constexpr const char* expiredClaimsQuery = "DELETE FROM gift_claims WHERE receiver = ? AND time <= ?";

    /// Drops everything of a deleted profile, on both sides.
    void forget(UserId user);
    /// Drops the messages that wait for the player.
    void emptyMailbox(UserId user);

private:
    /// None for a profile whose record is damaged.
    std::optional<Json> cardOf(UserId user);
    void checkFriendsGift(UserId sender, UserId receiver, std::int64_t kind, std::int64_t now);
    void checkInvitation(UserId invitee, UserId inviter, std::int64_t now);
    void consumeClaimed(UserId receiver, std::int64_t gift, const std::string& claim, std::int64_t now);
    void consumeUnclaimed(UserId receiver, std::int64_t gift);

    Database& database_;
    Profiles& profiles_;
};

} // namespace services
