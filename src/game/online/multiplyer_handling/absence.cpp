// The time that an absent opponent has, and the snapshot that brings a device back into step.
#include "game/online/multiplyer_handling.h"

#include "game/core/global_info.h"
#include "game/match/game_manager.h"
#include "game/online/peer_record.h"

#include <algorithm>

namespace game {

void MultiplyerHandling::initReconnctTimer() {
    reconnectTimeHolder = frameTime().now;
}

bool MultiplyerHandling::isTimerForGameOver() {
    if (!reconnectTimeHolder)
        return false;
    const int ownSeat = GlobalInfo::inst->userId;
    if (!isConnected(ownSeat)) {
        GameManager::inst->enableBottomTextMsg("0");
        return false;
    }
    if (isConnected(1 - ownSeat))
        return false;
    const float secondsLeft = *reconnectTimeHolder + RECONNET_TIMER - frameTime().now;
    GameManager::inst->enableBottomTextMsg(std::to_string(std::max(0, static_cast<int>(secondsLeft))));
    return secondsLeft < 0;
}

std::vector<std::uint8_t> MultiplyerHandling::serilize() {
    GameManager& match = *GameManager::inst;
    if (std::exchange(reconnectTimeHolder, std::nullopt))
        match.enableBottomTextMsg("");
    GlobalInfo::inst->getOppoenetUserInfo()->setConnected(true);
    return ReconnectSnapshot{.matchDecided = match.isWinLoseOccured,
                             .writerWon = GlobalInfo::didYouWonTheGame,
                             .writerConnected = isConnected(GlobalInfo::inst->userId),
                             .matchState = static_cast<int>(match.state),
                             .strikerPosition = match.strikerObject ? match.getStrikerPosition() : Vec3(0),
                             .syncCounter = syncCounter,
                             .timeLeft = match.time,
                             .serverTime = platform::rooms().time(),
                             .sent = myOfflineDictonary}
        .write();
}

bool MultiplyerHandling::deserilize(std::span<const std::uint8_t> data) {
    const auto snapshot = ReconnectSnapshot::read(data);
    // Only a device that was away has anything to catch up on.
    if (!snapshot || isConnected(GlobalInfo::inst->userId))
        return false;

    const bool againstBot = GlobalInfo::inst->getOppoenetUserInfo()->isBotNew;
    if (snapshot->matchDecided && !snapshot->writerWon)
        GameManager::inst->userWonTheGame(false);
    else if (snapshot->matchDecided || (!snapshot->writerConnected && !againstBot))
        GameManager::inst->userLostTheGame(true);
    else
        catchUp(*snapshot, againstBot);
    return true;
}

/// Against a bot the snapshot is this device's own.
void MultiplyerHandling::catchUp(const ReconnectSnapshot& snapshot, bool againstBot) {
    GameManager& match = *GameManager::inst;
    const int ownSeat = GlobalInfo::inst->userId;
    const auto timeLeft = static_cast<float>(snapshot.timeLeft - (platform::rooms().time() - snapshot.serverTime));
    if (isPlausibleTurnTime(timeLeft))
        match.time = timeLeft;

    const int author = againstBot ? ownSeat : 1 - ownSeat;
    for (const MsgData& message : snapshot.sent) {
        const bool isAuthors =
            message.origionalString == convertEventNameToString(message.key, author, message.syncCode);
        if (isAuthors && remember(message) && !againstBot)
            deliver(message);
    }

    if (snapshot.matchState == static_cast<int>(GameManager::TURN_TO_SHOOT) && match.isReadyToShootStriker &&
        match.whichUserIdHasTurn != ownSeat)
        match.setStrikerPosition(snapshot.strikerPosition);

    for (const MsgData& message : std::vector(myOfflineDictonary)) {
        SendReliableData(message.msgCode, message.key, message.data, receiversOf(message), message.syncCode, false);
    }
}

} // namespace game
