#include "game/progression/season_handler.h"

#include "game/backend/balance_ledger.h"
#include "game/backend/cavantor_constants.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/configuration.h"
#include "game/backend/stored_documents.h"
#include "game/core/coin_adder.h"
#include "game/core/data_table.h"
#include "game/core/economy_manager.h"
#include "game/core/menu_facets/profile_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/reward_pictures.h"
#include "game/core/save_load.h"
#include "game/online/photon_launcher.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/tasks/task_designer.h"
#include "platform/preferences.h"
#include "platform/text.h"

#include <algorithm>
#include <stdexcept>

namespace game {

using platform::Json;
using platform::preferences;

namespace {

constexpr std::array rewardTypeNames{"Coin",       "Gems",    "StrikerSkin", "PuckSkin", "Boards",
                                     "PhotoFrame", "Avatars", "ExtraCoin",   "NoAds",    "AIM_BOOSTER"};

SeasonRewardType rewardType(const std::string& name) {
    const auto* found = std::find(rewardTypeNames.begin(), rewardTypeNames.end(), name);
    if (found == rewardTypeNames.end())
        throw std::runtime_error("data/season.json: unknown reward type " + name);
    return SeasonRewardType(found - rewardTypeNames.begin());
}

SeasonReward readReward(const Json& row) {
    return {.type = rewardType(row["type"].asString()),
            .id = row["id"].asInt(),
            .value = row["value"].asInt(),
            .icon = Picture(row["icon"].asString()),
            .puckIcon2 = Picture(row["icon2"].asString()),
            .texture = Picture(row["texture"].asString()),
            .name = row["name"].asString()};
}

/// The keys of what the document carries beside its states: the season that the copy belongs to (the start that its
/// last reset was for, 0 before any), and the points and stage that the profile keeps. A document from before they
/// were carried has the states alone.
constexpr const char* documentSeasonStart = "seasonStartTime";
constexpr const char* documentPoints = CavantorConstants::ATTRIBUTE_SEASON_REWARDPOINTS;
constexpr const char* documentStage = CavantorConstants::ATTRIBUTE_SEASON_STAGE;

/// The preference that counts the payments taken back since the season screen last said so.
constexpr const char* takenBackKey = "SeasonTakenBackElsewhere";

/// A stored free state may be anything but `Lock`; a video reward never is in its animation.
RewardState storedState(const Json& value, RewardState highest) {
    const int state = value.asInt();
    return state >= 1 && state <= int(highest) ? RewardState(state) : RewardState::Lock;
}

/// The first reward of that type and id over the season's stages, free or for a video.
const SeasonReward* findStageReward(SeasonRewardType type, int id) {
    for (const SeasonStage& stage : SeasonHandler::instance->seasonStages) {
        for (const SeasonReward* reward : {&stage.free, &stage.video})
            if (reward->type == type && reward->id == id)
                return reward;
    }
    return nullptr;
}

/// The profile finds the pictures of every reward that the season gives.
[[maybe_unused]] const bool rewardPicturesAreFound = [] {
    RewardFinders::season = [](RewardKind kind, int id) -> std::optional<RewardPictures> {
        const SeasonRewardType type = kind == RewardKind::StrikerSkin ? SeasonRewardType::StrikerSkin
                                      : kind == RewardKind::PuckSkin  ? SeasonRewardType::PuckSkin
                                                                      : SeasonRewardType::PhotoFrame;
        const SeasonReward* reward = findStageReward(type, id);
        return reward ? std::optional(RewardPictures{reward->icon, reward->texture}) : std::nullopt;
    };
    return true;
}();

/// The players' cards carry the season, so that a won skin shows only within its own season.
[[maybe_unused]] const bool cardsKnowTheSeason = [] {
    PhotonLauncher::currentSeasonIndex = [] { return SeasonHandler::seasonIndex; };
    return true;
}();

[[maybe_unused]] const bool readsItsSettings = (readSettings(SettingsStep::offers, &SeasonHandler::setConfig), true);

/// How far a reward has gone on its way to being taken: the further of two devices' states stands, and one taken on
/// either is taken, once.
int progressOf(const Json& state) {
    constexpr std::array<int, 5> progress{/*Lock*/ 0, /*Collected*/ 4, /*Avaliable*/ 3, /*Unlock*/ 1, /*Animation*/ 2};
    const int value = state.asInt();
    return value >= 0 && value < std::ssize(progress) ? progress[std::size_t(value)] : 0;
}

bool isFurther(const Json& state, const Json& than) {
    return progressOf(state) > progressOf(than);
}

/// The keys of a row of the document: each reward's state, and the ledger key of the device that took it.
struct RowKeys {
    const char* state;
    const char* claimedBy;
};
constexpr std::array rowKeys{RowKeys{"freeRewardState", "freeClaimedBy"},
                             RowKeys{"videoRewardState", "videoClaimedBy"}};

/// The season's points that a copy of its document has earned, those spent on the stages passed included.
int earnedPoints(const Json& document) {
    const std::vector<SeasonStage>& stages = SeasonHandler::instance->seasonStages;
    const int stage = std::clamp(document[documentStage].asInt(), 0, SeasonHandler::stageCount);
    int earned = std::max(document[documentPoints].asInt(), 0);
    for (std::size_t passed = 0; passed < std::size_t(stage) && passed < stages.size(); ++passed)
        earned += stages[passed].requiredPoints;
    return earned;
}

int spentPoints(int stage) {
    const std::vector<SeasonStage>& stages = SeasonHandler::instance->seasonStages;
    int spent = 0;
    for (std::size_t passed = 0; passed < std::size_t(stage) && passed < stages.size(); ++passed)
        spent += stages[passed].requiredPoints;
    return spent;
}

/// Of two seasons the later stands whole. In the same season, each reward stands as far as either device took it, the
/// stage as far as either went, and the points earned on both add up: those of the server's copy, and what the device
/// earned since the copy that it last shared with the server, which it knows only in the same season (else the more
/// of the two stand). Each stage passed spends its points once, though it was claimed on both.
std::string mergedSeason(const Json& server, const Json& own, const Json& base) {
    const auto startOf = [](const Json& document) { return document[documentSeasonStart].asLong(); };
    if (!own.isObject() || startOf(server) > startOf(own))
        return server.dump();
    if (startOf(own) > startOf(server))
        return own.dump();
    Json rows = mergedEntries(server["Season"], own["Season"], base["Season"],
                              [](const Json& theirs, const Json& mine, const Json& /*before*/) {
                                  Json row = theirs;
                                  for (const RowKeys& keys : rowKeys) {
                                      // The taker goes with the state. A reward taken on both stays the server's
                                      // claim, which came first: the device whose claim it replaces pays it back.
                                      const Json& further =
                                          isFurther(mine[keys.state], theirs[keys.state]) ? mine : theirs;
                                      row.set(keys.state, further[keys.state]);
                                      if (further.has(keys.claimedBy))
                                          row.set(keys.claimedBy, further[keys.claimedBy]);
                                  }
                                  return row;
                              });
    // A copy from before the document carried points and stage leaves the device's own.
    if (!server[documentPoints].isInteger() || !server[documentStage].isInteger())
        return Json(own).set("Season", std::move(rows)).dump();
    const int stage =
        std::clamp(std::max(server[documentStage].asInt(), own[documentStage].asInt()), 0, SeasonHandler::stageCount);
    const bool baseKnown = base.isObject() && startOf(base) == startOf(server) && base[documentPoints].isInteger();
    const int earned = baseKnown ? earnedPoints(server) + earnedPoints(own) - earnedPoints(base)
                                 : std::max(earnedPoints(server), earnedPoints(own));
    return Json::object({{"Season", std::move(rows)},
                         {documentSeasonStart, startOf(server)},
                         {documentPoints, std::max(earned - spentPoints(stage), 0)},
                         {documentStage, stage}})
        .dump();
}

/// The backend keeps the season's document. A restored copy is taken in at once: the next upload is built from it.
[[maybe_unused]] const bool backendKeepsTheSeason = [] {
    ownDocument(CavantorConstants::SEASON_SAVE_STORAGE_KEY,
                {[] { return SeasonHandler::instance->GetSeasonDataString(); },
                 [] { SeasonHandler::instance->takeInRestoredCopy(); }, &mergedSeason});
    return true;
}();

/// The points of a match are counted afresh once their burst has been shown.
[[maybe_unused]] const bool pointsCountAfresh = [] {
    CoinAdder::pointsShown = [] { SeasonHandler::SeasonPoints = 0; };
    return true;
}();

/// The items wear the season's skins, and list its boards among theirs.
[[maybe_unused]] const bool itemsWearTheSeason = [] {
    WonSkinSources::season = []() -> const WonSkins* { return &*SeasonHandler::instance; };
    WonSkinSources::seasonBoards = []() -> const std::vector<BoardSkin>* {
        return &SeasonHandler::instance->boardSkinList;
    };
    return true;
}();

} // namespace

SeasonHandler::SeasonHandler() {
    loadStageTable();
}

void SeasonHandler::loadStageTable() {
    const Json table = loadDataTable("season");
    seasonStages = readRows(table["stages"], [](const Json& row) {
        return SeasonStage{row["requiredPoints"].asInt(), readReward(row["free"]), readReward(row["video"])};
    });
    const Json& points = table["points"];
    for (std::size_t arena = 0; arena < onlineRewardPoint.size(); ++arena)
        onlineRewardPoint[arena] = points["win"][arena].asInt(onlineRewardPoint[arena]);
    pwfRewardPoint = points["friends"].asInt(pwfRewardPoint);
    looseRewardPoint = points["loss"].asInt(looseRewardPoint);
    challengeRewardPoint = points["challenge"].asInt(challengeRewardPoint);
}

void SeasonHandler::restart() {
    *instance = SeasonHandler();
    IsSeasonEnable = false;
    currentSeasonIndex = seasonIndex;
    SeasonPoints = 0;
    diwali_bonus = false;
    server_SeasonID = -1;
    next_server_SeasonID = 0;
    server_SeasonStartTime = server_SeasonNoofDay = 0;
    isTimerRun = false;
}

void SeasonHandler::setMyRewardPoint(int points) {
    myRewardPoint = points;
    SaveLoad::savedGames.setSeasonRewardPoint(points);
    seasonPointsEvent.emit(points);
}

void SeasonHandler::setMyCurrentStage(int stage) {
    myCurrentStage = std::min(stage, stageCount);
    SaveLoad::savedGames.setSeasonCurrentStage(myCurrentStage);
    seasonStageEvent.emit(stage);
}

void SeasonHandler::setTimerValue(std::string text) {
    timerValue = std::move(text);
    seasonTimerEvent.emit(timerValue);
}

void SeasonHandler::setSeasonEnable(bool enable) {
    IsSeasonEnable = enable;
    seasonSeasonEnableEvent.emit(enable);
}

void SeasonHandler::start() {
    setMyRewardPoint(SaveLoad::savedGames.seasonRewardPoint);
    setMyCurrentStage(SaveLoad::savedGames.seasonCurrentStage);
    if (preferences().hasKey(storageKey))
        LoadDataSeason();
    else
        SaveDataSeason(false);
    restoreNoAdsWindow();
    restoreExtraRewardWindow();
}

const SeasonStage* SeasonHandler::currentStage() const {
    return myCurrentStage >= 0 && myCurrentStage < std::ssize(seasonStages)
               ? &seasonStages[static_cast<std::size_t>(myCurrentStage)]
               : nullptr;
}

void SeasonHandler::AddSeasonPoint(int points) {
    SeasonPoints += points;
    setMyRewardPoint(points + myRewardPoint);
    if (!currentStage())
        setMyCurrentStage(stageCount);
    // The rewards unlock when the season screen next opens. The points go up at once, below a stage too: a copy that
    // another device uploads meanwhile would be restored over them.
    SaveDataSeason(true);
}

void SeasonHandler::updateSeasonPoint() {
    const SeasonStage* stage = currentStage();
    if (!stage)
        setMyCurrentStage(stageCount);
    else if (myRewardPoint >= stage->requiredPoints)
        CheckRewardUnlock();
}

void SeasonHandler::CheckRewardUnlock() {
    const auto s = static_cast<std::size_t>(myCurrentStage);
    if (s == 0) {
        for (SeasonReward* reward : {&seasonStages[0].free, &seasonStages[0].video})
            if (reward->state != RewardState::Collected)
                reward->state = RewardState::Avaliable;
    } else if (s < seasonStages.size()) {
        RewardState& free = seasonStages[s].free.state;
        if (seasonStages[s - 1].free.state == RewardState::Collected && free != RewardState::Collected &&
            free != RewardState::Avaliable)
            free = RewardState::Animation;
    }
    SaveDataSeason(true);
}

void SeasonHandler::updateSeasonPoint_AT_COLLECT_REWARD() {
    const SeasonStage* stage = currentStage();
    if (!stage) {
        setMyCurrentStage(stageCount);
        return;
    }
    if (myRewardPoint < stage->requiredPoints)
        return;
    setMyRewardPoint(myRewardPoint - stage->requiredPoints);
    setMyCurrentStage(myCurrentStage + 1);
    if (myCurrentStage == stageCount)
        raiseAchievement(ACHIEVEMNT_ID::REACH_TIER_20_IN_X_SEASON_PASS, 1);
    raiseTask(QUEST_ID::UNLOCK_X_TIER_IN_SEASON_PASS, 1);
}

void SeasonHandler::AnimationCompleteState() {
    if (SeasonStage* stage = const_cast<SeasonStage*>(currentStage())) {
        for (SeasonReward* reward : {&stage->free, &stage->video})
            if (reward->state != RewardState::Collected)
                reward->state = RewardState::Avaliable;
        SaveDataSeason(true);
    }
}

float SeasonHandler::getSliderValue() const {
    const SeasonStage* stage = currentStage();
    if (!stage)
        return 1;
    return stage->requiredPoints > 0 ? float(myRewardPoint) / float(stage->requiredPoints) : 1.0f;
}

void SeasonHandler::SaveDataSeason(bool saveDataOnServer) {
    const std::string document = GetSeasonDataString();
    // What a save leaves as it was has gone up with an earlier one, or is owed since.
    const bool changed = preferences().getString(storageKey) != document;
    preferences().setString(storageKey, document);
    if (!saveDataOnServer)
        return;
    SaveLoad::savedGames.setLocalVersion(SaveLoad::savedGames.localVersion + 1);
    // The document goes up with the store's, and is owed until the server has it: a claim kept on this device alone
    // would be taken back by the next copy that another device uploads.
    HttpRequestHandler* client = HttpRequestHandler::Instance();
    if (changed && client && PlayerProfileManager::instance && PlayerProfileManager::instance->isUserPresent())
        client->addHttpRequest(HTTP_STATE::ALL_STORE_DATA_API);
}

std::string SeasonHandler::GetSeasonDataString() const {
    Json rows = Json::array();
    for (const SeasonStage& stage : seasonStages) {
        Json row =
            Json::object({{"freeRewardState", int(stage.free.state)}, {"videoRewardState", int(stage.video.state)}});
        if (!stage.free.claimedBy.empty())
            row.set("freeClaimedBy", stage.free.claimedBy);
        if (!stage.video.claimedBy.empty())
            row.set("videoClaimedBy", stage.video.claimedBy);
        rows.push(std::move(row));
    }
    const std::int64_t start = platform::parseLong(preferences().getString(seasonStartKey, "0")).value_or(0);
    return Json::object({{"Season", rows},
                         {documentSeasonStart, start},
                         {documentPoints, myRewardPoint},
                         {documentStage, myCurrentStage}})
        .dump();
}

void SeasonHandler::LoadDataSeason() {
    // What cannot be read is left as it stands, from the failing entry on.
    const std::optional<Json> document = Json::tryParse(preferences().getString(storageKey));
    const Json& rows = document ? (*document)["Season"] : Json();
    std::size_t index = 0;
    for (const Json& row : rows.items()) {
        if (index >= seasonStages.size() || !row.isObject())
            break;
        seasonStages[index].free.state = storedState(row["freeRewardState"], RewardState::Animation);
        seasonStages[index].video.state = storedState(row["videoRewardState"], RewardState::Unlock);
        seasonStages[index].free.claimedBy = row["freeClaimedBy"].asString("");
        seasonStages[index].video.claimedBy = row["videoClaimedBy"].asString("");
        ++index;
    }
    LoadListData();
}

void SeasonHandler::takeInRestoredCopy() {
    // What is given back here reaches the disk in one write with the merged copy that the restore has just put in the
    // document, that of the frame's preferences: a kill keeps both or neither, so the reward is neither paid twice nor
    // taken back twice. Nothing between the two may write the store at once.
    // An adoption takes the found profile's balances whole, with nothing of this device's to give back.
    const std::vector<SeasonStage> before =
        MenuProfilePanels::isProfileUpdate ? std::vector<SeasonStage>() : seasonStages;
    LoadDataSeason();
    const std::string mine = BalanceLedger::key();
    for (std::size_t index = 0; index < std::min(before.size(), seasonStages.size()); ++index) {
        const auto paidHere = [&](const SeasonReward& was) {
            return was.state == RewardState::Collected && was.claimedBy == mine;
        };
        for (const bool isVideo : {false, true}) {
            const SeasonReward& was = isVideo ? before[index].video : before[index].free;
            const SeasonReward& now = isVideo ? seasonStages[index].video : seasonStages[index].free;
            if (!mine.empty() && paidHere(was) && now.state == RewardState::Collected && !now.claimedBy.empty() &&
                now.claimedBy != mine && giveBack(now))
                takenBackEvent.emit(index, isVideo);
        }
    }
    const std::optional<Json> document = Json::tryParse(preferences().getString(storageKey));
    if (!document)
        return;
    // The copy goes on in its own season: the next configuration resets it only if that season is over.
    if (const Json& start = (*document)[documentSeasonStart]; start.isInteger()) {
        preferences().setString(seasonStartKey, std::to_string(start.asLong()));
        preferences().save();
    }
    if (const Json& points = (*document)[documentPoints]; points.isInteger() && points.asInt() >= 0)
        setMyRewardPoint(points.asInt());
    if (const Json& stage = (*document)[documentStage]; stage.isInteger() && stage.asInt() >= 0)
        setMyCurrentStage(stage.asInt());
    copyTakenInEvent.emit();
}

bool SeasonHandler::giveBack(const SeasonReward& reward) {
    EconomyManager& economy = *EconomyManager::instance;
    switch (reward.type) {
    case SeasonRewardType::Coin:
        economy.setMasterCoins(std::max<std::int64_t>(economy.masterCoins() - reward.value, 0));
        economy.SaveCoins();
        break;
    case SeasonRewardType::Gems:
        economy.setMasterDiamonds(std::max<std::int64_t>(economy.masterDiamonds() - reward.value, 0));
        economy.SaveDiamonds();
        break;
    case SeasonRewardType::AIM_BOOSTER:
        SaveLoad::savedGames.addBooster(-std::min(reward.value, SaveLoad::savedGames.getBooster()));
        break;
    default:
        // A look, the gold name or a window of no ads is the player's once, however often it was taken.
        return false;
    }
    economy.updateAllUI();
    preferences().setInt(takenBackKey, preferences().getInt(takenBackKey) + 1);
    preferences().save();
    return true;
}

bool SeasonHandler::wasTakenBackElsewhere() {
    return preferences().getInt(takenBackKey) > 0;
}

void SeasonHandler::forgetTakenBack() {
    preferences().deleteKey(takenBackKey);
    preferences().save();
}

void SeasonHandler::keep(const SeasonReward& reward) {
    switch (reward.type) {
    case SeasonRewardType::StrikerSkin:
        strikerSkinList.push_back({.id = reward.id,
                                   .strikerIcon = reward.icon,
                                   .strikerTexture = reward.texture,
                                   .strikerName = reward.name});
        break;
    case SeasonRewardType::PuckSkin:
        puckSkinList.push_back({.id = reward.id,
                                .puckIcon = reward.icon,
                                .puckTexture = reward.texture,
                                .pucksMultiIcon = reward.puckIcon2,
                                .puckName = reward.name});
        break;
    case SeasonRewardType::Boards:
        boardSkinList.push_back(
            {.id = reward.id, .boardIcon = reward.icon, .boardTexture = reward.texture, .boardName = reward.name});
        break;
    case SeasonRewardType::PhotoFrame:
        frameSkinList.push_back({.id = reward.id, .frameIcon = reward.icon, .frameName = reward.name});
        break;
    case SeasonRewardType::Avatars: avatarSkinList.push_back({.id = reward.id, .avatarIcon = reward.icon}); break;
    default: break;
    }
}

void SeasonHandler::LoadListData() {
    strikerSkinList.clear();
    puckSkinList.clear();
    boardSkinList.clear();
    frameSkinList.clear();
    avatarSkinList.clear();
    for (const SeasonStage& stage : seasonStages)
        for (const SeasonReward* reward : {&stage.free, &stage.video})
            if (reward->state == RewardState::Collected)
                keep(*reward);
}

const SeasonReward* SeasonHandler::findReward(SeasonRewardType type, int id) const {
    for (const SeasonStage& stage : seasonStages)
        for (const SeasonReward* reward : {&stage.free, &stage.video})
            if (reward->type == type && reward->id == id)
                return reward;
    return nullptr;
}

Picture SeasonHandler::getStrikerSkinIcon(int skinValue) const {
    const SeasonReward* reward = findReward(SeasonRewardType::StrikerSkin, skinValue);
    return reward ? reward->icon : Picture();
}
Picture SeasonHandler::getPuckSkinIcon(int skinValue) const {
    const SeasonReward* reward = findReward(SeasonRewardType::PuckSkin, skinValue);
    return reward ? reward->puckIcon2 : Picture();
}
Picture SeasonHandler::getPuckSingleSkinIcon(int skinValue) const {
    const SeasonReward* reward = findReward(SeasonRewardType::PuckSkin, skinValue);
    return reward ? reward->icon : Picture();
}
Picture SeasonHandler::getFrameIcon(int ID) const {
    const SeasonReward* reward = findReward(SeasonRewardType::PhotoFrame, ID);
    return reward ? reward->icon : Picture();
}
Picture SeasonHandler::getAvatarIcon(int ID) const {
    const SeasonReward* reward = findReward(SeasonRewardType::Avatars, ID);
    return reward ? reward->icon : Picture();
}
std::string SeasonHandler::getStrikerName(int skinValue) const {
    const SeasonReward* reward = findReward(SeasonRewardType::StrikerSkin, skinValue);
    return reward ? reward->name : WonSkins::getStrikerName(skinValue);
}
std::string SeasonHandler::getSeasonPuckName(int skinValue) const {
    const SeasonReward* reward = findReward(SeasonRewardType::PuckSkin, skinValue);
    return reward ? reward->name : WonSkins::getSeasonPuckName(skinValue);
}

} // namespace game
