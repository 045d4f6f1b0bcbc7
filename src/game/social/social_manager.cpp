#include "game/social/social_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/core/audio_manager.h"
#include "game/core/friend_invitation.h"
#include "game/core/menu_facets/back_key.h"
#include "game/core/menu_facets/navigation.h"
#include "game/core/menu_facets/social_panels.h"
#include "game/core/player_profile_manager.h"
#include "game/core/timer_helper.h"
#include "game/localisation/string_constants.h"
#include "game/online/photon_launcher.h"
#include "game/progression/tasks/task_designer.h"
#include "game/social/challengable_friends.h"
#include "game/social/challenge_mode.h"
#include "game/social/enums_and_variables.h"
#include "game/social/friends_profile_stats.h"
#include "game/social/gift_settlement.h"
#include "game/social/inbox_friends.h"
#include "game/social/peer_reading.h"
#include "game/social/push_handler.h"
#include "game/social/social_network_handler.h"
#include "game/social/social_pop_up_handler.h"
#include "platform/clock.h"
#include "platform/text.h"

#include <chrono>
#include <fmt/format.h>
#include <memory>

namespace game {

using platform::Json;

SCENE_COMPONENT(SocialManager);

namespace {

constexpr std::size_t longestUserId = 11;
constexpr std::int64_t secondsPerDay = 86'400;

void playClick() {
    if (AudioManager::_obj)
        AudioManager::_obj->Play_ButtonClick();
}

SocialNetworkHandler& social() {
    return *SocialNetworkHandler::Instance;
}

int ownUserId() {
    return PlayerProfileManager::instance->playerUser_Id;
}

/// The search for a match that a push message opened backs out to the friends.
[[maybe_unused]] const bool pushedSearchBacksOutHere = [] {
    menu_back::leavePushedSearch = [] {
        if (SocialManager::Instance)
            SocialManager::Instance->onBackpressed();
    };
    return true;
}();

template <typename Row>
void clearList(std::vector<Ref<Row>>& rows) {
    for (const Ref<Row>& row : rows)
        if (row)
            row->node().destroy();
    rows.clear();
}

template <typename Row>
Ref<Row> makeRow(const Ref<Node>& prefab, const Ref<Node>& parent) {
    Node& node = prefab->instantiate(parent.get());
    node.setActive(true);
    return node.get<Row>();
}

/// The row that showed `shows` before the refresh, taken out of `rows`, or a new one; at `place` among its siblings.
/// A row lives as long as its entry is listed, so that a press, a wait or a popup begun on it is not lost.
template <typename Row, typename Shows>
Ref<Row> keptRow(std::vector<Ref<Row>>& rows, Shows shows, const Ref<Node>& prefab, const Ref<Node>& parent,
                 int place) {
    const auto kept = std::ranges::find_if(rows, [&](const Ref<Row>& row) { return row && shows(*row); });
    Ref<Row> row;
    if (kept != rows.end()) {
        row = *kept;
        rows.erase(kept);
    } else {
        row = makeRow<Row>(prefab, parent);
    }
    row->node().setSiblingIndex(place);
    return row;
}

bool sameInboxEntry(const InboxFriends& row, const SocialData& entry, bool request) {
    return row.isRequest == request && row.playerId() == entry.userId &&
           (request || (row.friendData().giftAutoId == entry.giftAutoId && row.friendData().giftId == entry.giftId));
}

/// Days since 1970 on the device's wall clock.
std::int64_t localDay(std::int64_t utcSeconds) {
    const std::int64_t local = utcSeconds + platform::clock().timeZoneOffsetSeconds();
    return local >= 0 ? local / secondsPerDay : (local - secondsPerDay + 1) / secondsPerDay;
}

std::string shortDate(std::int64_t day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    return fmt::format("{:02}/{:02}/{}", unsigned(date.day()), unsigned(date.month()), int(date.year()));
}

} // namespace

void SocialManager::describe(Fields& fields) {
    SCENE_FIELDS(tabButtons, tabPanels, friendsContent, inboxContent, friendRowPrefab, inboxRowPrefab);
    SCENE_FIELDS(challengeInfoObj, inboxInfoObj, deleteBtn, deleteBtnImage, deleteBtns, searchInput, searchBtn);
    SCENE_FIELDS(notFoundMsg, addFriendInstruction, addFriendExampleTxt, searchRow, friendsProfileObj, challengePopup);
    SCENE_FIELDS(diamondGiftAmount, coinGiftAmount);
    fields.handler("swapButtons", [this](int tab) { open(Tab(std::clamp(tab, 0, 2)), true); });
    fields.handler("Search", [this] { restartTask(searchTask, search()); });
    SCENE_HANDLER(onClickOfDeleteFriends);
    fields.handler("ChallengePool", [this] { sendChallenge(PlayType::POOL_TYPE); });
    fields.handler("ChallengeCarrom", [this] { sendChallenge(PlayType::CARROM_TYPE); });
    fields.handler("ChallengeFreeStyle", [this] { sendChallenge(PlayType::FREESTYLE_TYPE); });
    SCENE_HANDLER(onClickBackFromPopUp);
    SCENE_HANDLER(onClickBackBtn);
    SCENE_HANDLER(onBackKey);
    SCENE_HANDLER(Button_SocialButton);
    SCENE_HANDLER(onClickInboxBtn);
}

void SocialManager::onCreate() {
    if (!Instance)
        Instance = this;
    popUpHandler = node().get<SocialPopUpHandler>();
    challengeInfoObj->setActive(false);
}

void SocialManager::onStart() {
    addFriendInstruction->setActive(true);
    addFriendExampleTxt->setPlainText(": " + std::to_string(ownUserId()));
}

void SocialManager::onEnable() {
    Instance = this;
    EnumsAndVariables::onReqAccept.connect(*this, [this](const std::vector<SocialData>&) { onPlayerListsUpdated(); });
    resetAllPopUps();
}

void SocialManager::onDisable() {
    EnumsAndVariables::onReqAccept.disconnect(*this);
    resetAllPopUps();
}

void SocialManager::open(Tab tab, bool fetch) {
    // Back from a match that a challenge started: the friends.
    if (std::exchange(PhotonLauncher::comingFromGameMenu, false))
        tab = FRIENDS_TAB;
    if (MenuSocialPanels::instance && !node().isShown()) {
        if (AudioManager::_obj)
            AudioManager::_obj->Play_TabButtonClick();
        MenuSocialPanels::instance->showSocialScreen();
    }
    swapButtons(tab);
    if (tab == INBOX_TAB) {
        SocialNetworkHandler::Instance->removeExclaims();
        EnumsAndVariables::IsInboxClicked = true;
        fillRequestsAndGifts();
        if (fetch)
            restartTask(inboxTask, openInbox());
    } else if (tab == SEARCH_TAB) {
        popUpType = POPUp_TYPE::ADD_FRIEND;
        addFriendInstruction->setActive(true);
        // A player who registered since the screen started has an id now.
        addFriendExampleTxt->setPlainText(": " + std::to_string(ownUserId()));
        searchRow->node().setActive(false);
        searchInput->setText("");
        notFoundMsg->setActive(false);
    }
    onPlayerListsUpdated();
    if (tab != SEARCH_TAB)
        restartTask(loadTask, loadAPIData(fetch));
    if (tab == FRIENDS_TAB && !askedTask.isRunning())
        startTask(askedTask, watchAskedFriends());
}

void SocialManager::swapButtons(int tab) {
    currentTab = tab;
    for (std::size_t i = 0; i < tabPanels.size(); ++i) {
        const bool shown = int(i) == currentTab;
        tabPanels[i]->setActive(shown);
        tabButtons[i]->get<Button>()->setInteractable(!shown);
    }
    setDeleteMode(false);
    playClick();
}

/// The friends, asked afresh; a friend whose challenge has cooled down can be challenged again.
Task SocialManager::loadAPIData(bool fetch) {
    if (fetch) {
        const bool waitedFor = currentTab == FRIENDS_TAB;
        if (waitedFor)
            showLoading(true);
        co_await social().callCustomProfileAPI();
        if (waitedFor)
            showLoading(false);
        if (!social().searchedFriendList.empty())
            social().DeserializeSearchedFriends();
        onPlayerListsUpdated();
        if (currentTab == INBOX_TAB && !inboxTask.isRunning())
            fillRequestsAndGifts();
    }
    co_await social().updateChallengedList();
    onPlayerListsUpdated();
}

/// No message tells this device that a player it asked has accepted: while the friends tab lists one, it is asked
/// again now and then. The wait wakes nothing on a still screen.
Task SocialManager::watchAskedFriends() {
    for (;;) {
        co_await seconds(askedFriendsRefreshSeconds);
        const std::vector<SocialData>& friends = social().finalPlayersList;
        if (currentTab != FRIENDS_TAB || std::ranges::none_of(friends, &SocialData::isSearchedData))
            continue;
        co_await social().callCustomProfileAPI();
        onPlayerListsUpdated();
    }
}

void SocialManager::onPlayerListsUpdated() {
    const std::vector<SocialData>& friends = social().finalPlayersList;
    deleteBtn->setActive(currentTab == FRIENDS_TAB && !friends.empty());
    challengeInfoObj->setActive(friends.empty());
    std::vector<Ref<ChallengableFriends>> rows;
    for (const SocialData& each : friends) {
        const Ref<ChallengableFriends> row = keptRow(
            totalFriendsList, [&](const ChallengableFriends& shown) { return shown.playerId() == each.userId; },
            friendRowPrefab, friendsContent, int(rows.size()));
        rows.push_back(row);
        row->assignCustomChallengeData(each);
        // A gift button that a failed clock left waiting takes taps again with the next refresh.
        row->setGiftButtonInteraction(true);
        if (m_IsDeleteActive)
            row->enableRemovButton(true);
    }
    clearList(totalFriendsList);
    totalFriendsList = std::move(rows);
}

Ref<ChallengableFriends> SocialManager::friendRow(int userId) const {
    const auto row = std::ranges::find_if(totalFriendsList, [userId](const Ref<ChallengableFriends>& each) {
        return each && each->playerId() == userId;
    });
    return row == totalFriendsList.end() ? Ref<ChallengableFriends>() : *row;
}

void SocialManager::refreshLists() {
    onPlayerListsUpdated();
    fillRequestsAndGifts();
}

Task SocialManager::openInbox() {
    showLoading(true);
    bool failed = false;
    co_await social().callreceivedGiftAPI({}, [&failed](bool error) { failed = error; });
    if (failed) {
        setActiveNetErrorMsg(true);
        co_return;
    }
    onReceivedGifts();
}

void SocialManager::onReceivedGifts() {
    showLoading(false);
    fillRequestsAndGifts();
}

void SocialManager::fillRequestsAndGifts() {
    std::vector<Ref<InboxFriends>> rows;
    const auto rowOf = [&](const SocialData& entry, bool request) {
        rows.push_back(keptRow(
            inboxRows, [&](const InboxFriends& shown) { return sameInboxEntry(shown, entry, request); }, inboxRowPrefab,
            inboxContent, int(rows.size())));
        return rows.back();
    };
    for (const SocialData& request : social().requestedFrList)
        rowOf(request, true)->initUnApprovedPlayerData(request);
    std::int64_t previousDay = 0;
    bool isDateInitable = true;
    for (const SocialData& gift : social().inboxGiftsList) {
        const std::int64_t day = localDay(gift.giftTime);
        if (previousDay != 0 && day != previousDay)
            isDateInitable = true;
        previousDay = day;
        const Ref<InboxFriends> row = rowOf(gift, false);
        row->initGiftBoxData(gift);
        row->setDate(isDateInitable);
        isDateInitable = false;
    }
    clearList(inboxRows);
    inboxRows = std::move(rows);
    updateInboxInfo();
}

void SocialManager::updateInboxInfo() {
    inboxInfoObj->setActive(social().requestedFrList.size() + social().inboxGiftsList.size() == 0);
}

std::string SocialManager::giftDayText(std::int64_t giftTime) {
    const std::int64_t day = localDay(giftTime);
    const std::int64_t today = localDay(platform::clock().utcMilliseconds() / 1000);
    if (day == today)
        return StringConstants::text("Today");
    if (day == today - 1)
        return StringConstants::text("Yesterday");
    return shortDate(day);
}

std::string SocialManager::GetFormattedTime(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = seconds % 3600 / 60;
    const std::int64_t secs = seconds % 3600 % 60;
    using Text = StringConstants;
    if (hours != 0 && secs != 0)
        return fmt::format("{:02} {} {:02} {} {:02} {}", hours, Text::Time_Word_HR, minutes, Text::Time_Word_MIN, secs,
                           Text::Time_Word_SEC);
    if (hours != 0)
        return fmt::format("{:02} {} {:02} {}", hours, Text::Time_Word_HR, minutes, Text::Time_Word_MIN);
    if (minutes != 0)
        return fmt::format("{:02} {} {:02} {} ", minutes, Text::Time_Word_MIN, secs, Text::Time_Word_SEC);
    return fmt::format("{:02} {} ", secs, Text::Time_Word_SEC);
}

Task SocialManager::search() {
    playClick();
    const std::string typed = platform::trim(searchInput->text());
    const std::optional<int> id = typed.size() <= longestUserId ? platform::parseInt(typed) : std::nullopt;
    if (!id)
        co_return;
    searchBtn->get<Button>()->setInteractable(false);
    // The search keeps its id to itself: the account that a social login found is another's, and what it deletes or
    // adopts must stay that account.
    addableFriendID = *id;
    hasCalledFromSocial = true;
    showLoading(true);
    co_await social().callFoundProfileAPI(*id, {}, [this](const Json& reply) { OnProfileRecieved(reply); });
}

void SocialManager::OnProfileRecieved(const Json& reply) {
    searchRow->node().setActive(false);
    searchBtn->get<Button>()->setInteractable(true);
    addFriendInstruction->setActive(false);
    hasCalledFromSocial = false;
    if (!reply.exists()) {
        setActiveNetErrorMsg(true);
        return;
    }
    showLoading(false);
    if (reply["Result"] != "OK") {
        notFoundMsg->setActive(true);
        return;
    }
    notFoundMsg->setActive(false);
    const Json& data = reply["Data"];
    foundPlayer = readFriendEntry(data);
    addableFriendID = foundPlayer.userId;
    const bool canAdd = foundPlayer.userId != ownUserId() && !hasUser(social().finalPlayersList, foundPlayer.userId);
    searchRow->isFromSearch = true;
    searchRow->node().setActive(true);
    searchRow->assignCustomSearchData(foundPlayer, canAdd);
    const Json& version = data["SocialEnabled"];
    searchRow->socialKey = version.exists() && version != false ? version.toInt().value_or(0) : 1;
}

void SocialManager::addFound() {
    playClick();
    if (searchRow->socialKey != 1) {
        openVersionNotSamePopUp();
        return;
    }
    PushHandler::Instance->sentPlayerId = foundPlayer.userId;
    social().startTask(social().callfriendRequestAPI(foundPlayer, false));
}

void SocialManager::openVersionNotSamePopUp() {
    popUpHandler->openUpdateNotSamePopUp();
}

void SocialManager::sendGiftHandler(Ref<ChallengableFriends> row) {
    row->setGiftButtonInteraction(false);
    startTask(afterTimeSendGiftHandler(row->playerId()));
}

/// The wait counts from the server's clock: without it nothing opens, and the button waits for the next rebuild.
Task SocialManager::afterTimeSendGiftHandler(int friendId) {
    const std::int64_t clock = TimerHelper::getTimeForSync();
    bool known = clock != -1;
    if (known)
        social().setCurrentServerTime(clock / 1000);
    else
        co_await social().callCurrentServerTime([&known](std::int64_t) { known = true; });
    const Ref<ChallengableFriends> row = friendRow(friendId);
    if (!known || !row)
        co_return;
    SocialData last = row->friendData();
    const std::int64_t remaining = social().deserializedGiftTime(last) ? social().remainTimeForGift(last.giftTime) : 0;
    row->dimGiftButton(remaining > 0);
    if (remaining <= 0) {
        const SocialData& shown = row->friendData();
        popUpHandler->openGiftOptionPopUp({.playerName = shown.playerName,
                                           .diamondGiftAmt = diamondGiftAmount,
                                           .coinGiftAmt = coinGiftAmount,
                                           .playerImageValue = shown.playerimagevalue,
                                           .playerFrameValue = shown.playerFrame,
                                           .playerUrl = shown.playerUrl},
                                          shown);
    } else if (!popUpHandler->isGiftPopUpOpen()) {
        popUpHandler->startTask(popUpHandler->openGiftsPopUp(SocialNetworkHandler::getLanguage("WAIT_FOR"),
                                                             GetFormattedTime(remaining), true));
    }
    row->callAfter(giftButtonRestSeconds, [row] {
        if (row)
            row->setGiftButtonInteraction(true);
    });
}

void SocialManager::openChallengePicker(Ref<ChallengableFriends> row) {
    playClick();
    challengedFriend = row->friendData();
    FriendInvitation::friendNotificationId = row->friendData().notificationId;
    social().setDataInDirectory(row->playerId(), 0, {}, row->friendData().notificationId);
    row->showChallengeSent();
    challengePopup->setActive(true);
    pushPopUp(POPUp_TYPE::CHALLENGE_MODE, challengePopup);
}

void SocialManager::sendChallenge(PlayType type) {
    playClick();
    if (!challengedFriend)
        return;
    ChallengeMode::challenge(*challengedFriend, type);
    if (const Ref<ChallengableFriends> row = friendRow(challengedFriend->userId))
        row->showChallengeSent();
    if (TaskDesigner::Instance)
        TaskDesigner::Instance->IncrementObjectiveCount(QUEST_ID::CHALLENGE_X_FRIEND_TO_CARROM_GAME, 1);
    // A choice is no back step: the row keeps its sent mark.
    isPopUpOpened = false;
    std::erase(allPopupsStack, challengePopup);
    isPopUpOpened = !allPopupsStack.empty();
    challengePopup->setActive(false);
}

void SocialManager::onClickOfDeleteFriends() {
    setDeleteMode(!m_IsDeleteActive);
    playClick();
}

void SocialManager::setDeleteMode(bool on) {
    m_IsDeleteActive = on;
    if (deleteBtns.size() == 2)
        deleteBtnImage->picture = deleteBtns[on ? 1 : 0];
    for (const Ref<ChallengableFriends>& row : totalFriendsList)
        if (row)
            row->enableRemovButton(on);
}

void SocialManager::setDisableAllRemove() {
    for (const Ref<ChallengableFriends>& row : totalFriendsList)
        if (row)
            row->enableRemovButton(false);
}

void SocialManager::onClickProfile(int userId) {
    playClick();
    if (EnumsAndVariables::IsProfileOpen)
        return;
    EnumsAndVariables::IsProfileOpen = true;
    showLoading(true);
    const int asked = ++profileAsked;
    // A refusal is no profile, and opens nothing; an ask that never reached the backend says so, as every other does.
    const auto unreachable = std::make_shared<bool>(false);
    auto answered = whileAlive([this, asked, unreachable](const GetFriendProfile* profile) {
        if (asked != profileAsked)
            return;
        onReceived(profile);
        if (!profile && *unreachable && node().isShown())
            setActiveNetErrorMsg(true);
    });
    const auto replied = [unreachable](const Json& reply) { *unreachable = !reply.exists(); };
    social().startTask(social().callFoundProfileAPI(userId, std::move(answered), replied));
}

bool SocialManager::isProfileLoading() const {
    return profileAsked > profileAnswered;
}

void SocialManager::dropProfileWait() {
    if (!isProfileLoading())
        return;
    // Its answer, whenever it comes, opens nothing.
    profileAnswered = ++profileAsked;
    EnumsAndVariables::IsProfileOpen = false;
    showLoading(false);
}

void SocialManager::onReceived(const GetFriendProfile* profile) {
    profileAnswered = profileAsked;
    showLoading(false);
    if (!profile || !node().isShown()) {
        EnumsAndVariables::IsProfileOpen = false;
        return;
    }
    isPopUpOpened = true;
    friendsProfileObj->setFriendsProfileStats(*profile);
}

void SocialManager::onApproveFriend(Ref<InboxFriends> row) {
    showLoading(true);
    const int userId = row->playerId();
    social().setDataInDirectory(userId, 0, {}, row->friendData().notificationId);
    social().ApproveAsFriend(userId, [row](bool ok) {
        if (row)
            row->onAcceptORreject(ok);
        else if (Instance)
            Instance->setActiveNetErrorMsg(!ok);
    });
}

void SocialManager::onClickUnfriend(int userId, std::function<void(bool)> callback) {
    showLoading(true);
    social().UnfriendPlayer(userId, std::move(callback));
}

void SocialManager::onGiftAcceptReject(Ref<InboxFriends> row) {
    showLoading(true);
    // The settlement pays, and goes on if the screen is left: only a gift that the backend gave up pays, and once.
    GiftSettlement::collect(GiftSettlement::ofInboxGift(row->friendData()), [row](GiftSettlement::Outcome outcome) {
        const bool consumed = outcome == GiftSettlement::Outcome::Paid;
        if (row) {
            row->isGift = consumed;
            row->onAcceptORreject(consumed);
        } else if (Instance) {
            Instance->setActiveNetErrorMsg(!consumed);
        }
    });
}

void SocialManager::setActiveNetErrorMsg(bool shown) {
    showLoading(false);
    if (shown && MenuNavigation::instance)
        MenuNavigation::instance->openNetworkError();
}

void SocialManager::showLoading(bool shown) {
    popUpHandler->openLoading(shown);
}

void SocialManager::showMessage(const std::string& text) {
    popUpHandler->startTask(popUpHandler->openGiftsPopUp(text, {}, false));
}

void SocialManager::pushPopUp(POPUp_TYPE type, Ref<Node> popup) {
    isPopUpOpened = true;
    popUpType = type;
    allPopupsStack.push_back(popup);
}

void SocialManager::onClickBackFromPopUp() {
    if (isProfileLoading()) {
        playClick();
        dropProfileWait();
        return;
    }
    if (!isPopUpOpened)
        return;
    playClick();
    switch (popUpType) {
    case POPUp_TYPE::CHALLENGE_MODE: OnModeUnSelected.emit(); break;
    case POPUp_TYPE::REMOVE_FRIEND:
        setDeleteMode(false);
        if (currentRemovableFriend)
            currentRemovableFriend->setRemoveBtnInteraction(true);
        break;
    default: break;
    }
    // A failed ask of a profile that was given up clears the flag while a later one shows: the popup itself tells.
    if (EnumsAndVariables::IsProfileOpen || friendsProfileObj->isShowing()) {
        friendsProfileObj->onClickBackBtn();
        isPopUpOpened = !allPopupsStack.empty();
        return;
    }
    if (!allPopupsStack.empty()) {
        if (allPopupsStack.back())
            allPopupsStack.back()->setActive(false);
        allPopupsStack.pop_back();
    }
    isPopUpOpened = !allPopupsStack.empty();
}

void SocialManager::onBackKey() {
    if (isPopUpOpened || EnumsAndVariables::IsProfileOpen || isProfileLoading())
        onClickBackFromPopUp();
    else if (m_IsDeleteActive)
        onClickOfDeleteFriends();
    else if (currentTab == SEARCH_TAB)
        open(FRIENDS_TAB, false);
    else
        onClickBackBtn();
}

void SocialManager::onBackpressed() {
    if (MenuSocialPanels::instance && !node().isShown())
        MenuSocialPanels::instance->showSocialScreen();
    open(FRIENDS_TAB, false);
}

void SocialManager::onClickBackBtn() {
    playClick();
    if (MenuSocialPanels::instance)
        MenuSocialPanels::instance->closeSocialScreen();
}

void SocialManager::resetAllPopUps() {
    dropProfileWait();
    if (EnumsAndVariables::IsProfileOpen)
        friendsProfileObj->onClickBackBtn();
    EnumsAndVariables::IsProfileOpen = false;
    for (const Ref<Node>& popup : allPopupsStack)
        if (popup)
            popup->setActive(false);
    allPopupsStack.clear();
    isPopUpOpened = false;
    challengePopup->setActive(false);
    setDeleteMode(false);
    showLoading(false);
}

} // namespace game
