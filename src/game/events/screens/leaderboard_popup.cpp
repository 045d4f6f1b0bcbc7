#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/http_request.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/leader_board_player_data.h"
#include "game/backend/replies/rankings.h"
#include "game/core/audio_manager.h"
#include "game/core/lookup.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/events/event_handler.h"
#include "game/events/event_reward_handler.h"
#include "game/events/event_screens.h"
#include "game/localisation/localised_label.h"
#include "game/localisation/text_formats.h"
#include "platform/device.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

// The event leaderboard: the player's tokens go to the event's world board, and its ranks come back with their prizes.

namespace game {

SCENE_COMPONENT(UIEventLeaderboardItem);
SCENE_COMPONENT(UIEventLeaderboardPopup);
SCENE_COMPONENT(UIEventBoardPrizes);

namespace {

/// The board of the event that runs comes back to the popup, if it is open.
[[maybe_unused]] const bool showsTheEventBoard = [] {
    showRankingIn(HTTP_STATE::UPDATE_EVENT_WORLD_LEADERBOARD, [](FetchFault fault) {
        if (UIEventLeaderboardPopup::Instance)
            UIEventLeaderboardPopup::Instance->ActiveLeaderBoard(UIEventLeaderboardPopup::WorldTab,
                                                                 fault != FetchFault::none);
    });
    return true;
}();

constexpr int firstPrizeRanks = 50;
constexpr int lastPrizeRank = 100;

/// The prizes of ranks 1, 2, 3, 4 to 50 and 51 to 100, for event indices 1 and 2.
constexpr std::array<std::array<const char*, 5>, 2> prizes{
    {{"150", "125", "100", "15", "2500"}, {"300", "200", "100", "25", "7500"}}};

/// Empties and hides the rows from `first` on, which a shorter list than the last leaves over.
void clearFrom(const std::vector<Ref<UIEventLeaderboardItem>>& items, std::size_t first) {
    for (std::size_t i = first; i < items.size(); ++i) {
        items[i]->ClearData();
        items[i]->node().setActive(false);
    }
}

/// The scene holds the first rows of a list; a longer reply gets copies of the last, up to the board's 100 ranks, in
/// their place before whatever follows the rows.
void growTo(std::vector<Ref<UIEventLeaderboardItem>>& items, std::size_t count, std::string_view prefix) {
    count = std::min<std::size_t>(count, lastPrizeRank);
    while (!items.empty() && items.size() < count) {
        Node& last = items.back()->node();
        Node& copy = last.instantiate(last.parent());
        copy.name = fmt::format("{}{}", prefix, items.size());
        copy.setSiblingIndex(last.siblingIndex() + 1);
        items.push_back(copy.get<UIEventLeaderboardItem>());
    }
}

std::optional<const char*> prizeOf(int eventIndex, int rank) {
    if (eventIndex < 1 || eventIndex > 2 || rank < 1 || rank > lastPrizeRank)
        return std::nullopt;
    const auto& table = prizes[static_cast<std::size_t>(eventIndex - 1)];
    if (rank <= 3)
        return table[static_cast<std::size_t>(rank - 1)];
    return rank <= firstPrizeRanks ? table[3] : table[4];
}

} // namespace

void UIEventBoardPrizes::describe(Fields& fields) {
    SCENE_FIELDS(prizeTexts);
}

void UIEventBoardPrizes::onEnable() {
    // Opened over a board, which only the events at list index 1 and 2 have.
    const int eventIndex = HttpRequestHandler::Current_Event_Index == 2 ? 2 : 1;
    for (std::size_t i = 0; i < prizeTexts.size() && i < firstRanks.size(); ++i)
        prizeTexts[i]->setText(prizeOf(eventIndex, firstRanks[i]).value_or(""));
}

void UIEventLeaderboardItem::describe(Fields& fields) {
    SCENE_FIELDS(rankText, playerNameText, coinValuetext, gems_CoinValueText, playerImage, FrameImage, flagImage,
                 Reward_Image, eventImage, background, eventSprite, rewardSprite, background_sprite,
                 selected_background_sprite);
}

void UIEventLeaderboardItem::AssignData(const EventLeaderBoardPlayerData& row, bool isMine, int eventIndex) {
    const PlayerProfileManager& profiles = *PlayerProfileManager::instance;
    ++shownRow_;
    rankText->setText(std::to_string(row.rank));
    // Any value that names no picture of ours shows the generic one; so does a photo until it has come.
    playerImage->picture = profiles.getAvatar(row.playerImageValue);
    if (row.playerImageValue == PlayerProfileManager::socialPictureValue)
        GetFBPicture(row.playerUrl);
    FrameImage->picture = PlayerProfileManager::instance->anyFrame(row.playerFrameValue);
    showLocalised(playerNameText, [name = row.name] { return shownPlayerName(name); });
    flagImage->picture = profiles.getFlag(row.countryFlag);
    coinValuetext->setText(std::to_string(row.coinsValue));
    background->color = isMine ? selected_background_sprite : background_sprite;
    if (eventIndex != 1 && eventIndex != 2)
        return;
    eventImage->picture = entryOrFirst(eventSprite, eventIndex - 1);
    // A rank past the prizes wins nothing, and shows neither an amount nor its icon.
    const std::optional<const char*> prize = prizeOf(eventIndex, row.rank);
    Reward_Image->node().setActive(prize.has_value());
    gems_CoinValueText->setText(prize.value_or(""));
    Reward_Image->picture =
        prize && row.rank > firstPrizeRanks ? entryOrLast(rewardSprite, 1) : entryOrFirst(rewardSprite, 0);
}

void UIEventLeaderboardItem::GetFBPicture(std::string picUrl) {
    // Through the shared download, which fetches only HTTPS and only so much.
    const int row = shownRow_;
    startTask(downloadPicture(
        picUrl, Picture(), whileAlive([this, row, picUrl](const Picture& photo) { showPicture(row, picUrl, photo); })));
}

void UIEventLeaderboardItem::showPicture(int row, const std::string& picUrl, const Picture& photo) {
    if (row != shownRow_)
        return;
    if (photo) {
        playerImage->picture = photo;
    } else if (!callFBProfile && isFetchablePictureAddress(picUrl)) {
        // One more try; after that the generic picture stays.
        callFBProfile = true;
        GetFBPicture(picUrl);
    }
}

void UIEventLeaderboardItem::ClearData() {
    ++shownRow_;
    rankText->setText("");
    playerNameText->setText("");
    coinValuetext->setText("");
    playerImage->picture = PlayerProfileManager::instance->getAvatar(PlayerProfileManager::defaultPictureValue);
    flagImage->picture = {};
}

void UIEventLeaderboardPopup::describe(Fields& fields) {
    SCENE_FIELDS(TimerTxt, worldLBObject, worldList, friendList, loadingPanel, errorTextFriend, errorTextWorld,
                 rulesPopup, tabButtons, friendPlayerData, friendminePlyerData, worldPlayerData, worldminePlyerData);
    SCENE_HANDLER(Close_OnClick);
    SCENE_HANDLER(selectTab);
}

std::optional<int> UIEventLeaderboardPopup::boardOf(int eventId) {
    constexpr int secondEventsBoard = 43;
    constexpr int thirdEventsBoard = 44;
    switch (eventId) {
    case 1: return secondEventsBoard;
    case 2: return thirdEventsBoard;
    default: return std::nullopt;
    }
}

void UIEventLeaderboardPopup::ShowLeaderBoard(int eventId) {
    HttpRequestHandler::Current_Event_Index = eventId;
    if (const auto board = boardOf(eventId))
        HttpRequestHandler::Current_Event_LB_Index = *board;
    HttpRequestHandler::Current_Event_Point = EventHandler::Instance->getEventAtIndex(eventId).CurrentToken;
    selectTab(WorldTab);
}

void UIEventLeaderboardPopup::selectTab(int tab) {
    AudioManager::_obj->Play_TabButtonClick();
    currentTabSelected = tab == FriendsTab ? FriendsTab : WorldTab;
    clear();
    showTab();
    // An event without a board of its own sends nothing: its tokens would overwrite the score on another's.
    const bool hasBoard = boardOf(HttpRequestHandler::Current_Event_Index).has_value();
    if (hasBoard && platform::device().isNetworkReachable() && PlayerProfileManager::instance->isUserPresent()) {
        loadingPanel->setActive(true);
        HttpRequestHandler::Instance()->addHttpRequest(HTTP_STATE::UPDATE_EVENT_WORLD_LEADERBOARD);
        return;
    }
    worldLBObject->setActive(true);
    loadingPanel->setActive(false);
    errorTextWorld->setActive(true);
}

void UIEventLeaderboardPopup::showTab() {
    worldList->setActive(currentTabSelected == WorldTab);
    friendList->setActive(currentTabSelected == FriendsTab);
    for (std::size_t i = 0; i < tabButtons.size(); ++i)
        tabButtons[i]->setInteractable(static_cast<int>(i) + 1 != currentTabSelected);
}

void UIEventLeaderboardPopup::clear() {
    worldLBObject->setActive(false);
    errorTextFriend->setActive(false);
    errorTextWorld->setActive(false);
    HttpRequest::worldEventLeaderBoardData.clear();
    HttpRequest::friendEventLeaderBoardData.clear();
    clearFrom(worldPlayerData, 0);
    clearFrom(friendPlayerData, 0);
    worldminePlyerData->node().setActive(false);
    friendminePlyerData->node().setActive(false);
}

void UIEventLeaderboardPopup::ActiveLeaderBoard(int /*leaderBoardNo*/, bool error) {
    loadingPanel->setActive(false);
    worldLBObject->setActive(!error);
    errorTextWorld->setActive(error);
    if (error)
        return;
    if (currentTabSelected == FriendsTab)
        AssignFriendLeaderBoard();
    else
        AssignWorldLeaderBoard();
}

void UIEventLeaderboardPopup::AssignWorldLeaderBoard() {
    if (!worldLBObject->isActive())
        return;
    const auto& rows = HttpRequest::worldEventLeaderBoardData;
    const EventLeaderBoardPlayerData* mine = HttpRequest::getMineData(rows);
    const int eventIndex = HttpRequestHandler::Current_Event_Index;
    growTo(worldPlayerData, rows.size(), "Rank");
    clearFrom(worldPlayerData, rows.size());
    for (std::size_t i = 0; i < worldPlayerData.size() && i < rows.size(); ++i) {
        const bool isMine = rows[i].isMine;
        worldPlayerData[i]->node().setActive(true);
        worldPlayerData[i]->AssignData(isMine && mine ? *mine : rows[i], isMine, eventIndex);
    }
    // A reply without the player's own row leaves its place empty.
    worldminePlyerData->node().setActive(mine != nullptr);
    if (mine)
        worldminePlyerData->AssignData(*mine, true, eventIndex);
}

void UIEventLeaderboardPopup::AssignFriendLeaderBoard() {
    constexpr int ranksShownInPlace = 5;
    if (!worldLBObject->isActive())
        return;
    const auto& rows = HttpRequest::friendEventLeaderBoardData;
    const EventLeaderBoardPlayerData* mine = HttpRequest::getMineData(rows);
    const int eventIndex = HttpRequestHandler::Current_Event_Index;
    // Near the top the player stands in his place among his friends; further down, below them.
    const bool mineInPlace = mine && mine->rank < ranksShownInPlace;
    growTo(friendPlayerData, rows.size(), "Friend");
    clearFrom(friendPlayerData, 0);
    for (std::size_t i = 0; i < friendPlayerData.size() && i < rows.size(); ++i) {
        if (rows[i].isMine && !mineInPlace)
            continue;
        friendPlayerData[i]->node().setActive(true);
        friendPlayerData[i]->AssignData(rows[i], rows[i].isMine, eventIndex);
    }
    friendminePlyerData->node().setActive(mine && !mineInPlace);
    if (mine && !mineInPlace)
        friendminePlyerData->AssignData(*mine, true, eventIndex);
    errorTextFriend->setActive(std::ranges::none_of(rows, [](const auto& row) { return !row.isMine; }));
}

void UIEventLeaderboardPopup::onPhysicsStep() {
    TimerTxt->setText(
        EventHandler::Instance->getEventAtIndex(HttpRequestHandler::Current_Event_Index).getEventTime(false));
}

void UIEventLeaderboardPopup::Close_OnClick() {
    AudioManager::_obj->Play_ButtonClick();
    BackPressed();
}

void UIEventLeaderboardPopup::onDisable() {
    clear();
    rulesPopup->setActive(false);
}

void UIEventLeaderboardPopup::BackPressed() {
    // The back key comes here first, also while the prizes lie over the board.
    if (rulesPopup->isActive()) {
        rulesPopup->setActive(false);
        return;
    }
    EventHandler::Instance->HandleEventLeaderBoardPanel(false, -1);
}

} // namespace game
