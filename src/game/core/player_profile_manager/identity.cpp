/*
 * Loads the portrait and rating tables and keeps the local player's identity in step between this
 * object and SaveLoad::savedGames. onCreate reads the tables when keepFirst accepts the object,
 * and onStart then copies the saved identity into the members and builds the pictures from it.
 * After that the setters write to the member and the saved game together, and some emit a signal
 * for listeners. FB_Logout wipes the stored state and restarts from the splash scene.
 */
#include "game/core/player_profile_manager.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "game/ads_analytics/custom_analytics.h"
#include "game/ads_analytics/zyndar_ads.h"
#include "game/core/account_logins.h"
#include "game/core/data_table.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/preference_keys.h"
#include "game/core/save_load.h"
#include "game/core/scene_names.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace game {
namespace {

using platform::Json;

constexpr int starterFrames = 3;
constexpr float secondsBeforeRestart = 0.2f;

// A reference to the live saved game, so an assignment through it changes what the next save works
// from.
Game& profile() {
    return SaveLoad::savedGames;
}

// A named function so that it can also be handed to readRows as the row reader.
Picture readPicture(const Json& name) {
    return name.asString();
}

} // namespace

SCENE_COMPONENT(PlayerProfileManager);

void PlayerProfileManager::onCreate() {
    if (DontDestroyOnLoadManager::keepFirst(instance, *this))
        loadTables();
}

// Saved avatar, frame and flag numbers are positions in these lists. Moving or removing a row
// changes what players who already chose one will see, so new rows belong after the existing ones,
// except that getFlagId uses the last flag as its fallback.
void PlayerProfileManager::loadTables() {
    const Json portraits = loadDataTable("portraits");
    defaultPlayer = readPicture(portraits["defaultAvatar"]);
    playerDefaultImage = readRows(portraits["avatars"], readPicture);
    computer1Image = readPicture(portraits["computers"][0]);
    computer2Image = readPicture(portraits["computers"][1]);
    computer3Image = readPicture(portraits["computers"][2]);
    frames = readRows(portraits["frames"],
                      [](const Json& row) { return Frame{readPicture(row["picture"]), row["name"].asString()}; });
    flags = readRows(portraits["flags"], [](const Json& row) {
        return FLAGS{readPicture(row["picture"]), row["country"].asString(), row["code"].asString()};
    });

    const Json rating = loadDataTable("rating");
    // Both percentages are whole numbers, 10 for ten percent, because percentOf divides by 100.
    reducePercTrophies = rating["reducePercTrophies"].asInt();
    nearPercTrophies = rating["nearPercTrophies"].asInt();
    shieldsSlabs = rating["shieldsSlabs"].asInts();
    shieldsGapAllowed = rating["shieldsGapAllowed"].asInts();
    shieldsGapHardCapWaitTime = rating["shieldsGapHardCapWaitTime"].asInt();
    trophiesOnVictory = rating["trophiesOnVictory"].asInts();
    trophiesOnLoss = rating["trophiesOnLoss"].asInts();
}

void PlayerProfileManager::onStart() {
    playerUrl = profile().playerUrl;
    // The setter writes the name back through PlayerName, so a blank saved name is replaced in the
    // save by the fallback.
    setPlayerName(profile().playerName);
    setPlayerUser_Id(profile().user_Id);
    secretKey = profile().secretKey;
    playerImageValue = profile().playerImageValue;
    playerFlagValue = profile().playerFlagValue;
    setPlayerFrameValue(profile().playerFrameValue);
    loginType = profile().loginType;
    // The pictures come last: ownPicture reads playerImageValue and loginType, and
    // SetPlayerFrameImage reads the frame that setPlayerFrameValue may just have drawn at random.
    SetPlayerImage();
    SetPlayerFrameImage();
}

// Each pause raises the local version by one. Coming back sends the general parameters, unless an
// ad is showing at that moment.
void PlayerProfileManager::onPause(bool paused) {
    if (paused)
        profile().setLocalVersion(profile().localVersion + 1);
    else if (!ZyndarAds::Instance->isShowingAd())
        CustomAnalytics::Instance()->addHttpRequest(ANALYTICS_STATE::UPDATE_GENERAL_PARAMETERS, Json::object());
}

// Choices wait for the next save, and a desktop window closes without a pause first.
void PlayerProfileManager::onQuit() {
    SaveLoad::Save();
}

std::string PlayerProfileManager::PlayerName() const {
    return playerName.empty() ? "G" + std::to_string(FriendInvitation::myPlayWithFriendRoomCode) : playerName;
}

// The member and the signal carry the name as given, while the save gets the fallback for a blank
// one. With room code 512, an empty name is saved as "G512" but emitted as "", so listeners that
// need the fallback must call PlayerName.
void PlayerProfileManager::setPlayerName(std::string name) {
    playerName = std::move(name);
    profile().playerName = PlayerName();
    changePlayerName.emit(playerName);
}

void PlayerProfileManager::setPlayerUser_Id(int id) {
    playerUser_Id = id;
    profile().setUser_Id(id);
}

void PlayerProfileManager::setSecretKey(std::optional<std::string> key) {
    secretKey = std::move(key);
    profile().setSecretKey(secretKey);
}

void PlayerProfileManager::setPlayerUrl(std::string url) {
    profile().playerUrl = playerUrl = std::move(url);
}

// The signal carries no value, so the member has to be set before it is emitted.
void PlayerProfileManager::setLoginType(std::string type) {
    profile().loginType = loginType = std::move(type);
    changeLoginType.emit();
}

void PlayerProfileManager::setPlayerImageValue(int value) {
    profile().playerImageValue = playerImageValue = value;
}

// The profile's setter is skipped when the saved game already holds the value.
void PlayerProfileManager::setPlayerFlagValue(int value) {
    playerFlagValue = value;
    if (value != profile().playerFlagValue)
        profile().setPlayerFlagValue(value);
}

// A frame below firstRewardValue is also remembered as the player's last own frame. Putting on a
// reward frame leaves that memory untouched.
void PlayerProfileManager::setPlayerFrameValue(int value) {
    if (value < firstRewardValue && value != noFrameValue) {
        platform::preferences().setInt(preference_keys::lastOwnFrame, value);
        platform::preferences().save();
    }
    // The test looks at the saved frame, not at the argument: a save that still holds noFrameValue
    // gets a random starter frame. It is written back below, so later calls find a real frame and
    // take the value they are given.
    playerFrameValue = profile().playerFrameValue == noFrameValue ? platform::random().range(0, starterFrames) : value;
    if (playerFrameValue != profile().playerFrameValue)
        profile().setPlayerFrameValue(playerFrameValue);
}

bool PlayerProfileManager::InviteRewardGiven() {
    return profile().inviteRewardGiven;
}

void PlayerProfileManager::setInviteRewardGiven(bool given) {
    profile().setInviteRewardGiven(given);
}

bool PlayerProfileManager::IsItemHelpShown() {
    return profile().itemHelpShown;
}

void PlayerProfileManager::setIsItemHelpShown(bool shown) {
    profile().setItemHelpShown(shown);
}

// Wipes all preferences, the sound switches and the last own frame included, and then the save.
void PlayerProfileManager::FB_Logout() {
    AccountLogins::facebookSignOut();
    AccountLogins::googleSignOut();
    platform::preferences().deleteAll();
    SaveLoad::Delete();
    // Deleting the stored save is not enough: savedGames would still hold the old player, and the
    // save in onQuit could write it back.
    SaveLoad::Reset();
    callAfter(secondsBeforeRestart, LoadMainMenuScence);
}

// Loads the splash scene, despite the name. The kept objects are destroyed first so that they do
// not live on into the new run.
void PlayerProfileManager::LoadMainMenuScence() {
    DontDestroyOnLoadManager::DestroyAll();
    loadScene(scenes::splash);
}

} // namespace game
