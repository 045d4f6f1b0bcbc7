// A player whose profile the services' file holds garbled: his device keeps its own copy, and makes the server's again.

#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/backend/http_request.h"
#include "game/backend/replies/account_chain.h"
#include "game/social/social_network_handler.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "services/facebook_stand_in.h"
#include "support/garbled_file.h"
#include "support/temporary_folder.h"

namespace game {
namespace {

using DamagedProfile = BackendFlow;

// The device plays on with its own copy and sends it whole, from which the server's is made again. Another profile,
// found at a login or by a search and damaged too, is neither deleted nor adopted nor shown.
TEST_F(DamagedProfile, TheDeviceKeepsItsCopyAndSendsItWhole) {
    const std::string story = "a story that is found once in the file, and garbled in its middle";
    const std::string foundStory = "the found profile's story, also found once in the file";
    inLaunch({}, [&] {
        startRegistered();
        economy().setMasterCoins(4321);
        perform(UPDATE_PROFILE_ECONOMY);
        askBackend(UPDATE_PROFILE, {{"userId", userId()}, {"story", story}});
        ASSERT_EQ(serverProfile(userId())["coins"], 4321);
        const Json found = askBackend(WELCOME_API, {{"userId", -1}, {"data", Json::object({{"story", foundStory}})}});
        ASSERT_EQ(found["Data"]["Profile"]["Data"]["userId"], userId() + 1);
    });
    const std::filesystem::path file = dataFolder() / "services" / "backend.sqlite";
    support::garbleTheMiddleOf(file, story);
    support::garbleTheMiddleOf(file, foundStory);

    start();
    const int player = userId();
    ASSERT_GT(player, 100);
    wire.emplace();
    AccountChain::foundUserId = player + 1;
    perform(GET_FOUND_PROFILE);
    EXPECT_TRUE(wire->sent(DELETE_PROFILE).empty());
    EXPECT_EQ(askBackend(GET_FOUND_PROFILE, {{"userId", player + 1}})["Message"], "the stored profile is damaged");
    std::optional<Json> searched;
    SocialNetworkHandler& social = *SocialNetworkHandler::Instance;
    social.startTask(social.callFoundProfileAPI(player + 1, {}, [&](const Json& reply) { searched = reply; }));
    ASSERT_TRUE(waitUntil([&] { return searched.has_value(); }));
    EXPECT_FALSE(searched->exists()) << "a search for it says that the services cannot be reached";
    perform(WELCOME_API);
    EXPECT_EQ(userId(), player);
    EXPECT_EQ(economy().masterCoins(), 4321);
    EXPECT_FALSE(HttpRequest::IsDataDeletedFromServer);
    EXPECT_TRUE(platform::preferences().hasKey("Profile"));
    // The day's reward is offered as without a welcome: the offer asks for the server's time, beside the welcome's own.
    EXPECT_EQ(wire->sent(GET_TIME_COUNTRY).size(), 2u);
    app::enterMenu(*this);
    EXPECT_TRUE(canTap("PlayOnline"));

    const Json made = serverProfile(player);
    EXPECT_EQ(made["coins"], 4321) << made.dump();
    EXPECT_EQ(made["masterXpLevel"], economy().MasterXpLevel);
    EXPECT_EQ(made["playerName"], PlayerProfileManager::instance->PlayerName());
    EXPECT_FALSE(made.has("story"));
    perform(WELCOME_API);
    EXPECT_TRUE(wire->sent(FETCH_DATA_API).empty()) << "the device's copy stood, and nothing newer is on the server";
}

// A Facebook player's profile made again carries his Facebook id, so that his login on a new device finds it and asks
// about it, as it would have found the profile before the damage.
TEST_F(DamagedProfile, ASocialPlayersProfileMadeAgainIsFoundByHisLoginOnANewDevice) {
    constexpr const char* facebookId = "4711000091";
    const std::string story = "a story that is found once in the file, and garbled in its middle";
    const auto logInWithFacebook = [&] {
        dynamic_cast<services::FacebookStandIn&>(platform::facility<platform::Facebook>())
            .setIdentity(facebookId, "Asha");
        tap("Use");
        waitForControl("FacebookLogin");
        tap("FacebookLogin");
    };
    support::TemporaryFolder a, b;
    inLaunch({.dataFolder = a.path()}, [&] {
        start();
        logInWithFacebook();
        ASSERT_TRUE(waitUntil([&] { return serverProfile(userId())["fb_id"].asString() == facebookId; }, 20));
        drainQueue();
        askBackend(UPDATE_PROFILE, {{"userId", userId()}, {"story", story}});
    });
    support::garbleTheMiddleOf(a.path() / "services" / "backend.sqlite", story);

    inLaunch({.dataFolder = a.path()}, [&] {
        start();
        ASSERT_TRUE(waitUntil([&] { return serverProfile(userId())["fb_id"].asString() == facebookId; }, 20))
            << "made again with his login";
        EXPECT_EQ(serverProfile(userId())["coins"], economy().masterCoins());
    });

    std::filesystem::rename(a.path() / "services", b.path() / "services");
    inLaunch({.dataFolder = b.path()}, [&] {
        start();
        logInWithFacebook();
        waitForControl("RestoreFoundProfile", 20);
        EXPECT_NE(AccountChain::foundUserId, userId());
        EXPECT_EQ(serverProfile(AccountChain::foundUserId)["fb_id"], facebookId);
    });
}

} // namespace
} // namespace game
