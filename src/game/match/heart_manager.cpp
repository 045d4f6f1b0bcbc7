/*
 * Lends idle hearts from `coinsQueue` to flights and takes each back when its animation completes;
 * with three idle, a request for five sends three.
 */
#include "game/match/heart_manager.h"

#include "engine/animation/tween_animation.h"
#include "engine/scene/fields.h"

namespace game {

SCENE_COMPONENT(HeartManager);

void HeartManager::describe(Fields& fields) {
    SCENE_FIELDS(coinsQueue);
}

void HeartManager::AddCoins(int amount, float time) {
    for (int sent = 0; sent < amount && !coinsQueue.empty(); ++sent) {
        Node& heart = *coinsQueue.front();
        coinsQueue.erase(coinsQueue.begin());
        TweenAnimation& flight = *heart.get<TweenAnimation>();
        flight.duration = time;
        // A heart flies many times, and a handler left from an earlier flight would queue it
        // twice.
        flight.onComplete.disconnect(*this);
        flight.onComplete.connect(*this, [this, &heart] { addBack(heart); });
        heart.setActive(true);
    }
}

void HeartManager::addBack(Node& heart) {
    heart.setActive(false);
    coinsQueue.push_back(heart);
}

} // namespace game
