/*
 * Files the card of another player in the profile manager under a role, and reads it back as a
 * look ready to be shown. One table of member pointers maps each role to its fields, so storing
 * and reading share the same code for all three roles. The state lives in the profile manager, so
 * lookOf returns whatever was last put in that slot.
 */
#include "game/match/other_players.h"

#include "game/core/economy_manager.h"
#include "game/core/match_seats.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/match/player_card.h"

namespace game {
namespace {

using Profile = PlayerProfileManager;

// These are pointers to members and hold no player data; the profile object is supplied where they
// are used.
struct Slot {
    std::string Profile::* name;
    std::string Profile::* pictureAddress;
    int Profile::* xpLevel;
    int Profile::* flagValue;
    bool Profile::* seasonPass;
    Picture Profile::* picture;
    Picture Profile::* frame;
    void (Profile::*setImageValue)(int);
    void (Profile::*setFrameValue)(int);
};

// The rows follow the order of OtherPlayer, whose value is the index, so reordering one without
// the other would swap players. The partner's row uses the player2 fields. A row left out would
// still compile, with null member pointers.
constexpr std::array<Slot, otherPlayers.size()> slots{{
    {&Profile::player2Name, &Profile::player2FbID, &Profile::player2XpLevel, &Profile::player2FlagValue,
     &Profile::isPlayer2_seasonPurchased, &Profile::player2Image, &Profile::player2FrameImage,
     &Profile::setPlayer2ImageValue, &Profile::setPlayer2FrameValue},
    {&Profile::opponent1Name, &Profile::opponent1FbID, &Profile::opponent1XpLevel, &Profile::opponent1FlagValue,
     &Profile::isOpponent1_seasonPurchased, &Profile::opponent1Image, &Profile::opponent1FrameImage,
     &Profile::setOpponent1ImageValue, &Profile::setOpponent1FrameValue},
    {&Profile::opponent2Name, &Profile::opponent2FbID, &Profile::opponent2XpLevel, &Profile::opponent2FlagValue,
     &Profile::isOpponent2_seasonPurchased, &Profile::opponent2Image, &Profile::opponent2FrameImage,
     &Profile::setOpponent2ImageValue, &Profile::setOpponent2FrameValue},
}};

// A value outside the table makes at() throw.
const Slot& slotOf(OtherPlayer who) {
    return slots.at(static_cast<std::size_t>(who));
}

bool isMyPartner(int seat, int ownSeat) {
    return seat == MatchSeats::getParterId(ownSeat);
}

} // namespace

// The partner is tested first, because the seat number alone can't tell a partner from an
// opponent. Of the others, seats 0 and 1 become Opponent1 and higher ones Opponent2. If seat 0 is
// paired with seat 2, seat 1 is Opponent1 and seat 3 is Opponent2.
OtherPlayer roleOf(int seat, int ownSeat) {
    if (isMyPartner(seat, ownSeat))
        return OtherPlayer::Partner;
    return seat < 2 ? OtherPlayer::Opponent1 : OtherPlayer::Opponent2;
}

// Picture and frame arrive as numbers and go through the profile's setters, while lookOf reads the
// picture members.
void storeOtherPlayer(OtherPlayer who, const StrikerData& card) {
    Profile& profile = *Profile::instance;
    const Slot& slot = slotOf(who);
    profile.*slot.name = card.playerName;
    profile.*slot.pictureAddress = card.fbId;
    profile.*slot.xpLevel = card.xpLevel;
    profile.*slot.flagValue = card.flagValue;
    profile.*slot.seasonPass = card.isSeasonPassPurchased;
    (profile.*slot.setImageValue)(card.playerImageValue);
    (profile.*slot.setFrameValue)(card.playerFrame);
}

PlayerLook lookOf(OtherPlayer who) {
    const Profile& profile = *Profile::instance;
    const Slot& slot = slotOf(who);
    return {.name = profile.*slot.name,
            .goldName = profile.*slot.seasonPass,
            .xpLevel = profile.*slot.xpLevel,
            .picture = profile.*slot.picture,
            .frame = profile.*slot.frame,
            .flag = profile.getFlag(profile.*slot.flagValue)};
}

// The own player has no slot: the level comes from the economy manager and the gold name from the
// saved game.
PlayerLook ownLook() {
    const Profile& profile = *Profile::instance;
    return {.name = profile.PlayerName(),
            .goldName = SaveLoad::savedGames.isSeasonPassGoldNameClaim,
            .xpLevel = EconomyManager::instance->MasterXpLevel,
            .picture = profile.playerImage,
            .frame = profile.playerFrameImage,
            .flag = profile.getFlag(profile.playerFlagValue)};
}

} // namespace game
