#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace services {

class Database;

/// Keeps room in the file for the players who come. Every player's shares are bounded, but shares multiply by the
/// players, and anyone can make players; so the file is split into three parts, each open to less than the last:
///
/// - up to 7/8 of its limit, any request;
/// - up to 15/16, only requests that add at most `mostAddedInReserve` bytes of records;
/// - up to the limit, only such requests that make or change a player's profile while it stays within
///   `smallProfileBytes`, save his documents while they stay within `smallSaveBytes` in all, or send a message.
///
/// A request that adds nothing to the records passes in every part, while SQLite finds the pages for it. Whatever part
/// a request is refused in, and when SQLite finds no room at the limit itself, the refusal is the same.
///
/// And one address makes at most `newcomersPerHour` profiles an hour, so that a flood that fills the rest takes the
/// last part slowly.
class Capacity {
public:
    enum class Need {
        /// Gifts, scores and the rest.
        Shared,
        /// A sign-up, a profile's change, a small save, a push message.
        Player,
    };

    static constexpr std::int64_t smallProfileBytes = 16 * 1024;
    static constexpr std::int64_t smallSaveBytes = 64 * 1024;
    /// A small save with its pages.
    static constexpr std::int64_t mostAddedInReserve = 96 * 1024;
    static constexpr int newcomersPerHour = 200;

    /// `addressesKept` is for tests, which see the oldest go without making so many.
    explicit Capacity(Database& database, std::size_t addressesKept = mostAddresses)
        : database_(database), addressesKept_(addressesKept) {}

    /// The addresses that are remembered at once; past that, the one whose hour began first is forgotten.
    static constexpr std::size_t mostAddresses = 100'000;

    /// What the records take now, as a request begins, to be passed to checkGrowth() once it has run.
    std::int64_t measure();
    /// Refuses the request if what it added takes the records past the part of the file that is open to it.
    void checkGrowth(Need need, std::int64_t usedBefore);
    /// Says that the request that runs adds nothing to the records, as a save of documents no longer than those that
    /// it replaces: checkGrowth() refuses it nothing, whatever pages SQLite took for it.
    void addsNothing() { addsNothing_ = true; }
    /// Refuses the request for want of room, as checkGrowth() does: for a write that found no room in the file.
    [[noreturn]] void refuseForRoom();
    /// Refuses the request if `address` has made its share of profiles this hour. Otherwise the profile counts once
    /// countAdmitted() says that the request that makes it is committed: a request that fails costs no share.
    /// `nowMilliseconds` are of a clock that never goes back, so that setting the date restarts no hour: an hour
    /// restarts once an hour has passed since it began.
    void admitNewcomer(std::string_view address, std::int64_t nowMilliseconds);
    void countAdmitted(std::int64_t nowMilliseconds);

private:
    struct Hour {
        std::int64_t start = 0;
        int profilesMade = 0;
    };

    void forgetOldestAddress();

    Database& database_;
    std::size_t addressesKept_;
    std::map<std::string, Hour, std::less<>> newcomers_;
    /// The same addresses by the start of their hour, then by address, so that the oldest is found at once. Each
    /// names the key of its entry in `newcomers_`.
    std::set<std::pair<std::int64_t, std::string_view>> byHourStart_;
    /// The address of the request that runs, if it makes a profile.
    std::string admitted_;
    bool addsNothing_ = false;
};

} // namespace services
