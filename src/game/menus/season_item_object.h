#pragma once

#include "game/prelude.h"

namespace game {

/// A toast of the season screen. It flies in, lingers, shrinks and destroys itself.
class SeasonItemObject : public Component {
public:
    void setTextMsg(const std::string& msg);
    void DestroyMy() { node().destroy(); }

    void describe(Fields& fields) override;

private:
    void onStart() override { startTask(live()); }
    Task live();

    Ref<Label> txtMsg;
};

} // namespace game
