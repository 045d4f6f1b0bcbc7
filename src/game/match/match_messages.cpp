/*
 * Packs the messages of an online match into deflated records and unpacks them again. A write puts
 * the bare values one after another into a ZyndarNetworkWriter and deflates the whole; the
 * matching read takes them back in the same order through readRecord. Nothing in a record names
 * its fields, so both halves of a pair must agree on order and types.
 */
#include "game/match/match_messages.h"

#include "game/core/peer_record.h"
#include "game/core/zyndar_network_reader.h"
#include "game/core/zyndar_network_writer.h"

#include <cmath>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// `record` is filled from inside the callback, so it stays empty if the callback is never called
// or `read` does not return.
template <class Record, class Read>
std::optional<Record> readRecord(std::span<const std::uint8_t> message, Read read) {
    std::optional<Record> record;
    readDeflatedRecord(message, [&](ZyndarNetworkReader& reader) { return (record = read(reader)).has_value(); });
    return record;
}

} // namespace

Bytes StrikerStretchPayload::write(const StrikerStretchPayload& aim) {
    ZyndarNetworkWriter writer;
    writer.Write(aim.angle);
    writer.Write(aim.distance);
    writer.Write(aim.considerTime);
    writer.Write(aim.released);
    return deflateRecord(writer);
}

std::optional<StrikerStretchPayload> StrikerStretchPayload::read(std::span<const std::uint8_t> message) {
    const auto aim = readRecord<StrikerStretchPayload>(message, [](ZyndarNetworkReader& reader) {
        // The braces fix the order of the four reads: a braced list is evaluated from left to
        // right, while the arguments of a plain call may be evaluated in any order.
        return StrikerStretchPayload{reader.ReadSingle(), reader.ReadSingle(), reader.ReadBoolean(),
                                     reader.ReadBoolean()};
    });
    return aim && std::isfinite(aim->angle) && std::isfinite(aim->distance) ? aim : std::nullopt;
}

Bytes TurnRequestPayload::write(const SyncTimerRequest& request) {
    ZyndarNetworkWriter writer;
    writer.Write(request.networkTime);
    writer.Write(request.strikerTime);
    writer.Write(request.whichUserIdHasTurn);
    writer.Write(request.onlyTurnSyncCounter);
    writer.WriteBytesFull(request.positionData);
    return deflateRecord(writer);
}

std::optional<SyncTimerRequest> TurnRequestPayload::read(std::span<const std::uint8_t> message) {
    const auto request = readRecord<SyncTimerRequest>(message, [](ZyndarNetworkReader& reader) {
        // Assigned by name because the message starts with the two times, while the struct
        // declares them after the two integers.
        SyncTimerRequest fields;
        fields.networkTime = reader.ReadDouble();
        fields.strikerTime = reader.ReadSingle();
        fields.whichUserIdHasTurn = reader.ReadInt32();
        fields.onlyTurnSyncCounter = reader.ReadInt32();
        fields.positionData = reader.ReadBytesAndSize();
        return fields;
    });
    return request && std::isfinite(request->networkTime) && std::isfinite(request->strikerTime) ? request
                                                                                                 : std::nullopt;
}

Bytes ScoreHelpersPayload::write(std::span<const ScoreHelperNew> scoreList) {
    ZyndarNetworkWriter writer;
    // The count comes first, then two bytes for each entry. The casts keep only the low 8 bits, so
    // an id must lie within 0 to 255.
    writer.Write(static_cast<std::int32_t>(scoreList.size()));
    for (const ScoreHelperNew& entry : scoreList) {
        writer.Write(static_cast<std::uint8_t>(entry.whichUserId));
        writer.Write(static_cast<std::uint8_t>(entry.color));
    }
    return deflateRecord(writer);
}

std::optional<std::vector<ScoreHelperNew>> ScoreHelpersPayload::read(std::span<const std::uint8_t> message) {
    return readRecord<std::vector<ScoreHelperNew>>(message, [](ZyndarNetworkReader& reader) {
        std::vector<ScoreHelperNew> scoreList;
        // A count of zero or less gives an empty list, which is still an answer and differs from
        // nothing.
        for (int left = reader.ReadInt32(); left > 0; --left)
            scoreList.push_back({reader.ReadByte(), static_cast<PieceColor>(reader.ReadByte())});
        return scoreList;
    });
}

} // namespace game
