/*
 * Reads a shot from standard input and prints either how it plays out or how long its
 * pre-simulation takes; with --random it surveys generated shots and reads no input. The mode
 * follows from which counts are above zero, with --random taking precedence over --repeat. A
 * std::runtime_error becomes a message on standard error and exit status 1.
 */
#include "platform/compression.h"
#include "platform/random.h"
#include "shot/sample_boards.h"
#include "shot/shot_file.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>

namespace {

double medianMicroseconds(const shots::Shot& shot, int repeats) {
    using Clock = std::chrono::steady_clock;
    game::BoardSimulation simulation = shot.simulation();
    game::ShotEvents record;
    std::vector<double> times;
    for (int run = 0; run < repeats; ++run) {
        const auto start = Clock::now();
        // A fresh copy starts each run from the same discs; making it is part of the measured
        // time.
        std::vector<game::Disc> copies = shot.discs;
        record.clear();
        simulation.preSimulate(copies, record);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Of 5 sorted times this takes the third, and of 4 also the third. It needs repeats to be at
    // least 1, since an empty vector has no element to return.
    return times[times.size() / 2];
}

/// Pre-simulates `count` random shots drawn from `seed`, and prints for each its steps, its events and the CRC-32 of
/// its record and of every disc's state at rest; then the CRC-32 of all of them. Two builds that print the same lines
/// agree on every bit of those shots.
void survey(int count, std::uint64_t seed, shots::BoardShape shape) {
    // One generator supplies all the shots in turn, so with the same seed and board a longer
    // survey begins with the shots of a shorter one.
    platform::Random random(seed);
    std::string all;
    for (int number = 0; number < count; ++number) {
        const shots::Fingerprint print = shots::fingerprint(shots::randomShot(random, shape));
        fmt::print("shot {} steps {} events {} crc {:08x}\n", number, print.steps, print.events, print.checksum);
        // Joining the checksums in sequence makes the final CRC depend on the order of the shots
        // too.
        all += fmt::format("{:08x}", print.checksum);
    }
    fmt::print("all {} crc {:08x}\n", count, platform::crc32(all));
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Plays the shot file on standard input and prints where the discs come to rest.");
    // PositiveNumber rejects an explicit 0, so 0 can only mean that the option is absent.
    int repeats = 0;
    program.add_option("--repeat", repeats, "Print the median microseconds of this many pre-simulations instead")
        ->check(CLI::PositiveNumber);
    int randomShots = 0;
    program
        .add_option("--random", randomShots,
                    "Instead of a file, pre-simulate this many random shots and print a checksum of each record")
        ->check(CLI::PositiveNumber);
    std::uint64_t seed = 1;
    program.add_option("--seed", seed, "The seed of the random shots");
    shots::BoardShape shape = shots::BoardShape::Either;
    const std::map<std::string, shots::BoardShape> shapes{{"either", shots::BoardShape::Either},
                                                          {"square", shots::BoardShape::Square},
                                                          {"circular", shots::BoardShape::Circular}};
    program.add_option("--board", shape, "The board of the random shots: either, square or circular")
        ->transform(CLI::CheckedTransformer(shapes));
    // This macro itself returns from main() after --help or a bad argument.
    CLI11_PARSE(program, argc, argv);

    try {
        if (randomShots > 0) {
            survey(randomShots, seed, shape);
            return 0;
        }
        const shots::Shot shot = shots::readShot(std::cin);
        if (repeats > 0)
            fmt::print("{:.1f}\n", medianMicroseconds(shot, repeats));
        else
            fmt::print("{}", shots::playLive(shot).text());
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "carrom-shot: {}\n", error.what());
        return 1;
    }
}
