#pragma once

#include "game/match/other_players.h"

namespace game {

/// One seat of the search screen: a player's card, or the reel of faces that runs until there is one.
class MatchMakingSeat : public Component {
public:
    void show(const PlayerLook& player);
    /// A player who was not shown here before arrives with a burst.
    void showFound(const PlayerLook& player);
    void showSearching();
    void setPicture(Picture downloaded);

    void describe(Fields& fields) override;

private:
    Ref<Node> scrollImage;
    Ref<Node> mainImage;
    Ref<Label> nameText;
    Ref<Label> level;
    Ref<Image> portrait;
    Ref<Image> frame;
    Ref<Image> flag;
    Ref<ParticleSystem> findParticleSystem;
    Color plainNameColor;
    Color goldNameColor;
};

} // namespace game
