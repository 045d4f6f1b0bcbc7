/*
 * Turns a board into bytes and back. The bytes carry no field names, so write() and read() must
 * take the same fields in the same order and change together. The reading helpers pass their range
 * checks to one RecordReader, which gives zeros once a check has failed, so read() can run on to
 * its end and refuse the snapshot there.
 */
#include "game/physics/records/board_state_snapshot.h"

#include "game/core/zyndar_network_writer.h"
#include "game/physics/records/record_reader.h"

namespace game {
namespace {

/// Leaves room in the board's lists for the strikers and for penalty pieces.
constexpr std::size_t mostPieces = 90;
/// The match goes on counting from a snapshot's counters, so they must be far from overflow.
constexpr int largestCounter = 1'000'000;

template <class Value>
void writeByte(ZyndarNetworkWriter& writer, Value value) {
    // Keeps the low eight bits only, so a value must lie between 0 and 255: 256 would arrive as 0.
    writer.Write(static_cast<std::uint8_t>(value));
}

int readCounter(RecordReader& reader) {
    const int counter = reader.integer();
    // Lets -1 through as well as the counts from 0 up.
    reader.require(counter >= -1 && counter <= largestCounter);
    return counter;
}

int readSeat(RecordReader& reader, int seats) {
    const int seat = reader.byte();
    reader.require(seat < seats);
    return seat;
}

PieceColor readColor(RecordReader& reader) {
    const auto color = static_cast<PieceColor>(reader.byte());
    reader.require(color <= PieceColor::EVENT_CHALLANGE_DO_NOT_TAKE_PUCK);
    return color;
}

} // namespace

std::vector<std::uint8_t> BoardStateSnapshot::write() const {
    ZyndarNetworkWriter writer;
    for (const int counter : {turnSyncCounter, onlyTurnSyncCounter, nextPieceId})
        writer.Write(counter);
    for (const int value : {turnSeat, senderSeat, firstTeamScore, secondTeamScore})
        writeByte(writer, value);
    writer.Write(leftQueenImage);
    writer.Write(rightQueenImage);

    writeByte(writer, pieces.size());
    for (const Piece& piece : pieces) {
        writeByte(writer, piece.actualColorId);
        writeByte(writer, piece.id);
        writeByte(writer, piece.pieceColorIdIntial);
        writer.Write(piece.position);
    }

    writer.Write(cover.has_value());
    if (cover) {
        writeByte(writer, cover->stepsToTryForRed);
        writer.Write(cover->queenPosition);
    }
    return writer.ToArray();
}

std::optional<BoardStateSnapshot> BoardStateSnapshot::read(std::span<const std::uint8_t> bytes, int seats) {
    RecordReader reader(bytes);
    // Braces evaluate their initialisers from left to right, so the order of these lines is the
    // order of the bytes.
    BoardStateSnapshot snapshot{.turnSyncCounter = readCounter(reader),
                                .onlyTurnSyncCounter = readCounter(reader),
                                .nextPieceId = readCounter(reader),
                                .turnSeat = readSeat(reader, seats),
                                .senderSeat = readSeat(reader, seats),
                                .firstTeamScore = reader.byte(),
                                .secondTeamScore = reader.byte(),
                                .leftQueenImage = reader.flag(),
                                .rightQueenImage = reader.flag()};

    // One byte holds the count, so at most 255 pieces are made before the limit is checked. With
    // 91 the snapshot is spoiled and the loop below only fills in zeros.
    snapshot.pieces.resize(reader.byte());
    reader.require(snapshot.pieces.size() <= mostPieces);
    for (Piece& piece : snapshot.pieces)
        piece = {readColor(reader), reader.byte(), readColor(reader), reader.vector3()};

    if (reader.flag())
        snapshot.cover = PendingCover{reader.byte(), reader.vector3()};
    // Bytes left over refuse the snapshot just as missing ones do.
    if (!reader.isComplete())
        return std::nullopt;
    return snapshot;
}

} // namespace game
