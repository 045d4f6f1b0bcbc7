// Older layer, one against one: after a rejoin the two devices compare their progress, and the one behind catches up.
#include "game/online/photon_callbacks.h"

#include "game/core/global_info.h"
#include "game/match/game_manager.h"
#include "game/physics/striker.h"

namespace game {
namespace {

TwoPlayerSyncPayload ownProgress() {
    const GameManager& match = *GameManager::inst;
    return {.lastShot = match.lastDataSentNew,
            .turnSyncCounter = match.turnSyncCounter,
            .shootSyncCounter = match.shootSyncCounter,
            .isReadyToShootStriker = match.isReadyToShootStriker,
            .time = match.time,
            .networkTime = platform::rooms().time(),
            .totalTime = match.striker ? match.striker->timer : 0,
            .onlyTurnSyncCounter = match.onlyTurnSyncCounter,
            .whichUserHasTurn = match.whichUserIdHasTurn,
            .matchDecided = match.isWinLoseOccured,
            .senderWon = GlobalInfo::didYouWonTheGame};
}

void putTurnOn(int seat) {
    GameManager& match = *GameManager::inst;
    match.fourceStopEverythingEnumarator();
    match.callNecessoryMethods();
    match.setDefaultTurnVariables(seat);
    match.callSetTurnImpl(seat);
    match.state = GameManager::TURN_TO_SHOOT;
}

} // namespace

void PhotonCallbacks::twoPlayersGameSync() {
    if (!GameManager::inst->canUseNewMultiplayerSystem())
        platform::rooms().call("twoPlayersGameSyncRPC", {ownProgress().write()}, Receivers::Others);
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

    if (theirs.shootSyncCounter < match.shootSyncCounter || theirs.onlyTurnSyncCounter < match.onlyTurnSyncCounter) {
        twoPlayersGameSync();
    } else {
        if (match.shootSyncCounter < theirs.shootSyncCounter) {
            if (theirs.whichUserHasTurn != match.whichUserIdHasTurn)
                putTurnOn(theirs.whichUserHasTurn);
            match.shootCalledRPC(theirs.lastShot, GameManager::ComputeChecksum(theirs.lastShot));
        } else if (theirs.isReadyToShootStriker) {
            if (match.onlyTurnSyncCounter < theirs.onlyTurnSyncCounter) {
                co_await until([&match] { return match.isReadyToShootStriker; });
                putTurnOn(theirs.whichUserHasTurn);
            }
            if (match.isReadyToShootStriker)
                match.syncTimerNewImpTwoPlayers(theirs.time, theirs.networkTime, theirs.totalTime);
        }
        match.turnSyncCounter = theirs.turnSyncCounter;
    }
    onJoinedRoomBackImpl();
}

} // namespace game
