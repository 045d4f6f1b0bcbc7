#pragma once

#include "game/core/match_types.h"
#include "game/prelude.h"
#include "game/social/social_records.h"
#include "platform/json.h"

#include <array>
#include <vector>

namespace game {

class FriendRow;
class InboxRow;
struct GetFriendProfile;

/// The social screen: the friends with their gifts, the inbox of requests and gifts, and the search by user id.
class SocialManager : public Component {
public:
    static inline Instance<SocialManager> Instance;
    /// The friends screen or a push message started the current matchmaking.
    static inline bool open_MatchMakingPanel = false;
    /// What one gift from the screen gives.
    static constexpr int coinGift = 500;
    static constexpr int gemGift = 50;
    static constexpr float messageSeconds = 2.5f;

    enum Tab { FRIENDS_TAB, INBOX_TAB, SEARCH_TAB };

    /// The player found by the search, whom the add button asks.
    int addableFriendID = -1;
    std::vector<int> removableIDs;
    bool isPopUpOpened = false;

    void describe(Fields& fields) override;

    /// Opens the screen on a tab, after fetching the friends.
    static void open(Tab tab);
    void showTab(int tab) { showTab(tab, true); }
    /// The inbox fetches the gifts anew unless `fetch` is false.
    void showTab(int tab, bool fetch);
    /// Fills the rows again from the lists.
    void refreshLists();
    /// A short text over the screen, which goes by itself.
    void showMessage(const std::string& text);

    /// The gift options, or how long the next gift to this friend waits.
    void offerGift(const SocialData& friendData);
    void openGiftOptions(const SocialData& friendData);
    void openChallengePicker(const SocialData& friendData);
    void accept(const SocialData& entry, bool isRequest);
    void refuse(const SocialData& entry);

    /// Closes the screen's popup, or the screen; false if neither is up.
    bool onBackKey();
    void onClickBackFromPopUp();
    void onBackpressed();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    Task search();
    /// Fetches the server's clock, and on an answer calls `then`.
    Task onServerTime(std::function<void()> then);
    void showFound(const GetFriendProfile* found, const platform::Json& reply);
    void addFound();
    void sendGift(GIFT_ITEM_TYPE kind);
    void sendChallenge(PlayType type);
    void collect(const SocialData& gift);
    Task hideMessageLater();
    void fillFriends();
    void fillInbox();
    void removeChallengesOf(int senderId);

    std::array<Ref<Node>, 3> tabButtons, tabPanels;
    Ref<Node> friendsContent, inboxContent, friendRowPrefab, inboxRowPrefab;
    Ref<Node> noFriends, noInbox;
    Ref<TextInput> searchInput;
    Ref<Node> foundCard;
    Ref<Label> foundName, foundLevel, searchNote;
    Ref<Image> foundPicture;
    Ref<Node> addButton;
    Ref<Node> messagePopup;
    Ref<Label> messageText;
    Ref<Node> giftPopup, challengePopup;
    Ref<Label> giftTitle;

    std::vector<Ref<FriendRow>> friendRows;
    std::vector<Ref<InboxRow>> inboxRows;
    SocialData giftReceiver;
    SocialData foundPlayer;
    int currentTab = FRIENDS_TAB;
    bool busy = false;
    TaskHandle searchTask, messageTask, giftTask;
};

} // namespace game
