/*
 * slideStrikers first writes down one or two Slide plans, then hides every striker, makes the next
 * one current and moves the planned ones together. Each frame turns the elapsed time into a
 * progress from 0 towards 1, which sets place and fade alike. Afterwards end() puts each disc in
 * its exact final state.
 */
#include "game/core/audio_manager.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/physics/change_striker_position.h"
#include "game/physics/custom_rigidbody.h"
#include "game/physics/striker.h"

// The second half of a hand-over: the next striker glides to its baseline while the last one leaves.

namespace game {
namespace {

// Counted by frame and not by time: at 60 frames a second this is 300 degrees a second.
constexpr float degreesPerFrame = 5;

/// One striker's way, spinning above the pieces.
struct Slide {
    Ref<Node> striker;
    Vec3 initialPos;
    Vec3 finalPos;
    float startAlpha = 1;
    float endAlpha = 1;

    CustomRigidbody& body() const { return *striker->get<CustomRigidbody>(); }

    void begin() const {
        body().isEnable = false;
        body().selectFadeMaterial(true);
        striker->setActive(true);
        striker->get<Striker>()->releasedTheDrag(true);
        striker->find("shift_yellow")->setActive(false);
    }

    void show(float progress) const {
        striker->setLocalPosition(PieceTransition::inFlight(initialPos, finalPos, progress));
        striker->rotate({0, degreesPerFrame, 0});
        body().fade(lerp(startAlpha, endAlpha, progress));
    }

    void end() const {
        // The loop ends before a progress of 1 is shown, so the disc is still a little short of
        // its goal and is set on it here. The height follows, because it overwrites the y just
        // set.
        striker->setLocalPosition(finalPos);
        GameManager::setStrikerYUp(Striker::STRIKER_ON_BOARD, *striker);
        striker->setLocalRotation(noRotation);
        body().fade(1);
        body().selectFadeMaterial(false);
    }
};

} // namespace

Task GameManager::slideStrikers(int newUser) {
    const int oldUser = whichUserIdHasTurn;
    const auto fadePoint = [this](int userId) {
        return fadePoints.at(match::seat(userId).sideOfUserId)->localPosition();
    };
    Node& next = getStiker(newUser);
    Node& last = getStiker(oldUser);

    std::vector<Slide> slides;
    // The same player shoots again: one striker glides back from where it stopped, without fading.
    if (initGame && newUser == oldUser) {
        slides.push_back({next, next.localPosition(), defaultPos});
    } else {
        // The next striker fades in from its own side. The last one fades out only if the match
        // has begun, so the first hand-over has a single slide.
        slides.push_back({next, fadePoint(newUser), defaultPos, 0, 1});
        if (initGame)
            slides.push_back({last, last.localPosition(), fadePoint(oldUser), 1, 0});
    }

    if (initGame)
        AudioManager::_obj->Play_TurnSwitch();
    // Hides all strikers first; begin() then shows just those that have a slide.
    hideAllStrikers();
    applyStrikerObject(next);
    changeStrikerPosition->enableShift(false);
    for (const Slide& slide : slides)
        slide.begin();

    for (float elapsed = 0; elapsed < PieceTransition::seconds; elapsed += frameTime().delta) {
        for (const Slide& slide : slides)
            slide.show(elapsed / PieceTransition::seconds);
        co_await nextFrame();
    }

    // The challenge clock may have run out during the glide.
    if (match::isChallenge() && hasChallengeTimedOut())
        loseChallengeOnTime();
    for (const Slide& slide : slides)
        slide.end();
}

} // namespace game
