/*
 * Runs a guest frame by frame on simulated time and records opened addresses and heard clips in
 * lists. The clock resumes from the date in the data folder and is written back when the host is
 * destroyed, so that folder must still be available then. Pictures come from one offscreen window,
 * made at the first draw or paint and kept afterwards.
 */
#include "host/headless/headless_host.h"

#include "engine/engine.h"
#include "platform/log.h"
#include "platform/text.h"

namespace host {
namespace {

constexpr std::string_view dateFile = "simulated-date";

// Text that does not parse as a number gives the default start.
std::int64_t storedDate() {
    return platform::parseLong(platform::dataFolder().read(dateFile).value_or(""))
        .value_or(platform::SimulatedClock::defaultStart);
}

} // namespace

HeadlessHost::HeadlessHost(PixelSize viewSize)
    : Host([this](const std::string& url) { openedUrls_.push_back(url); }),
      viewSize_(viewSize),
      clock_(storedDate()),
      audio_(platform::assets(), clock_) {
    audio_.onHeard = [this](const std::string& clip) { sounds_.push_back(clip); };
}

HeadlessHost::~HeadlessHost() {
    try {
        // A StorageError that left the destructor would end the program, so it is logged instead.
        platform::dataFolder().write(dateFile, std::to_string(clock_.utcMilliseconds()));
    } catch (const platform::StorageError& error) {
        platform::log(platform::LogLevel::Error, error.what());
    }
}

void HeadlessHost::runFrame(Guest& guest, const std::function<void()>& whereDrawn) {
    // Time moves before the guest runs, so the guest sees the new frame's time. Sixty frames add
    // up to one second, give or take rounding to nanoseconds.
    clock_.advance(1.0 / framesPerSecond);
    guest.frame(1.f / framesPerSecond);
    if (whereDrawn)
        whereDrawn();
    guest.endFrame();
}

Bitmap HeadlessHost::draw(Guest& guest) {
    return openWindow().draw(guest.engine().draw());
}

void HeadlessHost::paint(const platform::DrawList& list) {
    openWindow().paint(list);
}

OffscreenWindow& HeadlessHost::openWindow() {
    if (!window_)
        window_.emplace(viewSize_, pictures());
    return *window_;
}

} // namespace host
