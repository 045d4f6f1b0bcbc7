// A newcomer's game on services whose file has no room left for him.

#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"

namespace game {
namespace {

class FullFile : public BackendFlow {
protected:
    /// Made-up players fill the local services' file, bound to 1 MB, until not even the smallest profile finds room.
    void fillTheFile() {
        backend().configure(Json::object({{"databaseMegabytes", 1}}));
        for (const std::size_t story : {12 * 1024, 0}) {
            const Json profile = Json::object({{"playerName", "F"}, {"story", std::string(story, 's')}});
            int madeUp = 0;
            while (askBackend(WELCOME_API, {{"userId", -1}, {"data", profile}})["Result"] == "OK")
                ASSERT_LT(++madeUp, 1000) << "the file takes every player";
        }
    }

    void openFriends() {
        tap("PlayFriends");
        waitForControl("MyFriends");
        tap("MyFriends");
        wait(1);
    }
};

// Each tab says, for as long as it is open, that the profile is not on the server, as the leaderboards do; a notice to
// check the internet comes only to a device that is off the network. Nothing shows an id of -1.
TEST_F(FullFile, ARefusedSignUpIsAskedAgainAndMeanwhileEachSocialTabSaysTheProfileIsNotOnTheServer) {
    const std::string notOnTheServer = "Your profile is not on our server yet.";
    inLaunch({}, [&] {
        start();
        fillTheFile();
        perform(WELCOME_API);
        ASSERT_EQ(userId(), -1);
        EXPECT_FALSE(shows("Can't Connect")) << "as a sign-up that failed on its way";

        app::enterMenu(*this);
        openFriends();
        for (const char* tab : {"InboxTab", "SearchTab", "FriendsTab"}) {
            EXPECT_FALSE(shows("Network Error")) << "his network is fine";
            wait(5);
            EXPECT_TRUE(shows(notOnTheServer)) << "still, before " << tab;
            tap(tab);
            wait(1);
        }
        EXPECT_FALSE(shows("You haven't added any friends yet.")) << "a list unknown is not empty";
        EXPECT_FALSE(canTap("FindFriends"));
        EXPECT_FALSE(canTap("InviteFriends")) << "an invitation names the inviter's id";
        tap("InboxTab");
        EXPECT_FALSE(shows("Your inbox is empty."));
        tap("SearchTab");
        EXPECT_FALSE(shows("Your ID is")) << "he has none";
        EXPECT_FALSE(canTap("Search")) << "nobody can be asked to be his friend";

        setNetwork(false);
        tap("FriendsTab");
        EXPECT_TRUE(shows("Network Error")) << "off the network";
        wait(5);
        EXPECT_TRUE(shows(notOnTheServer)) << "once the notice has gone";
        setNetwork(true);

        for (const char* view : {"Settings", "Profile"}) {
            app::openMenuView(*this, view);
            EXPECT_TRUE(shows("Not on our server yet")) << view;
            EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::HasSubstr("-1")))) << view;
        }
    });
    // The next start, with the file at its usual bound, has room again.
    start();
    EXPECT_GT(userId(), 100) << "the welcome signed him up";
    app::enterMenu(*this);
    openFriends();
    EXPECT_FALSE(shows("Network Error"));
    EXPECT_FALSE(shows(notOnTheServer));
    EXPECT_TRUE(shows("You haven't added any friends yet."));
    EXPECT_TRUE(canTap("InviteFriends"));
    tap("InboxTab");
    wait(1);
    EXPECT_TRUE(shows("Your inbox is empty."));
    tap("SearchTab");
    wait(1);
    EXPECT_TRUE(shows("Your ID is"));
    for (const char* view : {"Settings", "Profile"}) {
        app::openMenuView(*this, view);
        EXPECT_TRUE(shows(std::to_string(userId()))) << view;
    }
}

} // namespace
} // namespace game
