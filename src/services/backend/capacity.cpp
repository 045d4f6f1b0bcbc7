#include "services/backend/capacity.h"

#include "platform/clock.h"
#include "services/backend/database.h"
#include "services/backend/protocol.h"

#include <fmt/format.h>

namespace services {

namespace {

constexpr std::int64_t hourMilliseconds = 60 * 60 * platform::millisecondsPerSecond;

/// The one refusal for room, in every part of the file.
Refusal roomRefusal(std::int64_t used, std::int64_t most) {
    return {ErrorCode::Refused, fmt::format("the database is full for this request ({} of {} bytes)", used, most)};
}

} // namespace

std::int64_t Capacity::measure() {
    admitted_.clear();
    addsNothing_ = false;
    return database_.usedBytes();
}

/// By pages, so that every record and index counts; but a request that adds nothing may take a page or two as its
/// B-trees split, and is let through.
void Capacity::checkGrowth(Need need, std::int64_t usedBefore) {
    const std::int64_t used = database_.usedBytes();
    if (used <= usedBefore || addsNothing_)
        return;
    const std::int64_t most = database_.mostBytes();
    std::int64_t open = most / 8 * 7;
    if (used - usedBefore <= mostAddedInReserve)
        open = need == Need::Player ? most : most / 16 * 15;
    if (used > open)
        throw roomRefusal(used, most);
}

void Capacity::refuseForRoom() {
    throw roomRefusal(database_.usedBytes(), database_.mostBytes());
}

void Capacity::admitNewcomer(std::string_view address, std::int64_t nowMilliseconds) {
    const auto entry = newcomers_.find(address);
    if (entry != newcomers_.end() && nowMilliseconds - entry->second.start < hourMilliseconds &&
        entry->second.profilesMade >= newcomersPerHour)
        throw Refusal(ErrorCode::Refused, "this address has made its share of new players this hour");
    admitted_ = address;
}

/// So many addresses at once cannot keep any other out: the oldest one is forgotten, and may make more profiles.
void Capacity::countAdmitted(std::int64_t nowMilliseconds) {
    if (admitted_.empty())
        return;
    auto entry = newcomers_.find(admitted_);
    if (entry == newcomers_.end()) {
        if (!newcomers_.empty() && newcomers_.size() >= addressesKept_)
            forgetOldestAddress();
        entry = newcomers_.emplace(admitted_, Hour{nowMilliseconds, 0}).first;
        byHourStart_.emplace(nowMilliseconds, entry->first);
    }
    // A time before the hour's start is within it: a clock set back gives no new share.
    Hour& hour = entry->second;
    if (nowMilliseconds - hour.start >= hourMilliseconds) {
        byHourStart_.erase({hour.start, entry->first});
        hour = {nowMilliseconds, 0};
        byHourStart_.emplace(nowMilliseconds, entry->first);
    }
    ++hour.profilesMade;
    admitted_.clear();
}

/// One at a time is enough: an address whose hour is over is refused nothing, as if it were not kept, and is older
/// than every address whose hour runs.
void Capacity::forgetOldestAddress() {
    const auto oldest = byHourStart_.begin();
    const auto entry = newcomers_.find(oldest->second);
    byHourStart_.erase(oldest);
    newcomers_.erase(entry);
}

} // namespace services
