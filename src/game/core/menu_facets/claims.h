// The won looks that wait to be chosen, and the coins that fly to the counters.
#pragma once

#include "engine/ref.h"
#include "game/core/menu_facets/menu_door.h"

namespace game {

class CoinAdder;

class MenuClaims {
public:
    static constexpr MenuDoor<MenuClaims> instance{};

    // A won reward of this kind waits to be chosen.
    static inline bool is_Claim_Striker = false;
    static inline bool is_Claim_Pucks = false;
    static inline bool is_Claim_Frames = false;
    static inline bool is_Claim_Avatar = false;
    static inline bool is_Claim_Board = false;

    /// Flies coins, gems and event tokens to their counters.
    engine::Ref<CoinAdder> coinAdder;

protected:
    ~MenuClaims() = default;
};

} // namespace game
