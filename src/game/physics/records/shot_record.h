#pragma once

#include "game/physics/simulation/board_model.h"
#include "game/physics/simulation/shot_events.h"

#include <optional>

namespace game {

/// A shot as it travels between devices, before compression.
struct ShotRecord {
    /// What the win camera needs to follow a deciding shot.
    struct CameraFollow {
        std::uint8_t targetId = 0;
        Vec3 velocity{0.0f};
        /// The deciding piece, then the piece that hit it, and so on.
        std::vector<std::uint8_t> chain;

        bool operator==(const CameraFollow&) const = default;
    };

    std::optional<CameraFollow> cameraFollow;
    std::vector<PieceEvent> events;
    Vec3 force{0.0f};
    Vec3 strikerPosition{0.0f};

    std::vector<std::uint8_t> write() const;

    /// Nothing unless the bytes are exactly one record that could be played on `board`. Ids of discs are not
    /// checked: a replay skips the unknown ones.
    static std::optional<ShotRecord> read(std::span<const std::uint8_t> bytes, const BoardModel& board);

    bool operator==(const ShotRecord&) const = default;
};

} // namespace game
