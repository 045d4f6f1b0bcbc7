#pragma once

#include "game/prelude.h"

namespace game {

/// Sets off the confetti of a win, one effect after another.
class ParticleSystemPlayer : public Component {
public:
    /// With `playAtPos` each effect is played; without, its node is shown.
    void playPaticles(bool playAtPos);
    void disable();

    void describe(Fields& fields) override;

private:
    Task play();

    std::vector<Ref<ParticleSystem>> particles;
    TaskHandle playing;
    bool isPlayinParticle = false;
};

/// The launch and blast sounds of a firework, as its particles come and go.
class ParticleSoundPlayer : public Component {
public:
    bool isSoundPlay = true;

    void describe(Fields& fields) override;

private:
    void onFrame() override;

    Ref<ParticleSystem> particleSystem;
    std::vector<Sound> rocketLauncher;
    std::vector<Sound> rocketBlast;
    Ref<SoundChannel> source;       ///< For launches.
    Ref<SoundChannel> SoundManager; ///< For blasts.
    int currrentparticlesCount = 0;
};

} // namespace game
