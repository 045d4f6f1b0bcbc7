// A player whose profile the services hold garbled: the welcome that finds it so makes it again from the device's
// copy, every part of it that a restore reads.
#include "app/connections.h"
#include "game/backend/http_request_handler.h"
#include "game/backend/operations.h"
#include "game/core/player_profile_manager.h"
#include "game/core/save_load.h"
#include "game/core/scene_names.h"
#include "services/backend/backend.h"
#include "services/local_services.h"
#include "support/garbled_file.h"

namespace game {
namespace {

using platform::Json;
using enum HTTP_STATE;

/// The game on its local services, at the menu, where nothing else asks for a welcome.
class DamagedProfileAtAWelcome : public support::GameTest {
protected:
    void start() {
        if (!isRunning())
            launch();
        waitForScene(scenes::mainMenu);
    }

    void perform(HTTP_STATE operation) {
        HttpRequestHandler::Instance()->addHttpRequest(operation);
        ASSERT_TRUE(waitUntil([] { return HttpRequestHandler::Instance()->requestList->isIdle(); }));
    }

    Json askServices(HTTP_STATE operation, std::initializer_list<Json::Member> members) {
        Json request = HttpRequestHandler::newRequestBody();
        for (const auto& [key, value] : members)
            request.set(key, value);
        return connections().localServices()->backend().answer("/" + scriptPathOf(operation), request);
    }
};

TEST_F(DamagedProfileAtAWelcome, IsMadeAgainWithTheDevicesBalanceLooksItemsAndRating) {
    const std::string story = "a story that is found once in the file, and garbled in its middle";
    int user = 0;
    inLaunch({}, [&] {
        start();
        perform(WELCOME_API);
        user = PlayerProfileManager::instance->playerUser_Id;
        ASSERT_GT(user, 100);
        askServices(UPDATE_PROFILE, {{"userId", user}, {"story", story}});
        // Changes of the device's own that the server never heard of.
        Game& saved = SaveLoad::savedGames;
        saved.setCoins(4321);
        saved.setSelectedStriker(3);
        saved.setPlayerTrophies(345);
        saved.setPlayerShields(456);
        PlayerProfileManager::instance->setPlayerName("Asha");
    });
    support::garbleTheMiddleOf(dataFolder() / "services" / "backend.sqlite", story);

    start();
    user = PlayerProfileManager::instance->playerUser_Id;
    perform(WELCOME_API);
    ASSERT_TRUE(waitUntil([] { return HttpRequestHandler::Instance()->requestList->isIdle(); }));
    const Json made = askServices(GET_FOUND_PROFILE, {{"userId", user}})["Data"];
    EXPECT_FALSE(made.has("story")) << made.dump();
    EXPECT_EQ(made["coins"], 4321);
    EXPECT_EQ(made["playerName"], "Asha");
    EXPECT_EQ(made["selectStrikers"], 3);
    EXPECT_EQ(made["playerTrophies"], 345);
    EXPECT_EQ(made["playerShields"], 456);
}

} // namespace
} // namespace game
