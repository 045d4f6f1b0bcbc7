// The whole game under the driver. A process has only one launch, so these share it, and those that draw come last:
// they load OpenGL, which would spoil the figures for memory.

#include "app/driver/match_play.h"
#include "app/driver/menu_tour.h"
#include "engine/scene/scenes.h"
#include "game/progression/achievements/data_handler.h"
#include "platform/temporary_folder.h"
#include "platform/text_shaper.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include <unistd.h>

namespace {

constexpr float secondsToSettle = 3;
constexpr int sceneLoads = 50;

app::Driver* driver = nullptr;

double residentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void load(const std::string& scene) {
    engine::loadScene(scene);
    driver->runFrames(2);
}

void enterMenu() {
    app::enterMenu(*driver);
    driver->wait(secondsToSettle);
}

void enterMatch() {
    enterMenu();
    app::startMatch(*driver, game::MatchMode::TWO_PLAYER_WITH_AI, game::PlayType::CARROM_TYPE,
                    game::Difficulty::EAZY_DIFFICULTY_MODE);
    driver->wait(secondsToSettle);
}

/// From the request to the end of the new scene's first frame. The median leaves out the first loads, which build
/// what the later ones reuse.
void sceneLoad(benchmark::State& state, void (*enter)()) {
    enter();
    const std::string scene = driver->scene();
    const double before = residentMegabytes();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        load(scene);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::nth_element(milliseconds, milliseconds.begin() + std::ssize(milliseconds) / 2);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["resident_MB"] = residentMegabytes();
    state.counters["growth_MB"] = residentMegabytes() - before;
}

/// Opening the achievement page of a menu just loaded, which makes a row for every achievement, to the end of the
/// first frame that shows them scrolled to the last.
void achievementPage(benchmark::State& state) {
    enterMenu();
    const game::Achievement& last = game::DataHandler::Instance->getAchievements().back();
    for (auto _ : state) {
        state.PauseTiming();
        load("MainMenu");
        state.ResumeTiming();
        game::DataHandler::GotoAchievement(last);
        driver->runFrames(2);
    }
}

void frameLogic(benchmark::State& state, void (*enter)()) {
    enter();
    for (auto _ : state)
        driver->runFrames();
}

/// With reading the pixels back, which a window is spared.
void picture(benchmark::State& state, void (*enter)()) {
    enter();
    driver->picture();
    for (auto _ : state)
        benchmark::DoNotOptimize(driver->picture());
}

void shapeText(benchmark::State& state, const char* text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::textShaper().shape({.text = text, .wrapWidth = 300}));
}

BENCHMARK_CAPTURE(sceneLoad, menu, enterMenu)->Iterations(sceneLoads)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sceneLoad, match, enterMatch)->Iterations(sceneLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(achievementPage)->Iterations(sceneLoads)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frameLogic, menu, enterMenu)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frameLogic, match, enterMatch)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(shapeText, english, "Pocket all your pucks to win the match")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(shapeText, tamil, "நண்பர்களோடு விளையாடுங்கள்")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(picture, menu, enterMenu)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(picture, match, enterMatch)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const platform::TemporaryFolder dataFolder;
    app::Driver launched;
    driver = &launched;
    launched.launch({.dataFolder = dataFolder.path()});
    launched.waitForScene("MainMenu");
    benchmark::RunSpecifiedBenchmarks();
}
