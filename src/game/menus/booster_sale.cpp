#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/core/save_load.h"
#include "game/prelude.h"

namespace game {
namespace {

/// The sale stays up after a purchase, so it shows the boosters arriving.
class BoosterSale : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(boosterCountText); }

private:
    void onEnable() override { onFrame(); }
    void onFrame() override { boosterCountText->setText(std::to_string(SaveLoad::savedGames.getBooster())); }

    Ref<Label> boosterCountText;
};

SCENE_COMPONENT(BoosterSale);

} // namespace
} // namespace game
