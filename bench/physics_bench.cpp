// The opening break, pre-simulated by the game and brought to rest by a general physics engine.
#include "game/physics/records/shot_record.h"
#include "platform/compression.h"
#include "shot/shot_file.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace game;

shots::Shot openingBreak() {
    return shots::readShot(TARNWICK_SHOTS_DIR "/break.txt");
}

/// The opening break, run to rest again and again on fresh copies of its discs.
struct Break {
    explicit Break(bool rounded) : shot(openingBreak()) {
        shot.rules.rounded = rounded;
        simulation = shot.simulation();
    }

    /// As a pre-simulation runs it, writing down every contact. Answers the steps.
    int record() {
        copies = shot.discs;
        events.clear();
        return simulation.preSimulate(copies, events);
    }

    /// With nothing written down.
    int step() {
        copies = shot.discs;
        discs.clear();
        for (Disc& copy : copies)
            discs.push_back(&copy);
        int steps = 0;
        for (; !BoardSimulation::hasAllPicesStopedSimulated(discs); ++steps)
            simulation.step(discs);
        return steps;
    }

    std::vector<Vec3> restingPlaces() const {
        std::vector<Vec3> places;
        for (const Disc& copy : copies)
            places.push_back(copy.boardPosition);
        return places;
    }

    shots::Shot shot;
    BoardSimulation simulation;
    ShotEvents events;
    std::vector<Disc> copies;
    std::vector<Disc*> discs;
};

void preSimulateBreak(benchmark::State& state, bool rounded) {
    Break shot(rounded);
    for (auto _ : state)
        state.counters["steps"] = shot.record();
}

/// As a shooter's device sends it: recorded, written and compressed.
void sendBreak(benchmark::State& state, bool rounded) {
    Break shot(rounded);
    for (auto _ : state) {
        shot.record();
        const std::vector<std::uint8_t> bytes = ShotRecord{.events = shot.events.events()}.write();
        const std::string packed = platform::compress({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                                                      platform::Compression::RawDeflate);
        state.counters["events"] = double(shot.events.events().size());
        state.counters["bytes"] = double(packed.size());
    }
}

/// The same shot stepped to rest live, to the same bits, with nothing written down. A live step first checks the
/// discs' neighbourhoods, which the game may have changed, so it costs a little more than the pre-simulation, which
/// checks them once.
void stepBreak(benchmark::State& state, bool rounded) {
    Break shot(rounded);
    shot.record();
    const std::vector<Vec3> recorded = shot.restingPlaces();
    shot.step();
    if (std::memcmp(recorded.data(), shot.restingPlaces().data(), recorded.size() * sizeof(Vec3)) != 0)
        state.SkipWithError("the bare stepping ends elsewhere than the recorded one");
    for (auto _ : state)
        state.counters["steps"] = shot.step();
}

/// The same board in Box2D, with its recommended iterations and the game's step, friction, stop rule and pockets.
class Box2dBoard {
public:
    explicit Box2dBoard(const shots::Shot& shot) : shot(shot) {
        world.SetContactListener(&cushionLoss);
        const Cushions& at = shot.board.cushions;
        const b2Vec2 corners[] = {scaled({at.left, at.bottom}), scaled({at.left, at.top}), scaled({at.right, at.top}),
                                  scaled({at.right, at.bottom})};
        b2ChainShape border;
        border.CreateLoop(corners, 4);
        addFixture(b2BodyDef(), border, 0.0f);
        for (const Disc& disc : shot.discs)
            addDisc(disc);
    }

    int runToRest() {
        int steps = 0;
        for (; applyFriction(); ++steps)
            world.Step(shot.rules.deltaTime, 8, 3);
        return steps;
    }

private:
    /// Box2D is tuned for bodies of about a metre.
    static constexpr float nodeScale = 10.0f;

    static b2Vec2 scaled(Vec2 v) { return {v.x * nodeScale, v.y * nodeScale}; }

    b2Body* addFixture(const b2BodyDef& definition, const b2Shape& shape, float density) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = density;
        fixture.friction = 0.0f;
        fixture.restitution = 1.0f;
        fixture.restitutionThreshold = 0.0f;
        b2Body* body = world.CreateBody(&definition);
        body->CreateFixture(&fixture);
        return body;
    }

    void addDisc(const Disc& disc) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = scaled(onPlane(disc.boardPosition));
        definition.linearVelocity = scaled(onPlane(disc.velocity));
        b2CircleShape circle;
        circle.m_radius = disc.radious * nodeScale;
        bodies.push_back(addFixture(definition, circle, disc.mass / (b2_pi * circle.m_radius * circle.m_radius)));
    }

    bool isInPocket(const b2Body& body) const {
        return std::ranges::any_of(shot.board.holes, [&](const Hole& hole) {
            return b2Distance(body.GetPosition(), scaled(hole.centre)) < (hole.radius - pieceRadius) * nodeScale;
        });
    }

    /// False once nothing moves.
    bool applyFriction() {
        const float loss = shot.discs.front().friction * shot.rules.gravity * shot.rules.deltaTime * nodeScale;
        bool moving = false;
        for (b2Body* body : bodies) {
            const float speed = body->GetLinearVelocity().Length();
            if (speed == 0.0f)
                continue;
            if (isInPocket(*body))
                body->SetEnabled(false);
            const bool stops = speed < stopSpeed * nodeScale || !body->IsEnabled();
            body->SetLinearVelocity((stops ? 0.0f : 1.0f - loss / speed) * body->GetLinearVelocity());
            moving = moving || !stops;
        }
        return moving;
    }

    /// Box2D would take the livelier of two restitutions; a cushion's must win.
    struct CushionLoss : b2ContactListener {
        void BeginContact(b2Contact* contact) override {
            if (contact->GetFixtureA()->GetType() == b2Shape::e_chain)
                contact->SetRestitution(velocityRection);
        }
    };

    const shots::Shot& shot;
    CushionLoss cushionLoss;
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<b2Body*> bodies;
};

void box2dBreak(benchmark::State& state) {
    const shots::Shot shot = openingBreak();
    for (auto _ : state)
        state.counters["steps"] = Box2dBoard(shot).runToRest();
}

BENCHMARK_CAPTURE(preSimulateBreak, offline, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(preSimulateBreak, online, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sendBreak, offline, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepBreak, offline, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stepBreak, online, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(box2dBreak)->Unit(benchmark::kMicrosecond);

} // namespace
