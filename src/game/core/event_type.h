#pragma once

namespace game {

/// The match variant of a timed event: the rotating board, challenge levels or the circular board online.
enum class EventType { NORMAL = 0, CHALLENGE = 1, MULTIPLAYER = 2 };

constexpr int format_as(EventType type) {
    return static_cast<int>(type);
}

} // namespace game
