#pragma once

#include "game/prelude.h"

namespace game {

/// Reports that the game was opened, and hands over to the loading screen.
class SplashLoader : public Component {
public:
    /// Such as "9:16"; empty until the splash scene has started.
    static inline std::string aspectRatio;

    void describe(Fields& fields) override;

private:
    void onStart() override;

    std::string nextScene;
};

} // namespace game
