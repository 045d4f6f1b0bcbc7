#pragma once

#include "game/prelude.h"

namespace game {

/// The switch of the aim-booster sale, which is on from the first welcome of a run.
class SaleBoosterHandler : public Component {
public:
    static inline Instance<SaleBoosterHandler> instance;
    static inline bool IsSaleBoosterEnable = false;
    static inline Signal<bool> saleBoosterEnableEvent;

    static void setConfig() { IsSaleBoosterEnable = true; }

private:
    void onCreate() override;
};

} // namespace game
