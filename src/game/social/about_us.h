#pragma once

#include "game/prelude.h"

namespace game {

/// The account screen, on which a deleted account ends: all that is left to do there is to quit.
// TODO(social): the steps by which the player deletes the account. Only the backend can, for now.
class AboutUs : public Component {
public:
    static inline Instance<AboutUs> Instance;

    /// Erases the player from this device, so that the next start is a first run, and says so if the screen is open.
    static void OnDeleteSucessFull();

    void describe(Fields& fields) override;

private:
    void onEnable() override { Instance = this; }
};

} // namespace game
