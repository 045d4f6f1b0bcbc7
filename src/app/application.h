#pragma once

#include "app/connections.h"
#include "engine/engine.h"
#include "host/common/host.h"
#include "platform/random.h"

namespace app {

/// One launch of the game on a host. The game's state is static, so a process has room for only one, ever.
class Application final : public host::Guest {
public:
    /// Asks for the first scene, which the first frame brings.
    Application(const LaunchOptions& options, host::Host& host);

    engine::Engine& engine() override { return engine_; }
    Connections& connections() { return connections_; }

    void frame(float realSeconds) override;
    void endFrame() override;
    /// Pausing saves: a minimised program may never be restored.
    void setPaused(bool paused) override;
    bool isPaused() const { return paused_; }

    /// Tells the game that it ends, and saves. False if the save could not be written, which has been reported.
    bool close();

private:
    host::Host& host_;
    platform::Random random_;
    platform::Provide<platform::Random> providedRandom_{random_};
    Connections connections_;
    engine::Engine engine_;
    bool paused_ = false;
};

} // namespace app
