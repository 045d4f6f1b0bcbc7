/*
 * Shows one of three rule nodes by the current match's play type. The type is read at enabling, so
 * a later change shows when the panel is next enabled.
 */
#include "engine/scene/fields.h"
#include "game/core/match_kind.h"
#include "game/prelude.h"

namespace game {

/// Shows the rules of the chosen play type.
class RulesPanel : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(diskPoolRules, FreeStyleRules, CarromRules); }

private:
    void onEnable() override {
        const PlayType type = MatchKind::current().getPlayType();
        diskPoolRules->setActive(type == PlayType::POOL_TYPE);
        FreeStyleRules->setActive(type == PlayType::FREESTYLE_TYPE);
        // The fallback for each remaining type, so one node is active.
        CarromRules->setActive(type != PlayType::POOL_TYPE && type != PlayType::FREESTYLE_TYPE);
    }

    Ref<Node> diskPoolRules;
    Ref<Node> FreeStyleRules;
    Ref<Node> CarromRules;
};

SCENE_COMPONENT(RulesPanel);

} // namespace game
