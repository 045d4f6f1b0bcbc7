// The time that an absent opponent has, and the snapshot that brings a device back into step.
#include "game/online/multiplyer_handling.h"

#include "game/core/match_kind.h"
#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/core/peer_record.h"
#include "game/match/facets/match_notices.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/physics/striker_turn.h"

#include <algorithm>

namespace game {

// Calling this again while the clock runs gives the opponent the full 30 seconds anew.
void MultiplyerHandling::initReconnctTimer() {
    reconnectTimeHolder = frameTime().now;
}

bool MultiplyerHandling::isTimerForGameOver() {
    if (!reconnectTimeHolder)
        return false;
    const int ownSeat = MatchSeats::current().userId;
    // While this device itself is offline the absence cannot be held against the opponent, so the
    // match does not end here, however long it lasts.
    if (!isConnected(ownSeat)) {
        MatchNotices::instance->enableBottomTextMsg("0");
        return false;
    }
    // The other seat is found as 1 - ownSeat, which holds only for seats 0 and 1. A connected
    // opponent leaves the clock set; serilize clears it.
    if (isConnected(1 - ownSeat))
        return false;
    // An opponent who left at 100 has 17.5 seconds at 112.5, shown as 17. At exactly 130 the
    // result is still false; it turns true just after, and the label stays at 0.
    const float secondsLeft = *reconnectTimeHolder + RECONNET_TIMER - frameTime().now;
    MatchNotices::instance->enableBottomTextMsg(std::to_string(std::max(0, static_cast<int>(secondsLeft))));
    return secondsLeft < 0;
}

std::vector<std::uint8_t> MultiplyerHandling::serilize() {
    MatchStatus& match = *MatchStatus::instance;
    MatchNotices& notices = *MatchNotices::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    StrikerTurn& turn = *StrikerTurn::instance;
    // Stops the clock, and clears the notice only if the clock was running, so that another text
    // is not wiped.
    if (std::exchange(reconnectTimeHolder, std::nullopt))
        notices.enableBottomTextMsg("");
    MatchSeats::current().getOppoenetUserInfo()->setConnected(true);
    return ReconnectSnapshot{.matchDecided = match.isWinLoseOccured,
                             .writerWon = MatchKind::didYouWonTheGame,
                             .writerConnected = isConnected(MatchSeats::current().userId),
                             .matchState = static_cast<int>(match.state),
                             .strikerPosition = turn.strikerObject ? turn.getStrikerPosition() : Vec3(0),
                             .syncCounter = syncCounter,
                             .timeLeft = online.time,
                             .serverTime = platform::rooms().time(),
                             .sent = myOfflineDictonary}
        .write();
}

bool MultiplyerHandling::deserilize(std::span<const std::uint8_t> data) {
    const auto snapshot = ReconnectSnapshot::read(data);
    // Only a device that was away has anything to catch up on.
    if (!snapshot || isConnected(MatchSeats::current().userId))
        return false;

    const bool againstBot = MatchSeats::current().getOppoenetUserInfo()->isBotNew;
    // Between two players the result is told from the writer's side and has to be turned round: a
    // writer who lost means a win here. True is returned for a decided match too, since the
    // snapshot was used.
    if (snapshot->matchDecided && !snapshot->writerWon)
        MatchResult::instance->userWonTheGame(false);
    else if (snapshot->matchDecided || (!snapshot->writerConnected && !againstBot))
        MatchResult::instance->userLostTheGame(true);
    else
        catchUp(*snapshot, againstBot);
    return true;
}

/// Against a bot the snapshot is this device's own.
void MultiplyerHandling::catchUp(const ReconnectSnapshot& snapshot, bool againstBot) {
    MatchStatus& match = *MatchStatus::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    StrikerTurn& turn = *StrikerTurn::instance;
    const int ownSeat = MatchSeats::current().userId;
    // Takes off the time spent under way: 20 left, written at server time 1000 and read at 1003,
    // gives 17. An implausible result leaves the running time as it is.
    const auto timeLeft = static_cast<float>(snapshot.timeLeft - (platform::rooms().time() - snapshot.serverTime));
    if (isPlausibleTurnTime(timeLeft))
        online.time = timeLeft;

    const int author = againstBot ? ownSeat : 1 - ownSeat;
    for (const MsgData& message : snapshot.sent) {
        // The identity is rebuilt from the expected author's seat, so an entry under another seat
        // is skipped. Against a bot the events are only remembered, which refills the received
        // list without playing them again.
        const bool isAuthors =
            message.origionalString == convertEventNameToString(message.key, author, message.syncCode);
        if (isAuthors && remember(message) && !againstBot)
            deliver(message);
    }

    if (snapshot.matchState == static_cast<int>(MatchStatus::TURN_TO_SHOOT) && online.isReadyToShootStriker &&
        match.whichUserIdHasTurn != ownSeat)
        turn.setStrikerPosition(snapshot.strikerPosition);

    // Walks a copy, because sending can add to the same list and invalidate the loop's iterators.
    // The old counter is kept, and with it the identity by which remember() on the other device
    // recognises a copy.
    for (const MsgData& message : std::vector(myOfflineDictonary)) {
        SendReliableData(message.msgCode, message.key, message.data, receiversOf(message), message.syncCode, false);
    }
}

} // namespace game
