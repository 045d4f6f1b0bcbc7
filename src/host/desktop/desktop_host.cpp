/*
 * Runs the game in a desktop window, with sound and the real clock. Each turn of the loop hands
 * pending SDL events to the engine or to the window handling, advances the guest by the time that
 * has passed, paints if something changed, and sleeps until the next frame is due. Being minimised
 * pauses the guest, suspends the mixer and slows the loop, while being hidden only stops the
 * painting. The window, mixer and voice devices live together in one structure, built while the
 * libraries' error output is silenced.
 */
#include "host/desktop/desktop_host.h"

#include "engine/engine.h"
#include "engine/frame_time.h"
#include "host/common/silent_audio.h"
#include "host/desktop/input_events.h"
#include "host/desktop/mixer_audio.h"
#include "host/desktop/sdl_voice_audio.h"
#include "host/desktop/window.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace host {
namespace {

constexpr int minimisedFrameRate = 10;
constexpr double secondsBetweenReports = 1;

/// While SDL tries its drivers, each that finds no hardware prints a page of complaints. Only --verbose shows them.
class HushedLibraries {
public:
    // The duplicate keeps the real error stream reachable while descriptor 2 points elsewhere, so
    // that the destructor can put it back.
    HushedLibraries() : errors_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (!platform::isVerbose())
            dup2(nowhere, STDERR_FILENO);
        // Once dup2 has run, descriptor 2 refers to /dev/null on its own, so this one is no longer
        // needed.
        close(nowhere);
    }
    ~HushedLibraries() {
        dup2(errors_, STDERR_FILENO);
        close(errors_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    HushedLibraries(const HushedLibraries&) = delete;
    HushedLibraries& operator=(const HushedLibraries&) = delete;

private:
    int errors_;
};

void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        platform::log(platform::LogLevel::Error, "Cannot open " + url + ": " + SDL_GetError());
}

/// Left on, an input method would swallow keys meant for the game.
void setTextInput(bool wanted) {
    // SDL is called only when the state changes, since this runs on each frame that may be
    // painted.
    if (wanted != bool(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

struct DesktopHost::Hardware {
    Hardware(const Options& options, PictureLibrary& pictures)
        : window(options.windowSize, pictures),
          sound(options.mute ? 0 : SDL_INIT_AUDIO),
          mixer(options.mute ? nullptr : MixerAudio::open(platform::assets())),
          voiceAudio(options.mute) {}

    Window window;
    /// Outlives a mixer that finds no device: shutting the driver down would delay the first frame by 0.1 s.
    SdlSubsystem sound;
    // Null when muted or when no device opens. The silent audio is then provided instead, so the
    // game needs no case of its own for a machine without sound.
    std::unique_ptr<MixerAudio> mixer;
    SilentAudio silence{platform::assets(), platform::clock()};
    platform::Provide<platform::Audio> providedAudio{mixer ? static_cast<platform::Audio&>(*mixer) : silence};
    SdlVoiceAudio voiceAudio;
};

DesktopHost::DesktopHost(const Options& options) : Host(openInBrowser) {
    // Lives until the end of the constructor, so it covers the opening of the window and the sound
    // devices. Later messages appear as usual.
    const HushedLibraries hushed;
    hardware_ = std::make_unique<Hardware>(options, pictures());
    device().setClipboardWriter([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
}

DesktopHost::~DesktopHost() = default;

PixelSize DesktopHost::viewSize() const {
    return hardware_->window.view().size;
}

platform::VoiceAudio* DesktopHost::voiceAudio() {
    return &hardware_->voiceAudio;
}

void DesktopHost::run(Guest& guest) {
    // All three times start equal, so the first frame sees almost no time pass, however long
    // loading took, and the first report counts from here.
    lastFrameAt_ = nextFrameAt_ = lastReport_.at = clock_.monotonicSeconds();
    while (true) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event, guest);
        // Tested after the events and before the frame, so closing the window runs no further
        // frame. A wish to quit that arises during a frame takes effect on the next turn.
        if (closed_ || guest.engine().wantsQuit())
            return;

        const double now = clock_.monotonicSeconds();
        // The exchange yields the previous frame's time and stores the new one in the same step,
        // so no time is lost or counted twice between frames.
        guest.frame(float(now - std::exchange(lastFrameAt_, now)));
        if (!minimised_ && !hidden_) {
            setTextInput(guest.engine().wantsTextInput());
            engine::Engine& engine = guest.engine();
            // An unchanged game is not painted again unless the window itself lost its contents.
            // In that case the full list is asked for, because drawIfChanged() has just returned
            // nothing.
            if (const platform::DrawList* changed = engine.drawIfChanged())
                hardware_->window.show(*changed);
            else if (hardware_->window.needsPainting())
                hardware_->window.show(engine.draw());
        }
        guest.endFrame();
        reportFrameRate();
        waitForNextFrame();
    }
}

void DesktopHost::handle(const SDL_Event& event, Guest& guest) {
    if (event.type == SDL_QUIT)
        closed_ = true;
    else if (event.type == SDL_WINDOWEVENT)
        handleWindowChange(event.window.event, guest);
    else if (std::optional<engine::InputEvent> input = toInputEvent(event, hardware_->window))
        guest.engine().post(std::move(*input));
}

void DesktopHost::handleWindowChange(int change, Guest& guest) {
    // The cases fall through from the greatest change to the least. Being shown clears hidden_,
    // ends the minimised state, passes on the view's size and asks for a repaint, while an exposed
    // window needs the repaint alone.
    switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true, guest); break;
    case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
    case SDL_WINDOWEVENT_SHOWN: hidden_ = false; [[fallthrough]];
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false, guest); [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: guest.engine().resize(viewSize()); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: hardware_->window.invalidate(); break;
    default: break;
    }
}

void DesktopHost::setMinimised(bool minimised, Guest& guest) {
    // Several window events can report the same state, and the guest must be told of a pause or
    // its end only once.
    if (std::exchange(minimised_, minimised) == minimised)
        return;
    guest.setPaused(minimised);
    if (hardware_->mixer)
        hardware_->mixer->setSuspended(minimised);
}

void DesktopHost::reportFrameRate() {
    const Tally now{clock_.monotonicSeconds(), engine::frameTime().frameCount, hardware_->window.framesDrawn()};
    const double seconds = now.at - lastReport_.at;
    if (seconds < secondsBetweenReports)
        return;
    // Divides by the time that really passed, as the check comes once a frame and the interval
    // runs over a second. 120 frames in 2 s, 30 of them drawn, are reported as 60.0 and 15.0.
    platform::log(platform::LogLevel::Info, fmt::format("{:.1f} frames a second, {:.1f} of them drawn",
                                                        double(now.run - lastReport_.run) / seconds,
                                                        double(now.drawn - lastReport_.drawn) / seconds));
    lastReport_ = now;
}

/// The display's own beat paces only the frames that are presented, and not on every system.
void DesktopHost::waitForNextFrame() {
    // At least 1, so that a target of zero or less cannot break the division below.
    const int frameRate = minimised_ ? minimisedFrameRate : std::max(1, engine::frameTime().targetFrameRate);
    const double now = clock_.monotonicSeconds();
    // Due times follow one another, so a sleep that runs long is made up for by the next. At 60
    // frames a second, a frame due at 10.000 and done at 10.005 sleeps about 11.7 ms. One done at
    // 10.050 sleeps not at all, and the schedule restarts from there instead of rushing to catch
    // up.
    nextFrameAt_ = std::max(nextFrameAt_ + 1.0 / frameRate, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

} // namespace host
