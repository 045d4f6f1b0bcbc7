#pragma once

namespace game::scenes {

inline constexpr const char* logo = "Logo";
inline constexpr const char* splash = "SplashScreen";
inline constexpr const char* mainMenu = "MainMenu";
inline constexpr const char* match = "NewGame";

} // namespace game::scenes
