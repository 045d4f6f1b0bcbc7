// The social screen's inbox: the requests and gifts, their days, and what their rows ask.

#include "game/localisation/string_constants.h"
#include "game/social/gift_settlement.h"
#include "game/social/inbox_friends.h"
#include "game/social/social_manager.h"
#include "game/social/social_screen.h"
#include "platform/clock.h"

#include <chrono>
#include <fmt/format.h>

namespace game {

using namespace social_screen;

namespace {

constexpr std::int64_t secondsPerDay = 86'400;

// A request is matched by player alone, while a gift must also agree in both gift ids, so two
// gifts from one player keep separate rows.
bool sameInboxEntry(const InboxFriends& row, const SocialData& entry, bool request) {
    return row.isRequest == request && row.playerId() == entry.userId &&
           (request || (row.friendData().giftAutoId == entry.giftAutoId && row.friendData().giftId == entry.giftId));
}

/// Days since 1970 on the device's wall clock.
std::int64_t localDay(std::int64_t utcSeconds) {
    // The offset goes on before the division, so the day turns at local midnight.
    const std::int64_t local = utcSeconds + platform::clock().timeZoneOffsetSeconds();
    // Plain division rounds towards zero and would put local second -1 on day 0. The second form
    // rounds down: (-1 - 86400 + 1) / 86400 = -1.
    return local >= 0 ? local / secondsPerDay : (local - secondsPerDay + 1) / secondsPerDay;
}

std::string shortDate(std::int64_t day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    return fmt::format("{:02}/{:02}/{}", unsigned(date.day()), unsigned(date.month()), int(date.year()));
}

} // namespace

// The loading panel opened here is closed on either path: by `setActiveNetErrorMsg` after a
// failure, or by `onReceivedGifts` before the rows are filled. After a failure the rows already
// shown stay.
Task SocialManager::openInbox() {
    showLoading(true);
    bool failed = false;
    co_await social().callreceivedGiftAPI({}, [&failed](bool error) { failed = error; });
    if (failed) {
        setActiveNetErrorMsg(true);
        co_return;
    }
    onReceivedGifts();
}

void SocialManager::onReceivedGifts() {
    showLoading(false);
    fillRequestsAndGifts();
}

void SocialManager::fillRequestsAndGifts() {
    std::vector<Ref<InboxFriends>> rows;
    // The position passed on is the count of rows so far, taken before the new one is added, so
    // requests come first and gifts follow in list order.
    const auto rowOf = [&](const SocialData& entry, bool request) {
        rows.push_back(keptRow(
            inboxRows, [&](const InboxFriends& shown) { return sameInboxEntry(shown, entry, request); }, inboxRowPrefab,
            inboxContent, int(rows.size())));
        return rows.back();
    };
    for (const SocialData& request : social().requestedFrList)
        rowOf(request, true)->initUnApprovedPlayerData(request);
    // Only neighbouring gifts are compared, so gifts of one day must stand together in the list.
    // Days 19000, 19000, 18999 give the flags true, false, true. Zero stands for no gift seen yet.
    std::int64_t previousDay = 0;
    bool isDateInitable = true;
    for (const SocialData& gift : social().inboxGiftsList) {
        const std::int64_t day = localDay(gift.giftTime);
        if (previousDay != 0 && day != previousDay)
            isDateInitable = true;
        previousDay = day;
        const Ref<InboxFriends> row = rowOf(gift, false);
        row->initGiftBoxData(gift);
        row->setDate(isDateInitable);
        isDateInitable = false;
    }
    // The old rows must stay listed until each entry has looked for its own among them; only then
    // may the new list take their place.
    clearList(inboxRows);
    inboxRows = std::move(rows);
    updateInboxInfo();
}

void SocialManager::updateInboxInfo() {
    inboxInfoObj->setActive(hasProfileId() && social().requestedFrList.size() + social().inboxGiftsList.size() == 0);
}

// Calendar days are compared, not spans of 24 hours: a gift from 23:59 reads as yesterday two
// minutes later. A day after today gets the short date.
std::string SocialManager::giftDayText(std::int64_t giftTime) {
    const std::int64_t day = localDay(giftTime);
    // The clock gives milliseconds, but `localDay` takes seconds.
    const std::int64_t today = localDay(platform::clock().utcMilliseconds() / 1000);
    if (day == today)
        return StringConstants::text("Today");
    if (day == today - 1)
        return StringConstants::text("Yesterday");
    return shortDate(day);
}

// Seconds are dropped only when they are zero beside whole hours: 3661 shows 01, 01, 01 and 7200
// shows 02, 00. Below an hour, 125 shows 02, 05. The two forms without hours end in a space.
std::string SocialManager::GetFormattedTime(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t secs = seconds % 3600 % 60;
    using Text = StringConstants;
    if (hours != 0 && secs != 0)
        return fmt::format("{:02} {} {:02} {} {:02} {}", hours, Text::Time_Word_HR, minutes, Text::Time_Word_MIN, secs,
                           Text::Time_Word_SEC);
    if (hours != 0)
        return fmt::format("{:02} {} {:02} {}", hours, Text::Time_Word_HR, minutes, Text::Time_Word_MIN);
    if (minutes != 0)
        return fmt::format("{:02} {} {:02} {} ", minutes, Text::Time_Word_MIN, secs, Text::Time_Word_SEC);
    return fmt::format("{:02} {} ", secs, Text::Time_Word_SEC);
}

void SocialManager::onApproveFriend(Ref<InboxFriends> row) {
    showLoading(true);
    const int userId = row->playerId();
    // Mode 0 and the empty room code leave a known player's values as they are; this call is only
    // about the token.
    social().setDataInDirectory(userId, 0, {}, row->friendData().notificationId);
    social().ApproveAsFriend(userId, [row](bool ok) {
        if (row)
            row->onAcceptORreject(ok);
        else if (Instance)
            Instance->setActiveNetErrorMsg(!ok);
    });
}

void SocialManager::onGiftAcceptReject(Ref<InboxFriends> row) {
    showLoading(true);
    // The settlement pays, and goes on if the screen is left: only a gift that the backend gave up pays, and once.
    GiftSettlement::collect(GiftSettlement::ofInboxGift(row->friendData()), [row](GiftSettlement::Outcome outcome) {
        if (outcome == GiftSettlement::Outcome::TakenElsewhere) {
            // Collected on another device of the account: it is paid there, and its row goes here.
            if (row)
                row->onTakenElsewhere();
            if (Instance) {
                Instance->showLoading(false);
                Instance->showMessage("ITEM_ALREADY_COLLECT");
            }
            // Without this return the code below would count the gift as not consumed and, with
            // the row gone, open the network-error notice.
            return;
        }
        const bool consumed = outcome == GiftSettlement::Outcome::Paid;
        if (row) {
            row->isGift = consumed;
            row->onAcceptORreject(consumed);
        } else if (Instance) {
            // Called after a success too, because it also closes the loading panel.
            Instance->setActiveNetErrorMsg(!consumed);
        }
    });
}

} // namespace game
