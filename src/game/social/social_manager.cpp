#include "game/social/social_manager.h"

#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/core/economy_manager.h"
#include "game/core/picture_download.h"
#include "game/core/player_profile_manager.h"
#include "game/localisation/string_constants.h"
#include "game/menus/audio_manager.h"
#include "game/menus/facets/social_panels.h"
#include "game/social/challenge_mode.h"
#include "game/social/enums_and_variables.h"
#include "game/social/friend_row.h"
#include "game/social/inbox_row.h"
#include "game/social/push_handler.h"
#include "game/social/social_network_handler.h"
#include "platform/text.h"

#include <fmt/format.h>

namespace game {

using platform::Json;

SCENE_COMPONENT(SocialManager);

namespace {

constexpr std::size_t longestUserId = 10;

void playClick() {
    if (AudioManager::_obj)
        AudioManager::_obj->Play_ButtonClick();
}

/// What a gift from a friend pays: nothing unless it is what this screen offers at most.
int payableAmount(const SocialData& gift) {
    const int offer = gift.giftId == GIFT_ITEM_TYPE::DIAMONDS ? SocialManager::gemGift : SocialManager::coinGift;
    return gift.giftAmount >= 1 && gift.giftAmount <= offer ? gift.giftAmount : 0;
}

template <typename Row>
void fillRows(std::vector<Ref<Row>>& rows, const Ref<Node>& prefab, const Ref<Node>& content, std::size_t count,
              const std::function<void(Row&, std::size_t)>& show) {
    while (rows.size() < count)
        rows.push_back(prefab->instantiate(content.get()).template get<Row>());
    for (; rows.size() > count; rows.pop_back())
        rows.back()->node().destroy();
    for (std::size_t i = 0; i < count; ++i) {
        rows[i]->node().setActive(true);
        show(*rows[i], i);
    }
}

} // namespace

void SocialManager::describe(Fields& fields) {
    SCENE_FIELDS(tabButtons, tabPanels, friendsContent, inboxContent, friendRowPrefab, inboxRowPrefab, noFriends,
                 noInbox, searchInput, foundCard, foundName, foundLevel, searchNote, foundPicture, addButton,
                 messagePopup, messageText, giftPopup, giftTitle, challengePopup);
    fields.handler("showTab", [this](int tab) { showTab(tab); });
    fields.handler("Search", [this] { restartTask(searchTask, search()); });
    fields.handler("AddFound", [this] { addFound(); });
    fields.handler("GiftCoins", [this] { sendGift(GIFT_ITEM_TYPE::COINS); });
    fields.handler("GiftGems", [this] { sendGift(GIFT_ITEM_TYPE::DIAMONDS); });
    fields.handler("CloseGift", [this] { onClickBackFromPopUp(); });
    fields.handler("ChallengePool", [this] { sendChallenge(PlayType::POOL_TYPE); });
    fields.handler("ChallengeCarrom", [this] { sendChallenge(PlayType::CARROM_TYPE); });
    fields.handler("ChallengeFreeStyle", [this] { sendChallenge(PlayType::FREESTYLE_TYPE); });
    fields.handler("Back", [this] { onBackpressed(); });
}

void SocialManager::onCreate() {
    Instance = this;
}

void SocialManager::onEnable() {
    Instance = this;
    EnumsAndVariables::onReqAccept.connect(*this, [this](const std::vector<SocialData>&) { refreshLists(); });
    if (EnumsAndVariables::comingFromGameMenu)
        EnumsAndVariables::comingFromGameMenu = false;
    refreshLists();
    // The gift waits count from the server's clock, which is unknown after a launch and late after a pause.
    startTask(onServerTime([this] { fillFriends(); }));
}

Task SocialManager::onServerTime(std::function<void()> then) {
    bool known = false;
    co_await SocialNetworkHandler::Instance->callCurrentServerTime([&known](std::int64_t) { known = true; });
    if (known)
        then();
}

void SocialManager::onDisable() {
    EnumsAndVariables::onReqAccept.disconnect(*this);
    messagePopup->setActive(false);
    onClickBackFromPopUp();
}

void SocialManager::open(Tab tab) {
    if (!MenuSocialPanels::instance)
        return;
    MenuSocialPanels::instance->openSocialScreen(tab);
}

void SocialManager::showTab(int tab, bool fetch) {
    currentTab = std::clamp(tab, 0, int(tabPanels.size()) - 1);
    for (std::size_t i = 0; i < tabPanels.size(); ++i) {
        const bool shown = int(i) == currentTab;
        tabPanels[i]->setActive(shown);
        tabButtons[i]->get<Button>()->setInteractable(!shown);
    }
    if (currentTab == INBOX_TAB) {
        EnumsAndVariables::IsInboxClicked = true;
        SocialNetworkHandler::Instance->removeExclaims();
        if (fetch)
            startTask(SocialNetworkHandler::Instance->callreceivedGiftAPI(
                whileAlive([this](const std::vector<SocialData>&) { fillInbox(); })));
    }
    refreshLists();
}

void SocialManager::refreshLists() {
    fillFriends();
    fillInbox();
}

void SocialManager::fillFriends() {
    const std::vector<SocialData>& friends = SocialNetworkHandler::Instance->finalPlayersList;
    fillRows<FriendRow>(friendRows, friendRowPrefab, friendsContent, friends.size(),
                        [&](FriendRow& row, std::size_t i) { row.show(friends[i]); });
    noFriends->setActive(friends.empty());
}

void SocialManager::fillInbox() {
    const SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    std::vector<std::pair<SocialData, bool>> entries;
    for (const SocialData& request : social.requestedFrList)
        entries.emplace_back(request, true);
    for (const SocialData& gift : social.inboxGiftsList)
        entries.emplace_back(gift, false);
    fillRows<InboxRow>(inboxRows, inboxRowPrefab, inboxContent, entries.size(),
                       [&](InboxRow& row, std::size_t i) { row.show(entries[i].first, entries[i].second); });
    noInbox->setActive(entries.empty());
}

Task SocialManager::search() {
    playClick();
    foundCard->setActive(false);
    const std::string typed = platform::trim(searchInput->text());
    const std::optional<int> id = typed.size() <= longestUserId ? platform::parseInt(typed) : std::nullopt;
    if (!id || *id <= 0 || *id == PlayerProfileManager::instance->playerUser_Id) {
        searchNote->setText(StringConstants::text("user_not_found"));
        co_return;
    }
    searchNote->setText(StringConstants::text("SEARCH") + "...");
    // Only `addableFriendID` is this search's: the account chain's fields stay untouched.
    co_await SocialNetworkHandler::Instance->callFoundProfileAPI(
        *id, whileAlive([this](const GetFriendProfile* found) { showFound(found, {}); }));
}

void SocialManager::showFound(const GetFriendProfile* found, const Json&) {
    if (!found || found->socialKey != 1) {
        addableFriendID = -1;
        searchNote->setText(StringConstants::text(found ? "no_same_version" : "user_not_found"));
        return;
    }
    addableFriendID = found->userId;
    foundPlayer = {.userId = found->userId,
                   .playerName = found->playerName,
                   .coins = static_cast<int>(std::min<std::int64_t>(found->coins, 1'000'000'000)),
                   .masterXpLevel = found->masterXpLevel,
                   .playerUrl = found->playerUrl,
                   .playerimagevalue = found->playerImageValue,
                   .countryFlag = found->countryFlag};
    searchNote->setText(StringConstants::text("id_found_desc"));
    foundName->setPlainText(found->playerName.empty() ? std::to_string(found->userId) : found->playerName);
    foundLevel->setPlainText(fmt::format("Lv {}", found->masterXpLevel));
    const Picture avatar = PlayerProfileManager::instance->getAvatar(found->playerImageValue);
    foundPicture->picture = avatar;
    if (found->playerImageValue == PictureValue::socialPicture)
        startTask(downloadPicture(found->playerUrl, avatar,
                                  whileAlive([this](Picture photo) { foundPicture->picture = photo; })));
    const bool known = std::ranges::any_of(SocialNetworkHandler::Instance->finalPlayersList,
                                           [&](const SocialData& each) { return each.userId == found->userId; });
    addButton->setActive(!known);
    foundCard->setActive(true);
}

void SocialManager::addFound() {
    playClick();
    if (addableFriendID <= 0)
        return;
    addButton->setActive(false);
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    social.startTask(social.callfriendRequestAPI(foundPlayer, false));
}

void SocialManager::offerGift(const SocialData& friendData) {
    restartTask(giftTask, onServerTime([this, friendData] {
                    fillFriends();
                    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
                    SocialData last = friendData;
                    if (social.deserializedGiftTime(last))
                        showMessage(FriendRow::waitText(social.remainTimeForGift(last.giftTime)));
                    else
                        openGiftOptions(friendData);
                }));
}

void SocialManager::openGiftOptions(const SocialData& friendData) {
    playClick();
    giftReceiver = friendData;
    giftTitle->setPlainText(StringConstants::text("Send_Gift") + " · " + friendData.playerName);
    giftPopup->setActive(true);
    isPopUpOpened = true;
}

void SocialManager::openChallengePicker(const SocialData& friendData) {
    playClick();
    giftReceiver = friendData;
    challengePopup->setActive(true);
    isPopUpOpened = true;
}

void SocialManager::sendChallenge(PlayType type) {
    playClick();
    onClickBackFromPopUp();
    ChallengeMode::challenge(giftReceiver, type);
    showMessage(StringConstants::text("CHALLENGE") + " · " + giftReceiver.playerName);
    fillFriends();
}

void SocialManager::sendGift(GIFT_ITEM_TYPE kind) {
    playClick();
    onClickBackFromPopUp();
    if (busy)
        return;
    busy = true;
    PushHandler::Instance->giftType = kind;
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    const int amount = kind == GIFT_ITEM_TYPE::DIAMONDS ? gemGift : coinGift;
    social.startTask(social.callSendGiftAPI(giftReceiver, kind, amount, [self = Ref<SocialManager>(this)](bool) {
        if (!self)
            return;
        self->busy = false;
        self->fillFriends();
    }));
}

void SocialManager::accept(const SocialData& entry, bool isRequest) {
    playClick();
    if (busy)
        return;
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    if (!isRequest && entry.giftId == GIFT_ITEM_TYPE::CHALLENGE) {
        PushHandler::Instance->onAcceptChallenge_Inbox(entry.userId);
        removeChallengesOf(entry.userId);
        return;
    }
    if (isRequest) {
        busy = true;
        social.ApproveAsFriend(entry.userId, whileAlive([this](bool) {
                                   busy = false;
                                   refreshLists();
                               }));
        return;
    }
    startTask(collect(entry));
}

/// Consumes the gift first: only a gift that the backend gave up pays, and exactly once.
Task SocialManager::collect(SocialData gift) {
    busy = true;
    bool consumed = false;
    co_await SocialNetworkHandler::Instance->callConsumeGiftAPI({gift.giftAutoId},
                                                                [&consumed](bool ok) { consumed = ok; });
    if (consumed) {
        const int paid = payableAmount(gift);
        if (paid > 0 && gift.giftId == GIFT_ITEM_TYPE::DIAMONDS)
            EconomyManager::instance->AddDiamonds(paid);
        else if (paid > 0 && gift.giftId == GIFT_ITEM_TYPE::COINS)
            EconomyManager::instance->AddCoins(paid, false, false);
        std::erase_if(SocialNetworkHandler::Instance->inboxGiftsList,
                      [&](const SocialData& each) { return each.giftAutoId == gift.giftAutoId; });
    }
    busy = false;
    fillInbox();
}

void SocialManager::refuse(const SocialData& entry) {
    playClick();
    if (busy)
        return;
    if (entry.giftId == GIFT_ITEM_TYPE::CHALLENGE && entry.giftAutoId != 0) {
        PushHandler::Instance->onDeclineChallenge_Inbox(entry.userId);
        removeChallengesOf(entry.userId);
        return;
    }
    busy = true;
    SocialNetworkHandler::Instance->UnfriendPlayer(entry.userId, whileAlive([this](bool) {
                                                       busy = false;
                                                       refreshLists();
                                                   }));
}

/// The answer is on its way: the row goes at once.
void SocialManager::removeChallengesOf(int senderId) {
    std::erase_if(SocialNetworkHandler::Instance->inboxGiftsList, [senderId](const SocialData& gift) {
        return gift.userId == senderId && gift.giftId == GIFT_ITEM_TYPE::CHALLENGE;
    });
    fillInbox();
}

void SocialManager::showMessage(const std::string& text) {
    messageText->setText(text);
    messagePopup->setActive(true);
    restartTask(messageTask, hideMessageLater());
}

Task SocialManager::hideMessageLater() {
    co_await seconds(messageSeconds);
    messagePopup->setActive(false);
}

bool SocialManager::onBackKey() {
    if (!node().isShown())
        return false;
    if (isPopUpOpened)
        onClickBackFromPopUp();
    else
        onBackpressed();
    return true;
}

void SocialManager::onClickBackFromPopUp() {
    giftPopup->setActive(false);
    challengePopup->setActive(false);
    isPopUpOpened = false;
}

void SocialManager::onBackpressed() {
    playClick();
    if (MenuSocialPanels::instance)
        MenuSocialPanels::instance->closeSocialScreen();
}

} // namespace game
