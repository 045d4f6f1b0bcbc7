#include "services/backend/capacity.h"

#include "platform/clock.h"
#include "services/backend/database.h"
#include "services/backend/protocol.h"

#include <fmt/format.h>

namespace services {

namespace {

constexpr std::int64_t hourMilliseconds = 60 * 60 * platform::millisecondsPerSecond;
/// The addresses that are remembered at once; those whose hour is over go first.
constexpr std::size_t mostAddresses = 100'000;

} // namespace

std::int64_t Capacity::measure() {
    return database_.usedBytes();
}

void Capacity::checkGrowth(Need need, std::int64_t usedBefore) {
    const std::int64_t used = database_.usedBytes();
    if (used <= usedBefore)
        return;
    const std::int64_t most = database_.mostBytes();
    std::int64_t open = most / 8 * 7;
    if (used - usedBefore <= mostAddedInReserve)
        open = need == Need::Player ? most : most / 16 * 15;
    if (used > open)
        throw Refusal(ErrorCode::Refused,
                      fmt::format("the database is full for this request ({} of {} bytes)", used, most));
}

void Capacity::admitNewcomer(std::string_view address, std::int64_t nowMilliseconds) {
    if (newcomers_.size() >= mostAddresses)
        std::erase_if(newcomers_,
                      [&](const auto& entry) { return nowMilliseconds - entry.second.start >= hourMilliseconds; });
    auto entry = newcomers_.find(address);
    if (entry == newcomers_.end()) {
        if (newcomers_.size() >= mostAddresses)
            throw Refusal(ErrorCode::Refused, "too many new players at once");
        entry = newcomers_.emplace(std::string(address), Hour{nowMilliseconds, 0}).first;
    }
    Hour& hour = entry->second;
    if (nowMilliseconds - hour.start >= hourMilliseconds || nowMilliseconds < hour.start)
        hour = {nowMilliseconds, 0};
    if (hour.profilesMade >= newcomersPerHour)
        throw Refusal(ErrorCode::Refused, "this address has made its share of new players this hour");
    ++hour.profilesMade;
}

} // namespace services
