#pragma once

#include "game/core/match_types.h"

namespace game {

/// How the player likes to play against the computer and on one device. The setters keep the profile in step; the
/// shared state's start-up renews the choices and adopts the saved ones.
class MatchChoices {
public:
    static MatchChoices& current() {
        static MatchChoices choices;
        return choices;
    }

    void adoptSaved();
    void setDifficultyMode(Difficulty difficulty);
    void setVsMode(int mode);
    void setIsCameraMovement(bool on);
    void setIsFirstTurnForAI(bool playerOpens);
    /// Online the arena's, offline the player's choice.
    Difficulty getDifficultyMode() const;

    Difficulty DifficultyMode = Difficulty::EAZY_DIFFICULTY_MODE;
    static constexpr int oneAgainstOne = 0;
    static constexpr int twoAgainstTwo = 1;
    int VsMode = oneAgainstOne;
    bool IsCameraMovement = false;
    bool IsFirstTurnForAI = false;
};

} // namespace game
