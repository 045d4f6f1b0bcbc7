/*
 * Drains the ring of the seat on turn and ends the turn when `time` runs out. `startTimer` keeps a
 * single countdown task going. When it expires, an online match first collects the other devices'
 * reports, in one of two ways chosen by `canUseNewMultiplayerSystem`, and then
 * `endTurnWithoutShot` closes the turn. The older way files its reports in `timeOverList` under
 * `turnSyncCounter`, so a late one cannot count for another turn.
 */
#include "engine/ui/image.h"
#include "game/ai/carrom_ai.h"
#include "game/core/audio_manager.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/match/room_popups.h"
#include "game/online/multiplyer_handling.h"
#include "game/physics/striker.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Between people a turn has a time limit. Every device counts it down, and they agree before the turn is lost.

namespace game {
namespace {

// In a turn of 20 seconds the warning comes with 5 seconds left.
constexpr float warningShare = 0.25f;
/// The ring shrinks a degree at a time: finer steps would hardly show, and would redraw it in every frame.
constexpr float ringSteps = 360;

} // namespace

bool GameManager::enableTimer() {
    return isOnline(match::mode()) || isOnSameDevice(match::mode());
}

void GameManager::startTimer() {
    startTimer(getCurrentStikerClass().timer);
}

void GameManager::startTimer(float totalTime) {
    if (!enableTimer())
        return;
    // The old countdown has to go first, or two tasks would both take time off `time`.
    stopTimer();
    time = totalTime;
    Image& ring = getCurrentProgressBarImage();
    if (!isWinLoseOccured)
        startTask(timerTask, startTimerCorr(ring, totalTime));
}

void GameManager::stopTimer() {
    if (!timerTask)
        return;
    AudioManager::_obj->Stop_TimerTicking();
    timerFrame->setActive(false);
    timerTask.stopAndClear();
    // Stopping the task may cut `agreeTimeOverInNewerLayer` off before it resets this flag itself.
    isWaitingForTimeOver = false;
}

Task GameManager::startTimerCorr(Ref<Image> progressBar, float totaltime) {
    timerFrame = progressBar->node().parent();
    timerFrame->setActive(true);
    // A synchronised time replaces the full time once. The share is still taken of `totaltime`, so
    // 10 seconds left of 20 start the ring at half.
    if (syncTimer != noSyncTime)
        time = std::exchange(syncTimer, noSyncTime);
    if (canUseNewMultiplayerSystem())
        shareTimeInNewerLayer();

    for (bool isEnterBelowTimer = false; time > 0; co_await nextFrame()) {
        const float share = time / totaltime;
        // Rounding up keeps a sliver of ring until time is really out: a share of 0.501 is 180.36
        // steps and shows as 181 of 360.
        progressBar->fillAmount = std::ceil(share * ringSteps) / ringSteps;
        // The exchange runs only once the share is low enough, and lets the warning through a
        // single time.
        if (share <= warningShare && !std::exchange(isEnterBelowTimer, true)) {
            AudioManager::_obj->Play_TimerTicking();
            startTask(Active_BlackMessagesStrip(Strip::TimeRunningOut));
            progressBar->color = Color::red;
        }
        // The clock stands still while the match waits for an absent seat.
        if (!OnlineRoom::isWaitingForAbsentSeat())
            time -= frameTime().delta;
    }

    co_await until([this] { return isWinLoseOccured || !OnlineRoom::isWaitingForAbsentSeat(); });
    if (canUseNewMultiplayerSystem())
        co_await agreeTimeOverInNewerLayer();
    else if (match::isOnline())
        co_await agreeTimeOverInOlderLayer();
    endTurnWithoutShot();
}

Task GameManager::agreeTimeOverInNewerLayer() {
    // Locked before the report goes out, so that nobody here can start a shot while the devices
    // agree.
    disableMyStrikerDrag = true;
    isWaitingForTimeOver = true;
    co_await announceAndAwaitEveryone("timeOver");
    isWaitingForTimeOver = false;
    RoomPopups::popups->DisablePleaseWait(false);
    callEverythingStopedEnumarator.stopAndClear();
    multiplyer->updateSyncCounter();
}

Task GameManager::agreeTimeOverInOlderLayer() {
    constexpr float repeatInterval = 1;
    constexpr float watchersDelay = 0.5f;

    // Filed here first, because `callStopTimerImpl` sends nothing for a turn that this seat has
    // not reported.
    timeOverList.insert({turnSyncCounter, match::ownSeat()});
    callStopTimerImpl(turnSyncCounter);
    // Waits until enough seats have reported this turn, and sends its own report again about every
    // second in case one was lost.
    for (float reportedAt = frameTime().now; getTimerStoppedCounter(turnSyncCounter) < getMinimumPlayersToSync();
         co_await nextFrame()) {
        if (frameTime().now - reportedAt > repeatInterval) {
            reportedAt = frameTime().now;
            callStopTimerImpl(turnSyncCounter);
        }
    }
    // A device that is only watching holds back half a second, so that the one playing can end the
    // turn first.
    if (whichUserIdHasTurn != match::ownSeat() && !fourceEnableManualPlaying)
        co_await seconds(watchersDelay);
}

void GameManager::callStopTimerImpl(int counter) const {
    if (isTimerStoppedCalled(counter, match::ownSeat()))
        platform::rooms().call("callStopTimer", {counter, match::ownSeat()}, Receivers::All);
}

void GameManager::callStopTimer(Sender sender, int counter, int userId) {
    if (!speaksFor(sender, userId) || !isPlausibleCounter(counter))
        return;
    timeOverList.insert({counter, userId});

    // The sender still waits in a turn that this device has left: a cut has swallowed this device's report.
    if (counter < turnSyncCounter && counter > timeOverAnswered && isTimerStoppedCalled(counter, match::ownSeat())) {
        // Raising the mark stops repeated answers. In turn 8 with the mark at 5, a report for turn
        // 7 is answered and the mark becomes 7; further reports for 7 or 6 get no answer.
        timeOverAnswered = counter;
        platform::rooms().call("callStopTimer", {counter, match::ownSeat()}, Receivers::Others);
    }
}

int GameManager::getTimerStoppedCounter(int counter) const {
    return static_cast<int>(std::ranges::count(timeOverList, counter, &TimeOverData::turnSyncOperation));
}

void GameManager::endTurnWithoutShot() {
    disableMyStrikerDrag = true;
    stopTimer();
    abandonComputersShot();
    callNecessoryMethods();
    getCurrentStikerClass().releasedTheDrag(true);
    isReadyToShootStriker = false;

    // `highlightTargetPieces` may have used either value of the second argument, so both are
    // switched off.
    carromAI->Active_DeActive_ShineEffect(false, true);
    carromAI->Active_DeActive_ShineEffect(false, false);
    setState(TURN_TO_SHOOT);
    // A leftover value would shorten the next turn.
    syncTimer = noSyncTime;
}

} // namespace game
