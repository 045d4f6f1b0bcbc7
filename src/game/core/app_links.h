#pragma once

#include <string>

namespace game {

/// The game's pages on the web, from the build settings.
struct AppLinks {
    static const std::string& appUrl();
    static const std::string& privacyPolicy();
};

} // namespace game
