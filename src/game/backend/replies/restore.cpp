#include "game/backend/replies/restore.h"

#include "game/backend/balance_ledger.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/account_chain.h"
#include "game/backend/replies/dispatch.h"
#include "game/backend/replies/reading.h"
#include "game/backend/requests/bodies.h"
#include "game/backend/server_copy.h"
#include "game/backend/stored_documents.h"
#include "game/core/debug.h"
#include "game/core/economy_manager.h"
#include "game/core/loading_manager.h"
#include "game/core/match_choices.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/registration_points.h"
#include "game/core/save_load.h"
#include "game/core/scene_names.h"
#include "game/core/screen_hand_over.h"
#include "game/core/util.h"
#include "game/core/won_skins.h"
#include "platform/preferences.h"
#include "platform/random.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace game {

using platform::Json;
using Key = CavantorConstants;

namespace {

constexpr int plainFrames = 4;
constexpr int builtInAvatars = 16;

Game& saved = SaveLoad::savedGames;

void (*itemChoices)(ItemChoice choice, int id) = nullptr;

TARNWICK_REGISTRATION_POINTS restorePoints{
    {"receiveItemChoices", registration_points::SetBy::start, [] { return itemChoices != nullptr; }},
};

void choose(ItemChoice choice, int id) {
    if (!itemChoices)
        throw std::logic_error("No subsystem keeps the items in use");
    itemChoices(choice, id);
}

/// The fetched documents, in the order in which they are restored.
constexpr const char* restoredDocuments[] = {Key::STRIKER_SAVE_STORAGE_KEY, Key::ChallengeData_STORAGE_KEY,
                                             Key::PUCK_SAVE_STORAGE_KEY, Key::Boards_SAVE_STORAGE_KEY,
                                             Key::SEASON_SAVE_STORAGE_KEY};

/// Whether the balances are taken whole: an adopted profile's are, and so are those of services that count no device's
/// changes. Otherwise the welcome has added them up already.
bool takesBalancesWhole(const Json& profile) {
    return MenuProfilePanels::isProfileUpdate || !profile["ledger"]["applied"].isObject();
}

void restoreEconomy(const Json& profile) {
    if (!takesBalancesWhole(profile))
        return;
    EconomyManager& economy = *EconomyManager::instance;
    economy.setMasterCoins(readStrictLong(profile, Key::ATTRIBUTE_COINS));
    economy.setMasterDiamonds(readStrictLong(profile, Key::ATTRIBUTE_DIAMONDS));
    economy.setMasterXp(readStrictInt(profile, Key::ATTRIBUTE_masterXP));
    economy.restoreXp(readStrictInt(profile, Key::ATTRIBUTE_masterXpLevel), economy.MasterXp);
}

/// A won frame or picture stays until the documents tell whether the copy won it (`dropLooksNotWon`).
void restoreLooks(const Json& profile) {
    PlayerProfileManager& player = *PlayerProfileManager::instance;
    player.setPlayerImageValue(readStrictInt(profile, Key::ATTRIBUTE_PLAYER_IMAGE_VALUE));
    player.setPlayerFlagValue(readStrictInt(profile, Key::ATTRIBUTE_COUNTRY_FLAG));
    player.setPlayerFrameValue(readStrictInt(profile, Key::ATTRIBUTE_FRAME));
    player.SetPlayerImage();
    player.SetPlayerFrameImage();
}

void restoreChoices(const Json& profile) {
    choose(ItemChoice::board, readStrictInt(profile, Key::ATTRIBUTE_BOARDS));
    choose(ItemChoice::striker, readStrictInt(profile, Key::ATTRIBUTE_STRIKERS));
    choose(ItemChoice::pieces, readStrictInt(profile, Key::ATTRIBUTE_PIECES));
    MatchChoices::current().setIsCameraMovement(readStrictFlag(profile, Key::ATTRIBUTE_CAMERA_MOVEMENT));
    MatchChoices::current().setIsFirstTurnForAI(readStrictFlag(profile, Key::ATTRIBUTE_FIRST_TURN));
    MatchChoices::current().setDifficultyMode(toDifficulty(readStrictInt(profile, Key::ATTRIBUTE_DIFFICULTIY_LEVEL)));
}

void restoreStanding(const Json& profile) {
    PlayerProfileManager::instance->setPlayerUser_Id(readStrictInt(profile, Key::ATTRIBUTE_USERID));
    saved.setIsFtueComplete(profile["IsFtueComplete"].asBool());
    if (!takesBalancesWhole(profile))
        return;
    if (profile.has(Key::ATTRIBUTE_playerTrophies))
        saved.setPlayerTrophies(readLong(profile, Key::ATTRIBUTE_playerTrophies));
    if (profile.has(Key::ATTRIBUTE_playerShields))
        saved.setPlayerShields(readLong(profile, Key::ATTRIBUTE_playerShields));
}

void restoreOneTimeItems(const Json& profile) {
    const auto restore = [&](const char* listKey, std::vector<int>& unlocked, const char* itemKey, int& inUse) {
        if (profile.has(listKey))
            unlocked = profile[listKey].asInts();
        if (profile.has(itemKey))
            inUse = readStrictInt(profile, itemKey);
    };
    restore("oneTimeSelectedPieces", saved.oneTimeSelectedPieces, "oneTimePiece", saved.oneTimePiece);
    restore("oneTimeSelectedStriker", saved.oneTimeSelectedStriker, "oneTimeStriker", saved.oneTimeStriker);
    restore("oneTimeSelectedBoards", saved.oneTimeSelectedBoards, "oneTimeBoard", saved.oneTimeBoard);

    choose(ItemChoice::oneTimePiece, saved.oneTimePiece);
    choose(ItemChoice::oneTimeStriker, saved.oneTimeStriker);
    choose(ItemChoice::oneTimeBoard, saved.oneTimeBoard);
}

/// The document that stands once the server's copy of `key` is taken in: that copy whole for an adoption, which
/// keeps nothing of the device's own; otherwise what both copies hold.
std::string documentTaken(const char* key, const std::string& server, bool isAdoption) {
    const DocumentOwner& owner = documentOwner(key);
    if (isAdoption || !owner.merge)
        return server;
    const std::optional<Json> own = Json::tryParse(owner.write());
    return owner.merge(Json::parse(server), own ? *own : Json(), documentBase(key));
}

/// False if the backend's copy is damaged. Having no copy is no damage. A merged copy that holds more than the
/// server's adds the upload that carries it to `uploads`.
bool restoreDocument(const char* key, const Json& copy, bool isAdoption, std::set<HTTP_STATE>& uploads) {
    const std::string zipped = copy[Key::data_ATTRIBUTE].asString();
    // In place of a copy whose bytes fail their checksum, the backend sends an error reply.
    const bool refused = copy.has("Result");
    // The device's own copy stands where the server has none, and what it changed there still goes up, unless the
    // player gives it up.
    if (zipped.empty() && !refused) {
        if (!isAdoption && ServerCopy::wasOwedBeforeRestoring(uploadCarrying(key)))
            uploads.insert(uploadCarrying(key));
        return true;
    }
    const std::string text = HttpRequestHandler::UnzipData(zipped).value_or("");
    if (refused || !Json::parse(text).isObject()) {
        Debug::LogWarning("The backend's copy of {} is damaged", key);
        return false;
    }
    const std::string taken = documentTaken(key, text, isAdoption);
    keepDocumentBase(key, text);
    platform::preferences().setString(key, taken);
    platform::preferences().save();
    if (const auto reload = documentOwner(key).reload)
        reload();
    if (Json::parse(taken) != Json::parse(text))
        uploads.insert(uploadCarrying(key));
    return true;
}

/// The avatar chosen last, or else any built-in one.
int plainPicture() {
    const int chosen = defaultPicture();
    return chosen < PlayerProfileManager::firstRewardValue ? chosen : platform::random().range(0, builtInAvatars);
}

/// Whether the season or the events of the copy that stands gave the frame or picture `worn`.
template <class Skin>
bool isWon(int worn, std::vector<Skin> WonSkins::* list) {
    const int id = worn - PlayerProfileManager::firstRewardValue;
    const auto gave = [&](const WonSkins& source) {
        return std::ranges::any_of(source.*list, [&](const Skin& skin) { return skin.id == id; });
    };
    return gave(seasonSkins()) || gave(eventSkins());
}

/// Once the documents are in: a frame or picture of a season or an event that the copy did not win is taken off. One
/// that it won stays, on every device of the player, since the season comes with the documents.
void dropLooksNotWon() {
    constexpr int firstWon = PlayerProfileManager::firstRewardValue;
    PlayerProfileManager& player = *PlayerProfileManager::instance;
    if (player.playerFrameValue >= firstWon && !isWon(player.playerFrameValue, &WonSkins::frameSkinList))
        player.setPlayerFrameValue(platform::random().range(0, plainFrames));
    if (player.playerImageValue >= firstWon && !isWon(player.playerImageValue, &WonSkins::avatarSkinList))
        player.setPlayerImageValue(plainPicture());
    player.SetPlayerImage();
    player.SetPlayerFrameImage();
}

/// The adopted profile's documents are in, its season whole: what the device gave up of its own went before them.
void finishAdoption() {
    endAdoption();
}

} // namespace

void receiveItemChoices(void (*receive)(ItemChoice choice, int id)) {
    itemChoices = receive;
}

void dropWonLooks() {
    constexpr int firstWon = PlayerProfileManager::firstRewardValue;
    PlayerProfileManager& player = *PlayerProfileManager::instance;
    if (player.playerFrameValue >= firstWon)
        player.setPlayerFrameValue(platform::random().range(0, plainFrames));
    if (player.playerImageValue >= firstWon)
        player.setPlayerImageValue(plainPicture());
}

void restoreProfile(const Json& profile) {
    // The device's own season, which the player gives up with its profile, is forgotten before the adopted one comes:
    // what the reset asks to upload is replaced by the restore.
    const bool isAdopted = MenuProfilePanels::isProfileUpdate;
    if (isAdopted)
        HttpRequest::resetGameData();
    try {
        restoreEconomy(profile);
        restoreLooks(profile);
    } catch (const UnreadableReply& fault) {
        // That value and the ones after it stay as they are on the device.
        Debug::LogException(fault);
    }
    EconomyManager::instance->updateAllUI();

    // A copy without the purchase that removed the ads never takes it back.
    if (profile["IsRemoveAds"].asBool())
        saved.isRemoveAds = true;
    restoreChoices(profile);
    restoreStanding(profile);
    // The adopted profile's balances are the device's from here on; nothing of its own is added to them.
    if (MenuProfilePanels::isProfileUpdate)
        BalanceLedger::beginAfresh();
    restoreOneTimeItems(profile);
    SaveLoad::Save();
    followUp(HTTP_STATE::FETCH_DATA_API);
}

void restoreDocuments(const Json& reply) {
    const int version = readInt(reply, "GlobalVersion");
    std::set<HTTP_STATE> uploads;
    bool allRestored = true;
    for (const char* key : restoredDocuments)
        allRestored &= restoreDocument(key, reply["Data"][key], MenuProfilePanels::isProfileUpdate, uploads);
    ServerCopy::mergedWith(version);
    if (allRestored) {
        saved.setLocalVersion(version);
        ServerCopy::takenIn(version);
    }
    dropLooksNotWon();
    // What a merge adds goes up on top of the version taken in.
    for (const HTTP_STATE upload : uploads)
        followUp(upload);
    // What another device uploaded while this one ran is merged in, and the player plays on where he is.
    if (ServerCopy::isMergingInLaunch())
        return;

    if (MenuProfilePanels::isProfileUpdate)
        finishAdoption();
    // A slow reply must not end a match, after which the menu is loaded anyway. The menu that is loaded again offers
    // the day's reward again, since the one that it replaces may have offered it already.
    if (!Util::isGamePlayScene()) {
        ScreenHandOver::current().isOnlyOneTimeRewardShow = false;
        LoadingManager::instance->ActiveLoadingScreeen(true, scenes::mainMenu, false, false);
    }
    followUp(HTTP_STATE::GET_CONFIG);
}

void onDocumentsMissing() {
    // The player waits for the profile that he adopted: he is told that it could not be brought, and the adoption stays
    // owed, so that a later welcome restores the profile whole, its documents with it.
    if (MenuProfilePanels::isProfileUpdate)
        onAdoptionUnfinished();
}

} // namespace game
