/*
 * Plain rows for the received leaderboards; `HttpRequest::getMineData` finds the player's own in
 * either type by `isMine`, which event rows inherit.
 */
#pragma once

#include <cstdint>
#include <string>

namespace game {

/// One row of a leaderboard.
struct LeaderBoardPlayerData {
    int userId = 0;
    int rank = 0;
    std::string name;
    std::int64_t coinsValue = 0;
    int xpLevel = 0;
    int countryFlag = 0;
    int playerImageValue = 0;
    std::string playerFBID;
    std::string playerUrl;
    bool isMine = false;
};

struct EventLeaderBoardPlayerData : LeaderBoardPlayerData {
    int playerFrameValue = 0;
};

} // namespace game
