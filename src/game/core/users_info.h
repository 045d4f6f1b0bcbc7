#pragma once

#include "game/core/match_types.h"

namespace game {

/// One seat of a match. Seats 0 and 2 form one team, seats 1 and 3 the other.
struct UsersInfo {
    using enum PieceColor;
    using enum ConnectionState;

    /// For this device's own seat, also tells the running match.
    void setConnected(bool value);
    bool isConnected() const { return isConnectedNewMultiplyer; }

    int userId = 0;       // the seat number
    bool isBot = false;   // the computer plays this seat of an offline match
    int sideOfUserId = 0; // the side of the board it shoots from, 0 to 3
    PieceColor targetPieceId = BLACK_PIECE_ID;
    float timeUserLeft = 0; // engine seconds
    ConnectionState connectionState = CONNECTION_STATE_CONNECTED;
    bool isGameRunningFine = true;
    bool isBotNew = false; // a bot plays this seat of an online match
    int botType = 0;       // the bot's style, 0 to 2; each device draws its own
    bool doNotAllowToTakeBotTurn = false;
    bool isConnectedNewMultiplyer = true;
};

} // namespace game
