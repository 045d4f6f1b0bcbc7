#pragma once

#include "host/common/host.h"
#include "platform/clock.h"

#include <memory>
#include <optional>

union SDL_Event;

namespace host {

/// A window, the speakers and the system's clock.
class DesktopHost final : public Host {
public:
    struct Options {
        std::optional<PixelSize> windowSize;
        bool mute = false;
    };

    explicit DesktopHost(const Options& options);
    ~DesktopHost() override;

    PixelSize viewSize() const override;
    bool hasSimulatedTime() const override { return false; }
    platform::VoiceAudio* voiceAudio() override;

    /// Returns when the window is closed, the game quits, or the process is asked to end (SIGTERM, SIGINT).
    void run(Guest& guest);

private:
    struct Hardware;

    /// The frames so far.
    struct Tally {
        double at = 0;
        std::int64_t run = 0;
        std::int64_t drawn = 0;
    };

    void handle(const SDL_Event& event, Guest& guest);
    void handleWindowChange(int change, Guest& guest);
    void setMinimised(bool minimised, Guest& guest);
    void reportFrameRate();
    void waitForNextFrame();

    platform::SystemClock clock_;
    platform::Provide<platform::Clock> providedClock_{clock_};
    std::unique_ptr<Hardware> hardware_;

    bool closed_ = false;
    /// Minimised, the game is paused, as when a phone puts it away. Hidden, as on another desktop, it goes on at its
    /// pace. Either way nothing is drawn.
    bool minimised_ = false;
    bool hidden_ = false;
    double lastFrameAt_ = 0;
    double nextFrameAt_ = 0;
    Tally lastReport_;
};

} // namespace host
