// The social screen against the local backend, with other players acting through the backend directly.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/social/social_manager.h"
#include "game/social/social_network_handler.h"
#include "game/social/social_pop_up_handler.h"

#include <fmt/format.h>

namespace game {
namespace {

class SocialScreen : public BackendFlow {
protected:
    void SetUp() override {
        BackendFlow::SetUp();
        startRegistered();
        app::enterMenu(*this);
    }

    /// A player of another device; `profile` is what his app sent.
    int newPlayer(const std::string& name, Json profile = Json::object()) {
        profile.set("playerName", name);
        return askBackend(WELCOME_API, {{"userId", -1}, {"data", profile}})["Data"]["Profile"]["Data"]["userId"].asInt();
    }
    void asksMe(int other) {
        askBackend(ADD_CUSTOM_FRIENDS, {{"userId", other}, {"friendId", userId()}, {"mode", "Guest"}});
    }
    void sendsMeCoins(int other, int amount) {
        askBackend(SEND_GIFT, {{"userId", other},
                               {"toUserId", Json::array({userId()})},
                               {"giftId", 1},
                               {"giftOtherInformation", Json::object({{"giftAmount", amount}, {"playerName", "Asha"}})}});
    }

    void openInbox() {
        if (!canTap("FriendsTab")) {
            tap("PlayFriends");
            waitForControl("Inbox");
            tap("Inbox");
        } else {
            tap("FriendsTab");
            waitForControl("InboxTab");
            tap("InboxTab");
        }
        wait(2);
    }
    void search(int id) {
        tap("FriendId");
        backspace(20);
        type(std::to_string(id));
        tap("Search");
        wait(2);
    }

    static bool loading() { return SocialManager::Instance->popUpHandler->isLoading(); }
    /// The menu's notice, and the screen waits for nothing any more.
    void expectNetworkError(const char* step) {
        EXPECT_TRUE(shows("Network Error")) << step;
        EXPECT_FALSE(loading()) << step;
        wait(4); // the notice goes by itself
    }
};

TEST_F(SocialScreen, WithTheNetworkOffEachStepSaysSoPaysNothingAndWorksOnARetry) {
    const int asha = newPlayer("Asha");
    const int bala = newPlayer("Bala");
    asksMe(asha);
    asksMe(bala);
    sendsMeCoins(asha, 500);
    openInbox();
    ASSERT_TRUE(canTap("Collect"));
    const std::int64_t coins = economy().masterCoins();

    setNetwork(false);
    tap("Accept");
    wait(1);
    expectNetworkError("approve");
    EXPECT_TRUE(shows("Asha")) << "the request stays";
    tap("Collect");
    wait(1);
    expectNetworkError("collect");
    EXPECT_EQ(economy().masterCoins(), coins);
    setNetwork(true);
    openInbox();
    tap("Accept");
    wait(2);
    EXPECT_TRUE(hasUser(SocialNetworkHandler::Instance->challengableFrList, asha)) << "approved on a retry";
    tap("Collect");
    wait(2);
    EXPECT_EQ(economy().masterCoins(), coins + 500) << "collected on a retry";
    EXPECT_FALSE(canTap("Collect"));

    setNetwork(false);
    tap("Refuse");
    wait(1);
    expectNetworkError("refuse");
    setNetwork(true);
    openInbox();
    ASSERT_TRUE(shows("Bala")) << "the request stays";
    tap("Refuse");
    wait(2);
    EXPECT_FALSE(shows("Bala"));
    EXPECT_FALSE(hasUser(SocialNetworkHandler::Instance->requestedFrList, bala));

    tap("SearchTab");
    setNetwork(false);
    search(bala);
    EXPECT_FALSE(shows("user not found")) << "a cut is no unknown player";
    expectNetworkError("search");
    EXPECT_FALSE(canTap("AddFriend"));
    setNetwork(true);
    search(bala);
    EXPECT_TRUE(shows("Bala")) << "found on a retry";
    EXPECT_TRUE(canTap("AddFriend"));
    search(999'999);
    EXPECT_TRUE(shows("user not found"));
}

TEST_F(SocialScreen, ShowsTheOwnIdAndFindsOnlyWhatCanBeAsked) {
    const int old = newPlayer("Old", Json::object({{"SocialEnabled", 0}}));
    tap("PlayFriends");
    waitForControl("MyFriends");
    tap("MyFriends");
    wait(1);
    tap("SearchTab");
    EXPECT_TRUE(shows(fmt::format(": {}", userId())));

    search(userId());
    EXPECT_TRUE(shows(PlayerProfileManager::instance->playerName)) << "the own row";
    EXPECT_FALSE(canTap("AddFriend"));

    search(old);
    ASSERT_TRUE(canTap("AddFriend"));
    tap("AddFriend");
    wait(1);
    EXPECT_TRUE(shows("User does not have the latest version."));
    EXPECT_TRUE(wire->sent(ADD_CUSTOM_FRIENDS).empty());
    tap("VersionOk");
    EXPECT_TRUE(canTap("Search")) << "the search stays open";
    back();
    EXPECT_TRUE(canTap("DeleteFriends") || shows("You haven't added any friends yet.")) << "back on the friends";
}

} // namespace
} // namespace game
