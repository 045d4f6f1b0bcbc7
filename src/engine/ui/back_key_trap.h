#pragma once

#include "engine/component.h"
#include "engine/signal.h"

namespace engine {

/// While it is shown it takes the back key, which then never reaches `input()`. Of several, the last in the tree does.
class BackKeyTrap : public Component {
public:
    /// False if none is shown.
    static bool deliver();

    Signal<> onBack;

    void describe(Fields& fields) override;
};

} // namespace engine
