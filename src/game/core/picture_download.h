#pragma once

#include "game/prelude.h"

#include <functional>
#include <string>

namespace game {

/// Downloads a picture whose address another player gave: a player's photo, an event's or a league's art.
///
/// Only HTTPS is fetched, and at most `maxPictureBytes`; anything else, a failed download or bytes that are no
/// picture give `fallback` instead. `done` is called once, from the task, in a later frame.
///
///     startTask(downloadPicture(row.playerUrl, "avatars/default", [this](Picture p) { image->picture = p; }));
Task downloadPicture(std::string url, Picture fallback, std::function<void(Picture)> done);

inline constexpr std::size_t maxPictureBytes = std::size_t{1} << 20;

/// Whether an address may be fetched at all.
bool isFetchablePictureAddress(std::string_view url);

} // namespace game
