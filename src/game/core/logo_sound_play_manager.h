#pragma once

#include "game/prelude.h"

namespace platform {
class Json;
}

namespace game {

/// While the logo shows, fetches the start-up configuration, starts the ads and loads the splash scene.
class LogoSoundPlayManager : public Component {
public:
    void describe(Fields& fields) override;

private:
    void onStart() override;

    void PlaySound();
    Task loadBehindLogo();
    void requestConfig();
    void configReceived(const platform::Json& reply);
    void initAds();

    Ref<SoundChannel> logoSound;
    float logoCompleteWaitTime = 3.3f; // the logo stays at least this many seconds
    bool callAd = false;               // the ads have been started
    bool isConfigReeived = false;
};

} // namespace game
