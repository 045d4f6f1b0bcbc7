#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/backend/replies/account_chain.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/prelude.h"

namespace game {

/// What the Can't Connect notice says: that the server could not be reached, or, while the player waits for a profile
/// that he adopted, that his saved game could not be brought, and comes once the server answers.
class CannotConnectNotice : public Component {
public:
    void describe(Fields& fields) override { SCENE_FIELDS(message); }

private:
    void onEnable() override {
        const char* key = isAdoptionOwed() ? "Saved_Game_Not_Brought" : "Cant_Connect_msg";
        setLocalisedString(message, [key] { return StringConstants::text(key); });
    }

    Ref<Label> message;
};

SCENE_COMPONENT(CannotConnectNotice);

} // namespace game
