/*
 * Switches a seat between a player's card and the searching reel, using the name label to tell a
 * newcomer from a player already shown.
 */
#include "game/online/match_making_seat.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/text_formats.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

SCENE_COMPONENT(MatchMakingSeat);

void MatchMakingSeat::describe(Fields& fields) {
    SCENE_FIELDS(scrollImage, mainImage, nameText, level, portrait, frame, flag, plainNameColor, goldNameColor);
    SCENE_FIELDS(findParticleSystem);
}

void MatchMakingSeat::showFound(const PlayerLook& player) {
    // Must be compared before show(), which overwrites the name. A repeated call for the same
    // player then plays no second burst.
    if (nameText->text() != player.name)
        findParticleSystem->play();
    show(player);
}

void MatchMakingSeat::show(const PlayerLook& player) {
    scrollImage->setActive(false);
    mainImage->setActive(true);
    showPlayerName(nameText, player.name);
    nameText->color = player.goldName ? goldNameColor : plainNameColor;
    level->setText(std::to_string(player.xpLevel));
    portrait->picture = player.picture;
    frame->picture = player.frame;
    flag->picture = player.flag;
}

// Resets only the name and its colour; level and pictures keep their old values until the next
// show(). The "-" makes the next player count as new.
void MatchMakingSeat::showSearching() {
    scrollImage->setActive(true);
    mainImage->setActive(false);
    nameText->setPlainText("-");
    nameText->color = plainNameColor;
}

void MatchMakingSeat::setPicture(Picture downloaded) {
    portrait->picture = std::move(downloaded);
}

} // namespace game
