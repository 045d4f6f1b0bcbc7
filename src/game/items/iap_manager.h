#pragma once

#include "game/core/stand_in.h"

#include <string>
#include <string_view>

namespace game {

// TODO(items): store purchases. The store never starts.
class IAP_Manager {
public:
    static inline StandIn<IAP_Manager> instance;

    void BuyProductID(std::string_view /*productId*/) {}
    std::string getProductPrice(std::string_view /*productId*/) const { return {}; }
};

} // namespace game
