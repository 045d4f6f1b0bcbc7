/*
 * Estimates server time between answers by adding the device time that has passed since the last
 * one. Reading the time also drives the requests: `getTimeForSync` queues one when the last is
 * stale, and the two `timeReceived` functions record its outcome.
 */
#include "game/core/timer_helper.h"

#include "game/backend/http_request_handler.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace game {
namespace {

constexpr float quietSecondsAfterFailure = 5;
constexpr std::int64_t millisecondsBetweenAsks = 120'000;

} // namespace

std::int64_t TimerHelper::LocalTime() {
    return platform::clock().utcMilliseconds();
}

std::int64_t TimerHelper::getTimeForSync() {
    // For five engine seconds after a failure, reads neither ask nor give a time.
    if (lastTimeError && frameTime().now - *lastTimeError < quietSecondsAfterFailure)
        return unknownTime;
    if (!lastTimeHolderLocal || LocalTime() - *lastTimeHolderLocal > millisecondsBetweenAsks) {
        // Noted before the answer comes, so that further reads do not queue the same request
        // again.
        lastTimeHolderLocal = LocalTime();
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::GET_TIME_COUNTRY);
    }
    if (errorOnService || lastSyncTime == unknownTime)
        return unknownTime;
    // If the answer 1,000,000 arrived at device time 400,000, a read at 403,000 gives 1,003,000.
    return lastSyncTime + (LocalTime() - lastTimeHolderLocalFinal);
}

void TimerHelper::timeReceivedSuccess(std::int64_t time) {
    if (!isPlausible(time))
        return timeReceivedFailed();
    lastSyncTime = time;
    lastTimeHolderLocalFinal = LocalTime();
    errorOnService = false;
}

void TimerHelper::timeReceivedFailed() {
    lastTimeError = frameTime().now;
    // Reads stay unknown until a plausible answer clears this, even once the quiet seconds are
    // over.
    errorOnService = true;
}

} // namespace game
