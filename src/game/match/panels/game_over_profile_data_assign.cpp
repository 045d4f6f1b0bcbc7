#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/player_profile_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/panels/seat_identity.h"

namespace game {

/// The players' names, pictures and flags on the result screen.
class GameOverProfileDataAssign : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(playerName, playerImage, playerFlagImage, opponentName, opponentImage, opponentFlagImage);
        SCENE_FIELDS(player1Name, player1Image, player1FlagImage, player2Name, player2Image, player2FlagImage);
        SCENE_FIELDS(opponent1Name, opponent1Image, opponent1FlagImage, opponent2Name, opponent2Image,
                     opponent2FlagImage);
    }

private:
    void onEnable() override { AssignData(); }

    void AssignData() const {
        using enum rules::Panel;
        if (rules::hasTwoSeats(match::mode())) {
            fill(Own, *playerName, *playerImage, *playerFlagImage);
            fill(FirstOpponent, *opponentName, *opponentImage, *opponentFlagImage);
        } else if (rules::hasFourSeats(match::mode())) {
            fill(Own, *player1Name, *player1Image, *player1FlagImage);
            fill(Partner, *player2Name, *player2Image, *player2FlagImage);
            fill(FirstOpponent, *opponent1Name, *opponent1Image, *opponent1FlagImage);
            fill(SecondOpponent, *opponent2Name, *opponent2Image, *opponent2FlagImage);
        }
    }

    static void fill(rules::Panel panel, Label& name, Image& picture, Image& flag) {
        const SeatIdentity identity = SeatIdentity::of(panel);
        name.setPlainText(identity.name);
        picture.picture = identity.picture;
        flag.setActive(identity.flag.has_value());
        if (identity.flag)
            flag.picture = PlayerProfileManager::instance->getFlag(*identity.flag);
    }

    // Two seats.
    Ref<Label> playerName, opponentName;
    Ref<Image> playerImage, opponentImage;
    Ref<Image> playerFlagImage, opponentFlagImage;

    // Four seats. Player 2 is the partner.
    Ref<Label> player1Name, player2Name, opponent1Name, opponent2Name;
    Ref<Image> player1Image, player2Image, opponent1Image, opponent2Image;
    Ref<Image> player1FlagImage, player2FlagImage, opponent1FlagImage, opponent2FlagImage;
};

SCENE_COMPONENT(GameOverProfileDataAssign);

} // namespace game
