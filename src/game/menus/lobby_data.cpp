/*
 * Fills the arena cards of the lobby and keeps their online counts up to date. AssignValueOfLobby
 * writes the fixed details and a connecting text, which RoomPlayerCount or
 * NetworkErrorToConnectPhoton replaces when the launcher signals a room list or a lost connection.
 * A card's place in assignLobbyDatas is its arena number throughout.
 */
#include "game/menus/lobby_data.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/core/arenas.h"
#include "game/core/lookup.h"
#include "game/core/match_choices.h"
#include "game/core/match_kind.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/string_constants.h"
#include "game/localisation/text_formats.h"
#include "game/menus/ui_manager.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/online/bots_helper.h"
#include "game/online/photon_launcher.h"
#include "platform/random.h"

namespace game {

SCENE_COMPONENT(LobbyData);

using namespace menu_access;
using Text = StringConstants;

namespace {

/// One against one in these first arenas is played with fewer pieces.
constexpr int shortGameArenas = 2;
// An arena that bots may stand in for never looks emptier than a number between these.
constexpr int fewestShown = 5;
// This bound is inclusive, so the draw below passes one more than it as its upper end.
constexpr int mostShown = 49;

// Builds the caption with the number of pieces and the game. With VsMode 0, arena 1 gives "6 " and
// arena 2 gives "9 "; challenges shorten the first two arenas whatever the VsMode. Any type other
// than pool and free style is named as carrom.
std::string rulesLine(int arena) {
    const PlayType type = MatchKind::current().getPlayType();
    const bool isShort =
        arena < shortGameArenas && (MatchChoices::current().VsMode == 0 || type == PlayType::CHALLANGES_TYPE);
    const std::string& game = type == PlayType::POOL_TYPE        ? Text::Disc_Pool
                              : type == PlayType::FREESTYLE_TYPE ? Text::Free_style
                                                                 : Text::Pieces_Carrom;
    return captionedText(Text::Rules, (isShort ? "6 " : "9 ") + game);
}

} // namespace

void AssignLobbyData::describe(Fields& fields) {
    SCENE_FIELDS(nameText, prizeValueText, entryValueText, onlinePlayerText, RulesText);
}

// The launcher's signals are connected here, so the cards follow them without asking for counts.
void LobbyData::onCreate() {
    instance = this;
    PhotonLauncher::lobbyRoomsCounted.connect(*this, &LobbyData::RoomPlayerCount);
    PhotonLauncher::lobbyConnectionLost.connect(*this, &LobbyData::NetworkErrorToConnectPhoton);
}

void LobbyData::describe(Fields& fields) {
    SCENE_FIELDS(assignLobbyDatas, lobbyBoardCheckBox);
    SCENE_HANDLER(ReConnectPhoton);
}

void LobbyData::AssignValueOfLobby() {
    for (int number = 0; number < std::ssize(assignLobbyDatas); ++number) {
        const Arenas::LobbyInfo& arena = Arenas::current().arena(number);
        const AssignLobbyData& card = assignLobbyDatas[number];
        showLocalisedInFont(card.nameText, [name = arena.name] { return Text::getLocalisedName(name); });
        card.prizeValueText->setText(std::to_string(arena.prizeValue));
        setLocalisedString(card.entryValueText,
                           [fee = std::to_string(arena.entryFees)] { return captionedText(Text::Entry_Fee, fee); });
        setLocalisedString(card.onlinePlayerText, [] { return Text::Connecting; });
        // The lambda keeps only the arena number and reads the match kind when it runs, so the
        // line follows the kind current at that moment.
        setLocalisedString(card.RulesText, [number] { return rulesLine(number); });
    }
    updateUseLobbyBoard();
}

// Adds up the players of the rooms that match the chosen mode and type, arena by arena. An arena
// without such a room stays at 0 before the minimum is applied.
void LobbyData::RoomPlayerCount(const std::vector<platform::RoomListing>& roomList) {
    std::vector<int> counts(assignLobbyDatas.size());
    for (const platform::RoomListing& room : roomList) {
        const auto kind = MatchRoomProperties::read(room.properties);
        // The arena number comes from the room's properties, so hasIndex must pass before it
        // indexes counts.
        if (kind && kind->mode == PhotonLauncher::gameModeNew && kind->type == PhotonLauncher::gameType &&
            hasIndex(counts, kind->arena))
            counts[kind->arena] += room.playerCount;
    }
    for (int arena = 0; arena < std::ssize(counts); ++arena) {
        // The larger of the real and the drawn number is shown: 3 players against a draw of 20
        // show 20, while 60 players stay 60. The draw is repeated for each room list, so the shown
        // number can change while the real one does not.
        if (arena <= BotsHelper::maxLobbiesOpenedForBots)
            counts[arena] = std::max(counts[arena], platform::random().range(fewestShown, mostShown + 1));
        setLocalisedString(assignLobbyDatas[arena].onlinePlayerText, [count = std::to_string(counts[arena])] {
            return captionedText(Text::Player_Online, count);
        });
    }
}

void LobbyData::NetworkErrorToConnectPhoton() {
    for (const AssignLobbyData& card : assignLobbyDatas)
        setLocalisedString(card.onlinePlayerText, [] { return Text::Network_error; });
}

void LobbyData::ReConnectPhoton() {
    // A reconnect is started only while the arena selection is the current screen.
    if (UIManager::instance->currentState == GameState::lobbySelectionPanel)
        PhotonLauncher::instance->connectToPhotonNew();
}

void LobbyData::updateUseLobbyBoard() {
    // A player who has never set this preference gets 1, so the box starts out ticked. The flag in
    // MatchKind is shared, so it is set together with the check box.
    MatchKind::useLobbyBoard = preferences().getInt(menu_keys::useLobbyBoard, 1) == 1;
    lobbyBoardCheckBox->setActive(MatchKind::useLobbyBoard);
}

} // namespace game
