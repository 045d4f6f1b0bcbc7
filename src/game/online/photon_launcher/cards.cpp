// Sending, checking and keeping the cards of players and bots.
#include "game/online/photon_launcher.h"

#include "game/ads_analytics/analytics_data.h"
#include "game/ai/carrom_ai.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/match_choice.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/online/bot_card.h"
#include "game/online/bots_helper.h"
#include "game/online/room_actors.h"
#include "game/online/vivox_voice_manager.h"
#include "platform/preferences.h"
#include "platform/random.h"

#include <algorithm>

namespace game {

using platform::rooms;

namespace {

// Used both to send a card and to recognise one on arrival, so the two sides must agree on it.
constexpr const char* cardCall = "strikerDataReceived";
// The upper bound that mayComeFrom sets on a bot's actor number.
constexpr int highestBotActor = 99;
// The avatars that every build has: the record's readers know more of them than the call's.
constexpr int lastCommonAvatar = 14;

// Season 0 stands in until the season pass has registered its function. Written records and the
// reading of received cards both use this value.
int seasonIndexOfCards() {
    return PhotonLauncher::currentSeasonIndex ? PhotonLauncher::currentSeasonIndex() : 0;
}
constexpr int lastOldestAvatar = 7;

/// The picture for a device that cannot show the player's season or event avatar.
int commonPicture(int imageValue) {
    // Values below the first reward value are ordinary avatars and pass unchanged.
    if (imageValue < PlayerProfileManager::firstRewardValue)
        return imageValue;
    const int earlier = platform::preferences().getInt("PlayerPIC_ID");
    // The stored picture replaces a reward avatar only if other devices can show it: a stored 9 is
    // used, while 20 or the social picture becomes 0.
    return earlier == PlayerProfileManager::socialPictureValue || earlier > lastCommonAvatar ? 0 : earlier;
}

PlayerCardRecord ownRecord() {
    const PlayerProfileManager& profile = *PlayerProfileManager::instance;
    const EconomyManager& economy = *EconomyManager::instance;
    const Game& saved = SaveLoad::savedGames;
    return {.userId = profile.playerUser_Id,
            .xpLevel = economy.MasterXpLevel,
            .xp = economy.MasterXp,
            .strikerValue = StrikerStoreData::instance->striker(ItemChoices::current().defaultStriker()).upgradeLevel,
            .coins = economy.masterCoins(),
            .bestWinStreak = AnalyticsData::bestWinStreak,
            .currentWinStreak = AnalyticsData::currentWinStreak,
            .onlineWins = AnalyticsData::totalVictoriesOnline,
            .onlineMatches = AnalyticsData::totalMatchesOnline,
            .useNewRotation = PhotonLauncher::USE_NEW_ROTATION,
            .rotation = CarromAI::newPieceRandomRotation,
            .picture = commonPicture(profile.playerImageValue),
            .trophies = saved.playerTrophies,
            .shields = saved.playerShields,
            .needsFirstTurn = saved.iNeedFirstTurn,
            .sameTurnCounter = saved.sameTurnCounter,
            .seasonIndex = seasonIndexOfCards(),
            .frame = saved.playerFrameValue,
            .strikerSkin = ItemChoices::current().getDefaultStrikerSkinValue(),
            .puckSkin = ItemChoices::current().getDefaultPuckSkinValue(),
            .imageValue = profile.playerImageValue,
            .voiceVersion = VivoxVoiceManager::Voice_Version,
            .voiceMuted = true,
            .localFrame = platform::preferences().getInt("setFrame"),
            .newerLayer = PhotonLauncher::USE_NEW_MULTIPLAYER};
}

// Leaves out the actor number and the match's own fields, which broadcast fills in for players'
// and bots' cards alike.
StrikerData ownCard() {
    const PlayerProfileManager& profile = *PlayerProfileManager::instance;
    StrikerData card;
    card.name = ItemChoices::current().getDefaultStrikerName();
    card.isMaster = rooms().isMasterClient();
    card.playerName = profile.PlayerName();
    // This field stops at avatar 7: a player with avatar 12 sends 0 here. The record keeps the
    // full value in imageValue, and in picture one that more devices can show.
    card.playerImageValue = profile.playerImageValue <= lastOldestAvatar ? profile.playerImageValue : 0;
    card.fbId = profile.playerUrl;
    card.xpLevel = EconomyManager::instance->MasterXpLevel;
    card.flagValue = profile.playerFlagValue;
    card.oppoPiece = ItemChoices::current().myDefalutPiece();
    card.randomRotation = CarromAI::pieceRandomRotation;
    card.isCreater = !MenuMatchChoice::instance->isJoinRoom;
    card.additionalData = ownRecord().write();
    return card;
}

// Takes the card by value, since it stamps the number and the chosen match on it. Sending to All
// includes this device, so its own card and its bots' cards also enter the list through
// strikerDataReceived.
void broadcast(StrikerData card, int actorIndex) {
    card.actorId = actorIndex;
    card.game = MenuMatchChoice::instance->game;
    card.gamePlayerMode = MenuMatchChoice::instance->gamePlayerMode;
    card.gameArena = PhotonLauncher::gameArena;
    card.gameType = PhotonLauncher::gameType;
    rooms().call(cardCall, card.toArguments(), Receivers::All);
}

// Lets a frame pass before sending, and the caller can await it to keep several cards in order.
Task strikerDataReceivedCorr(StrikerData card, int actorIndex) {
    co_await nextFrame();
    broadcast(std::move(card), actorIndex);
}

} // namespace

void PhotonLauncher::OnPlayerEnteredRoom(const platform::RoomPlayer&) {
    // Somebody has come, so the matchmaking task is stopped. Everyone is then asked for a card,
    // newcomer included, so that both sides get what they lack.
    matchMakingCorr.stop();
    if (!nowGameConnected)
        rooms().call("sendStrikerData", {}, Receivers::All);
}

// Each answer goes to the whole room, so a peer that asks without end must not make this device flood it.
void PhotonLauncher::sendStrikerData() {
    const int newestActor = rooms().players().empty() ? 0 : rooms().players().back().actorNumber;
    // If the own card is in the list and was last sent when actor 2 was the newest, further
    // requests are ignored until, say, actor 3 enters. While the own card hasn't come back, it is
    // sent again.
    if (isStrikerDataPresent(rooms().localActor()) && newestActor == cardSentUpToActor)
        return;
    cardSentUpToActor = newestActor;
    VivoxVoiceManager::isPlayerMute = true;
    broadcast(ownCard(), rooms().localActor());
}

void PhotonLauncher::strikerDataReceived(const platform::RemoteCall& call) {
    // Once the hand-over has begun the set of cards is fixed, and late ones are dropped.
    if (call.name != cardCall || nowGameConnected)
        return;
    // Unreadable arguments give no card. The sender is checked before anything in the card is
    // acted upon.
    auto card = StrikerData::fromArguments(call.arguments, seasonIndexOfCards());
    if (!card || !mayComeFrom(*card, call.sender))
        return;
    // A card for another arena means that the players were matched wrongly, so this device leaves
    // the room and disconnects. Friends' rooms are exempt.
    if (!isPlayingWithFriends() && card->gameArena != gameArena) {
        LeaveRoomNew();
        DisconnectPhotonNew();
        return;
    }
    // The first card of an actor counts. A repeated one is ignored, so each actor has at most one
    // entry in the list.
    if (MenuNavigation::instance->currentState != GameState::matchMakingPanel || isStrikerDataPresent(card->actorId))
        return;

    // The card is moved into the list before canStartGame is asked, and must not be read here
    // afterwards.
    keepCard(std::move(*card));
    if (canStartGame())
        handOver();
    else
        handleMatchMakingScreen();
}

/// A player speaks for itself. Bots come from the lowest actor, under numbers of their own, and only into free seats.
bool PhotonLauncher::mayComeFrom(const StrikerData& card, int sender) const {
    if (!card.isBot)
        return card.actorId == sender;
    // The number must lie above the last player's and within the bots' bound. With 4 seats, 2
    // active players and 1 bot card, 3 is below 4 and another bot fits; after that one, 4 is not
    // below 4 and the next is refused.
    return sender == BotsHelper::lowestActiveActor() && !isPlayingWithFriends() &&
           card.actorId > rooms().players().back().actorNumber && card.actorId <= highestBotActor &&
           rooms().activePlayerCount() + botCardCount() < maxPlayersNew;
}

void PhotonLauncher::keepCard(StrikerData card) {
    // A card without a record is still kept, but leaves the opponent and voice values as they
    // were.
    if (const auto& record = card.record) {
        isBotPlayer = record->isBot;
        // The own card comes back through here too, so it is excluded from what is stored about
        // the opponent.
        if (record->hasTrophies() && card.actorId != rooms().localActor() && isOnlineOneOnOne(gameModeNew)) {
            opponentTrophies = card.opponentTrophies;
            opponentBackendVersion = record->backendVersion;
        }
        if (record->recordVersion >= PlayerCardRecord::WithVoice) {
            VivoxVoiceManager::opponent_Voice_version = record->voiceVersion;
            VivoxVoiceManager::isOpponentMute = record->voiceMuted;
        }
    }
    // Growing the list may move its cards in memory, which ends the life of pointers handed out by
    // getStrikerData, realPlayersCards and seatedCards.
    strikerDataList.push_back(std::move(card));
}

// Gives null for an actor whose card hasn't arrived.
const StrikerData* PhotonLauncher::getStrikerData(int actorId) const {
    const auto found = std::ranges::find(strikerDataList, actorId, &StrikerData::actorId);
    return found == strikerDataList.end() ? nullptr : &*found;
}

// Follows the room's order of players, not the order in which cards came. A player who is inactive
// or whose card is still missing is left out, so the result can be shorter than the room's list.
std::vector<const StrikerData*> PhotonLauncher::realPlayersCards() const {
    std::vector<const StrikerData*> cards;
    for (const platform::RoomPlayer& player : rooms().players()) {
        if (const StrikerData* card = getStrikerData(player.actorNumber); card && !player.inactive && !card->isBot)
            cards.push_back(card);
    }
    return cards;
}

std::vector<const StrikerData*> PhotonLauncher::seatedCards() const {
    std::vector<const StrikerData*> cards = realPlayersCards();
    for (const StrikerData& card : strikerDataList) {
        if (card.isBot)
            cards.push_back(&card);
    }
    return cards;
}

int PhotonLauncher::botCardCount() const {
    return static_cast<int>(std::ranges::count(strikerDataList, true, &StrikerData::isBot));
}

bool PhotonLauncher::canUseNewMultiplyerSystem() {
    // Without a launcher there are no cards to ask, so the answer is no, as it is for other modes.
    if (gameModeNew != MatchMode::TWO_PLAYER_WITH_ONLINE || !instance.wasSet())
        return false;
    const auto allowsIt = [](int seat) {
        const StrikerData* card = instance->getStrikerData(RoomActors::current().getActorIndex(seat));
        // A bot has no device that could lack the newer layer, so it counts as supporting it. A
        // seat without a card counts as not supporting it.
        return card && (card->isBot || card->newLogicMultilayer);
    };
    return allowsIt(0) && allowsIt(1);
}

// Looks at cards as well as players, because bots are known by their cards alone. With players 1
// and 2 and a bot card 3, the result is 3; with neither players nor cards it is 0.
int PhotonLauncher::getMaxActorNumber() const {
    int highest = rooms().players().empty() ? 0 : rooms().players().back().actorNumber;
    for (const StrikerData& card : strikerDataList)
        highest = std::max(highest, card.actorId);
    return highest;
}

Task PhotonLauncher::startBotsInsertionCorr() {
    // Somebody may have been on the way in when the room was closed.
    co_await seconds(1);
    // Counted after the wait, so a late arrival takes a seat from the bots: 4 seats with 3 active
    // players leave one bot, and a full room none.
    if (const int count = maxPlayersNew - rooms().activePlayerCount(); count > 0)
        co_await sendStrikerDataBot(count);
}

Task PhotonLauncher::sendStrikerDataBot(int count) {
    rooms().call("sendStrikerData", {}, Receivers::All);
    // No bot is sent until the own card has made its way back into the list.
    co_await until([this] { return isStrikerDataPresent(rooms().localActor()); });
    // Fixed once before the loop, since the bots' cards raise the highest number as they arrive.
    // After actors 1 and 2, two bots get 3 and 4.
    const int firstActor = getMaxActorNumber() + 1;
    for (int bot = 0; bot < count; ++bot) {
        // The first bot comes without this pause, later ones after a random number of seconds.
        if (bot > 0)
            co_await seconds(static_cast<float>(platform::random().range(1, 5)));
        StrikerData card = drawBotCard(USE_NEW_ROTATION, CarromAI::newPieceRandomRotation);
        // Bots carry the name of the store's striker 0.
        card.name = StrikerStoreData::instance->striker(0).name;
        // Awaiting each send keeps the cards in the order of their actor numbers.
        co_await strikerDataReceivedCorr(std::move(card), firstActor + bot);
    }
}

} // namespace game
