/*
 * Reads a board at the moment of release from text lines and runs it to rest outside any scene.
 * Parsing fills a Shot line by line, so the order of lines matters where one refers to another.
 * Live play and replay share one loop and differ only in how a step is made, while recording and
 * fingerprinting go through the pre-simulation instead. Each run takes the Shot as const, copies
 * its discs and builds a new simulation, so one Shot can be run repeatedly and the results
 * compared.
 */
#include "shot/shot_file.h"

#include "game/physics/records/shot_record.h"
#include "platform/compression.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace shots {

using namespace game;

namespace {

// Checks only radius and mass; whether the last words were present is left to the stream test in
// readItem. The disc is appended before it is read, so a failed line leaves a partial one, which
// goes when readShot throws.
bool readDisc(std::istream& words, Shot& shot) {
    Disc& disc = shot.discs.emplace_back();
    words >> disc.idSimulated >> disc.boardPosition.x >> disc.boardPosition.z >> disc.radious >> disc.mass >>
        disc.friction >> disc.fixYPosition;
    disc.boardPosition.y = disc.fixYPosition;
    disc.frictionTourque = disc.friction;
    disc.isStriker = disc.idSimulated == strikerId;
    return disc.radious > 0.0f && disc.mass > 0.0f;
}

// The disc must be listed on an earlier line, or the shot is refused. The velocity is replaced,
// not added to, and mass plays no part: with a deltaTime of 0.02, a force of 200 gives a velocity
// of 4.
bool readForce(std::istream& words, Shot& shot) {
    int id = noDisc;
    Vec3 force(0.0f);
    words >> id >> force.x >> force.z;
    const auto disc = std::ranges::find(shot.discs, id, &Disc::idSimulated);
    if (disc == shot.discs.end())
        return false;
    disc->velocity = force * shot.rules.deltaTime;
    return true;
}

bool readCapture(std::istream& words, Shot& shot) {
    std::string mode;
    words >> mode;
    // An unknown mode also sets the difficult one here, but the return value then rejects the
    // line.
    shot.board.capture = mode == "easy" ? CaptureMode::SNNAPING_MODE_EAZY : CaptureMode::SNNAPING_MODE_DIFFCUIT;
    return mode == "easy" || mode == "difficult";
}

// Returns false for an unknown item or missing values; extra words after the last value are
// ignored. A repeated "pocket" or "disc" adds another, while a repeated "gravity" or "cushions"
// overwrites.
bool readItem(const std::string& item, std::istream& words, Shot& shot) {
    Cushions& cushions = shot.board.cushions;
    if (item == "gravity")
        return bool(words >> shot.rules.gravity);
    if (item == "cushions")
        return bool(words >> cushions.left >> cushions.top >> cushions.right >> cushions.bottom);
    if (item == "circle")
        return bool(words >> shot.board.circleRadius);
    if (item == "online")
        return bool(words >> shot.rules.rounded);
    if (item == "pocket") {
        Hole& hole = shot.board.holes.emplace_back();
        return bool(words >> hole.id >> hole.centre.x >> hole.centre.y >> hole.radius);
    }
    if (item == "capture")
        return readCapture(words, shot);
    // The stream is tested after the call: "disc 3 0 0 0.1 1" passes the radius and mass checks
    // but still fails for want of friction.
    if (item == "disc")
        return readDisc(words, shot) && words;
    return item == "shot" && readForce(words, shot) && words;
}

/// Calls `step(simulation, discs)` until everything rests.
template <class Step>
Outcome runToRest(const Shot& shot, Step step) {
    BoardSimulation simulation = shot.simulation();
    Outcome outcome{.discs = shot.discs};
    // These pointers aim into outcome.discs, so that vector must not grow or shrink during the
    // run.
    std::vector<Disc*> discs;
    for (Disc& disc : outcome.discs)
        discs.push_back(&disc);

    // Tested before the first step, so discs already at rest give an outcome of 0 steps.
    while (!BoardSimulation::hasAllPicesStopedSimulated(discs)) {
        step(simulation, discs);
        // Counted before the happenings are read, so a fall in the first step is recorded as step
        // 1.
        ++outcome.steps;
        for (const Happening& happening : simulation.happenings())
            if (happening.kind == Happening::Kind::Pocketed)
                outcome.falls[happening.disc->idSimulated] = {happening.pocketId, outcome.steps};
    }
    return outcome;
}

// Copies raw object bytes in argument order, so it suits only plain values without pointers or
// padding.
template <class... Values>
void appendBytes(std::string& bytes, const Values&... values) {
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

/// What a pre-simulation leaves in a disc, field by field, so that no padding enters the checksum.
void appendState(std::string& bytes, const Disc& disc) {
    // The order and choice of fields are part of the checksum; changing either changes
    // fingerprints.
    appendBytes(bytes, disc.boardPosition, disc.velocity, disc.angularVelocity, disc.lastVelocity, disc.pendingTurn,
                disc.isEnable, disc.isPieceSnapping, disc.fallInCenter, disc.isBlasted, disc.isPocketedSimulated,
                disc.lastTouchedId, disc.pocketIndex, disc.startGoingDownEffect, disc.collisionTime);
}

} // namespace

BoardSimulation Shot::simulation() const {
    BoardSimulation simulation;
    simulation.board = board;
    simulation.rules = rules;
    return simulation;
}

Shot readShot(std::istream& file) {
    Shot shot;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        // Without a '#', find gives npos and the whole line is kept. Blank and comment-only lines
        // yield no item and are skipped, yet still count towards the number in the error.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string item;
        if (words >> item && !readItem(item, words, shot))
            throw std::runtime_error(fmt::format("line {}: cannot read \"{}\"", number, line));
    }
    return shot;
}

Shot readShot(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(fmt::format("cannot open {}", path.string()));
    return readShot(file);
}

// Follows the order of discs, not of falls. Nine significant digits identify a float, and the hex
// words show its exact bits: 1.0 ends as 3f800000.
std::string Outcome::text() const {
    std::string text = fmt::format("steps {} rest\n", steps);
    for (const Disc& disc : discs) {
        const Vec3 at = disc.boardPosition;
        if (const auto fall = falls.find(disc.idSimulated); fall != falls.end())
            text += fmt::format("pocketed {} {} {}\n", disc.idSimulated, fall->second.pocketId, fall->second.step);
        else
            text += fmt::format("disc {} {:.9g} {:.9g} {:08x} {:08x}\n", disc.idSimulated, at.x, at.z,
                                std::bit_cast<std::uint32_t>(at.x), std::bit_cast<std::uint32_t>(at.z));
    }
    return text;
}

Outcome playLive(const Shot& shot) {
    return runToRest(shot, [](BoardSimulation& simulation, BoardSimulation::Discs discs) { simulation.step(discs); });
}

Outcome replay(const Shot& shot, std::span<const PieceEvent> events) {
    ShotEvents received;
    received.receive(events);
    float clock = 0.0f;
    return runToRest(shot, [&](BoardSimulation& simulation, BoardSimulation::Discs discs) {
        // Advanced before the step, so the first replayStep sees one deltaTime, not zero.
        clock += shot.rules.deltaTime;
        simulation.replayStep(discs, received, clock);
    });
}

std::vector<PieceEvent> record(const Shot& shot) {
    // The pre-simulation works on copies because it changes the discs it is given.
    std::vector<Disc> copies = shot.discs;
    ShotEvents events;
    shot.simulation().preSimulate(copies, events);
    return events.events();
}

Fingerprint fingerprint(const Shot& shot) {
    std::vector<Disc> copies = shot.discs;
    ShotEvents events;
    const int steps = shot.simulation().preSimulate(copies, events);

    const std::vector<std::uint8_t> bytes = ShotRecord{.events = events.events()}.write();
    // The checksum covers the record's bytes first, then the discs in their listed order.
    std::string state(bytes.begin(), bytes.end());
    for (const Disc& disc : copies)
        appendState(state, disc);
    return {steps, events.events().size(), platform::crc32(state)};
}

} // namespace shots
