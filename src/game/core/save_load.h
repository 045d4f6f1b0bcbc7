#pragma once

#include "game/core/game.h"

namespace game {

/// Keeps the profile in the preference "Profile", as Base64 of zlib-compressed JSON.
class SaveLoad {
public:
    static inline Game savedGames;
    /// False from the deletion of the player's data until the process ends.
    static inline bool isDataSavingAllowed = true;

    /// Rewrites and flushes the whole profile. A failure is logged, and the previous text stays.
    static void Save();
    /// Applies the stored profile. One that cannot be read is set aside, so that no later save destroys it.
    static void Load();
    /// Deletes the save file of early versions.
    static void Delete();
    static void Reset() { savedGames.Reset(); }

private:
    static void LoadFromPlayerPrefs();
};

} // namespace game
