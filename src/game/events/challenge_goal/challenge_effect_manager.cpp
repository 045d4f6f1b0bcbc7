/*
 * Flies pooled icons to the challenge map and credits the goal one unit for each flight that ends.
 * Animate takes icons from the front of coinsQueue, and addBack returns them to its end, whether
 * the tween finished or the icon was switched off midway. The isFlying flag joins both ends, so
 * one flight is credited once.
 */
#include "game/events/challenge_goal/challenge_effect_manager.h"

#include "engine/animation/tween.h"
#include "engine/scene/fields.h"
#include "game/events/challenge_event_handler.h"
#include "game/events/challenge_map/challenge_ui_handler.h"

namespace game {

SCENE_COMPONENT(ChallengeEffectObject);
SCENE_COMPONENT(ChallengeEffectManager);

void ChallengeEffectObject::describe(Fields& fields) {
    SCENE_FIELDS(starObject, crownObject, peicesObject);
}

void ChallengeEffectObject::onEnable() {
    const auto& goal = ChallengeEventHandler::instance->challengeEvent;
    const EVENT_TYPE type = goal ? goal->type : EVENT_TYPE::TYPE_STARS;
    starObject->setActive(type == EVENT_TYPE::TYPE_STARS);
    crownObject->setActive(type == EVENT_TYPE::TYPE_CROWN);
    peicesObject->setActive(type == EVENT_TYPE::TYPE_PIECES);
}

void ChallengeEffectObject::onDisable() {
    // Switched off on the way, as when the map closes: the unit still counts.
    if (ChallengeEffectManager::Instance && isFlying)
        ChallengeEffectManager::Instance->addBack(*this);
}

void ChallengeEffectManager::describe(Fields& fields) {
    SCENE_FIELDS(coinsQueue);
    OPTIONAL_SCENE_FIELDS(spread);
}

void ChallengeEffectManager::onCreate() {
    Instance = this;
    poolSize = static_cast<int>(coinsQueue.size());
}

// An empty pool cuts the launch short, so the result can be below `amount`.
int ChallengeEffectManager::Animate(int amount, float time, Vec3 endValue) {
    int sent = 0;
    for (; sent < amount && !coinsQueue.empty(); ++sent) {
        ChallengeEffectObject& icon = *coinsQueue.front();
        coinsQueue.erase(coinsQueue.begin());
        Node& node = icon.node();
        // The start offset cycles through -spread, 0 and +spread: with the default of 20, icons 0,
        // 1, 2 and 3 start at x = -20, 0, 20 and -20.
        node.setLocalPosition({static_cast<float>(sent % 3 - 1) * spread, 0, 0});
        node.setLocalScale(1);
        icon.isFlying = true;
        node.setActive(true);
        tween::move(node, endValue, time).ease(Ease::InQuad).onComplete([this, &icon] { addBack(icon); });
    }
    return sent;
}

void ChallengeEffectManager::addBack(ChallengeEffectObject& object) {
    // The flag is cleared before setActive(false) below, because switching the node off runs
    // onDisable, which would otherwise call back in here and credit the unit twice.
    if (!std::exchange(object.isFlying, false))
        return;
    tween::kill(object.node());
    object.node().setActive(false);
    coinsQueue.push_back(object);
    ChallengeEventHandler::instance->creditOneUnit();
    ChallengeUIHandler::UpdateEventUIStatic();
}

bool ChallengeEffectManager::isAllEffectOver() const {
    return static_cast<int>(coinsQueue.size()) >= poolSize;
}

} // namespace game
