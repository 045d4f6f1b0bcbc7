#pragma once

#include "game/prelude.h"
#include "game/social/social_records.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

/// A gift that this device has asked the backend to consume, with what it pays once consumed.
struct OwedGift {
    int giftAutoId = 0;
    /// The account that asked: no other is ever paid for it.
    int userId = -1;
    /// `COINS`, `DIAMONDS` or `INVITE`.
    GIFT_ITEM_TYPE kind = GIFT_ITEM_TYPE::NONE;
    int coins = 0;
    int gems = 0;
    /// An invitation's: the invited device, which is listed as paid along with the pay.
    std::string sender;
    /// Drawn when the ask is first written down, and sent with every ask of it: the backend answers its repeat as the
    /// first ask, and tells it when another device, or a copy of this one, consumed the gift. Empty in an entry that
    /// an older version wrote, which is asked as it was then.
    std::string claim;
};

/// Pays each gift that the player collects exactly once, whatever kill, close or cut comes between.
///
/// The ask is written down with its claim key and synced before its request leaves; the pay and the end of the entry
/// reach the disk in one write. A later ask of the same entry (a relaunch, a retry after a cut) may follow one that the
/// backend did carry out: it sends the same key, and the backend answers OK for a gift that this claim consumed, and
/// "claimed elsewhere" for one that another consumed, which pays nothing. "No such gift is pending" is what it says of
/// a gift that it no longer knows at all, so for a later ask that still means consumed, and pays; only the first ask
/// of an entry can be told that and pay nothing. The asks run on the social store, which outlives every screen.
class GiftSettlement {
public:
    enum class Outcome {
        Paid,
        /// The backend kept or never had the gift: nothing is owed.
        Refused,
        /// Another device of the account, or a copy of this one, collected it: nothing is owed, and it is gone.
        TakenElsewhere,
        /// No answer, or none that settles it: the entry stays for the next try.
        Unanswered,
    };
    using Done = std::function<void(Outcome)>;

    /// A gift or gem gift of the inbox, bounded to what a friend can send.
    static OwedGift ofInboxGift(const SocialData& gift);
    /// An invitation's return gift, which the profile held: it pays the invitation reward.
    static OwedGift ofInviteGift(int giftAutoId, std::string sender);

    /// Writes the ask down, then consumes the gift and pays it; `done` hears how it ended. A gift that is owed already
    /// is asked again. If the ask cannot be written, nothing is sent and `done` hears `Unanswered`.
    static void collect(const OwedGift& gift, Done done = {});
    /// Asks again for every gift that an earlier run or a cut left owed to this account. An entry of another account
    /// is dropped: this device no longer holds that account.
    static void settleOpen();
    static bool isOwed(int giftAutoId);
    static std::vector<OwedGift> owed();

    /// After each pay, for the screens that show it.
    static inline Signal<const OwedGift&> paid;

    static constexpr const char* storedKey = "OwedGifts";
};

} // namespace game
