#include "engine/scene/fields.h"
#include "engine/ui/layout.h"
#include "game/prelude.h"

namespace game {

/// Lays out a list that has just been filled at once, so that it can be scrolled in the same frame.
class TempScroll : public Component {
public:
    void describe(Fields& fields) override { SCENE_HANDLER(updateScroll); }

private:
    static void updateScroll() {
        engine::invalidateLayout();
        engine::updateLayout();
    }
};

SCENE_COMPONENT(TempScroll);

} // namespace game
