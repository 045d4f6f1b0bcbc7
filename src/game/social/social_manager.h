#pragma once

#include "game/core/match_types.h"
#include "game/prelude.h"
#include "game/social/rules/social_bounds.h"
#include "game/social/social_records.h"
#include "platform/json.h"

#include <array>
#include <optional>
#include <vector>

namespace game {

class ChallengableFriends;
class FriendsProfileStats;
class InboxFriends;
class SocialPopUpHandler;
struct GetFriendProfile;

/// What lies over the social screen's tabs; the back key closes the one on top first.
enum class POPUp_TYPE { GIFT_OPTIONS = 0, CHALLENGE_MODE = 1, ADD_FRIEND = 2, REMOVE_FRIEND = 3, NOT_SAME_VERSION = 4 };

/// The social screen: the friends with their gifts, challenges and profiles, the inbox of requests, gifts and
/// challenges, and the search by user id. The lists live in `SocialNetworkHandler`; this screen only shows them.
class SocialManager : public Component {
public:
    static inline Instance<SocialManager> Instance;
    /// The play-type picker closed without a choice: the friends' rows show their challenge buttons again.
    static inline Signal<> OnModeUnSelected;
    /// After a gift's options or wait were shown, the gift button takes taps again.
    static constexpr float giftButtonRestSeconds = 2;
    /// How often the friends tab asks again whether a player asked has accepted.
    static constexpr float askedFriendsRefreshSeconds = 15;

    enum Tab { FRIENDS_TAB, INBOX_TAB, SEARCH_TAB };

    static constexpr int defaultDiamondGift = social_rules::mostGemGift;
    static constexpr int defaultCoinGift = social_rules::mostCoinGift;
    /// What one gift from the screen offers.
    int diamondGiftAmount = defaultDiamondGift;
    int coinGiftAmount = defaultCoinGift;
    /// The player found by the last search.
    int addableFriendID = -1;
    std::vector<int> removableIDs;
    /// A popup, the search or a friend's profile lies over the tabs.
    bool isPopUpOpened = false;
    POPUp_TYPE popUpType = POPUp_TYPE::GIFT_OPTIONS;
    std::vector<Ref<Node>> allPopupsStack;
    Ref<ChallengableFriends> currentRemovableFriend;
    /// A search waits for its answer.
    bool hasCalledFromSocial = false;
    bool m_IsDeleteActive = false;
    Ref<SocialPopUpHandler> popUpHandler;

    void describe(Fields& fields) override;

    /// The menu's friends and inbox buttons: the screen opens on its tab and fetches the lists anew.
    void Button_SocialButton() { open(FRIENDS_TAB); }
    void onClickInboxBtn() { open(INBOX_TAB); }
    /// Opens on a tab; the tour opens it without asking the backend.
    void open(Tab tab, bool fetch = true);
    void swapButtons(int tab);

    void onPlayerListsUpdated();
    const std::vector<Ref<ChallengableFriends>>& friendRows() const { return totalFriendsList; }
    /// The row that shows that friend now, if any.
    Ref<ChallengableFriends> friendRow(int userId) const;
    /// Fills every row again from the lists; a row whose entry is still listed stays, with what was begun on it.
    void refreshLists();
    void onReceivedGifts();
    /// The remaining wait before the next gift, as the wait's popup shows it.
    static std::string GetFormattedTime(std::int64_t seconds);
    /// "Today", "Yesterday" or the short date of a gift's day, on the device's clock.
    static std::string giftDayText(std::int64_t giftTime);

    // What the rows ask of the screen.
    void sendGiftHandler(Ref<ChallengableFriends> row);
    void openChallengePicker(Ref<ChallengableFriends> row);
    void onClickProfile(int userId);
    void onReceived(const GetFriendProfile* profile);
    /// A friend's profile was asked for and has not come: the back key gives up the wait.
    bool isProfileLoading() const;
    /// The search's answer; none for a failed request.
    void OnProfileRecieved(const platform::Json& reply);
    void onClickOfDeleteFriends();
    void setDisableAllRemove();
    void onApproveFriend(Ref<InboxFriends> row);
    void onClickUnfriend(int userId, std::function<void(bool)> callback);
    void onGiftAcceptReject(Ref<InboxFriends> row);
    void addFound();
    void openVersionNotSamePopUp();
    void updateInboxInfo();
    /// True: the menu's network-error notice, and the loading panel goes.
    void setActiveNetErrorMsg(bool shown);
    void showLoading(bool shown);
    /// A short notice over the screen, which slides out by itself: the text of that key of the sheet.
    void showMessage(std::string key);

    /// Registers a popup as the top one.
    void pushPopUp(POPUp_TYPE type, Ref<Node> popup);
    void onClickBackFromPopUp();
    /// The back key: the top popup, then delete mode, then the search, then the screen.
    void onBackKey();
    void onBackpressed();
    void onClickBackBtn();

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    Task loadAPIData(bool fetch);
    Task openInbox();
    Task search();
    Task watchAskedFriends();
    Task afterTimeSendGiftHandler(int friendId);
    void sendChallenge(PlayType type);
    /// Runs on the lists' object, and so touches nothing of the screen but through `Instance`.
    void fillRequestsAndGifts();
    void resetAllPopUps();
    void dropProfileWait();
    void setDeleteMode(bool on);
    void showOwnId();

    std::array<Ref<Node>, 3> tabButtons, tabPanels;
    Ref<Node> friendsContent, inboxContent, friendRowPrefab, inboxRowPrefab;
    Ref<Node> challengeInfoObj, inboxInfoObj, deleteBtn, inviteBtn, ownIdRow;
    /// Stands in place of the tabs while the player has no id.
    Ref<Node> noProfileObj;
    Ref<Image> deleteBtnImage;
    std::vector<Picture> deleteBtns;
    Ref<TextInput> searchInput;
    Ref<Node> searchBtn, notFoundMsg, addFriendInstruction;
    Ref<Label> addFriendExampleTxt;
    Ref<ChallengableFriends> searchRow;
    Ref<FriendsProfileStats> friendsProfileObj;
    Ref<Node> challengePopup;

    std::vector<Ref<ChallengableFriends>> totalFriendsList;
    std::vector<Ref<InboxFriends>> inboxRows;
    /// The friend whom the open picker challenges.
    std::optional<SocialData> challengedFriend;
    SocialData foundPlayer;
    int currentTab = FRIENDS_TAB;
    TaskHandle searchTask, loadTask, inboxTask, askedTask;
    /// The profile asks so far, and the last one answered or given up; only the latest ask's answer is shown.
    int profileAsked = 0, profileAnswered = 0;
};

} // namespace game
