/*
 * Brings GlobalInfo up and handles a few app-wide matters. onCreate loads the profile, sets the
 * frame timing and fills the tables and room code; onStart then adopts the saved choices, which
 * relies on the loaded profile, and sets off the quests and the menu's quest panels. The rest
 * stores the leaderboard filter, counts closed interstitials and reports whether the network can
 * be reached.
 */
#include "game/core/global_info.h"

#include "engine/scene/fields.h"
#include "game/core/data_table.h"
#include "game/core/dont_destroy_on_load_manager.h"
#include "game/core/menu_facets/offers.h"
#include "game/core/menu_facets/quest_panels.h"
#include "game/core/save_load.h"
#include "game/core/zyndar_constant.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/tasks/task_designer.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace game {
namespace {

using platform::Json;

// A configured step of 0.02 s becomes 0.004 s, that is 250 fixed steps a second instead of 50.
constexpr int discStepsPerConfiguredStep = 5;
constexpr int targetFrameRate = 60;
constexpr int interstitialsBeforeOffer = 2;

GlobalInfo::LobbyInfo readArena(const Json& row) {
    return {.name = row["name"].asString(),
            .entryFees = row["entryFee"].asInt(),
            .prizeValue = row["prize"].asInt(),
            .loseXPs = row["loseXp"].asInt(),
            .winXPs = row["winXp"].asInt(),
            .difficultyMode = toDifficulty(row["difficulty"].asInt()),
            .boardNumber = row["board"].asInt()};
}

GlobalInfo::ComputerModeWinRewards readComputerReward(const Json& row) {
    return {.coinReward = row["coins"].asInt(), .winXp = row["winXp"].asInt(), .loseXp = row["loseXp"].asInt()};
}

GlobalInfo::IAPDATA readPack(const Json& row) {
    return {.offerValue = row["offerAmount"].asInt(),
            .actualValue = row["amount"].asInt(),
            .percentageValue = row["extraPercent"].asInt(),
            .isOffer = row["isOffer"].asBool()};
}

} // namespace

SCENE_COMPONENT(GlobalInfo);

void GlobalInfo::onCreate() {
    SaveLoad::Load();
    // When keepFirst refuses this object, the frame timing, tables and room code are left as the
    // first GlobalInfo set them.
    if (!DontDestroyOnLoadManager::keepFirst(inst, *this))
        return;
    // From the configured step, not the current one, which a restart would shrink again.
    frameTime().fixedStep = Time::configuredFixedStep / discStepsPerConfiguredStep;
    frameTime().targetFrameRate = targetFrameRate;
    loadTables();
    loadRoomCode();
}

void GlobalInfo::onStart() {
    adoptSavedChoices();
    if (DataHandler::QuestEnable && DataHandler::Instance) {
        if (TaskDesigner::Instance)
            TaskDesigner::Instance->Init();
        // Runs with or without a TaskDesigner, but after its Init when there is one.
        DataHandler::Instance->CallToCheckAHV();
    }
    if (MenuQuestPanels::instance)
        MenuQuestPanels::instance->onComepeteMove();
}

void GlobalInfo::loadTables() {
    const Json arenas = loadDataTable("arenas");
    lobbyData = readRows(arenas["arenas"], readArena);
    // Read from the same rows as lobbyData, so one index serves both lists; skipping or sorting
    // rows in just one of them would give arenas the wrong pictures.
    lobbyImagesSprites = readRows(arenas["arenas"], [](const Json& row) { return Picture(row["picture"].asString()); });
    ratioOfLobbySelection = arenas["ratioOfLobbySelection"].asInt();
    computerModeWinRewards = readRows(arenas["computerRewards"], readComputerReward);

    const Json packs = loadDataTable("shop_packs");
    coinIAPDatas = readRows(packs["coins"], readPack);
    gemsIAPDatas = readRows(packs["gems"], readPack);
    aimBoosterIAPDatas = readRows(packs["aimBoosters"], readPack);

    // These two come from the build settings rather than a data table.
    appUrl = platform::buildSettings().storePageUrl;
    privacyPolicy = platform::buildSettings().privacyPolicyUrl;
}

void GlobalInfo::loadRoomCode() {
    constexpr const char* key = "playWithFriendRoomCode";
    auto& preferences = platform::preferences();
    // Drawn when no code is stored yet and saved at once, so that later runs read the same one.
    // Both bounds have six digits, so the code never starts with a zero.
    if (!preferences.hasKey(key)) {
        preferences.setInt(key, platform::random().range(100'000, 999'999));
        preferences.save();
    }
    myPlayWithFriendRoomCode = preferences.getInt(key);
}

void GlobalInfo::ResetLeaderBoardFilterData(std::string country, std::string date) {
    Country = std::move(country);
    Date = std::move(date);
    if (MenuOffers::instance)
        MenuOffers::instance->HandleMadeINdiaBUtton();
}

void GlobalInfo::InterestialAdClosed(bool incrementAdsCounter) {
    if (incrementAdsCounter)
        ++adsShownCounter;
    const bool hasAds = !SaveLoad::savedGames.isRemoveAds && !SaveLoad::savedGames.isRemoveAdsSeason;
    // The third counted ad is the first to pass, as 3 > 2, and later ones pass too because the
    // counter is not reset here. Either kind of ad removal keeps the flag from being set.
    if (MenuOffers::instance && adsShownCounter > interstitialsBeforeOffer && hasAds)
        ZyndarConstant::isAdClosed = true;
}

bool GlobalInfo::CheckInternetConnectionNew() {
    return platform::device().isNetworkReachable();
}

} // namespace game
