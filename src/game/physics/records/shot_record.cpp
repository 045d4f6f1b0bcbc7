/*
 * Packs a shot into bytes and rebuilds it: an optional camera part, the counted events, then the
 * striker's force and position. Each writing step has a reading counterpart that takes the same
 * fields in the same order, and an event's type decides which fields follow. Reading also holds
 * vectors and spins to the limits below, and a single breach makes read() return nothing.
 */
#include "game/physics/records/shot_record.h"

#include "game/core/zyndar_network_writer.h"
#include "game/physics/records/record_reader.h"

namespace game {
namespace {

// Far beyond any honest shot, and small enough that no step can overflow.
constexpr int mostEvents = 20000;
constexpr float largestCoordinate = 16.0f;
constexpr float largestSpeed = 400.0f;
// About 100000: acting for one step of some 0.004 seconds, it would bring a disc of mass 1 to
// largestSpeed.
constexpr float largestForce = largestSpeed / normalStep;
constexpr float largestSpin = 10000.0f;

void writeVector(ZyndarNetworkWriter& writer, Vec2 vector) {
    writer.Write(vector.x);
    writer.Write(vector.y);
}

// Fields that the type does not use are not sent, so they come back with their default values.
void writeEvent(ZyndarNetworkWriter& writer, const PieceEvent& event) {
    writer.Write(event.eventType);
    writer.Write(event.time);
    writer.Write(event.pieceId1);
    writeVector(writer, event.velocity1);
    writeVector(writer, event.position1);
    if (event.eventType == PieceEvent::EVENT_COLLISION_GOING_TO_POCKET)
        writer.Write(event.pocketId);
    if (event.eventType == PieceEvent::EVENT_COLLISION_WITH_PIECE) {
        writer.Write(event.pieceId2);
        writeVector(writer, event.velocity2);
        writeVector(writer, event.position2);
        writer.Write(event.tourque1);
        writer.Write(event.tourque2);
    }
}

/// A path that misses the circular border gives an edge event with no position at all.
Vec2 readEdgePosition(RecordReader& reader) {
    // Read with anyFloat(), because number() would spoil the record on a NaN. Both coordinates
    // must be NaN together: one NaN beside a 3 is neither absent nor near, since comparisons with
    // NaN are false.
    const Vec2 position{reader.anyFloat(), reader.anyFloat()};
    const bool absent = std::isnan(position.x) && std::isnan(position.y);
    const bool near = std::fabs(position.x) <= largestCoordinate && std::fabs(position.y) <= largestCoordinate;
    reader.require(absent || near);
    return position;
}

PieceEvent readEvent(RecordReader& reader, const BoardModel& board) {
    PieceEvent event;
    event.eventType = static_cast<PieceEvent::Type>(reader.byte());
    event.time = reader.number();
    event.pieceId1 = reader.byte();
    event.velocity1 = reader.vector2(largestSpeed);
    event.position1 = event.eventType == PieceEvent::EVENT_COLLISION_WITH_EDGE ? readEdgePosition(reader)
                                                                               : reader.vector2(largestCoordinate);
    if (event.eventType == PieceEvent::EVENT_COLLISION_GOING_TO_POCKET) {
        event.pocketId = reader.byte();
        // An id that the given board has no hole for spoils the record.
        reader.require(board.findHole(event.pocketId) != nullptr);
    }
    if (event.eventType == PieceEvent::EVENT_COLLISION_WITH_PIECE) {
        event.pieceId2 = reader.byte();
        event.velocity2 = reader.vector2(largestSpeed);
        event.position2 = reader.vector2(largestCoordinate);
        event.tourque1 = reader.number(largestSpin);
        event.tourque2 = reader.number(largestSpin);
    }
    return event;
}

ShotRecord::CameraFollow readCameraFollow(RecordReader& reader) {
    ShotRecord::CameraFollow follow;
    follow.targetId = reader.byte();
    // The length comes before the velocity and the ids after it, as in write().
    follow.chain.resize(reader.byte());
    follow.velocity = reader.vector3(largestSpeed);
    for (std::uint8_t& id : follow.chain)
        id = reader.byte();
    return follow;
}

} // namespace

std::vector<std::uint8_t> ShotRecord::write() const {
    ZyndarNetworkWriter writer;
    writer.Write(cameraFollow.has_value());
    if (cameraFollow) {
        writer.Write(cameraFollow->targetId);
        writer.Write(static_cast<std::uint8_t>(cameraFollow->chain.size()));
        writer.Write(cameraFollow->velocity);
        writer.Write(cameraFollow->chain, cameraFollow->chain.size());
    }
    // Four bytes, as a shot may have far more than 255 events.
    writer.Write(static_cast<std::int32_t>(events.size()));
    for (const PieceEvent& event : events)
        writeEvent(writer, event);
    writer.Write(force);
    writer.Write(strikerPosition);
    return writer.ToArray();
}

std::optional<ShotRecord> ShotRecord::read(std::span<const std::uint8_t> bytes, const BoardModel& board) {
    RecordReader reader(bytes);
    ShotRecord record;
    if (reader.flag())
        record.cameraFollow = readCameraFollow(reader);

    const int count = reader.integer();
    reader.require(count >= 0 && count <= mostEvents);
    // Stops at the first bad event, so a count of 20000 with no bytes behind it adds one event,
    // not 20000.
    for (int index = 0; index < count && reader.isSound(); ++index)
        record.events.push_back(readEvent(reader, board));

    record.force = reader.vector3(largestForce);
    record.strikerPosition = reader.vector3(largestCoordinate);
    if (!reader.isComplete())
        return std::nullopt;
    return record;
}

} // namespace game
