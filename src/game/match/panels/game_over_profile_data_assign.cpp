#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/text_formats.h"
#include "game/match/game_manager.h"
#include "game/match/match_set_up.h"
#include "game/match/panels/seat_identity.h"

#include <array>
#include <span>

namespace game {

/// The frame around a seat's picture on the result screen, and the colour behind it.
struct ResultSeatLook {
    Ref<Image> frame;
    Ref<Image> tint;

    void describe(Fields& fields) { SCENE_FIELDS(frame, tint); }

    /// As the seat's panel showed them in the match, whose frame may have been drawn at random.
    void copy(const SeatPanel& panel) const {
        frame->picture = panel.frame->picture;
        tint->color = panel.tint ? panel.tint->color : Color::white;
    }
};

/// The players' names, pictures and flags on the result screen, and the frames and tints that they had in the match.
class GameOverProfileDataAssign : public Component {
public:
    void describe(Fields& fields) override {
        SCENE_FIELDS(playerName, playerImage, playerFlagImage, opponentName, opponentImage, opponentFlagImage);
        SCENE_FIELDS(player1Name, player1Image, player1FlagImage, player2Name, player2Image, player2FlagImage);
        SCENE_FIELDS(opponent1Name, opponent1Image, opponent1FlagImage, opponent2Name, opponent2Image,
                     opponent2FlagImage);
        SCENE_FIELDS(twoSeatLooks, fourSeatLooks);
    }

private:
    void onEnable() override {
        AssignData();
        copyLooks();
    }

    /// By rules::Panel, like the match's panels.
    void copyLooks() const {
        const GameManager& match = *GameManager::inst;
        const auto copyAll = [](std::span<const ResultSeatLook> looks, std::span<const SeatPanel> panels) {
            for (std::size_t panel = 0; panel < looks.size(); ++panel)
                looks[panel].copy(panels[panel]);
        };
        if (rules::hasTwoSeats(match::mode()))
            copyAll(twoSeatLooks, match.twoSeatPanels);
        else if (rules::hasFourSeats(match::mode()))
            copyAll(fourSeatLooks, match.fourSeatPanels);
    }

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
        name.setPlainText(shownPlayerName(identity.name));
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

    std::array<ResultSeatLook, 2> twoSeatLooks;
    std::array<ResultSeatLook, 4> fourSeatLooks;
};

SCENE_COMPONENT(GameOverProfileDataAssign);

} // namespace game
