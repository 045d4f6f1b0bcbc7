/*
 * Fills the four panels of a four-seat match each time the component is enabled. Each panel asks
 * SeatIdentity for its player by role, gets a random frame if the identity has none, and passes
 * the result to its widgets. No identity or frame index is kept here, so enabling the panel again
 * can change a drawn frame, whereas the two-seat panel remembers its draw.
 */
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/player_profile_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/panels/seat_identity.h"

namespace game {

/// The players' panels of a match with four seats. Player 2 is the partner.
class PlayerDataAssign4x4Mode : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(player1Name, player1Name_Gold, player1Image, player1FrameImage, whitemaskPlayer1Image);
        SCENE_FIELDS(player2Name, player2Name_Gold, player2Image, player2FrameImage, whitemaskPlayer2Image);
        SCENE_FIELDS(opponent1Name, opponent1Name_Gold, opponent1Image, opponent1FrameImage, whitemaskOpponent1Image);
        SCENE_FIELDS(opponent2Name, opponent2Name_Gold, opponent2Image, opponent2FrameImage, whitemaskOpponent2Image);
    }

private:
    void onEnable() override { AssignData(); }

    void AssignData() const {
        using enum rules::Panel;
        // In any other mode the widgets are left untouched.
        if (!rules::hasFourSeats(match::mode()))
            return;
        // The braces fill SeatWidgets by position: name, gold name, picture, frame, mask. The last
        // three share a type, so swapping them would compile and show the wrong image.
        fill(Own, {*player1Name, *player1Name_Gold, *player1Image, *player1FrameImage, *whitemaskPlayer1Image});
        fill(Partner, {*player2Name, *player2Name_Gold, *player2Image, *player2FrameImage, *whitemaskPlayer2Image});
        fill(FirstOpponent,
             {*opponent1Name, *opponent1Name_Gold, *opponent1Image, *opponent1FrameImage, *whitemaskOpponent1Image});
        fill(SecondOpponent,
             {*opponent2Name, *opponent2Name_Gold, *opponent2Image, *opponent2FrameImage, *whitemaskOpponent2Image});
    }

    static void fill(rules::Panel panel, const SeatWidgets& widgets) {
        SeatIdentity identity = SeatIdentity::of(panel);
        // Each panel draws for itself, so two panels may end up with the same frame. The drawn
        // frame goes into the local identity only, not into the profile.
        if (!identity.frame)
            identity.frame = PlayerProfileManager::instance->getFrameIcon(drawFrameIndex());
        widgets.show(identity);
    }

    Ref<Label> player1Name, player2Name, opponent1Name, opponent2Name;
    Ref<Label> player1Name_Gold, player2Name_Gold, opponent1Name_Gold, opponent2Name_Gold;
    Ref<Image> player1Image, player2Image, opponent1Image, opponent2Image;
    Ref<Image> player1FrameImage, player2FrameImage, opponent1FrameImage, opponent2FrameImage;
    Ref<Image> whitemaskPlayer1Image, whitemaskPlayer2Image, whitemaskOpponent1Image, whitemaskOpponent2Image;
};

SCENE_COMPONENT(PlayerDataAssign4x4Mode);

} // namespace game
