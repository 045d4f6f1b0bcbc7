#pragma once

#include "host/common/local_device.h"
#include "host/common/pango_shaper.h"
#include "host/common/picture_library.h"
#include "platform/data_folder.h"

namespace engine {
class Engine;
}

namespace platform {
class VoiceAudio;
}

namespace host {

/// The program that a host runs.
class Guest {
public:
    virtual ~Guest() = default;

    virtual engine::Engine& engine() = 0;
    /// Called while paused too: the outside world goes on.
    virtual void frame(float realSeconds) = 0;
    /// After the frame is drawn, or would have been.
    virtual void endFrame() = 0;
    virtual void setPaused(bool paused) = 0;
};

/// What the game runs on. While it lives it provides the clock, audio, pictures, text shaper and device.
/// The assets and the data folder must be provided before it.
class Host {
public:
    virtual ~Host() = default;

    virtual PixelSize viewSize() const = 0;
    virtual bool hasSimulatedTime() const = 0;
    /// Null where there is no sound hardware.
    virtual platform::VoiceAudio* voiceAudio() = 0;

    LocalDevice& device() { return device_; }
    PictureLibrary& pictures() { return pictures_; }

protected:
    explicit Host(LocalDevice::UrlOpener openUrl)
        : device_(platform::dataFolder(), std::move(openUrl)), pictures_(platform::assets()) {}

private:
    LocalDevice device_;
    PictureLibrary pictures_;
    PangoShaper shaper_;
    platform::Provide<platform::Device> providedDevice_{device_};
    platform::Provide<platform::Pictures> providedPictures_{pictures_};
    platform::Provide<platform::TextShaper> providedShaper_{shaper_};
};

} // namespace host
