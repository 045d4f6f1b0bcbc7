#pragma once

#include "services/backend/protocol.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace services {

/// The damaged records that have been logged, so that each is logged once however often it is asked for. Memory
/// holds the latest `remembered` of them; one forgotten for a newer one is logged again when it is next asked for, and
/// a restart logs each again once.
class DamagedRecords {
public:
    static constexpr std::size_t remembered = 4096;

    /// Logs that the document `key` of `user`, whose bytes give the checksum `found`, is damaged, unless it was logged
    /// before. Other bytes under the same key, a later damage, are a record of their own.
    void report(UserId user, std::string_view key, std::uint32_t found);
    /// How a profile's record is damaged.
    enum class Damage {
        noObject,      ///< its fields are no JSON object
        markedDeleted, ///< it is marked deleted, but its fields are still there
    };
    /// The same for the profile of `user` itself, whose stored fields give the checksum `found`.
    void reportProfile(UserId user, std::uint32_t found, Damage damage);

private:
    /// A document's key, or none for the profile.
    using Record = std::tuple<UserId, std::uint32_t, std::optional<std::string>>;

    /// Whether the record is new to memory, which then holds it.
    bool remember(Record record);

    std::set<Record> logged_;
    /// The same, oldest first.
    std::deque<std::set<Record>::const_iterator> order_;
};

} // namespace services
