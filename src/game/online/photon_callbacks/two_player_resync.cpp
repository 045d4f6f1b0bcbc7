// Older layer, one against one: after a rejoin the two devices compare their progress, and the one behind catches up.
#include "game/online/photon_callbacks.h"

#include "game/core/match_kind.h"
#include "game/core/match_status.h"
#include "game/match/facets/match_result.h"
#include "game/match/facets/online_turns.h"
#include "game/physics/board_copy.h"
#include "game/physics/striker.h"
#include "game/physics/striker_turn.h"

namespace game {
namespace {

std::vector<std::uint8_t> serilizeTwoPlayersData() {
    const MatchStatus& match = *MatchStatus::instance;
    const BoardCopy& copy = *BoardCopy::instance;
    const MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    const StrikerTurn& turn = *StrikerTurn::instance;
    return TwoPlayerSyncPayload{.lastShot = online.lastDataSentNew,
                                .turnSyncCounter = match.turnSyncCounter,
                                .shootSyncCounter = online.shootSyncCounter,
                                .isReadyToShootStriker = online.isReadyToShootStriker,
                                .time = online.time,
                                .networkTime = platform::rooms().time(),
                                .totalTime = turn.striker ? turn.striker->timer : 0,
                                .onlyTurnSyncCounter = copy.onlyTurnSyncCounter,
                                .whichUserHasTurn = match.whichUserIdHasTurn,
                                .matchDecided = match.isWinLoseOccured,
                                .senderWon = MatchKind::didYouWonTheGame}
        .write();
}

/// Plays on until this device is at the start of that turn, so that no rule and no score is skipped. A shot settles by
/// itself; a turn that is still open here, although the other device has left it, was lost on time.
Task reachTurn(int turn) {
    MatchStatus& match = *MatchStatus::instance;
    BoardCopy& copy = *BoardCopy::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    while (copy.onlyTurnSyncCounter < turn && !match.isWinLoseOccured) {
        if (online.isReadyToShootStriker)
            online.endTurnWithoutShot();
        co_await nextFrame();
    }
}

} // namespace

void PhotonCallbacks::twoPlayersGameSync() {
    if (!MatchStatus::instance->canUseNewMultiplayerSystem())
        platform::rooms().call("twoPlayersGameSyncRPC", {serilizeTwoPlayersData()}, Receivers::Others);
}

void PhotonCallbacks::twoPlayersGameSyncRPC(const std::vector<std::uint8_t>& data) {
    const MatchStatus& match = *MatchStatus::instance;
    if (auto theirs = TwoPlayerSyncPayload::read(data);
        theirs && !match.canUseNewMultiplayerSystem() && !match.isWinLoseOccured)
        restartTask(catchingUp, twoPlayersGameSyncImpl(std::move(*theirs)));
}

Task PhotonCallbacks::twoPlayersGameSyncImpl(TwoPlayerSyncPayload theirs) {
    BoardCopy& match = *BoardCopy::instance;
    MatchOnlineTurns& online = *MatchOnlineTurns::instance;
    MatchResult& result = *MatchResult::instance;
    if (theirs.matchDecided) {
        theirs.senderWon ? result.userLostTheGame(true) : result.userWonTheGame(false);
        co_return;
    }

    const bool theyAreBehind =
        theirs.shootSyncCounter < online.shootSyncCounter || theirs.onlyTurnSyncCounter < match.onlyTurnSyncCounter;
    if (theyAreBehind)
        twoPlayersGameSync();
    onJoinedRoomBackImpl();

    // Neither device leaves a turn without the other's word, so an honest peer is one turn ahead at most.
    if (theirs.onlyTurnSyncCounter < match.onlyTurnSyncCounter ||
        theirs.onlyTurnSyncCounter > match.onlyTurnSyncCounter + 1)
        co_return;
    co_await reachTurn(theirs.onlyTurnSyncCounter);

    if (online.shootSyncCounter < theirs.shootSyncCounter)
        online.shootCalledRPC(theirs.lastShot, MatchOnlineTurns::ComputeChecksum(theirs.lastShot));
    else if (theirs.isReadyToShootStriker && online.isReadyToShootStriker && !theyAreBehind)
        online.syncTimerNewImpTwoPlayers(theirs.time, theirs.networkTime, theirs.totalTime);
}

} // namespace game
