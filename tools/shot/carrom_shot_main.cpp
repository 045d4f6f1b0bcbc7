#include "shot/shot_file.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace {

double medianMicroseconds(const shots::Shot& shot, int repeats) {
    using Clock = std::chrono::steady_clock;
    game::BoardSimulation simulation = shot.simulation();
    game::ShotEvents record;
    std::vector<double> times;
    for (int run = 0; run < repeats; ++run) {
        const auto start = Clock::now();
        std::vector<game::Disc> copies = shot.discs;
        record.clear();
        simulation.preSimulate(copies, record);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Plays the shot file on standard input and prints where the discs come to rest.");
    int repeats = 0;
    program.add_option("--repeat", repeats, "Print the median microseconds of this many pre-simulations instead")
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(program, argc, argv);

    try {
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
