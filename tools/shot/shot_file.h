// Shots outside any scene, for the tool, the tests and the benchmarks. The format is in docs/physics.md.
#pragma once

#include "game/physics/simulation/board_simulation.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>

namespace shots {

/// A board at the moment of release.
struct Shot {
    game::BoardModel board;
    game::MotionRules rules;
    std::vector<game::Disc> discs;

    game::BoardSimulation simulation() const;
};

/// Throws std::runtime_error, naming the line, for a file that is not a shot.
Shot readShot(std::istream& file);
Shot readShot(const std::filesystem::path& path);

struct Outcome {
    struct Fall {
        int pocketId;
        int step;
    };

    int steps = 0;
    std::vector<game::Disc> discs;
    /// By disc id.
    std::map<int, Fall> falls;

    /// Where each disc ended, bit for bit.
    std::string text() const;
};

Outcome playLive(const Shot& shot);
Outcome replay(const Shot& shot, std::span<const game::PieceEvent> events);
/// The events of the shot's pre-simulation.
std::vector<game::PieceEvent> record(const Shot& shot);

/// A shot's pre-simulation, in brief: two builds that give the same checksum agree on every bit of it.
struct Fingerprint {
    int steps = 0;
    std::size_t events = 0;
    /// The CRC-32 of the record as it is sent and of every disc's state at rest.
    std::uint32_t checksum = 0;
};

Fingerprint fingerprint(const Shot& shot);

} // namespace shots
