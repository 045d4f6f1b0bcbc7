#pragma once

#include "game/match/challenge_levels.h"
#include "game/prelude.h"

#include <string>
#include <vector>

namespace game {

/// One challenge level: its catalogue values and the player's progress in it.
struct ChallengeData {
    static constexpr int maxStars = ChallengeOutcome::maxStars;

    /// In seconds; above 0 makes a timed level, which earns a chest when won.
    int timer = 0;
    int totalStrikes = 0;
    int totalPicesToTake = 0;
    std::vector<int> winCoinReward; ///< kept with the level; the coins paid come from getCoinReward

    int noOfStar = 0; ///< the best so far, 0 to 3; completed when above 0
    bool isUnlock = false;
    bool isPlayed = false; ///< finished at least once, won or lost
    bool hasTakenCrown = false;
    bool hasEearnedChest = false;
    bool hasOpenedChest = false;
    int boardIdToUnlock = -1; ///< the board that this level's chest gives; -1 for an untimed level

    bool isTimed() const { return timer > 0; }
    bool isChestDue() const { return hasEearnedChest && !hasOpenedChest; }

    static int getCoinReward(int stars) {
        switch (stars) {
        case 0: return 0;
        case 1: return 5;
        case 2: return 10;
        default: return 25;
        }
    }

    void describe(Fields& fields);
};

/// The challenge levels and the player's progress, kept in the preference "ChallengeData" and in the backend.
class ChallengesHandler : public ChallengeLevels {
public:
    static inline Instance<ChallengesHandler> instance;
    /// The last board won from a chest; challenge matches are played on it.
    static inline int boardUnlockedCounter = 0;

    std::vector<ChallengeData> challengeDatas; ///< in level order

    /// Stores the progress; with `saveDataOnServer` also counts a new local version and uploads it.
    void SaveData(bool saveDataOnServer);
    /// Reads the stored progress over the levels. What cannot be read leaves the levels as they were.
    void LoadData();
    std::string GetChallengesDataString() const;
    /// Numbers the chest boards of the timed levels: 1, 3, 4, 5, ...; board 2 is never a chest's.
    void setBoardToUnlock();

    int levelCount() const { return static_cast<int>(challengeDatas.size()); }
    /// Null for an index outside the catalogue.
    ChallengeData* level(int index);
    int totalStars() const;
    int crownsTaken() const;

    // What a level's match asks; see challenge_play.cpp
    ChallengeTerms terms(int index) const override;
    std::vector<PieceColor> laidOutColours(const Node& layout) const override;
    void matchStarted() override;
    void piecesPocketed(int count) override;
    ChallengeOutcome keepResult(int index, ChallengePlay play) override;

    void describe(Fields& fields) override;

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace game
