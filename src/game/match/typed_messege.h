#pragma once

#include "game/prelude.h"

namespace game {

/// A row in the history of typed chat messages.
class TypedMessege : public Component {
public:
    void setData(const std::string& messege);

    void describe(Fields& fields) override;

private:
    Ref<Label> typedMessege;
};

} // namespace game
