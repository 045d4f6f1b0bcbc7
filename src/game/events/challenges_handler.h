#pragma once

#include "game/core/stand_in.h"

#include <string>
#include <vector>

namespace game {

/// One challenge level and the player's progress in it.
struct ChallengeData {
    /// In seconds; 0 for an untimed level.
    int timer = 0;
    int totalStrikes = 0;
    int totalPicesToTake = 0;

    int noOfStar = 0;
    bool isUnlock = false;
    bool isPlayed = false;
    bool hasTakenCrown = false;
    bool hasEearnedChest = false;

    static int getCoinReward(int stars) {
        switch (stars) {
        case 1: return 5;
        case 2: return 10;
        case 3: return 25;
        default: return 0;
        }
    }
};

// TODO(events): the challenge levels. There are none, and nothing is stored.
class ChallengesHandler {
public:
    static inline StandIn<ChallengesHandler> instance;
    /// The last board won from a chest.
    static inline int boardUnlockedCounter = 0;

    std::vector<ChallengeData> challengeDatas;

    void LoadData() {}
    void SaveData(bool /*saveDataOnServer*/) {}
    std::string GetChallengesDataString() const { return R"({"boardUnlockedCounter":0,"ChallengeData":[]})"; }
};

} // namespace game
