/*
 * Proves that stepping and replaying a break take no heap memory, by replacing the global operator
 * new with one that counts. The counter is thread_local, so other threads do not disturb it.
 */
#include "shot/shot_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
thread_local long allocations = 0;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}

// Goes through the nothrow form, which does the counting, so a request is counted once.
void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace game {
namespace {

TEST(Simulation, NoStepOfTheBreakAllocates) {
    const shots::Shot shot = shots::readShot(TARNWICK_SHOTS_DIR "/break.txt");
    BoardSimulation simulation = shot.simulation();
    ShotEvents record;
    std::vector<Disc> state = shot.discs;
    std::vector<Disc*> discs;
    for (Disc& disc : state)
        discs.push_back(&disc);

    allocations = 0;
    simulation.preSimulate(state, record);
    EXPECT_EQ(std::exchange(allocations, 0), 1) << "its list of discs, before the first step";

    // Puts the discs back at their start by copying in place: discs holds pointers into state,
    // which a reallocation would leave dangling.
    std::ranges::copy(shot.discs, state.begin());
    while (!BoardSimulation::hasAllPicesStopedSimulated(discs))
        simulation.step(discs);
    std::ranges::copy(shot.discs, state.begin());
    for (float time = normalStep; !BoardSimulation::hasAllPicesStopedSimulated(discs); time += normalStep)
        simulation.replayStep(discs, record, time);
    EXPECT_EQ(allocations, 0);
}

} // namespace
} // namespace game
