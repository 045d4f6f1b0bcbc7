#pragma once

#include "platform/assets.h"
#include "platform/data_folder.h"

#include <optional>
#include <string>

namespace host {

/// The file that holds a clip, such as "game/pocket".
inline std::optional<std::filesystem::path> findSoundFile(const platform::Assets& assets, const std::string& clip) {
    for (const char* extension : {".ogg", ".wav"}) {
        const std::string file = "sounds/" + clip + extension;
        if (platform::staysInside(file) && assets.exists(file))
            return assets.path(file);
    }
    return std::nullopt;
}

} // namespace host
