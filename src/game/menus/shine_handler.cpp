#include "engine/scene/fields.h"
#include "game/core/save_load.h"
#include "game/core/shine_effector.h"
#include "game/menus/ui_manager.h"
#include "platform/random.h"

#include <numeric>

namespace game {

/// Lets one button after another gleam, in random order, once the tutorial is over. A round is one gleam.
class ShineHandler : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(state, repeateTime, shineTime, shines); }

private:
    void onEnable() override {
        if (SaveLoad::savedGames.isFtueComplete) {
            startTask(shineEffect());
            return;
        }
        for (const Ref<ShineEffector>& shine : shines)
            shine->DisableObject();
    }

    Task shineEffect() {
        co_await seconds(2);
        for (const Ref<ShineEffector>& shine : shines)
            shine->stopeffect();
        for (int round = 0; round < ShineEffector::roundsOnAScreen && !shines.empty(); ++round) {
            // Under a screen or popup that covers this one, a gleam would be seen dimly if at all.
            co_await until([this] { return UIManager::instance->currentState == state; });
            if (state == GameState::mainMenuPanel) {
                UIManager::instance->ShineParticle(getRandom());
                co_await seconds(3);
            }
            const Ref<ShineEffector> shine = shines[getRandom()];
            shine->EnableObject();
            co_await endOfFrame();
            shine->startEffect(shineTime);
            co_await seconds(repeateTime);
        }
    }

    /// Every shine is picked once before any is picked again.
    int getRandom() {
        if (randomList.empty()) {
            randomList.resize(shines.size());
            std::iota(randomList.begin(), randomList.end(), 0);
        }
        const auto picked = randomList.begin() + platform::random().range(0, int(randomList.size()));
        const int index = *picked;
        randomList.erase(picked);
        return index;
    }

    GameState state = GameState::None;
    float repeateTime = 3;
    float shineTime = 2;
    std::vector<Ref<ShineEffector>> shines;
    std::vector<int> randomList;
};

SCENE_COMPONENT(ShineHandler);

} // namespace game
