#pragma once

#include "game/core/match_types.h"
#include "game/physics/simulation/plane_math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace game {

/// The whole board, for a device that has fallen behind. "First" and "left" mean the sender's team.
struct BoardStateSnapshot {
    struct Piece {
        PieceColor actualColorId = PieceColor::BLACK_PIECE_ID;
        int id = 0;
        PieceColor pieceColorIdIntial = PieceColor::BLACK_PIECE_ID;
        Vec3 position{0.0f};

        bool operator==(const Piece&) const = default;
    };

    /// The queen has been pocketed and waits for her cover.
    struct PendingCover {
        int stepsToTryForRed = 0;
        Vec3 queenPosition{0.0f};

        bool operator==(const PendingCover&) const = default;
    };

    int turnSyncCounter = 0;
    int onlyTurnSyncCounter = 0;
    int nextPieceId = 0;
    int turnSeat = 0;
    int senderSeat = 0;
    int firstTeamScore = 0;
    int secondTeamScore = 0;
    bool leftQueenImage = false;
    bool rightQueenImage = false;
    std::vector<Piece> pieces;
    std::optional<PendingCover> cover;

    std::vector<std::uint8_t> write() const;

    /// Nothing unless the bytes are exactly one snapshot of a match with `seats` seats.
    static std::optional<BoardStateSnapshot> read(std::span<const std::uint8_t> bytes, int seats);

    bool operator==(const BoardStateSnapshot&) const = default;
};

} // namespace game
