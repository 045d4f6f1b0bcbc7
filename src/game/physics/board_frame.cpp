#include "engine/scene/fields.h"
#include "engine/world/rim.h"
#include "engine/world/sprite.h"
#include "game/prelude.h"

namespace game {

/// Keeps the raised frame in the picture that the match has given the board's surface.
class BoardFrame : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(surface, rim); }

private:
    void onLateFrame() override { rim->picture = surface->picture; }

    Ref<Sprite> surface;
    Ref<Rim> rim;
};

SCENE_COMPONENT(BoardFrame);

} // namespace game
