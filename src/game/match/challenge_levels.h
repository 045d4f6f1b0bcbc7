// A challenge level as the match plays it: what the level gives, what its turns add to the goal, and what its end
// keeps.
#pragma once

#include "game/core/match_types.h"
#include "game/prelude.h"

#include <vector>

namespace game {

/// What a challenge level gives to play with, from its catalogue entry.
struct ChallengeTerms {
    int strikes = 0;
    int pieces = 0;  ///< to pocket
    int seconds = 0; ///< above 0 makes a timed level
};

/// How a challenge level was played to its end.
struct ChallengePlay {
    bool won = false;
    int stars = 0;   ///< counts only for a win
    int lastRun = 0; ///< pieces pocketed since the last strike that missed
    int targetPieces = 0;
};

/// What the end of a challenge level kept, for its result panel.
struct ChallengeOutcome {
    static constexpr int maxStars = 3;

    bool won = false;
    int stars = 0;
    int previousStars = 0; ///< the best before this result
    bool wasPlayed = false;
    bool crown = false; ///< every target piece in one unbroken run, for three stars
    bool hasNext = false;
    int coins = 0;
    int xp = 0;
};

/// What the match asks of the challenge levels, and tells them. What a level earns, keeps and opens is theirs. The
/// challenge levels' handler derives from it and sets `levels` when it is created.
class ChallengeLevels : public Component {
public:
    static inline Instance<ChallengeLevels> levels;

    virtual ChallengeTerms terms(int index) const = 0;
    /// The colours of the pieces that a level's layout puts on the board, read before the layout is shown.
    virtual std::vector<PieceColor> laidOutColours(const Node& layout) const = 0;
    /// A match starts. The goal's score that still waits to be credited stays.
    virtual void matchStarted() = 0;
    /// A turn of a challenge level pocketed pieces, which count for the goal.
    virtual void piecesPocketed(int count) = 0;
    /// The level `index` has ended; what it earned is kept before anything is shown.
    virtual ChallengeOutcome keepResult(int index, ChallengePlay play) = 0;
};

/// The power-ups that a challenge level lays in a pocket: a heart adds strikes, a hand carries a piece. Their
/// controller derives from it and sets `powerUps` when it is created.
class ChallengePowerUps : public Component {
public:
    static inline Instance<ChallengePowerUps> powerUps;
    /// A hand is carrying a piece; the match waits for it before the turn is handed over.
    static inline bool isHandCarrying = false;

    /// After a turn: `pocketPos` is where the computer would play the player's next shot; zero, or a random shot,
    /// names none.
    virtual void calculateCurrentPower(int combosCount, Vec3 pocketPos, bool isRandomShot) = 0;
    /// Whether a power-up lies on the board.
    virtual bool hasPowerOnBoard() const = 0;
};

} // namespace game
