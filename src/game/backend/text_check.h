// The typed chat text that the backend checks before it goes out, and where the checked text goes.
#pragma once

#include "game/core/match_door.h"

#include <string>

namespace game {

class TypedTextCheck {
public:
    static constexpr MatchDoor<TypedTextCheck> instance{};

    /// What the player has typed, which empties the input.
    virtual std::string takeTypedText() = 0;
    /// The text as the check gave it back.
    virtual void sendActualTExt(const std::string& actualMessege) = 0;

protected:
    ~TypedTextCheck() = default;
};

} // namespace game
