#pragma once

#include "game/physics/simulation/disc.h"

#include <cstdint>
#include <span>
#include <vector>

namespace game {

/// The state of one or two discs just after a contact. Vectors hold x and z.
struct PieceEvent {
    enum Type : std::uint8_t {
        EVENT_COLLISION_WITH_EDGE = 0,
        EVENT_COLLISION_WITH_PIECE = 1,
        EVENT_COLLISION_GOING_TO_POCKET = 2,
    };
    static constexpr std::uint8_t STRIKER_PIECE_ID = strikerId;

    Type eventType = EVENT_COLLISION_WITH_EDGE;
    /// On the shot's clock.
    float time = 0.0f;
    std::uint8_t pieceId1 = 0;
    Vec2 velocity1{0.0f};
    Vec2 position1{0.0f};

    std::uint8_t pocketId = 0;

    std::uint8_t pieceId2 = 0;
    Vec2 velocity2{0.0f};
    Vec2 position2{0.0f};
    float tourque1 = 0.0f;
    float tourque2 = 0.0f;

    Vec3 getVelocity1() const { return atHeight(velocity1, 0.0f); }
    Vec3 getVelocity2() const { return atHeight(velocity2, 0.0f); }
    /// A replayed disc keeps the height of its `current` position.
    Vec3 getPos1(Vec3 current) const { return atHeight(position1, current.y); }
    Vec3 getPos2(Vec3 current) const { return atHeight(position2, current.y); }

    bool operator==(const PieceEvent&) const = default;
};

/// The contacts of one shot in the order of their times. A pre-simulation writes them and a replay uses them up.
class ShotEvents {
public:
    ShotEvents();

    void addEgeCollisionEvent(float time, const Disc& disc, Vec3 velocity, Vec3 position);
    void addFallInCenterEvent(float time, const Disc& disc, int pocketId);
    void addPieceCollisionEvent(float time, const Disc& disc, Vec3 velocity, Vec3 position, const Disc& other);

    /// Takes over the events of a received record, and notes which discs they pocket.
    void receive(std::span<const PieceEvent> events);
    void clear();

    /// Takes out the events that are due by `time` and name `discId` first. The answer lasts until the next call.
    std::span<const PieceEvent> getCurrentEvents(int discId, float time);
    bool isPieceGoingToPocket(int discId) const;

    const std::vector<PieceEvent>& events() const { return allEvents; }

private:
    PieceEvent& add(PieceEvent::Type type, float time, const Disc& disc, Vec3 velocity, Vec3 position);

    std::vector<PieceEvent> allEvents;
    std::vector<int> allPocketedPices;
    std::vector<PieceEvent> due;
};

} // namespace game
