/*
 * Logs damaged records without repeating those still remembered. Both reports build a record of
 * user, checksum and key, and log only if remember() finds it new. The set finds repeats, and the
 * deque of iterators into it gives the order in which to forget.
 */
#include "services/backend/damaged_records.h"

#include "platform/log.h"

#include <fmt/format.h>

namespace services {

bool DamagedRecords::remember(Record record) {
    const auto [logged, isNew] = logged_.insert(std::move(record));
    if (!isNew)
        return false;
    // A set's iterators stay valid while other entries come and go. A repeat has returned above,
    // so it keeps its old place.
    order_.push_back(logged);
    if (order_.size() > remembered) {
        logged_.erase(order_.front());
        order_.pop_front();
    }
    return true;
}

void DamagedRecords::report(UserId user, std::string_view key, std::uint32_t found) {
    if (!remember({user, found, std::string(key)}))
        return;
    // The key is the sender's text, quoted with its control characters escaped.
    platform::log(platform::LogLevel::Error,
                  fmt::format("backend: the stored document {:?} of profile {} is damaged (its bytes give the checksum "
                              "{}), and is not served",
                              key, user, found));
}

void DamagedRecords::reportProfile(UserId user, std::uint32_t found, Damage damage) {
    // The kind of damage is no part of the record, so a change in it alone logs nothing more.
    if (!remember({user, found, std::nullopt}))
        return;
    const char* how = damage == Damage::markedDeleted ? "it is marked deleted, but its fields are still there"
                                                      : "its fields are no JSON object";
    platform::log(
        platform::LogLevel::Error,
        fmt::format("backend: the stored profile {} is damaged ({}; their bytes give the checksum {}), and is "
                    "not served until its device sends it again",
                    user, how, found));
}

} // namespace services
