#pragma once

#include "game/core/save_load.h"

namespace game {

/// A choice is stored in the profile as it is made, so that a kill loses none; one that stands already costs no write.
template <typename T>
void storeChoice(T value, const T& stored, void (Game::*store)(T)) {
    if (value != stored)
        (SaveLoad::savedGames.*store)(value);
}

} // namespace game
