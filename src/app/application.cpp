/*
 * Runs one launch frame by frame: services hand over their answers before the engine's frame, and
 * requested saves are written after it.
 */
#include "app/application.h"

#include "game/start.h"
#include "platform/preferences.h"

#include <random>
#include <utility>

namespace app {

Application::Application(const LaunchOptions& options, host::Host& host)
    : host_(host),
      random_(options.seed ? *options.seed : std::random_device()()),
      connections_(options, host),
      engine_(host.viewSize()) {
    // The connections and the engine exist by now, since members are built before this body runs.
    if (options.prepare)
        options.prepare();
    if (options.start)
        options.start();
    else
        game::start();
}

void Application::frame(float realSeconds) {
    if (host_.hasSimulatedTime())
        connections_.settle();
    if (paused_)
        return;
    connections_.poll();
    engine_.frame(realSeconds);
}

void Application::endFrame() {
    if (paused_)
        return;
    engine_.endFrame();
    platform::preferences().flushIfRequested();
}

void Application::setPaused(bool paused) {
    // Setting the same state again stops here, so the engine hears only of changes.
    if (std::exchange(paused_, paused) == paused)
        return;
    engine_.setPaused(paused);
    if (paused)
        platform::preferences().flushIfChanged();
}

bool Application::close() {
    // Comes before the save, so that what the game changes while ending is still written.
    engine_.shutDown();
    return platform::preferences().flushIfChanged();
}

} // namespace app
