/*
 * Gives the shop tests a value for what a player holds and a fixture that answers the store and
 * moves time. Tests compare Holdings::now() with newPlayer plus the expected gain, after pay(),
 * cancel() or skipHours() has run the frames in which the result arrives.
 */
#pragma once

#include "app/connections.h"
#include "flows/menus/menu_test.h"
#include "game/items/iap_manager.h"
#include "host/headless/headless_host.h"
#include "services/test_store.h"

namespace game {

/// What a player has, or has gained.
struct Holdings {
    static Holdings now() {
        return {economy().masterCoins(), economy().masterDiamonds(), SaveLoad::savedGames.getBooster()};
    }
    Holdings operator+(const Holdings& more) const {
        return {coins + more.coins, gems + more.gems, boosters + more.boosters};
    }
    bool operator==(const Holdings&) const = default;
    // Lets GoogleTest print readable amounts when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Holdings& has) {
        return out << has.coins << " coins, " << has.gems << " gems, " << has.boosters << " boosters";
    }

    // The order matters: tests write {35'000, 350, 85} for coins, gems and boosters.
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    int boosters = 0;
};

inline constexpr Holdings newPlayer{Game::defaultCoins, Game::defaultGems, Game::defaultBoosters};

class ShopTest : public MenuTest {
protected:
    services::TestStore& store() { return connections().store(); }

    /// Answers the store's sheet, and lets the result arrive.
    void pay() { answer("ConfirmPurchase"); }
    void cancel() { answer("CancelPurchase"); }

    void skipHours(double hours) {
        // The clock takes seconds, so 0.1 hours advance it by 360. The two frames let the game
        // notice the new time.
        host().clock().advance(hours * 3600);
        runFrames(2);
    }

private:
    void answer(std::string_view button) {
        tapThrough({button});
        runFrames(2);
    }
};

} // namespace game
