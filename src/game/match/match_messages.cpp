#include "game/match/match_messages.h"

#include "game/core/zyndar_network_reader.h"
#include "game/core/zyndar_network_writer.h"
#include "platform/compression.h"

#include <cmath>
#include <stdexcept>

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t largestRecord = 128 * 1024;

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes deflated(const ZyndarNetworkWriter& writer) {
    const std::string packed = platform::compress(asText(writer.ToArray()), platform::Compression::RawDeflate);
    return {packed.begin(), packed.end()};
}

template <class Record, class Read>
std::optional<Record> readRecord(std::span<const std::uint8_t> message, Read read) {
    const auto inflated = platform::decompress(asText(message), platform::Compression::RawDeflate, largestRecord);
    if (!inflated)
        return std::nullopt;
    const Bytes bytes(inflated->begin(), inflated->end());
    ZyndarNetworkReader reader(bytes);
    try {
        return read(reader);
    } catch (const std::out_of_range&) { // cut short
        return std::nullopt;
    }
}

} // namespace

Bytes writeAim(const StrikerStretchPayload& aim) {
    ZyndarNetworkWriter writer;
    writer.Write(aim.angle);
    writer.Write(aim.distance);
    writer.Write(aim.considerTime);
    writer.Write(aim.released);
    return deflated(writer);
}

std::optional<StrikerStretchPayload> readAim(std::span<const std::uint8_t> message) {
    const auto aim = readRecord<StrikerStretchPayload>(message, [](ZyndarNetworkReader& reader) {
        return StrikerStretchPayload{reader.ReadSingle(), reader.ReadSingle(), reader.ReadBoolean(),
                                     reader.ReadBoolean()};
    });
    return aim && std::isfinite(aim->angle) && std::isfinite(aim->distance) ? aim : std::nullopt;
}

Bytes writeTurnRequest(const SyncTimerRequest& request) {
    ZyndarNetworkWriter writer;
    writer.Write(request.networkTime);
    writer.Write(request.strikerTime);
    writer.Write(request.whichUserIdHasTurn);
    writer.Write(request.onlyTurnSyncCounter);
    writer.WriteBytesFull(request.positionData);
    return deflated(writer);
}

std::optional<SyncTimerRequest> readTurnRequest(std::span<const std::uint8_t> message) {
    const auto request = readRecord<SyncTimerRequest>(message, [](ZyndarNetworkReader& reader) {
        SyncTimerRequest read;
        read.networkTime = reader.ReadDouble();
        read.strikerTime = reader.ReadSingle();
        read.whichUserIdHasTurn = reader.ReadInt32();
        read.onlyTurnSyncCounter = reader.ReadInt32();
        read.positionData = reader.ReadBytesAndSize();
        return read;
    });
    return request && std::isfinite(request->networkTime) && std::isfinite(request->strikerTime) ? request
                                                                                                 : std::nullopt;
}

Bytes writeScoreList(std::span<const ScoreHelperNew> scoreList) {
    ZyndarNetworkWriter writer;
    writer.Write(static_cast<std::int32_t>(scoreList.size()));
    for (const ScoreHelperNew& entry : scoreList) {
        writer.Write(static_cast<std::uint8_t>(entry.whichUserId));
        writer.Write(static_cast<std::uint8_t>(entry.color));
    }
    return deflated(writer);
}

std::optional<std::vector<ScoreHelperNew>> readScoreList(std::span<const std::uint8_t> message) {
    return readRecord<std::vector<ScoreHelperNew>>(message, [](ZyndarNetworkReader& reader) {
        std::vector<ScoreHelperNew> scoreList;
        for (int left = reader.ReadInt32(); left > 0; --left)
            scoreList.push_back({reader.ReadByte(), static_cast<PieceColor>(reader.ReadByte())});
        return scoreList;
    });
}

} // namespace game
