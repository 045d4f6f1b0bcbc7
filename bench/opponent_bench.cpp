// How long the computer takes to choose a shot. A frame lasts 16 ms.
#include "game/ai/search/shot_search.h"
#include "game/ai/shot_choice.h"
#include "platform/random.h"
#include "shot/sample_boards.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace game;

using DrawBoard = shots::Pieces (*)(platform::Random&);

shots::Pieces opening(platform::Random& random) {
    return arrangePieces(Layout::Classic, {.ringRotation = random.range(0, 360)});
}

// Recolours the last piece instead of adding one, so 19 scattered pieces stay 19 with the queen
// among them. The list must not be empty, since back() needs an element.
shots::Pieces withQueen(shots::Pieces pieces) {
    pieces.back().color = PieceColor::RED_PIECE_ID;
    return pieces;
}

shots::Pieces crowded(platform::Random& random) {
    return withQueen(shots::scatteredPieces(random, 19, 0.36f));
}

shots::Pieces scattered(platform::Random& random) {
    return withQueen(shots::scatteredPieces(random, 19));
}

void chooseShot(benchmark::State& state, DrawBoard drawBoard) {
    using Clock = std::chrono::steady_clock;
    // The fixed seed starts each run on the same sequence of draws, which the boards, the
    // baselines and the search all share.
    platform::Random random(1);
    std::vector<double> seconds;
    for (auto _ : state) {
        const BoardView board = shots::viewOf(drawBoard(random));
        const ShotSearch search(board, Baseline(random.range(0, 4)), {}, shots::starterPower, random);
        // The clock starts after the board and the search are built, so only the choice itself is
        // timed.
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ShotChoice().choose(search, PieceColor::WHITE_PIECE_ID, {}));
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        state.SetIterationTime(seconds.back());
    }
    std::ranges::sort(seconds);
    // Multiplying before dividing keeps the integer index exact: 2000 sorted times give index
    // 1980, with 19 entries after it.
    state.counters["p99_ms"] = 1000.0 * seconds[seconds.size() * 99 / 100];
    state.counters["worst_ms"] = 1000.0 * seconds.back();
}

BENCHMARK_CAPTURE(chooseShot, opening, opening)->UseManualTime()->Iterations(2000);
BENCHMARK_CAPTURE(chooseShot, crowded, crowded)->UseManualTime()->Iterations(2000);
BENCHMARK_CAPTURE(chooseShot, scattered, scattered)->UseManualTime()->Iterations(2000);

} // namespace
