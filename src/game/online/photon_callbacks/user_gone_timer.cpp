// The countdown while somebody is gone, and the match's end when it runs out.
#include "game/online/photon_callbacks.h"

#include "game/core/match_seats.h"
#include "game/core/match_status.h"
#include "game/match/facets/match_notices.h"
#include "game/match/facets/match_result.h"
#include "game/online/room_actors.h"

namespace game {

void PhotonCallbacks::startGameOverTimer(int time) {
    // Restarting replaces a countdown already under way, so two of them don't write to the same
    // text. Passing false makes this countdown end in a loss.
    restartTask(gameLostTime, startUserGoneTimer(false, time));
}

void PhotonCallbacks::disableGameOverTimerFourPlayer() {
    gameLostTime.stopAndClear();
    MatchNotices::instance->enableBottomTextMsg("");
}

Task PhotonCallbacks::startUserGoneTimer(bool win, int time) {
    MatchStatus& match = *MatchStatus::instance;
    MatchNotices& notices = *MatchNotices::instance;
    MatchResult& result = *MatchResult::instance;
    // A match already decided gets no countdown and no second result.
    if (match.isWinLoseOccured)
        co_return;
    // A time of 3 shows 3, 2 and 1 for a second each, then 0, and the match ends after three
    // seconds. Zero or less ends it straight away.
    for (int counter = time; counter > 0; --counter) {
        notices.enableBottomTextMsg(std::to_string(counter));
        co_await seconds(1);
    }
    notices.enableBottomTextMsg("0");
    match.isOpponentConnected = true;
    pleaseWaitPanel->setActive(false);
    // The winner's user id is passed on before the result is applied here: this player's own on a
    // win, an opponent's otherwise.
    RoomActors::updateGameWinLostOnServer(win ? MatchSeats::current().userId : MatchSeats::current().getAnyOpponenet());
    if (win)
        result.userWonTheGame(false);
    else
        result.userLostTheGame(true);
}

} // namespace game
