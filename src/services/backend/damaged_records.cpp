#include "services/backend/damaged_records.h"

#include "platform/log.h"

#include <fmt/format.h>

namespace services {

void DamagedRecords::report(UserId user, std::string_view key, std::uint32_t found) {
    const auto [record, isNew] = logged_.emplace(user, found, std::string(key));
    if (!isNew)
        return;
    order_.push_back(record);
    if (order_.size() > remembered) {
        logged_.erase(order_.front());
        order_.pop_front();
    }
    // The key is the sender's text, quoted with its control characters escaped.
    platform::log(platform::LogLevel::Error,
                  fmt::format("backend: the stored document {:?} of profile {} is damaged (its bytes give the checksum "
                              "{}), and is not served",
                              key, user, found));
}

} // namespace services
