// The end of an event's run, met at a start: the run stored last time has ended, and the welcome brings the next one.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/events/event_handler.h"
#include "game/events/event_reward_handler.h"
#include "game/items/iap_manager.h"
#include "game/items/striker_store_data.h"
#include "host/headless/headless_host.h"

namespace game {
namespace {

constexpr double day = 24 * 3600;
/// The striker skin of the challenge event's track.
constexpr int diyaSkin = 21;

using EventResetAtAStart = BackendFlow;

// The reset waits for the welcome, and then runs on what stands: the schedule that came with it runs the same events
// again, so their skins stay worn, while the pack bought in the run that ended is offered again in the new one.
TEST_F(EventResetAtAStart, RunsOnTheScheduleThatTheWelcomeBrought) {
    inLaunch({}, [&] {
        startRegistered();
        app::enterMenu(*this);
        economy().setMasterXpLevel(3);
        IAP_Manager::BuyProductID(StoreProductIds::event_ticket_Pack);
        waitForControl("ConfirmPurchase");
        tap("ConfirmPurchase");
        wait(1);
        ASSERT_TRUE(EventHandler::Instance->eventInfo.isTicketPurchased);
        EventRewardHandler::getInstance()->AssignIconOnStriker(diyaSkin);
        drainQueue();
        ASSERT_EQ(serverDocument(userId(), "StrikerData")["Strikers"][0]["strikerSkinValue"].asInt(), diyaSkin);
        pause();
        // The stand-in's runs last a week.
        host().clock().advance(8 * day);
    });
    start();
    drainQueue();
    wait(3);
    drainQueue();
    ASSERT_TRUE(EventHandler::Instance->IsAnyEventActive());
    EXPECT_EQ(StrikerStoreData::instance->striker(0).strikerSkinValue, diyaSkin)
        << "taken off by the windows stored last time, before the welcome had told of the next run";
    EXPECT_EQ(serverDocument(userId(), "StrikerData")["Strikers"][0]["strikerSkinValue"].asInt(), diyaSkin);
    // The pack of the new run is offered as the events open.
    app::enterMenu(*this);
    tap("OpenEvents");
    waitForControl("Buy");
}

} // namespace
} // namespace game
