#include "app/driver/menu_tour.h"

#include "app/driver/commands.h"
#include "engine/errors.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/replies/rankings.h"
#include "game/core/player_profile_manager.h"
#include "game/core/scene_names.h"
#include "game/events/challenge_chest/timer_challenge_reward_ui.h"
#include "game/events/challenges_handler.h"
#include "game/events/event_clock.h"
#include "game/events/event_handler.h"
#include "game/events/event_screens.h"
#include "game/items/boards_manager.h"
#include "game/items/booster_handler.h"
#include "game/items/free_coin_handler.h"
#include "game/items/item_manager.h"
#include "game/items/item_upgrade_popup_handler.h"
#include "game/items/puck_manager.h"
#include "game/items/shop_data_manager.h"
#include "game/items/slider_manager.h"
#include "game/items/striker_manager.h"
#include "game/items/striker_store_data.h"
#include "game/localisation/localise.h"
#include "game/menus/blocked_ui_popup.h"
#include "game/menus/menu_screen.h"
#include "game/menus/screen_holder.h"
#include "game/menus/ui_manager.h"
#include "game/menus/ui_manager/menu_access.h"
#include "game/progression/achievements/data_handler.h"
#include "game/progression/leaderboard/leader_board_data_manager.h"
#include "game/progression/league_data_handler.h"
#include "game/progression/quests/achievement_unlock_script.h"
#include "game/progression/quests/quest_progress_script.h"
#include "game/progression/reward_engine.h"
#include "game/progression/reward_manager.h"
#include "game/progression/season_handler.h"
#include "game/progression/season_screens.h"
#include "game/progression/tasks/task_designer.h"
#include "game/social/push_handler.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "services/backend/game_config.h"

#include <array>
#include <map>
#include <utility>

namespace app {
namespace {

using namespace game;
using namespace game::menu_access;
using Opener = void (*)(UIManager& menu);

constexpr float secondsToSettle = 0.8f;

void openLobby(UIManager& menu, PlayType type) {
    menu.Button_PlayOnline();
    menu.Button_1vs1_GameSelect(int(type));
}

/// A friend who came through this player's invitation has thanked them.
void showInviteReward(UIManager& menu) {
    PlayerProfileManager::GiftsRecievedData gift;
    gift.giftId = PlayerProfileManager::GiftsRecievedData::inviteReturnGift;
    gift.giftAutoId = 1;
    gift.userName = "Asha Ramaswamy";
    gift.avtar = 3;
    PlayerProfileManager::giftsRecieved.push_back(gift);
    menu.handleAppInviteRewards();
    // Held on, it would be offered again by every menu that the tour opens next.
    PlayerProfileManager::giftsRecieved.pop_back();
}

void openBoards(UIManager& menu) {
    menu.Button_PlayOffline();
    menu.Button_1vs1_GameSelect(int(PlayType::POOL_TYPE));
}

void openRules(UIManager& menu, PlayType type) {
    openLobby(menu, type);
    menu.openInfoPanel(true);
}

/// At a level that shows every state of a card: owned, on offer, for sale and out of reach.
void openItems(UIManager& menu, ItemKind tab) {
    constexpr int level = 4;
    economy().setMasterXpLevel(level);
    StrikerStoreData& store = *StrikerStoreData::instance;
    store.striker(1).isOneTimeUse = store.puck(4).isOneTimeUse = store.board(1).isOneTimeUse = true;
    menu.Button_ItemButton();
    findComponent<ItemManager>()->ActiveItemPanel(tab);
}

void openEvent(int slot) {
    scheduleEvents();
    EventHandler::Instance->HandleEventMainMenuPopup(true);
    EventHandler::Instance->HandleEventLevelPanelPopup(true, slot);
}

/// The rotating-board event's board as its reply brings it: ten players, two of them friends, and the player 12th.
/// The board is shown as if the player had no backend id yet, so that no reply of the services replaces it.
void openEventBoard(UIManager& menu, UIEventLeaderboardPopup::Tab tab, bool withFriends = true) {
    constexpr std::array<const char*, 10> names{{"Asha Ramaswamy", "Kiran", "Priyanka Venkataraman", "Arjun", "Dev",
                                                 "Sana Qureshi", "Vikram", "Lakshmi", "Rohan", "Meera"}};
    constexpr int firstFriend = 1042;
    scheduleEvents();
    std::vector<SocialData>& friends = SocialNetworkHandler::Instance->challengableFrList;
    friends.clear();
    if (withFriends)
        friends = {SocialData{.userId = firstFriend, .playerName = names[0]},
                   SocialData{.userId = firstFriend + 6, .playerName = names[6]}};
    platform::Json top = platform::Json::array();
    for (int i = 0; i < std::ssize(names); ++i)
        top.push(platform::Json::object({{"userId", firstFriend + i},
                                         {"rank", i + 1},
                                         {"playerName", names[static_cast<std::size_t>(i)]},
                                         {"value", 2400 - 170 * i},
                                         {"xpLevel", 30 - 2 * i},
                                         {"countryFlag", i},
                                         {"playerimagevalue", i == 1 ? -1 : i},
                                         {"picUrl", "http://pictures.invalid/kiran.png"}}));
    const int userId = std::exchange(player().playerUser_Id, -1);
    const platform::Json mine = platform::Json::object({{"userId", -1},
                                                        {"rank", 12},
                                                        {"playerName", player().PlayerName()},
                                                        {"value", 640},
                                                        {"xpLevel", 1},
                                                        {"countryFlag", player().playerFlagValue},
                                                        {"playerimagevalue", 2}});
    EventHandler::Instance->HandleEventLeaderBoardPanel(true, 2);
    menu.callAfter(secondsToSettle / 2, [tab, userId, reply = platform::Json::object({{"top", top}, {"mine", mine}})] {
        UIEventLeaderboardPopup::Instance->selectTab(tab);
        onLeaderboard(HTTP_STATE::UPDATE_EVENT_WORLD_LEADERBOARD, reply);
        player().playerUser_Id = userId;
    });
}

/// The rotating-board event's panel, its rules already read, with no ticket left: it offers gems and the ticket pack.
void openEventOutOfTickets() {
    preferences().setInt("Event_Rules_Show_2", 1);
    openEvent(2);
    Event& event = EventHandler::Instance->getEventAtIndex(2);
    event.SubEventTicket(event.eventTicket);
    UIEventPlayView::Instance->SetTicketsAndTimers();
}

void openItemHelp(UIManager& menu) {
    UIManager::showingHelpForItems = true;
    menu.Button_ItemButton();
}

void openAlone(UIManager& menu, GameState screen) {
    menu.currentState = screen;
    menu.ActivePanel(screen, false, false, TOP_BAR_HIDDEN, false);
}

void openShopAt(UIManager& menu, std::string_view section) {
    menu.Button_ShopButton();
    const Node& shop = ShopDataManager::Insatnce->node();
    menu.callAfter(secondsToSettle / 2,
                   [&shop, section] { shop.getInChildren<ScrollView>()->scrollTo(*shop.find(section)); });
}

/// Every entry beside the home screen's board at once, as a player online with a running event may see them.
void showEveryOfferEntry(UIManager& menu) {
    Node& offers = *menu.node().find("Home/Offers");
    for (Node* holder : {&offers, offers.find("Events")})
        for (const auto& component : holder->components())
            component->setEnabled(false);
    for (const char* entry : {"Bundle", "OpenBoosterSale", "OpenRemoveAds", "OpenEvents", "ShowAd", "OtherGame"})
        menu.node().find("Home")->find(entry)->setActive(true);
}

/// The social screen with a friend, a player asked, a request and two gifts, as it looks in use.
void openSocialInUse(UIManager& menu, SocialManager::Tab tab) {
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    const SocialData friendData{.userId = 1042,
                                .playerName = "Asha Ramaswamy",
                                .masterXpLevel = 12,
                                .playerimagevalue = 3,
                                .winnings = 150,
                                .totalWins = 4,
                                .totalLost = 1};
    const SocialData asked{
        .userId = 1077, .playerName = "Vikram", .masterXpLevel = 3, .playerimagevalue = 8, .isSearchedData = true};
    social.challengableFrList = {friendData};
    social.searchedFriendList = {asked};
    social.updateFinalList(true);
    social.requestedFrList = {
        SocialData{.userId = 1099, .playerName = "Meena", .masterXpLevel = 7, .playerimagevalue = 5}};
    social.inboxGiftsList = {SocialData{.userId = 1042,
                                        .playerName = "Asha Ramaswamy",
                                        .playerimagevalue = 3,
                                        .giftAmount = 500,
                                        .giftId = GIFT_ITEM_TYPE::COINS,
                                        .giftAutoId = 9001},
                             SocialData{.userId = 1042,
                                        .playerName = "Asha Ramaswamy",
                                        .playerimagevalue = 3,
                                        .giftAmount = 50,
                                        .giftId = GIFT_ITEM_TYPE::DIAMONDS,
                                        .giftAutoId = 9002}};
    menu.showSocialScreen(tab, false);
}

void openSocialGift(UIManager& menu) {
    openSocialInUse(menu, SocialManager::FRIENDS_TAB);
    SocialManager::Instance->openGiftOptions(SocialNetworkHandler::Instance->challengableFrList.front());
}

void showPush(const char* type) {
    PushHandler::Instance->onMessageReceived({{"senderId", "1042"},
                                              {"senderName", "Asha Ramaswamy"},
                                              {"XP", "12"},
                                              {"pushType", type},
                                              {"giftItemType", "1"}});
}

/// The map of a player who has won the first few levels, one with a crown and one timed level with its chest.
void openChallengeMap(UIManager& menu) {
    constexpr int won = 5;
    for (int index = 0; index < won; ++index) {
        ChallengeData& level = *ChallengesHandler::instance->level(index);
        level.isUnlock = level.isPlayed = true;
        level.noOfStar = 1 + index % 3;
        level.hasTakenCrown = index == 2;
        level.hasEearnedChest = level.hasOpenedChest = level.isTimed();
    }
    ChallengesHandler::instance->level(won)->isUnlock = true;
    menu.Button_Challenge();
}

void openChallengeChest(UIManager& menu) {
    openChallengeMap(menu);
    ChallengeData& timed = *ChallengesHandler::instance->level(4);
    timed.hasOpenedChest = false;
    TimerChallengeRewardUI::Instance->setData(timed);
}

/// With the gift and the first video taken, at a level that has the slots.

void openVideoSlots(UIManager& menu) {
    FreeCoinHandler::instance->CollectFreeCoin();
    FreeCoinHandler::instance->CollectReward();
    FreeCoinHandler::markCollected(0);
    const int level = std::exchange(economy().MasterXpLevel, 3);
    menu.Button_FreeCoinReward();
    economy().MasterXpLevel = level;
}

/// The rankings of a registered player: the local backend registers him first, and the league tab asks again.
void openLeaderboard(UIManager& menu) {
    constexpr int leagueTab = 1;
    if (!PlayerProfileManager::instance->isUserPresent()) {
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::WELCOME_API);
        menu.callAfter(secondsToSettle / 4, [] {
            if (LeaderBoardDataManager::instance)
                LeaderBoardDataManager::instance->selectTab(leagueTab);
        });
    }
    menu.Button_LeaderBoards();
}

/// The season as the local backend schedules it, so that its countdowns show a real end.
void runSeason() {
    const services::GameConfig settings;
    SeasonHandler::setConfig(settings.forRequest(platform::Json::object(), platform::clock().utcMilliseconds()));
}

/// A season that runs, with the first stage's rewards waiting, one collected further on and a few points.
void openSeason(UIManager& menu) {
    runSeason();
    SeasonHandler& pass = *SeasonHandler::instance;
    pass.AddSeasonPoint(pass.seasonStages[0].requiredPoints + 3);
    menu.Active_SeasonPanel();
}

/// The first stage just collected, with points enough for the second, whose lock is opening.
void openSeasonUnlocking(UIManager& menu) {
    runSeason();
    SeasonHandler& pass = *SeasonHandler::instance;
    pass.AddSeasonPoint(pass.seasonStages[0].requiredPoints + pass.seasonStages[1].requiredPoints);
    menu.Active_SeasonPanel();
    SeasonUIHandler::instance->CollectFreeReward(0);
}

/// Every skin of the season, as if collected.
void winSeasonSkins() {
    runSeason();
    SeasonHandler& pass = *SeasonHandler::instance;
    for (SeasonStage& stage : pass.seasonStages)
        stage.free.state = stage.video.state = RewardState::Collected;
    pass.LoadListData();
}

/// At the level where the season is offered, halfway to the first stage.
void showSeasonCard(UIManager&) {
    economy().setMasterXpLevel(3);
    runSeason();
    SeasonHandler::instance->AddSeasonPoint(SeasonHandler::instance->seasonStages[0].requiredPoints / 2);
}

/// The second day, not yet collected.
void openDailyRewards(UIManager& menu) {
    RewardManager::presentDay = 2;
    RewardManager::isRewardCollect = false;
    menu.Open_DailyRewards();
}

/// Three tasks claimed and two to claim; on the other page the milestone and two achievements to claim.
void reachGoals() {
    std::vector<DailyTask>& set = TaskDesigner::Instance->dailyQuests.Tasks;
    for (std::size_t task = 0; task < set.size(); ++task) {
        set[task].tempCount = set[task].CurrentCount = set[task].MaxCount;
        set[task].IsRewardClaimed = task < 3;
    }
    DataHandler& keeper = *DataHandler::Instance;
    keeper.achievementdata.RewardCount = 3;
    std::vector<Achievement>& list = keeper.getAchievements();
    for (std::size_t a = 0; a < 3; ++a) {
        list[a].currentValue = list[a].TargetValue;
        list[a].IsRewarded = a == 0;
    }
}

/// The banners as they rest on the screen, with the longest texts that they can have.
void openTaskBanner(UIManager& menu) {
    DataHandler::ShowingQuestProgressPopup = true;
    menu.QuestProgressMenu->setActive(true);
    QuestProgressScript::Instance->ShowPopUp(TaskDesigner::Instance->dailyQuests.Tasks.at(0));
}

void openAchievementBanner(UIManager& menu) {
    constexpr int longTitle = 108; // Puck Whisperer! Altire White
    DataHandler::ShowingAchievementUnlockPopup = true;
    menu.AchievementUnlockMenu->setActive(true);
    AchievementUnlockScript::Instance->ShowPopUp(DataHandler::Instance->getAchievements().at(longTitle));
}

} // namespace

void joinLeague(bool promoted, int previousRank) {
    constexpr int places = 20;
    constexpr int myRank = 3;
    constexpr std::int64_t leagueLeft = 36 * 3600 * 1000LL;
    constexpr std::array rivals{"Aarav",  "Meera", "Kabir", "Ishita",    "Rohan", "Ananya",  "Vikram",
                                "Priya",  "Arjun", "Kavya", "Siddharth", "Diya",  "Karthik", "Nila",
                                "Farhan", "Zoya",  "Dev",   "Lakshmi",   "Aditya"};
    const std::int64_t now = RewardEngine::getSystemCurrentSeconds();
    LeagueLeaderboardData league{.MyRank = myRank,
                                 .NewLeagueIndex = 3,
                                 .UserPromoted = promoted,
                                 .MaxUsersAllowed = places,
                                 .promotionZone = {3, 18},
                                 .LeagueResult = previousRank > 0 ? "Available" : "Not Available",
                                 .LeagueRank = previousRank,
                                 .LeagueMaxUsers = places,
                                 .OldLeagueIndex = 2,
                                 .LeagueEndTime = now + leagueLeft,
                                 .CurrentTime = now};
    for (int rank = 1; rank <= places; ++rank) {
        const bool mine = rank == myRank;
        const std::size_t rival = std::size_t(rank - (rank > myRank ? 2 : 1));
        league.leaderBoardEntries.push_back({.Name = mine ? player().PlayerName() : rivals.at(rival),
                                             .avatarId = mine ? player().playerImageValue : rank % 15,
                                             .Coins = 9000 - rank * 410,
                                             .XP = 11 + rank % 5,
                                             .Rank = rank});
    }
    preferences().setInt("LeagueLastRank", 8);
    LeagueDataHandler::instance->leagueLeaderboardData = std::move(league);
    LeagueDataHandler::instance->onLeagueRecord();
}

namespace {

void openNewPosition(UIManager& menu, bool promoted, int previousRank) {
    joinLeague(promoted, previousRank);
    menu.Active_DeActiveNewPositionPopup(true);
}

/// The views that need more than what their files' `opener` does. Any other view is opened by its opener, or else
/// simply shown over the home screen.
// clang-format off
const std::map<std::string, Opener> openers{
    {"FirstLanguagePanel", [](UIManager& menu) { openAlone(menu, GameState::FirstLanguagePanel); }},
    {"Login", [](UIManager& menu) { openAlone(menu, GameState::loginPanel); }},

    {"Items", [](UIManager& menu) { openItems(menu, ItemKind::Striker); }},
    {"HelpSkin",
     [](UIManager& menu) {
         winSeasonSkins();
         openItems(menu, ItemKind::Striker);
     }},
    {"ItemsPucks", [](UIManager& menu) { openItems(menu, ItemKind::Puck); }},
    {"ItemsBoards", [](UIManager& menu) { openItems(menu, ItemKind::Board); }},
    {"StrikerConfirmation", [](UIManager& menu) { openItems(menu, ItemKind::Striker); StrikerManager::instance->SelectStriker(3); }},
    {"PuckConfirmation", [](UIManager& menu) { openItems(menu, ItemKind::Puck); PuckManager::instance->SelectPuckStyle(2); }},
    {"BoardConfirmation", [](UIManager& menu) { openItems(menu, ItemKind::Board); BoardsManager::instance->SelectBoard(1); }},
    {"ItemOffer", [](UIManager&) { ItemUpgradePopupHandler::instance->AssignItemData(); }},

    {"ModeSelectionForRoom", [](UIManager& menu) { menu.Button_PlayWithFriend(); menu.Button_CreateRoom(); }},
    {"BoardSelection", openBoards},
    {"BoardSelectionForSale", [](UIManager& menu) { openItems(menu, ItemKind::Board); menu.Button_HomeButton(); openBoards(menu); SliderManager::GoToDirectState(1); }},
    {"BoardSelectionOutOfReach", [](UIManager& menu) { openBoards(menu); SliderManager::GoToDirectState(17); }},
    {"Lobby", [](UIManager& menu) { openLobby(menu, PlayType::CARROM_TYPE); }},
    {"RulesPage", [](UIManager& menu) { openRules(menu, PlayType::POOL_TYPE); }},
    {"RulesPageForCarrom", [](UIManager& menu) { openRules(menu, PlayType::CARROM_TYPE); }},
    {"RulesPageForFreeStyle", [](UIManager& menu) { openRules(menu, PlayType::FREESTYLE_TYPE); }},
    {"MatchMaking", [](UIManager& menu) { openLobby(menu, PlayType::POOL_TYPE); menu.Button_SelectLobby(0); }},
    {"MatchMakingForFour", [](UIManager& menu) { menu.Button_PlayWithFriend(); menu.Button_CreateRoom(); menu.Button_2vs2_GameSelect(0); }},

    {"Profile", [](UIManager& menu) { menu.Button_ProfileEdit(); }},
    {"ProfileEditor", [](UIManager& menu) { menu.Button_EditProfileEdit(); }},
    {"CountryList", [](UIManager& menu) { menu.openSelectCountry(); }},
    {"FrameList", [](UIManager& menu) { menu.openSelectFrame(); }},

    {"EventsMenu", [](UIManager& menu) { menu.Button_DiwaliEvent(); }},
    {"EventsMenuRunning", [](UIManager& menu) { scheduleEvents(); menu.Button_DiwaliEvent(); }},
    {"EventAnnouncement", [](UIManager& menu) { scheduleEvents(); menu.DiwaliEventPopup->setActive(true); }},
    {"EventPlay", [](UIManager&) { openEvent(2); }},
    {"EventPlayOutOfTickets", [](UIManager&) { openEventOutOfTickets(); }},
    {"EventPlayForLevels", [](UIManager&) { openEvent(0); }},
    {"EventPlayForOnline", [](UIManager&) { openEvent(1); }},
    {"EventRules", [](UIManager&) { EventHandler::Instance->HandleEventRulesPopup(true, 2); }},
    {"EventRulesForLevels", [](UIManager&) { EventHandler::Instance->HandleEventRulesPopup(true, 0); }},
    {"EventLeaderboard", [](UIManager&) { scheduleEvents(); EventHandler::Instance->HandleEventLeaderBoardPanel(true, 2); }},
    {"EventLeaderboardWorld", [](UIManager& menu) { openEventBoard(menu, UIEventLeaderboardPopup::WorldTab); }},
    {"EventLeaderboardFriends", [](UIManager& menu) { openEventBoard(menu, UIEventLeaderboardPopup::FriendsTab); }},
    {"EventLeaderboardNoFriends", [](UIManager& menu) { openEventBoard(menu, UIEventLeaderboardPopup::FriendsTab, false); }},

    {"HelpGameType", [](UIManager& menu) { menu.Button_Click_FTUE_Offline(); }},
    {"HelpPlay", [](UIManager& menu) { openBoards(menu); menu.Active_FTUEPanel(FTUE_PLAY); }},
    {"HelpPuck", openItemHelp},
    {"HelpConfirm", [](UIManager& menu) { openItemHelp(menu); PuckManager::instance->SelectPuckStyle(2); }},
    {"HelpLobbyBoard", [](UIManager& menu) { openLobby(menu, PlayType::POOL_TYPE); menu.Active_FTUEPanel(FTUE_LOBBY_BOARD); }},

    {"Challenges", openChallengeMap},
    {"ChallengeChest", openChallengeChest},

    {"HomeWithOffers", showEveryOfferEntry},
    {"ShopPopup", [](UIManager& menu) { openLobby(menu, PlayType::POOL_TYPE); menu.Button_ShopButton(); }},
    {"ShopGems", [](UIManager& menu) { openShopAt(menu, "Gems"); }},
    {"ShopBoosters", [](UIManager& menu) { openShopAt(menu, "Boosters"); }},
    {"ShopPurchaseFailed", [](UIManager& menu) { menu.Button_ShopButton(); ShopDataManager::Insatnce->Active_PurchasefailPopup(); }},
    {"FreeCoinsWithVideos", openVideoSlots},
    {"InviteJoined", showInviteReward},
    {"FreeBooster", [](UIManager& menu) { GlobalInfo::booster_server_limit_Time = 600'000; openBoards(menu); menu.HandleAimBoosterPopup(true); }},
    {"RemoveAds", [](UIManager& menu) { menu.openRemoveAdsPopUp(); }},
    {"RemoveAds60", [](UIManager& menu) { menu.openRemoveAdsPopUp_60Per(); }},
    {"RemoveAds80", [](UIManager& menu) { menu.openRemoveAdsPopUp_30Per(); }},
    {"RemoveAdsFestival", [](UIManager& menu) { menu.openRemoveAdsNewYear(); }},
    {"RemoveAdsLastChance", [](UIManager& menu) { menu.openRemoveAdsNewYear1(); }},

    {"Social", [](UIManager& menu) { menu.showSocialScreen(SocialManager::FRIENDS_TAB, false); }},
    {"SocialFriends", [](UIManager& menu) { openSocialInUse(menu, SocialManager::FRIENDS_TAB); }},
    {"SocialInbox", [](UIManager& menu) { openSocialInUse(menu, SocialManager::INBOX_TAB); }},
    {"SocialSearch", [](UIManager& menu) { menu.showSocialScreen(SocialManager::SEARCH_TAB, false); }},
    {"SocialGift", openSocialGift},
    {"PushFriendRequest", [](UIManager&) { showPush("2"); }},
    {"PushGift", [](UIManager&) { showPush("1"); }},
    {"PushChallenge", [](UIManager&) { showPush("3"); }},
    {"PushOnline", [](UIManager&) { showPush("4"); }},
    {"PushPlayNow", [](UIManager&) { showPush("5"); }},

    {"Conversion", [](UIManager& menu) { menu.handleConversionAsPopup(true, 12500, 1250, UIManager::ConversionType::none); }},
    {"SurpriseGift", [](UIManager& menu) { menu.openGiftsPopup(); }},
    {"LoginNotice", [](UIManager& menu) { menu.Button_ActiveFacebookMsgPopup(); }},
    {"NewPosition", [](UIManager& menu) { openNewPosition(menu, false, 2); }},
    {"NewPositionForOthers", [](UIManager& menu) { openNewPosition(menu, false, 7); }},
    {"NewPositionPromoted", [](UIManager& menu) { openNewPosition(menu, true, 0); }},
    {"AllLeagues", [](UIManager& menu) { joinLeague(false, 0); menu.Active_DeActiveAllLeaguePopup(true); }},
    {"DailyRewards", openDailyRewards},
    {"Season", openSeason},
    {"SeasonUnlocking", openSeasonUnlocking},
    {"Leaderboard", openLeaderboard},
    {"HomeWithSeason", showSeasonCard},
    {"StrikerSkins", [](UIManager& menu) { winSeasonSkins(); menu.Active_DeActiveStrikerSkin(true); }},
    {"PuckSkins", [](UIManager& menu) { winSeasonSkins(); menu.Active_DeActivePuckSkin(true); }},
    {"QuestsAchievements", [](UIManager&) { DataHandler::GotoAchievement(DataHandler::Instance->getAchievements().at(150)); }},
    {"QuestsToClaim", [](UIManager&) { reachGoals(); DataHandler::OpenQuestMenu(); }},
    {"QuestsAchievementsToClaim", [](UIManager&) { reachGoals(); DataHandler::GotoAchievement(DataHandler::Instance->getAchievements().at(0)); }},
    {"QuestProgress", openTaskBanner},
    {"AchievementUnlocked", openAchievementBanner},
    {"Blocked", [](UIManager& menu) { BlockedUiPopup::setData({}, 1, {}, "100042"); menu.userBlockedPopup->setActive(true); }},
};
// clang-format on

/// Null if the view's file names none.
const Signal<>* openerOf(const Node& view) {
    if (const Ref<MenuScreen> screen = view.get<MenuScreen>(); screen && !screen->opener.sceneCalls.empty())
        return &screen->opener;
    if (const Ref<MenuPopup> popup = view.get<MenuPopup>(); popup && !popup->opener.sceneCalls.empty())
        return &popup->opener;
    return nullptr;
}

std::vector<Node*> layeredNodes() {
    std::vector<Node*> nodes = findComponent<ScreenHolder>()->node().children();
    for (Node* popup : findNode("Menu/Popups")->children())
        nodes.push_back(popup);
    return nodes;
}

const Command viewsCommand("views", [](Driver& driver, const Arguments&, platform::Json& answer) {
    for (const std::string& name : menuViews(driver))
        answer.edit("views").push(name);
});

const Command openCommand("open VIEW", [](Driver& driver, const Arguments& arguments, platform::Json& answer) {
    openMenuView(driver, arguments.word(0));
    for (const std::string& fault : layoutFaults())
        answer.edit("faults").push(fault);
    for (const std::string& overlap : overlappingControls())
        answer.edit("faults").push(overlap);
});

const Command languageCommand("language NAME", [](Driver& driver, const Arguments& arguments, platform::Json&) {
    if (!findLanguage(arguments.word(0)))
        arguments.reject();
    enterMenu(driver);
    Localise::selectLanguage(arguments.word(0));
});

} // namespace

void scheduleEvents() {
    // As the local backend schedules them, so that its replies keep the same runs.
    const platform::Json slots = services::GameConfig::eventSchedule(platform::clock().utcMilliseconds());
    EventHandler::Instance->setConfig(platform::Json::object({{"CarromEventList", slots}}));
}

void passOverFreeBooster() {
    constexpr int localBackendsCampaign = 1;
    preferences().setInt(booster_keys::offeredCampaign, localBackendsCampaign);
    BoosterHandler::setIsBoosterEnable(false);
}

void passOverEventsReminder() {
    preferences().setInt("FirstTime", 0);
    preferences().setString(EventPopupShowHandler::EVENT_POPUP_SEEN_TIME, event_clock::localDateTimeText());
}

namespace {

/// What the item views leave behind outlives the menu.
void forgetWhatViewsLeaveBehind() {
    UIManager::showingHelpForItems = false;
    if (EconomyManager::instance)
        economy().setMasterXpLevel(1);
}

/// What a player past the login and the tutorial has seen, and a fresh menu's load.
void reloadMenuAsForARegular() {
    storeNumber(menu_keys::hasLoggedIn, 1);
    storeNumber(menu_keys::editorOffered, 1);
    SaveLoad::savedGames.setIsFtueComplete(true);
    SaveLoad::savedGames.setItemHelpShown(true);
    setUp().isFirstTimeCome = false;
    setUp().isOnlyOneTimeRewardShow = true;
    passOverFreeBooster();
    passOverEventsReminder();
    loadScene(scenes::mainMenu);
}

} // namespace

void enterMenu(Driver& driver) {
    if (!UIManager::instance.wasSet())
        driver.waitForScene(scenes::mainMenu);
    reloadMenuAsForARegular();
    driver.runFrames(3);
}

std::vector<std::string> menuViews(Driver& driver) {
    enterMenu(driver);
    std::vector<std::string> names;
    for (const Node* node : layeredNodes())
        if (!openers.contains(node->name))
            names.push_back(node->name);
    for (const auto& [name, open] : openers)
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

/// Opens a view of the menu that has just been entered. Throws `DriverError` if it does not open.
void openEnteredMenuView(const std::string& name) {
    const std::vector<Node*> nodes = layeredNodes();
    const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const Node* each) { return each->name == name; });
    if (const auto opener = openers.find(name); opener != openers.end()) {
        opener->second(*UIManager::instance);
    } else if (const Signal<>* declared = node != nodes.end() ? openerOf(**node) : nullptr) {
        declared->emit();
    } else if (node != nodes.end()) {
        (*node)->moveToFront();
        (*node)->setActive(true);
    } else {
        throw DriverError("the menu has no view '" + name + "'");
    }
    if (node != nodes.end() && !(*node)->isShown())
        throw DriverError("the view '" + name + "' did not open");
}

} // namespace

void openMenuView(Driver& driver, const std::string& name) {
    forgetWhatViewsLeaveBehind();
    enterMenu(driver);
    openEnteredMenuView(name);
    driver.wait(secondsToSettle);
}

namespace {

/// Waits in a window for the menu to come up, then opens one view of it as the driver's `open` does.
class ViewOpener : public Component {
public:
    Task open(std::string name) {
        co_await until([] { return UIManager::instance.wasSet() && bool(UIManager::instance); });
        forgetWhatViewsLeaveBehind();
        reloadMenuAsForARegular();
        co_await seconds(secondsToSettle);
        if (guarded("opening " + name, [&] { openEnteredMenuView(name); }))
            platform::log(platform::LogLevel::Info, "The view " + name + " is open");
    }
};

} // namespace

void openMenuViewWhenReady(const std::string& name) {
    Node& node = Node::create("ViewOpener");
    node.keepAcrossScenes();
    ViewOpener& opener = node.add<ViewOpener>();
    opener.startTask(opener.open(name));
}

} // namespace app
