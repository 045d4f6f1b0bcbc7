// Feeds arbitrary bytes to the readers of shot records and board snapshots, and plays what they accept.
#include "game/physics/records/board_state_snapshot.h"
#include "game/physics/records/shot_record.h"
#include "shot/sample_boards.h"

#include <cstdlib>

namespace {

using namespace game;

// Unlike assert(), this also stops the program in a build with NDEBUG.
void require(bool condition) {
    if (!condition)
        std::abort();
}

void tryShotRecord(std::span<const std::uint8_t> bytes) {
    // Built on the first input only, then shared by all later ones.
    static const shots::Pieces pieces = arrangePieces(Layout::CarromPool, {.maxGotisAllowed = 1});
    static const BoardModel board = shots::shotAt({}, {}, {}).board;
    const auto record = ShotRecord::read(bytes, board);
    if (!record)
        return;
    // A reader that accepted the input but ignored surplus bytes would fail here.
    require(record->write().size() == bytes.size());

    const shots::Shot shot = shots::shotAt(pieces, onPlane(record->strikerPosition), onPlane(record->force));
    for (const Disc& disc : shots::replay(shot, record->events).discs)
        require(std::isfinite(disc.boardPosition.x) && std::isfinite(disc.boardPosition.z));
}

void trySnapshot(std::span<const std::uint8_t> bytes) {
    // An empty result from the second read differs from the filled snapshot, so a failed re-read
    // aborts too.
    if (const auto snapshot = BoardStateSnapshot::read(bytes, maxSeats))
        require(BoardStateSnapshot::read(snapshot->write(), maxSeats) == snapshot);
}

} // namespace

// Input that a reader rejects is a normal outcome, so the result is 0 either way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tryShotRecord({data, size});
    trySnapshot({data, size});
    return 0;
}
