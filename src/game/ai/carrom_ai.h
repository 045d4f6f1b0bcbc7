#pragma once

#include "game/ai/ai_shot_result.h"
#include "game/ai/shot_choice.h"
#include "game/physics/board_pieces.h"
#include "game/physics/board_view.h"
#include "game/prelude.h"

#include <optional>

namespace game {

/// Lays out the pieces of a match and keeps them, and plays them for the computer and for bots.
class CarromAI : public BoardPieces {
public:
    using AIShotResult = game::AIShotResult;

    static constexpr float radiousStriker = strikerRadius;
    static constexpr float pieceRadious = pieceRadius;

    static inline Instance<CarromAI> inst;
    /// Sets out an event level's pieces in place of the usual set. The events register it.
    static inline void (*layOutEventChallenge)() = nullptr;
    // What the computer's board needs of an online match to set out its pieces: whether both peers' builds agree, and
    // the arena. The online play registers them.
    static inline bool (*peersShareVersion)() = nullptr;
    static inline int (*onlineArena)() = nullptr;
    /// Whether the bots have had their first-match help, after which they aim as their level says. The online play
    /// registers it.
    static inline bool (*botsAreOverTheirFirstMatch)() = nullptr;
    /// The mass of the striker in play.
    static inline float weightOfStriker = 1.0f;

    // The layout's rotation in degrees, on which all devices of a match agree. `useNewRotation` chooses the second.
    static inline int pieceRandomRotation = 0;
    static inline float newPieceRandomRotation = 0.0f;
    static inline bool useNewRotation = false;
    static void ranomizeRotation();
    /// For a rematch.
    static void incrRanomizeRotation();

    /// Creates a piece at a board position with the match's next id, and adds it to the simulation.
    Ref<Node> InstantiatePiece(const Node& prefeb, Vec3 position);
    Ref<Node> InstantiatePiece(PieceColor color, Vec3 position) override;
    void Active_DeActive_ShineEffect(bool isActive, bool isOpponent) override;
    bool hasAllPicesStoped() const;

    /// The shot of the seat on turn, with the errors of the match's difficulty or of the bot's level. Nothing when the
    /// match is decided or no piece is left to play.
    std::optional<AIShotResult> completeAI(PieceColor targetPieceId);
    std::optional<AIShotResult> completeAIBot(PieceColor targetPieceId);

    bool isNeedNewAvailablePosition(Vec3 position) const override;
    Vec3 getAvailablePositionNew(Vec3 position) const override;

    void describe(Fields& fields) override;

    /// Every piece created since the layout began, destroyed ones included.
    std::vector<Ref<Node>> tmpAllPieces;
    /// The striker in play.
    Ref<Node> striker;
    Ref<Node> whitePiecePrefeb;
    Ref<Node> blackPiecePrefeb;
    Ref<Node> redPiecePrefeb;

private:
    void onCreate() override {
        inst = this;
        keeper = this;
    }
    void onStart() override;

    void layOutPieces();
    static void convertFreeStyle();
    Task callAgainShineEffect();
    std::optional<AIShotResult> chooseShot(const BoardView& board, PieceColor color, std::optional<int> botLevel);

    int maxGotisAllowed = 100;
    ShotChoice choice;
};

} // namespace game
