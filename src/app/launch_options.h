#pragma once

#include "host/common/bitmap.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace app {

/// How one launch differs from another. What is left open, each program fills in its own way.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::optional<std::uint64_t> seed;
    std::optional<host::PixelSize> size;

    /// No services at all, as on a device that has never had a network.
    bool offline = false;
    /// The client.json of services that run elsewhere. Without one, the game runs its own.
    std::filesystem::path servicesFile;
    /// This device's number, from 0, at services that run in lockstep.
    std::optional<int> lockstepDevice;

    /// Whether the ad networks have ads to give. They do, except in a test that does not ask for them.
    std::optional<bool> ads;

    bool mute = false;
    /// A link that the device opened the game with, such as an invitation.
    std::string inviteLink;
    /// For measuring or picturing one screen in a window: the view of the menu to open once it has come up.
    std::string openView;

    /// For tests: runs when the engine and all facilities exist, before the first scene.
    std::function<void()> prepare;
    /// For tests: takes the place of loading the game's first scene.
    std::function<void()> start;
};

} // namespace app
