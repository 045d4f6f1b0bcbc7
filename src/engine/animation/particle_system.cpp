/*
 * Simulates and draws short-lived particles. A run starts with a burst, then emits at a steady
 * rate until its duration is over, and begins again if it loops. Each late frame moves and ages
 * the particles before new ones are added, and `draw` turns those in flight into one mesh of
 * quads. Random choices all come from `pick`.
 */
#include "engine/animation/particle_system.h"

#include "engine/drawing/painter.h"
#include "engine/runtime.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// The limit for one system. `emit` drops what exceeds it, and does not make up for it later.
constexpr std::size_t mostParticles = 600;
constexpr float fadingShareOfLife = 0.3f;

Vec2 unitAt(float degrees) {
    return {std::cos(degrees * degreesToRadians), std::sin(degrees * degreesToRadians)};
}

} // namespace

SCENE_COMPONENT(ParticleSystem);

// The lowest bit is set because a state of zero would stay zero through all the shifts in `pick`.
ParticleSystem::ParticleSystem() : noise_(++runtime().particleSeeds * 2654435761u | 1) {}

void ParticleSystem::describe(Fields& fields) {
    Renderer::describe(fields);
    SCENE_FIELDS(picture_, colors_, autoPlay_, loop_, duration_, burst_, rate_, area_, direction_, spread_, speed_,
                 lifetime_, particleSize_, spin_, gravity_, drag_);
    SCENE_FEATURES(deathEffect_);
    SCENE_HANDLER(play);
    SCENE_HANDLER(stop);
}

void ParticleSystem::play() {
    // A run in progress is not restarted, but a new one may start while old particles still fly.
    if (emitting_)
        return;
    emitting_ = true;
    requestFrame();
    time_ = owed_ = 0;
    emit(burst_);
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (autoPlay_)
        play();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    stop();
    // Without this, the particles in flight would still be there when the node is shown again.
    clear();
}

float ParticleSystem::pick(Vec2 range) {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // The upper 24 bits fit a float exactly and make a fraction from 0 to just below 1.
    return lerp(range.x, range.y, float(noise_ >> 8) / float(1 << 24));
}

void ParticleSystem::emit(int count) {
    const std::vector<Color>& colors = colors_.colors;
    for (; count > 0 && particles_.size() < mostParticles; --count) {
        Particle particle{};
        particle.position.x = area_.x * pick({-0.5f, 0.5f});
        particle.position.y = area_.y * pick({-0.5f, 0.5f});
        // The spread lies evenly about the direction: 90 with a spread of 60 gives 60 to 120
        // degrees.
        particle.velocity = unitAt(direction_ + spread_ * pick({-0.5f, 0.5f}));
        particle.velocity *= pick(speed_);
        particle.spin = pick(spin_);
        // Particles that cannot spin all stand upright; the others start at a random angle.
        particle.angle = spin_ == Vec2(0) ? 0 : pick({0, 360});
        particle.size = pick(particleSize_);
        particle.lifetime = pick(lifetime_);
        // The remainder keeps the index valid even if rounding lifts the pick to the number of
        // colours.
        if (!colors.empty())
            particle.color = colors[std::size_t(pick({0, float(colors.size())})) % colors.size()];
        particles_.push_back(particle);
    }
}

void ParticleSystem::onLateFrame() {
    const float seconds = frameTime().delta;
    if (emitting_ || !particles_.empty())
        requestFrame();
    for (Particle& particle : particles_) {
        particle.velocity.y -= gravity_ * seconds;
        // Division slows a particle without ever turning it round, however long the frame: a drag
        // of 2 over half a second halves the speed.
        particle.velocity /= 1 + drag_ * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    const auto deaths = std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });
    // One play for the frame, however many particles died in it.
    if (deaths > 0 && deathEffect_)
        deathEffect_->play();
    if (!emitting_)
        return;

    // Carries the fraction over: 30 a second at 60 frames a second owes 0.5 a frame, so one
    // appears every second frame.
    owed_ += rate_ * seconds;
    emit(int(owed_));
    owed_ -= std::floor(owed_);
    time_ += seconds;
    if (time_ < duration_)
        return;
    time_ = 0;
    emitting_ = loop_;
    if (loop_)
        emit(burst_);
}

void ParticleSystem::draw(Painter& painter) {
    Mesh& mesh = painter.newMesh();
    for (const Particle& particle : particles_) {
        // Fades in over the first twelfth of its life and out over the last 30 percent: at 0.85
        // the opacity is one half.
        const float life = particle.age / particle.lifetime;
        const Color color =
            particle.color * Color::white.withAlpha(clamp01(std::min(life * 12, (1 - life) / fadingShareOfLife)));
        // A plain scrap tumbles like paper, so it narrows and widens as it turns.
        const float tumble = picture_ ? 1 : 0.6f * std::cos(particle.angle * 1.7f * degreesToRadians);
        const Vec2 right = unitAt(particle.angle) * particle.size / 2.f;
        // `right` turned by 90 degrees, so the quad is a square when `tumble` is 1.
        const Vec2 up = Vec2(-right.y, right.x) * tumble;
        const int first = mesh.add(Vec3(particle.position - right - up, 0), color, {0, 1});
        mesh.add(Vec3(particle.position + right - up, 0), color, {1, 1});
        mesh.add(Vec3(particle.position + right + up, 0), color, {1, 0});
        mesh.add(Vec3(particle.position - right + up, 0), color, {0, 0});
        mesh.quad(first, first + 1, first + 2, first + 3);
    }
    painter.submit(picture_ ? painter.texture(picture_, particleSize_.y) : platform::Texture{});
}

} // namespace engine
