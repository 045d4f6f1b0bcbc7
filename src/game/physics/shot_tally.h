// What the pockets and the shot's pre-simulation tell the match, and the ids that it hands out to the pieces.
#pragma once

#include "engine/ref.h"
#include "game/core/match_door.h"

#include <span>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class PieceIdGenerator;
struct Disc;

class ShotTally {
public:
    static constexpr MatchDoor<ShotTally> instance{};

    bool isFaul = false;
    int ComboCount = 0;
    std::vector<engine::Ref<engine::Node>> picesPicketed; ///< fallen in this shot, in order
    bool isTryingForCover = false;
    bool isLastWinAndLostShot = false; ///< the shot under way decides the match
    int pieceIdGenerator = 0;          ///< the next piece's id
    int redPieceId = -1;

    /// Marks a foul for the daily tasks only: the rules read `isFaul`.
    virtual void setFaul(bool faul) = 0;
    /// A piece has just fallen.
    virtual void piecePockteted1(PieceIdGenerator& piece) = 0;
    /// Before a pre-simulated shot's pieces are counted.
    virtual void resetSimlationData() = 0;
    /// Counts a piece that fell in the pre-simulation, and answers whether that ends the match.
    virtual bool piecePocktetedSimulation(const Disc& piece, std::span<const Disc> bodyList) = 0;

protected:
    ~ShotTally() = default;
};

} // namespace game
