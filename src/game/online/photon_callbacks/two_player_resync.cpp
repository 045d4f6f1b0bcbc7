// Older layer, one against one: after a rejoin the two devices compare their progress, and the one behind catches up.
#include "game/online/photon_callbacks.h"

#include "game/core/global_info.h"
#include "game/match/game_manager.h"
#include "game/physics/striker.h"

namespace game {
namespace {

std::vector<std::uint8_t> serilizeTwoPlayersData() {
    const GameManager& match = *GameManager::inst;
    return TwoPlayerSyncPayload{.lastShot = match.lastDataSentNew,
                                .turnSyncCounter = match.turnSyncCounter,
                                .shootSyncCounter = match.shootSyncCounter,
                                .isReadyToShootStriker = match.isReadyToShootStriker,
                                .time = match.time,
                                .networkTime = platform::rooms().time(),
                                .totalTime = match.striker ? match.striker->timer : 0,
                                .onlyTurnSyncCounter = match.onlyTurnSyncCounter,
                                .whichUserHasTurn = match.whichUserIdHasTurn,
                                .matchDecided = match.isWinLoseOccured,
                                .senderWon = GlobalInfo::didYouWonTheGame}
        .write();
}

/// Plays on until this device is at the start of that turn, so that no rule and no score is skipped. A shot settles by
/// itself; a turn that is still open here, although the other device has left it, was lost on time.
Task reachTurn(int turn) {
    GameManager& match = *GameManager::inst;
    while (match.onlyTurnSyncCounter < turn && !match.isWinLoseOccured) {
        if (match.isReadyToShootStriker)
            match.endTurnWithoutShot();
        co_await nextFrame();
    }
}

} // namespace

void PhotonCallbacks::twoPlayersGameSync() {
    if (!GameManager::inst->canUseNewMultiplayerSystem())
        platform::rooms().call("twoPlayersGameSyncRPC", {serilizeTwoPlayersData()}, Receivers::Others);
}

void PhotonCallbacks::twoPlayersGameSyncRPC(const std::vector<std::uint8_t>& data) {
    const GameManager& match = *GameManager::inst;
    if (auto theirs = TwoPlayerSyncPayload::read(data);
        theirs && !match.canUseNewMultiplayerSystem() && !match.isWinLoseOccured)
        restartTask(catchingUp, twoPlayersGameSyncImpl(std::move(*theirs)));
}

Task PhotonCallbacks::twoPlayersGameSyncImpl(TwoPlayerSyncPayload theirs) {
    GameManager& match = *GameManager::inst;
    if (theirs.matchDecided) {
        theirs.senderWon ? match.userLostTheGame(true) : match.userWonTheGame(false);
        co_return;
    }

    const bool theyAreBehind =
        theirs.shootSyncCounter < match.shootSyncCounter || theirs.onlyTurnSyncCounter < match.onlyTurnSyncCounter;
    if (theyAreBehind)
        twoPlayersGameSync();
    onJoinedRoomBackImpl();

    // Neither device leaves a turn without the other's word, so an honest peer is one turn ahead at most.
    if (theirs.onlyTurnSyncCounter < match.onlyTurnSyncCounter ||
        theirs.onlyTurnSyncCounter > match.onlyTurnSyncCounter + 1)
        co_return;
    co_await reachTurn(theirs.onlyTurnSyncCounter);

    if (match.shootSyncCounter < theirs.shootSyncCounter)
        match.shootCalledRPC(theirs.lastShot, GameManager::ComputeChecksum(theirs.lastShot));
    else if (theirs.isReadyToShootStriker && match.isReadyToShootStriker && !theyAreBehind)
        match.syncTimerNewImpTwoPlayers(theirs.time, theirs.networkTime, theirs.totalTime);
}

} // namespace game
