#pragma once

namespace game::scenes {

inline constexpr const char* logo = "Logo";
inline constexpr const char* splash = "SplashScreen";
inline constexpr const char* mainMenu = "MainMenu";
inline constexpr const char* match = "NewGame";

/// The progress at which a load is complete but for its activation.
inline constexpr float readyProgress = 0.9f;

} // namespace game::scenes
