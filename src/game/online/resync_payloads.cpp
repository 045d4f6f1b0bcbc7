/*
 * Turns two kinds of catch-up record into compressed bytes and back. Each write puts its fields
 * into a ZyndarNetworkWriter in a fixed order and deflates the result; the matching read takes
 * them out in the same order, so the two must change together. A read fills a local record inside
 * the callback given to readDeflatedRecord and ends with a range check. The record is handed out
 * only if that call reports success, so a caller never sees one that is half filled.
 */
#include "game/online/resync_payloads.h"

#include "game/core/match_types.h"
#include "game/core/peer_record.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Passes the bytes from 0 up to CONNECTION_STATE_DISCONNECTED. That enumerator has to stay the
// highest one, since a state numbered above it would make read refuse the whole reply.
bool isConnectionState(std::uint8_t state) {
    return state <= static_cast<std::uint8_t>(ConnectionState::CONNECTION_STATE_DISCONNECTED);
}

// Both 0 and 999,999 pass, while -1 and 1,000,000 do not.
bool isCounter(int value) {
    return value >= 0 && value < 1'000'000;
}

} // namespace

std::vector<std::uint8_t> StateReplyPayload::write() const {
    ZyndarNetworkWriter out;
    out.Write(state);
    out.Write(requestingUserId);
    out.WriteBytesFull(data);
    out.Write(opponenetTakingTurn);
    out.WriteBytesFull(connectionStates);
    out.Write(timer);
    out.Write(turnSynceCounter);
    out.Write(fromAlreadyWaiting);
    out.Write(strikerPosition);
    out.WriteBytesFull(scoreHelpers);
    return deflateRecord(out);
}

std::optional<StateReplyPayload> StateReplyPayload::read(std::span<const std::uint8_t> compressed) {
    StateReplyPayload reply;
    const bool sound = readDeflatedRecord(compressed, [&](ZyndarNetworkReader& in) {
        reply.state = static_cast<SyncType>(in.ReadByte());
        reply.requestingUserId = in.ReadByte();
        reply.data = in.ReadBytesAndSize();
        reply.opponenetTakingTurn = in.ReadBoolean();
        reply.connectionStates = in.ReadBytesAndSize();
        reply.timer = in.ReadSingle();
        reply.turnSynceCounter = in.ReadInt32();
        reply.fromAlreadyWaiting = in.ReadBoolean();
        reply.strikerPosition = in.ReadVector3();
        reply.scoreHelpers = in.ReadBytesAndSize();
        // The cast above turns any byte into a SyncType, so the range is tested here: 5 passes, 6
        // does not. An empty connectionStates passes too, because all_of holds when there is
        // nothing to test.
        return reply.state <= SyncType::SYNC_TYPE_I_WENT_AHEAD && reply.requestingUserId < maxSeats &&
               reply.connectionStates.size() <= maxSeats &&
               std::ranges::all_of(reply.connectionStates, isConnectionState) && isPlausibleTurnTime(reply.timer) &&
               isPlausiblePosition(reply.strikerPosition);
    });
    return sound ? std::optional(std::move(reply)) : std::nullopt;
}

std::vector<std::uint8_t> TwoPlayerSyncPayload::write() const {
    ZyndarNetworkWriter out;
    // The length goes first because read must know how many bytes belong to the shot before it
    // reaches the turn counter. An empty shot becomes a 0 with no bytes after it.
    out.Write(static_cast<std::int32_t>(lastShot.size()));
    out.Write(lastShot, lastShot.size());
    out.Write(turnSyncCounter);
    out.Write(shootSyncCounter);
    out.Write(isReadyToShootStriker);
    out.Write(time);
    out.Write(networkTime);
    out.Write(totalTime);
    out.Write(onlyTurnSyncCounter);
    out.Write(whichUserHasTurn);
    out.Write(matchDecided);
    out.Write(senderWon);
    return deflateRecord(out);
}

std::optional<TwoPlayerSyncPayload> TwoPlayerSyncPayload::read(std::span<const std::uint8_t> compressed) {
    TwoPlayerSyncPayload progress;
    const bool sound = readDeflatedRecord(compressed, [&](ZyndarNetworkReader& in) {
        const int shotSize = in.ReadInt32();
        // A negative length stops the read before ReadBytes is asked for it, and the whole payload
        // comes back as nullopt.
        if (shotSize < 0)
            return false;
        progress.lastShot = in.ReadBytes(shotSize);
        progress.turnSyncCounter = in.ReadInt32();
        progress.shootSyncCounter = in.ReadInt32();
        progress.isReadyToShootStriker = in.ReadBoolean();
        progress.time = in.ReadSingle();
        progress.networkTime = in.ReadDouble();
        progress.totalTime = in.ReadSingle();
        progress.onlyTurnSyncCounter = in.ReadInt32();
        progress.whichUserHasTurn = in.ReadInt32();
        progress.matchDecided = in.ReadBoolean();
        progress.senderWon = in.ReadBoolean();
        // The isfinite test turns away NaN as well as the infinities. The seat with the turn must
        // be 0 or 1, as this record serves one against one.
        return isCounter(progress.turnSyncCounter) && isPlausibleTurnTime(progress.time) &&
               isPlausibleTurnTime(progress.totalTime) && std::isfinite(progress.networkTime) &&
               (progress.whichUserHasTurn == 0 || progress.whichUserHasTurn == 1);
    });
    return sound ? std::optional(std::move(progress)) : std::nullopt;
}

} // namespace game
