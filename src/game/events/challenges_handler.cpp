/*
 * Keeps the challenge progress as one JSON document in the preferences and reads it back over the
 * levels. On start the handler loads that document, or writes a first one if there is none.
 * GetChallengesDataString builds the text, SaveData stores it and may upload it, and LoadData
 * applies it. Static initialisers hand callbacks to the achievements, the backend documents and
 * the item choices; these look up the handler when called, so it need not exist at registration. A
 * field added to a level's entry has to be added to the writer, the reader and, for a flag,
 * levelFlags.
 */
#include "game/events/challenges_handler.h"

#include "engine/scene/fields.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/stored_documents.h"
#include "game/core/debug.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/items/item_choices.h"
#include "game/progression/achievements/achievement.h"
#include "platform/json.h"
#include "platform/preferences.h"

#include <algorithm>
#include <numeric>

namespace game {

using platform::Json;

namespace {

constexpr const char* progressKey = "ChallengeData";

/// The achievement of the challenge levels counts those with a star.
[[maybe_unused]] const bool countsForTheAchievement = [] {
    // The constant exists so that its initialiser runs. The count can be asked for before a
    // handler exists and is then 0.
    starredChallengeLevels = [] {
        if (!ChallengesHandler::instance)
            return 0;
        const auto& levels = ChallengesHandler::instance->challengeDatas;
        return static_cast<int>(
            std::ranges::count_if(levels, [](const ChallengeData& level) { return level.noOfStar > 0; }));
    };
    return true;
}();

/// A stored or restored document may carry any number; the map has three star objects.
int clampedStars(const Json& entry) {
    // A stored 7 becomes 3 and a stored -2 becomes 0.
    return std::clamp(entry["noOfStar"].asInt(), 0, ChallengeData::maxStars);
}

/// What a level's entry records, each once it has happened on either device.
constexpr const char* levelFlags[] = {"isUnlock", "isPlayed", "hasTakenCrown", "hasEearnedChest", "hasOpenedChest"};

/// Of progress made on two devices, the more stars of each level stand, and whatever either reached.
std::string mergedProgress(const Json& server, const Json& own, const Json& base) {
    Json levels = mergedEntries(server["ChallengeData"], own["ChallengeData"], base["ChallengeData"],
                                [](const Json& theirs, const Json& mine, const Json& /*before*/) {
                                    // Starts from the server's entry, so a field that is neither
                                    // the stars nor in levelFlags keeps the server's value.
                                    Json level = theirs;
                                    level.set("noOfStar", std::max(clampedStars(theirs), clampedStars(mine)));
                                    // A flag set on one side stays set, so merging never takes
                                    // back an unlock, a crown or a chest.
                                    for (const char* flag : levelFlags)
                                        level.set(flag, theirs[flag].asBool() || mine[flag].asBool());
                                    return level;
                                });
    // The higher counter stands: 3 on the server and 4 here give 4.
    const int boards = std::max(server["boardUnlockedCounter"].asInt(), own["boardUnlockedCounter"].asInt());
    return Json::object({{"boardUnlockedCounter", boards}, {"ChallengeData", std::move(levels)}}).dump();
}

/// The backend keeps the progress, and a restored copy is read over the levels.
[[maybe_unused]] const bool backendKeepsTheProgress = [] {
    // LoadData takes its text from the preferences and not from an argument, so a restored
    // document must already be stored there when this callback runs.
    ownDocument(CavantorConstants::ChallengeData_STORAGE_KEY,
                {[] { return ChallengesHandler::instance->GetChallengesDataString(); },
                 [] { ChallengesHandler::instance->LoadData(); }, &mergedProgress});
    return true;
}();

// Without the key the flag keeps its present value, unlike isUnlock and isPlayed, which LoadData
// assigns for every entry it reads.
void readFlagIfPresent(const Json& entry, std::string_view key, bool& flag) {
    if (entry.has(key))
        flag = entry[key].asBool(flag);
}

/// The challenges play on the last board that they unlocked.
[[maybe_unused]] const bool challengesChooseTheirBoard = [] {
    // Reads the counter at each call, so a board won later is seen without registering again.
    ItemChoices::challengeBoardUnlocked = [] { return ChallengesHandler::boardUnlockedCounter; };
    return true;
}();

} // namespace

SCENE_COMPONENT(ChallengesHandler);

void ChallengeData::describe(Fields& fields) {
    SCENE_FIELDS(timer, totalStrikes, totalPicesToTake);
    OPTIONAL_SCENE_FIELDS(winCoinReward, isUnlock);
}

void ChallengesHandler::describe(Fields& fields) {
    SCENE_FIELDS(challengeDatas);
}

void ChallengesHandler::onCreate() {
    // A further handler, such as one from a scene loaded again, removes itself so that the
    // progress held by the first one stays in use.
    if (instance && instance.get() != this) {
        node().destroy();
        return;
    }
    instance = this;
    levels = this;
    node().keepAcrossScenes();
}

void ChallengesHandler::onStart() {
    // A duplicate turned away in onCreate must neither load nor write the stored progress.
    if (instance.get() != this)
        return;
    // The first document of a new player is stored with false, so the defaults neither raise the
    // local version nor get uploaded.
    if (platform::preferences().hasKey(progressKey))
        LoadData();
    else
        SaveData(false);
}

// Returns null where at() would throw, which lets keepResult ask for the level after the last one.
ChallengeData* ChallengesHandler::level(int index) {
    return index >= 0 && index < levelCount() ? &challengeDatas[static_cast<std::size_t>(index)] : nullptr;
}

int ChallengesHandler::totalStars() const {
    return std::accumulate(challengeDatas.begin(), challengeDatas.end(), 0,
                           [](int sum, const ChallengeData& level) { return sum + level.noOfStar; });
}

int ChallengesHandler::crownsTaken() const {
    return static_cast<int>(std::ranges::count_if(challengeDatas, &ChallengeData::hasTakenCrown));
}

std::string ChallengesHandler::GetChallengesDataString() const {
    Json levels = Json::array();
    // Entries carry no id: a level is found again by its position alone, so reordering the
    // catalogue would move progress to other levels. boardIdToUnlock is left out because LoadData
    // derives it again.
    for (const ChallengeData& level : challengeDatas)
        levels.push(Json::object({{"noOfStar", level.noOfStar},
                                  {"isUnlock", level.isUnlock},
                                  {"isPlayed", level.isPlayed},
                                  {"hasTakenCrown", level.hasTakenCrown},
                                  {"hasEearnedChest", level.hasEearnedChest},
                                  {"hasOpenedChest", level.hasOpenedChest}}));
    return Json::object({{"boardUnlockedCounter", boardUnlockedCounter}, {"ChallengeData", std::move(levels)}}).dump();
}

void ChallengesHandler::SaveData(bool saveDataOnServer) {
    platform::preferences().setString(progressKey, GetChallengesDataString());
    platform::preferences().save();
    if (!saveDataOnServer)
        return;
    // The version rises whether or not a user is present; the upload alone needs one.
    SaveLoad::savedGames.setLocalVersion(SaveLoad::savedGames.localVersion + 1);
    if (PlayerProfileManager::instance->isUserPresent())
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::STORE_CHALLENGES_DATA);
}

void ChallengesHandler::LoadData() {
    std::string error;
    const auto document = Json::tryParse(platform::preferences().getString(progressKey), &error);
    // Text that parses but is not an object, such as a bare list, is refused as well, before any
    // level has been touched.
    if (!document || !document->isObject()) {
        Debug::LogWarning("The challenge progress cannot be read: {}", error);
        return;
    }
    if (const auto counter = (*document)["boardUnlockedCounter"].toInt())
        boardUnlockedCounter = *counter;

    const Json& entries = (*document)["ChallengeData"];
    if (entries.isArray() && entries.size() > 0) {
        int board = 0;
        // The lists may differ in length. With 40 stored entries and 50 levels the last ten keep
        // their values; with more entries than levels the surplus is ignored.
        const std::size_t count = std::min(entries.size(), challengeDatas.size());
        for (std::size_t i = 0; i < count; ++i) {
            const Json& entry = entries[i];
            ChallengeData& level = challengeDatas[i];
            level.noOfStar = clampedStars(entry);
            level.isUnlock = entry["isUnlock"].asBool();
            level.isPlayed = entry["isPlayed"].asBool();
            readFlagIfPresent(entry, "hasTakenCrown", level.hasTakenCrown);
            readFlagIfPresent(entry, "hasEearnedChest", level.hasEearnedChest);
            readFlagIfPresent(entry, "hasOpenedChest", level.hasOpenedChest);
            if (level.isTimed()) {
                // The numbering has to match setBoardToUnlock: from 0 the board goes to 1, then to
                // 3, then 4, so 2 is skipped.
                board = board == 1 ? 3 : board + 1;
                level.boardIdToUnlock = board;
            }
        }
    }

    // A player who finished level 40 before level 41 existed may go on.
    constexpr int fortieth = 39;
    // The count check makes index 40 valid. This comes after the loop, which would otherwise
    // overwrite the unlock with the stored flag.
    if (levelCount() > fortieth + 1 && challengeDatas[fortieth].isUnlock && challengeDatas[fortieth].isPlayed)
        challengeDatas[fortieth + 1].isUnlock = true;
}

// Untimed levels do not use up a number: timed, untimed, timed, timed gives 1, none, 3, 4.
// Counting restarts at 0, so calling it again gives the same boards.
void ChallengesHandler::setBoardToUnlock() {
    int board = 0;
    for (ChallengeData& level : challengeDatas) {
        if (!level.isTimed())
            continue;
        board = board == 1 ? 3 : board + 1;
        level.boardIdToUnlock = board;
    }
}

} // namespace game
