#pragma once

#include "engine/component.h"

namespace engine {

/// Shows what is below its node only inside the node's rectangle. Far cheaper than a `Mask`.
class Clip : public Component {
public:
    static constexpr Role ownRole = Role::Clip;
    Clip() : Component(ownRole) {}
};

/// Shows its node only where the widgets on and below `shape` cover it, or as a cut-out only where they do not. The
/// shape itself is not shown, and the pointer passes through a cut-out's holes.
class Mask : public Component {
public:
    static constexpr Role ownRole = Role::Mask;
    Mask() : Component(ownRole) {}

    /// A child of this node.
    Ref<Node> shape;
    bool cutOut = false;

    void describe(Fields& fields) override;
};

} // namespace engine
