#pragma once

#include "engine/component.h"

namespace engine {

/// Shows what is below its node only inside the node's rectangle. Far cheaper than a `Mask`.
class Clip : public Component {};

/// Shows its node only where the widgets on and below `shape` cover it, or as a cut-out only where they do not. The
/// shape itself is not shown, and the pointer passes through a cut-out's holes.
class Mask : public Component {
public:
    /// A child of this node.
    Ref<Node> shape;
    bool cutOut = false;

    void describe(Fields& fields) override;
};

} // namespace engine
