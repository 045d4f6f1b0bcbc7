/*
 * Fills a sheet with another player's profile and opens it. `setFriendsProfileStats` first unpacks
 * the compressed statistics into `figures`, then sets pictures, name, striker, pucks and numbers,
 * and activates the popup last, so it opens already filled. The player and store managers must
 * exist by then. `onClickBackBtn` closes the sheet and brings the shared flags for open profiles
 * and popups up to date.
 */
#include "game/social/friends_profile_stats.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/http_request_handler.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/items/item_choices.h"
#include "game/items/striker_store_data.h"
#include "game/social/enums_and_variables.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "platform/json.h"

namespace game {

SCENE_COMPONENT(FriendsProfileStats);

void FriendsProfileStats::describe(Fields& fields) {
    describeSheet(fields);
    SCENE_FIELDS(popup);
    SCENE_HANDLER(onClickBackBtn);
}

void FriendsProfileStats::setComplressedJson(std::string_view compressed, Figures& figures) {
    if (compressed.empty()) {
        figures = {};
        return;
    }
    // A text that fails to unzip is parsed as an empty one; that gives no object, so the check
    // below ends the call with `figures` unchanged.
    const platform::Json record = platform::Json::parse(HttpRequestHandler::UnzipData(compressed).value_or(""));
    if (!record.isObject())
        return;
    // A key that is missing or holds no number leaves its figure alone, and a negative one counts
    // as zero: -3 becomes 0.
    const auto count = [&](const char* key, std::int64_t& figure) {
        if (const std::optional<std::int64_t> value = record[key].toLong())
            figure = std::max<std::int64_t>(*value, 0);
    };
    count("totalMatches", figures.totalMatches);
    count("totalMatches_online", figures.totalMatchesOnline);
    count("totalVictoriesOnline", figures.totalVictoriesOnline);
    // The two streaks are read as a pair: a record without "CurrentWinsStreak" changes neither,
    // even if it has "BestWinStreak".
    if (!record.has("CurrentWinsStreak"))
        return;
    count("CurrentWinsStreak", figures.currentWinStreak);
    count("BestWinStreak", figures.bestWinStreak);
}

void FriendsProfileStats::setFriendsProfileStats(const GetFriendProfile& profile) {
    setComplressedJson(profile.analyticsData, figures);
    const PlayerProfileManager& profiles = *PlayerProfileManager::instance;
    const Picture avatar = profiles.getAvatar(profile.playerImageValue);
    // Set before the download starts, so the sheet has a picture while the photo is on its way;
    // the task below is not waited for.
    profilePic->picture = avatar;
    if (profile.playerImageValue == PictureValue::socialPicture)
        startTask(downloadPicture(profile.playerUrl, avatar,
                                  whileAlive([this](Picture photo) { profilePic->picture = photo; })));
    profileFlag->picture = profiles.getFlag(profile.countryFlag);
    frameImage->picture = profiles.anyFrame(profile.playerFrame);

    userName->setPlainText(profile.playerName);
    showUserId(profile.userId);
    showXp(profile.masterXpLevel, profile.masterXp);

    StrikerStoreData& store = *StrikerStoreData::instance;
    // The number comes from another player's profile, so it is checked before use as an index:
    // with 5 strikers, 0 to 4 pass, while -1 or 5 show the first one.
    const bool knownStriker = profile.selectedStrickers >= 0 && profile.selectedStrickers < std::ssize(store.strikers);
    const Strikers& shown = store.striker(knownStriker ? profile.selectedStrickers : 0);
    // The fills are those of the player's own striker of that name, at his own level of it.
    const Strikers* own = ItemChoices::getStrikerData(shown.name);
    // Without an own striker of that name, the store's entry supplies the level and the look.
    const Strikers& striker = own ? *own : shown;
    showStriker(striker, striker.upgradeLevel, ItemLook::of(striker));
    const bool knownPucks = profile.selectedPieces >= 0 && profile.selectedPieces < std::ssize(store.pucks);
    showPucks(ItemLook::of(store.puck(knownPucks ? profile.selectedPieces : 0)));

    // Won and played both count online matches only, so they fit together; `totalMatches` is read
    // but not shown here.
    showFigures({.coins = profile.coins,
                 .bestStreak = figures.bestWinStreak,
                 .currentStreak = figures.currentWinStreak,
                 .won = figures.totalVictoriesOnline,
                 .played = figures.totalMatchesOnline});
    totalTrophies->setText(std::to_string(std::max(profile.playerShields, 0)));
    popup->setActive(true);
}

bool FriendsProfileStats::isShowing() const {
    return popup->isActive();
}

void FriendsProfileStats::onClickBackBtn() {
    EnumsAndVariables::IsProfileOpen = false;
    // Closing this sheet does not mean that no popup is open: the flag stays true while the stack
    // still holds one.
    if (SocialManager::Instance)
        SocialManager::Instance->isPopUpOpened = !SocialManager::Instance->allPopupsStack.empty();
    popup->setActive(false);
}

} // namespace game
