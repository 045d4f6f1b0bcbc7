// When a season runs, its countdown, the two resets, the no-ads window that a reward opens, and the extra video-reward
// window that the preferences may hold.
#include "game/backend/http_request_handler.h"
#include "game/backend/server_copy.h"
#include "game/core/debug.h"
#include "game/core/menu_access.h"
#include "game/core/menu_facets/item_panels.h"
#include "game/core/menu_facets/season_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/core/server_settings.h"
#include "game/core/util.h"
#include "game/items/boards_manager.h"
#include "game/items/item_choices.h"
#include "game/items/puck_manager.h"
#include "game/items/striker_manager.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/string_constants.h"
#include "game/progression/global_info.h"
#include "game/progression/reward_engine.h"
#include "game/progression/season_handler.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/random.h"

#include <cctype>
#include <fmt/format.h>

namespace game {

using namespace menu_access;
using platform::Json;

namespace {

constexpr const char* noAdsStartKey = "startNoAdsRewardTime";
// Holds a number of hours, not a flag. The end of the window is never stored: restoreNoAdsWindow
// works it out again from the start text and these hours.
constexpr const char* noAdsHoursKey = "isNoAdsRewardvalue";
// The extra video-reward window, which the lobby, the shop and the match read.
constexpr const char* extraRewardOpenKey = "isExtraRewardCollected";
constexpr const char* extraRewardStartKey = "startExtraRewardTime";
constexpr const char* extraRewardCoinsKey = "isExtraRewardvalue";
constexpr const char* extraRewardGemsKey = "isExtraGemsRewardvalue";
constexpr const char* extraRewardPercentKey = "extraRewardInPercentanage";
// Both numbers are passed as the upper bound when dropSeasonLooks draws a replacement, so what it
// draws must stay below 100, where the season's own frames and pictures begin.
constexpr int ownFrames = 4;
constexpr int builtInAvatars = 16;

/// The countdown's units follow the language, and then whatever shows the countdown.
[[maybe_unused]] const bool countdownFollowsTheLanguage = [] {
    StringConstants::composedTextRefills.push_back([] {
        // The refill is registered while the program's globals are set up, before a handler need
        // exist, so the instance is tested at each call and not once here.
        if (SeasonHandler::instance)
            SeasonHandler::instance->formatTimerAgain();
    });
    return true;
}();

// The season is timed by UTC, so its end is the same moment in every time zone. The no-ads and
// extra reward windows use the local clock instead; the two must not be mixed in one subtraction.
std::int64_t utcNow() {
    return platform::clock().utcMilliseconds();
}

// The configured end is an offset, not a date: 86,400,000 would be one day after EpochBase.
// Comparing it with utcNow() without adding the base would give a wrong remaining time.
std::int64_t seasonEnd() {
    return EpochBase + SeasonHandler::server_SeasonNoofDay;
}

/// The pattern "dd/MM/yyyy HH:mm:ss", in local time.
std::string localDateText(std::int64_t milliseconds) {
    const platform::DateTime t = platform::toDateTime(milliseconds);
    // The zero padding matters, because parseLocalDate accepts only the full 19 characters: 5
    // March 2024, 7:08:09 becomes "05/03/2024 07:08:09". Milliseconds are dropped, so a window
    // restored from this text can end up to 999 ms earlier than the one held in memory.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.day, t.month, t.year, t.hour, t.minute, t.second);
}

/// "dd-MM-yyyy HH:mm:ss" where the text holds a dash, else "dd/MM/yyyy HH:mm:ss": exactly, and a moment of the
/// calendar.
std::optional<std::int64_t> parseLocalDate(const std::string& text) {
    const char separator = text.find('-') != std::string::npos ? '-' : '/';
    const std::string pattern = fmt::format("dd{0}MM{0}yyyy HH:mm:ss", separator);
    // The fixed length is checked first, so that the loop below and the fixed offsets in number()
    // cannot read past the end of the text.
    if (text.size() != pattern.size())
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A letter of the pattern stands for one digit, and everything else must match exactly.
        // With the dash pattern, "05-03/2024 07:08:09" fails at its second separator.
        if (std::isalpha(static_cast<unsigned char>(pattern[i])) ? !digit : text[i] != pattern[i])
            return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    // The offsets follow the pattern: day at 0, month at 3, year at 6, hour at 11, minute at 14,
    // second at 17.
    const platform::DateTime t{.year = number(6, 4),
                               .month = number(3, 2),
                               .day = number(0, 2),
                               .hour = number(11, 2),
                               .minute = number(14, 2),
                               .second = number(17, 2)};
    // No lower bound is needed for hour, minute and second, since fields made only of digits
    // cannot be negative. Day and month can still be "00", so those are tested.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    // The 31st of a shorter month comes back as another day.
    const std::int64_t milliseconds = platform::toMilliseconds(t);
    // Converting there and back exposes dates that do not exist: 31/04/2024 passes the range test
    // above but returns as 1 May, differs from t and is refused.
    return platform::toDateTime(milliseconds) == t ? std::optional(milliseconds) : std::nullopt;
}

/// Items that wear a season skin go back to their own look; event skins stay.
void dropSeasonSkins() {
    // Changes only the items in memory. Both resets save strikers and pucks afterwards, and a new
    // caller has to do the same or the old skins return with the next load.
    if (!StrikerStoreData::instance)
        return;
    StrikerStoreData& store = *StrikerStoreData::instance;
    // Skin 20 is still a season skin and is removed, while 21 stays. An item already at -1 also
    // passes the test and simply keeps -1.
    for (Strikers& striker : store.strikers)
        if (striker.strikerSkinValue <= SeasonHandler::lastSeasonSkin)
            striker.strikerSkinValue = -1;
    for (Pucks& puck : store.pucks)
        if (puck.puckSkinValue <= SeasonHandler::lastSeasonSkin)
            puck.puckSkinValue = -1;
}

/// Frames 100 to 105 and pictures 100 to 104 are the season's.
void dropSeasonLooks() {
    constexpr int lastFrame = 105, lastPicture = 104;
    const int first = SeasonHandler::firstProfileValue;
    if (!PlayerProfileManager::instance)
        return;
    PlayerProfileManager& profile = player();
    if (profile.playerFrameValue >= first && profile.playerFrameValue <= lastFrame)
        profile.setPlayerFrameValue(platform::random().range(0, ownFrames));
    if (profile.playerImageValue >= first && profile.playerImageValue <= lastPicture) {
        // The stored picture is put back if it is below 100. If that one is the season's too, a
        // built-in picture is drawn instead, so the profile never keeps a season picture.
        const int before = preferences().getInt("PlayerPIC_ID", 0);
        profile.setPlayerImageValue(before < first ? before : platform::random().range(0, builtInAvatars));
    }
}

/// The latest configuration that came while the start had not settled.
Json& heldConfig() {
    static Json held;
    return held;
}

// Called last in both resets, once the local copies have been changed and saved, so that the
// uploads are not asked for while old season data still stands.
void requestUploads() {
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::ALL_STORE_DATA_API);
    HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_PROFILE_STATICSTICS_NORMAL_COMBINED);
}

} // namespace

void SeasonHandler::setConfig(const Json& config) {
    // A new season resets the copy that stands once the welcome has told which, and not one that a restore replaces.
    if (!ServerCopy::isSettled()) {
        // Only the first configuration to be held registers the callback; a later one just
        // replaces the held value. If three arrive before settling, setConfig runs once, with the
        // third. The callback empties the holder before it calls, so the next wait can register
        // again.
        if (!std::exchange(heldConfig(), config).exists())
            ServerCopy::afterSettling([] { setConfig(std::exchange(heldConfig(), Json())); });
        return;
    }
    try {
        if (config.has("diwali_bonus"))
            diwali_bonus = config["diwali_bonus"].asBool();
        if (config.has("Season_Update"))
            StringConstants::season_available_txt = config["Season_Update"].asString();
        const auto readIds = [&] {
            if (config.has("seasonID"))
                server_SeasonID = config["seasonID"].asInt();
            if (config.has("next_seasonID"))
                next_server_SeasonID = config["next_seasonID"].asInt();
        };
        // Absent ids leave the earlier values standing. The lambda is used again below because
        // takeSeason overwrites server_SeasonID with the id of the season it took.
        readIds();
        // Copied before any season is taken, since a reset inside takeSeason sets
        // currentSeasonIndex again. With seasonID 56, next_seasonID 57 and current 56, the second
        // case applies and the running season is taken; with 55 and 56, the first case takes the
        // next one.
        const int current = currentSeasonIndex;
        if (next_server_SeasonID == current)
            NewSeason(config);
        else if (current == server_SeasonID)
            OldSeason(config);
        else if (server_SeasonID < next_server_SeasonID)
            NewSeason(config);
        else
            OldSeason(config);
        // Has to come before the check, because CheckSeasonOver reports false as long as the timer
        // is not running.
        isTimerRun = true;
        if (CheckSeasonOver()) {
            readIds();
            // The season just taken has ended, so a later one is tried. With ids 56 and 57 and
            // current 56, season 57 is taken; its id then differs from a seasonIndex of 56, and
            // the test below switches the season off.
            if (current < next_server_SeasonID)
                NewSeason(config);
            else if (current < server_SeasonID)
                OldSeason(config);
        }
        // A season runs only if its id is the one whose stage table this build carries and its end
        // has not passed. Otherwise progress is wiped as at the end of a season.
        if (server_SeasonID == -1 || server_SeasonID != seasonIndex || CheckSeasonOver()) {
            setSeasonEnable(false);
            instance->ResetValuesasDefault();
            return;
        }
        if (const std::int64_t remaining = seasonEnd() - utcNow(); remaining >= 0)
            instance->setTimerValue(GetTimeStringfromMilliseconnds(remaining));
        setSeasonEnable(true);
    } catch (const std::exception& error) {
        // An exception skips the rest of the configuration but undoes nothing: ids, times or a
        // reset that were already applied stay in force.
        Debug::LogWarning("Exception at setConfig Season Handler... {}", error.what());
    }
}

void SeasonHandler::NewSeason(const Json& config) {
    takeSeason(config, "next_season_startTime", "next_season_endTime", "next_seasonID");
}

void SeasonHandler::OldSeason(const Json& config) {
    takeSeason(config, "seasonStartTime", "seasonNoofDay", "seasonID");
}

// The keys decide whether the current or the next season is read. Each is optional, and a missing
// one leaves the matching static as it was.
void SeasonHandler::takeSeason(const Json& config, const char* startKey, const char* endKey, const char* idKey) {
    if (config.has(startKey)) {
        server_SeasonStartTime = config[startKey].asLong();
        // The stored start is the copy's: a restore brings in that of the copy that it takes, so a copy that another
        // device has reset for this season is not reset again. It is set before the reset, which uploads the copy.
        const std::string start = std::to_string(server_SeasonStartTime);
        // Compared as text. A device with no stored start reads "0", so the first configuration
        // with any other start resets it once; the same start arriving again changes nothing.
        if (preferences().getString(seasonStartKey, "0") != start) {
            preferences().setString(seasonStartKey, start);
            instance->ResetSeasonData();
            preferences().save();
        }
    }
    if (config.has(endKey))
        server_SeasonNoofDay = config[endKey].asLong();
    if (config.has(idKey))
        server_SeasonID = config[idKey].asInt();
}

bool SeasonHandler::CheckSeasonOver() {
    // At exactly zero milliseconds left the season still runs, which agrees with the remaining >=
    // 0 tests elsewhere.
    return isTimerRun && seasonEnd() - utcNow() < 0;
}

std::string SeasonHandler::GetTimeStringfromMilliseconnds(std::int64_t milliseconds) {
    return Util::GetShortTimeString(milliseconds / 1000);
}

void SeasonHandler::formatTimerAgain() {
    // Before a configuration has been taken there is no end to count towards, so the text is left
    // alone. It is also left alone once the end has passed.
    if (!isTimerRun)
        return;
    if (const std::int64_t remaining = seasonEnd() - utcNow(); remaining >= 0)
        setTimerValue(GetTimeStringfromMilliseconnds(remaining));
}

void SeasonHandler::step() {
    if (IsSeasonEnable && isTimerRun) {
        if (const std::int64_t remaining = seasonEnd() - utcNow(); remaining >= 0) {
            // The text counts whole seconds; formatting it in every frame cost more than the rest of a still screen.
            if (const std::int64_t shown = remaining / 1000; shown != shownSecondsLeft) {
                // The division cuts down to whole seconds: 5,999 and 5,000 ms both show 5, and the
                // text is built again only at 4,999.
                shownSecondsLeft = shown;
                setTimerValue(GetTimeStringfromMilliseconnds(remaining));
            }
        } else {
            // Clearing this first keeps the branch from being entered in the next step, so the
            // reset and its uploads happen once. The timer stays off until setConfig starts it
            // again.
            isTimerRun = false;
            setSeasonEnable(false);
            ResetValuesasDefault();
        }
    }
    const std::int64_t localNow = platform::clock().localMilliseconds();
    // Once closed, the preference is 0 and the end is empty, so this does not fire again.
    if (endExtraRewardTime && *endExtraRewardTime < localNow && preferences().getInt(extraRewardOpenKey) == 1) {
        closeExtraRewardWindow();
        preferences().save();
    }
    if (SaveLoad::savedGames.isRemoveAdsSeason && noAdsEnd && *noAdsEnd < localNow)
        closeNoAdsWindow();
}

void SeasonHandler::openNoAdsWindow(int hours) {
    const std::int64_t now = platform::clock().localMilliseconds();
    SaveLoad::savedGames.setIsRemoveAdsSeason(true);
    preferences().setString(noAdsStartKey, localDateText(now));
    preferences().setInt(noAdsHoursKey, hours);
    preferences().save();
    // Counted from now, so opening a second window replaces the first and does not add to it: 2
    // hours gives an end 7,200,000 ms ahead.
    noAdsEnd = now + convertHourToMilisecond(hours);
}

void SeasonHandler::restoreNoAdsWindow() {
    // A start that cannot be read closes the window: the player loses at most the hours of one reward.
    const std::optional<std::int64_t> start = parseLocalDate(preferences().getString(noAdsStartKey));
    if (start)
        noAdsEnd = *start + convertHourToMilisecond(preferences().getInt(noAdsHoursKey));
    else if (SaveLoad::savedGames.isRemoveAdsSeason)
        closeNoAdsWindow();
}

void SeasonHandler::closeNoAdsWindow() {
    SaveLoad::savedGames.setIsRemoveAdsSeason(false);
    preferences().setString(noAdsStartKey, "");
    preferences().setInt(noAdsHoursKey, 0);
    noAdsEnd.reset();
}

void SeasonHandler::restoreExtraRewardWindow() {
    if (preferences().getInt(extraRewardOpenKey) != 1)
        return;
    // The stored amounts are applied before the start is read. That is harmless for an unreadable
    // start, as closing the window puts the defaults back.
    ServerSettings::lobbyVideoRewards =
        preferences().getInt(extraRewardCoinsKey, ServerSettings::defaultVideoRewardsValue);
    ServerSettings::lobbyVideoGemsRewards =
        preferences().getInt(extraRewardGemsKey, ServerSettings::defaultVideoGemsRewardsValue);
    // As with the no-ads window, a start that cannot be read closes it, and the start-up goes on.
    const std::optional<std::int64_t> startExtraRewardTime =
        parseLocalDate(preferences().getString(extraRewardStartKey));
    if (startExtraRewardTime) {
        endExtraRewardTime = *startExtraRewardTime + endRewardsHours;
    } else {
        closeExtraRewardWindow();
        preferences().save();
    }
}

void SeasonHandler::closeExtraRewardWindow() {
    ServerSettings::lobbyVideoRewards = ServerSettings::defaultVideoRewardsValue;
    ServerSettings::lobbyVideoGemsRewards = ServerSettings::defaultVideoGemsRewardsValue;
    preferences().setInt(extraRewardOpenKey, 0);
    preferences().setString(extraRewardStartKey, "");
    preferences().setInt(extraRewardCoinsKey, ServerSettings::defaultVideoRewardsValue);
    preferences().setInt(extraRewardGemsKey, ServerSettings::defaultVideoGemsRewardsValue);
    preferences().setInt(extraRewardPercentKey, 0);
    endExtraRewardTime.reset();
}

// The part shared by both resets. It leaves the chosen board, the saved strikers and pucks and the
// uploads to its callers, so it is not enough on its own.
void SeasonHandler::resetProgress() {
    if (MenuSeasonPanels::instance) {
        MenuSeasonPanels& menu = *MenuSeasonPanels::instance;
        if (menu.seasonAsPopup)
            menu.handleSeasonAsPopup(false);
        MenuItemPanels::instance->Active_DeActiveStrikerSkin(false);
        MenuItemPanels::instance->Active_DeActivePuckSkin(false);
    }
    setMyRewardPoint(0);
    setMyCurrentStage(0);
    forgetTakenBack();
    currentSeasonIndex = seasonIndex;
    dropSeasonSkins();
    for (SeasonStage& stage : seasonStages) {
        // The claim keys go with the states; a key left behind would make a locked reward look as
        // if a device had taken it. The loop runs before the save, so that the cleared states are
        // what is stored.
        stage.free.state = stage.video.state = RewardState::Lock;
        stage.free.claimedBy.clear();
        stage.video.claimedBy.clear();
    }
    SaveDataSeason(false);
    dropSeasonLooks();
    closeExtraRewardWindow();
    closeNoAdsWindow();
    preferences().setInt("Skin_Select_FTUE", -1);
    preferences().setInt("seasonPopupShow", 0);
    preferences().save();
    strikerSkinList.clear();
    puckSkinList.clear();
    boardSkinList.clear();
    frameSkinList.clear();
    avatarSkinList.clear();
}

void SeasonHandler::ResetValuesasDefault() {
    resetProgress();
    // Season boards start at 100, so a chosen board 100 or above falls back to board 0, while
    // lower ones stay chosen.
    if (GlobalInfo::inst && ItemChoices::current().selectedBoards() >= firstSeasonBoard)
        ItemChoices::current().setSelectedBoards(0);
    // Kept at once, so that a skin of the season that ended never comes back with the next start.
    if (StrikerStoreData::instance) {
        StrikerStoreData::instance->SaveDataStriker(false);
        StrikerStoreData::instance->SaveDataPucks(false);
    }
    for (ItemStore* tab : std::initializer_list<ItemStore*>{StrikerManager::instance.get(), PuckManager::instance.get(),
                                                            BoardsManager::instance.get()})
        if (tab)
            tab->AssignData(false);
    // resetProgress may have replaced the frame and picture values, so the images are set again
    // from them.
    if (PlayerProfileManager::instance) {
        player().SetPlayerFrameImage();
        player().SetPlayerImage();
    }
    requestUploads();
}

// When takeSeason calls this, the new start is already set but server_SeasonNoofDay and
// server_SeasonID may still describe the previous season. Nothing here should rely on those two.
void SeasonHandler::ResetSeasonData() {
    resetProgress();
    if (GlobalInfo::inst && ItemChoices::current().selectedBoards() >= firstSeasonBoard)
        ItemChoices::current().setSelectedBoards(0);
    if (StrikerStoreData::instance) {
        StrikerStoreData& store = *StrikerStoreData::instance;
        store.SaveDataStriker(false);
        store.SaveDataPucks(false);
        store.SaveDataBoards(false);
    }
    if (PlayerProfileManager::instance) {
        player().SetPlayerFrameImage();
        player().SetPlayerImage();
    }
    requestUploads();
}

} // namespace game
