/*
 * Works out who is shown on a panel and puts that onto the panel's widgets. SeatIdentity::of picks
 * one of four sources by the mode, by whether the panel is the own one and by whether the match is
 * online. Fields that a source leaves out keep their defaults, such as an empty frame, no flag or
 * a white tint, and callers may fill them in before calling show.
 */
#include "game/match/panels/seat_identity.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/match/match_set_up.h"
#include "platform/random.h"

#include <array>

namespace game {
namespace {

using rules::Panel;

// Scales channels from 0-255 to 0-1, so 79 becomes about 0.31; alpha is fully opaque.
constexpr Color rgb(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

// Here the panel's number doubles as the seat's, and the name shows it counted from one.
SeatIdentity onSameDevice(Panel panel, const PlayerProfileManager& profiles) {
    constexpr std::array tints{rgb(79, 191, 189), rgb(224, 104, 22), rgb(80, 85, 185), rgb(188, 31, 31)};
    const auto seat = static_cast<std::size_t>(panel);
    // The last seat takes the last tint however many seats there are. With two seats, seat 1 gets
    // rgb(188, 31, 31); with four it gets rgb(224, 104, 22), and seat 3 has the last one.
    const bool isLastSeat = static_cast<int>(seat) == match::seatCount() - 1;
    return {.name = composedText(StringConstants::Format_Seat_Name, seat + 1),
            .picture = profiles.defaultPlayer,
            .frame = panel == Panel::Own ? profiles.playerFrameImage : Picture(),
            .tint = isLastSeat ? tints.back() : tints.at(seat)};
}

SeatIdentity owner(const PlayerProfileManager& profiles) {
    return {profiles.PlayerName(), profiles.playerImage, profiles.playerFrameImage,
            SaveLoad::savedGames.isSeasonPassGoldNameClaim,
            match::isOnline() ? std::optional(profiles.playerFlagValue) : std::nullopt};
}

// Sets no frame, so the match's panels supply one. The default case covers the first opponent.
SeatIdentity computer(Panel panel, const PlayerProfileManager& profiles) {
    switch (panel) {
    case Panel::Partner: return {.name = profiles.computer2Name, .picture = profiles.computer2Image};
    case Panel::SecondOpponent: return {.name = profiles.computer3Name, .picture = profiles.computer3Image};
    default: return {.name = profiles.computer1Name, .picture = profiles.computer1Image};
    }
}

// Reads the same profile fields that storeOtherPlayer fills, so a player's card has to be stored
// before the panel is shown.
SeatIdentity remotePlayer(Panel panel, const PlayerProfileManager& profiles) {
    switch (panel) {
    case Panel::Partner:
        return {profiles.player2Name, profiles.player2Image, profiles.player2FrameImage,
                profiles.isPlayer2_seasonPurchased, profiles.player2FlagValue};
    case Panel::SecondOpponent:
        return {profiles.opponent2Name, profiles.opponent2Image, profiles.opponent2FrameImage,
                profiles.isOpponent2_seasonPurchased, profiles.opponent2FlagValue};
    default:
        return {profiles.opponent1Name, profiles.opponent1Image, profiles.opponent1FrameImage,
                profiles.isOpponent1_seasonPurchased, profiles.opponent1FlagValue};
    }
}

} // namespace

SeatIdentity SeatIdentity::of(Panel panel) {
    const PlayerProfileManager& profiles = *PlayerProfileManager::instance;
    // Tested before the own panel, so on a shared device even that one shows a numbered seat
    // instead of the profile's name.
    if (isOnSameDevice(match::mode()))
        return onSameDevice(panel, profiles);
    if (panel == Panel::Own)
        return owner(profiles);
    return match::isOnline() ? remotePlayer(panel, profiles) : computer(panel, profiles);
}

// Gives an index, not a picture, so a caller can remember the draw and look the frame up later
// with getFrameIcon.
int drawFrameIndex() {
    return platform::random().range(0, static_cast<int>(PlayerProfileManager::instance->frames.size()));
}

void SeatWidgets::show(const SeatIdentity& identity) const {
    const std::string shown = shownPlayerName(identity.name);
    // Only one label shows the name: for a gold name the plain label stays active but is emptied,
    // otherwise the gold label is switched off.
    name.setPlainText(identity.hasGoldName ? "" : shown);
    goldName.setPlainText(shown);
    goldName.setActive(identity.hasGoldName);
    picture.picture = identity.picture;
    frame.picture = identity.frame;
    // Written even when white, which clears a tint left from an earlier match.
    mask.color = identity.tint;
}

} // namespace game
