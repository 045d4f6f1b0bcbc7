#pragma once

#include "game/prelude.h"

namespace game {

/// The hearts that fly on a challenge's result screen. Each flies by its own `TweenAnimation`.
class HeartManager : public Component {
public:
    static inline Instance<HeartManager> instance;

    /// Sends off as many of `amount` hearts as are idle, each for `time` seconds.
    void AddCoins(int amount, float time);

    void describe(Fields& fields) override;

private:
    void onCreate() override { instance = this; }
    void addBack(Node& heart);

    std::vector<Ref<Node>> coinsQueue;
};

} // namespace game
