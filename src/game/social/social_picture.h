#pragma once

#include "game/prelude.h"

#include <string>

namespace game {

/// The end of a social login: downloads the player's picture, keeps its bytes in `cacheFile` for later starts, shows
/// it (or the generic picture if there is none to be had), and runs the menu's start-up flow, which tells the backend.
Task takeSocialPicture(std::string url, std::string cacheFile, bool refreshFirstRunEditor);

/// The picture last kept in `cacheFile`; none if it cannot be read.
Picture cachedSocialPicture(const std::string& cacheFile);

} // namespace game
