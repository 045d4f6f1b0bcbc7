/*
 * Fills the profile popup from the card of the player in one seat and opens it. openUIForUser
 * finds the seat and its card, draws the name and pictures, and then shows either the record's
 * figures or question marks where the card has no profile. While the popup is open it holds two
 * flags on the game manager, which close() takes back.
 */
#include "game/match/profile_ui_handler.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/match/chosen_event.h"
#include "game/match/game_manager.h"
#include "game/match/local_index.h"
#include "game/match/match_set_up.h"
#include "game/match/online_room.h"
#include "game/match/other_players.h"
#include "game/match/player_card.h"
#include "game/match/season_looks.h"
#include "game/online/room_actors.h"

namespace game {
namespace {

constexpr const char* unknown = "?";
constexpr const char* unknownFigure = "???";

// Goes from the seat to its actor and from there to the card. The result may be null, which
// openUIForUser checks before anything is drawn.
const StrikerData* cardOf(int seat) {
    return OnlineRoom::cardOf(RoomActors::current().getActorIndex(seat));
}

// A name that this build does not know falls back to striker 0, so the popup has a striker to
// draw.
const Strikers& strikerOf(const StrikerData& card) {
    const Strikers* named = ItemChoices::getStrikerData(card.name);
    return named ? *named : StrikerStoreData::instance->striker(0);
}

/// A season's skins mean something only in that season, and an event's only while one runs.
ItemLook withSkin(ItemLook plain, int skinId, int seasonIndex, Picture (WonSkins::*iconOf)(int) const,
                  std::string (WonSkins::*nameOf)(int) const) {
    // The two member pointers let strikers and pucks share this search.
    if (skinId == noSkin)
        return plain;
    const bool sameSeason = seasonIndex == SeasonLooks::seasonIndex();
    const bool isSeasonSkin = skinId <= ProfileSheet::lastSeasonSkin;

    // Sources are asked in order, the season before the events. A season skin from another season
    // gets no source and keeps the plain look, while an id above lastSeasonSkin asks the events
    // only.
    std::vector<const WonSkins*> sources;
    if (const WonSkins* season = SeasonLooks::skins(); sameSeason && isSeasonSkin && season)
        sources.push_back(season);
    if (sameSeason || !isSeasonSkin) {
        if (const WonSkins* events = ChosenEvent::chosen->runningEventsSkins())
            sources.push_back(events);
    }
    for (const WonSkins* source : sources) {
        // A source without an icon for this id is passed over. Icon and name come from the same
        // source, so they belong together.
        if (const Picture icon = (source->*iconOf)(skinId))
            return {icon, (source->*nameOf)(skinId)};
    }
    return plain;
}

} // namespace

SCENE_COMPONENT(ProfileUIhandler);

void ProfileUIhandler::describe(Fields& fields) {
    // Registers the widgets inherited from ProfileSheet, which this class fills as well.
    describeSheet(fields);
    SCENE_FIELDS(profileUI, GoldenName, GoldText);
    SCENE_FIELDS(totalTrophiesNameText, totalTrophiesIcon, trophyPicture, shieldPicture);
    SCENE_HANDLER(openUIForUser);
    SCENE_HANDLER(close);
}

void ProfileUIhandler::openUIForUser(int _userID) {
    if (!match::isOnline())
        return;
    // The index counts from this device's point of view, so it is turned into the room's seat
    // before any card is looked up.
    const int seat = match::seatOfLocalIndex(_userID, match::ownSeat(), match::seatCount());
    const StrikerData* card = cardOf(seat);
    if (!card)
        return;

    showPlayer(seat, *card);
    // A record can exist and still lack the profile, when its backend version is 1 or lower.
    if (card->record && card->record->hasProfile())
        showProfile(*card, *card->record);
    else
        showUnknownProfile(*card);
    GameManager::inst->showAddFriendOnProfile(seat);
    GameManager::profilePopupOpen = true;
    // Stays set until close() runs, so whatever hides the popup has to go through there.
    GameManager::inst->isBlockEventsForMessages = true;
    // Comes last, so that the popup appears with this player's values and not those of the one
    // before.
    profileUI->setActive(true);
}

void ProfileUIhandler::close() {
    GameManager::profilePopupOpen = false;
    GameManager::inst->isBlockEventsForMessages = false;
    profileUI->setActive(false);
}

int ProfileUIhandler::getOpponentUserID() const {
    return GameManager::inst->getOpponentUserID();
}

void ProfileUIhandler::showPlayer(int seat, const StrikerData& card) {
    // The player's own look comes from this device, the others' from their role relative to the
    // own seat.
    const PlayerLook look = seat == match::ownSeat() ? ownLook() : lookOf(roleOf(seat, match::ownSeat()));
    profilePic->picture = look.picture;
    profileFlag->picture = look.flag;
    frameImage->picture = look.frame;

    GoldenName->setActive(card.isSeasonPassPurchased);
    const std::string shown = shownPlayerName(card.playerName);
    GoldText->setPlainText(shown);
    // An owner of the season pass has the name in GoldText, so this label is emptied to avoid
    // showing it twice.
    userName->setPlainText(card.isSeasonPassPurchased ? "" : shown);
}

void ProfileUIhandler::showProfile(const StrikerData& card, const PlayerCardRecord& record) {
    showUserId(record.userId);
    showXp(record.xpLevel, record.xp);

    const Strikers& striker = strikerOf(card);
    // The striker itself comes from the card's arguments, its upgrade level and skin from the
    // record.
    showStriker(striker, record.strikerValue,
                withSkin(ItemLook::of(striker), record.strikerSkin, record.seasonIndex, &WonSkins::getStrikerSkinIcon,
                         &WonSkins::getStrikerName));
    showPucks(withSkin(ItemLook::of(StrikerStoreData::instance->puck(card.oppoPiece)), record.puckSkin,
                       record.seasonIndex, &WonSkins::getPuckSkinIcon, &WonSkins::getSeasonPuckName));
    showFigures({.coins = record.coins,
                 .bestStreak = record.bestWinStreak,
                 .currentStreak = record.currentWinStreak,
                 .won = record.onlineWins,
                 .played = record.onlineMatches});
    // Trophies default to 0, which would pass for a real figure, so a record without them passes
    // -1. Shields already default to -1.
    showRating(record.shields, record.hasTrophies() ? record.trophies : -1);
}

void ProfileUIhandler::showRating(std::int64_t shields, std::int64_t trophies) {
    // Zero shields still count as shields. With shields 0 and trophies 500 the popup shows 0
    // beside the shield; with -1 and 500 it shows 500 beside the trophy; with -1 twice, a question
    // mark.
    const bool hasShields = shields >= 0;
    const std::int64_t rating = hasShields ? shields : trophies;
    StringConstants::setString(totalTrophiesNameText,
                               hasShields ? StringConstants::SHIELD : StringConstants::TOTAL_TROPHIES);
    totalTrophiesIcon->picture = hasShields ? shieldPicture : trophyPicture;
    totalTrophies->setText(rating >= 0 ? std::to_string(rating) : unknown);
}

/// An old build's card tells only what the player has brought to the board.
void ProfileUIhandler::showUnknownProfile(const StrikerData& card) {
    const Strikers& striker = strikerOf(card);
    // Level 0 and the plain look, as there is no record to give an upgrade or a skin.
    showStriker(striker, 0, ItemLook::of(striker));
    showPucks(ItemLook::of(StrikerStoreData::instance->puck(card.oppoPiece)));

    showRating(-1, -1);
    // Every widget that showProfile would fill is reset here, or it would keep the figures of the
    // player shown before.
    xpSlider->setValue(0);
    for (const Ref<Label>& label : {xpLeveltext, xptext})
        label->setText(unknown);
    for (const Ref<Label>& label :
         {userId, coinsText, bestWinStreak, currenWinStreak, winRate, gamesWon, totalGamesPlayed})
        label->setText(unknownFigure);
}

} // namespace game
