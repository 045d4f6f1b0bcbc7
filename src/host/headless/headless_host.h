#pragma once

#include "host/common/host.h"
#include "host/common/silent_audio.h"
#include "host/headless/offscreen_window.h"
#include "platform/clock.h"

#include <functional>
#include <utility>

namespace host {

/// No window, no sound, and a clock that moves only when a frame is run.
///
/// The date starts at the simulated clock's default. It is kept in the data folder, so that the next launch goes
/// on from where this one ended.
class HeadlessHost final : public Host {
public:
    static constexpr int framesPerSecond = 60;

    explicit HeadlessHost(PixelSize viewSize);
    ~HeadlessHost() override;

    PixelSize viewSize() const override { return viewSize_; }
    bool hasSimulatedTime() const override { return true; }
    platform::VoiceAudio* voiceAudio() override { return nullptr; }

    /// `whereDrawn` runs where a window would draw the frame.
    void runFrame(Guest& guest, const std::function<void()>& whereDrawn = {});
    Bitmap draw(Guest& guest);
    /// Paints `list` as the window would, without reading it back.
    void paint(const platform::DrawList& list);
    /// What its pictures have cost so far.
    DrawingWork drawingWork() const { return window_ ? window_->work() : DrawingWork{}; }

    platform::SimulatedClock& clock() { return clock_; }
    /// The clips heard since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    OffscreenWindow& openWindow();

    PixelSize viewSize_;
    platform::SimulatedClock clock_;
    SilentAudio audio_;
    platform::Provide<platform::Clock> providedClock_{clock_};
    platform::Provide<platform::Audio> providedAudio_{audio_};

    std::vector<std::string> sounds_;
    std::vector<std::string> openedUrls_;
    std::optional<OffscreenWindow> window_; ///< From the first picture on.
};

} // namespace host
