#pragma once

#include <cstdint>
#include <vector>

#include "engine/media.h"
#include "engine/world/renderer.h"

namespace engine {

/// Small pictures, or plain scraps, that fly in its node's xy plane. A `Vec2` field is a range to draw from.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    void play();
    /// Emits no more; those in flight live on.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }

    void draw(Painter& painter) override;
    void describe(Fields& fields) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float angle, spin, size, age, lifetime;
        Color color;
    };

    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
    void emit(int count);
    float pick(Vec2 range);

    Picture picture_;
    Gradient colors_; ///< Each particle takes one of them.
    bool autoPlay_ = true;
    bool loop_ = false;
    float duration_ = 1;
    int burst_ = 0;  ///< At the start of each run.
    float rate_ = 0; ///< Particles a second.
    Vec2 area_{0};   ///< The width and height that they start in.
    float direction_ = 90;
    float spread_ = 360;
    Vec2 speed_{100, 200};
    Vec2 lifetime_{1, 1};
    Vec2 particleSize_{10, 16};
    Vec2 spin_{0};
    float gravity_ = 0;
    float drag_ = 0;                  ///< The share of speed lost in a second, roughly.
    Ref<ParticleSystem> deathEffect_; ///< Optional; played when a particle's life ends.

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    float owed_ = 0;
    std::uint32_t noise_; ///< Its own, so that decoration never shifts the game's random numbers.
};

} // namespace engine
