// The online event: two players on the circular board, each paid in tokens and, for a win, in the ticket back.
#include "app/driver/commands.h"
#include "flows/online/online_test.h"
#include "game/events/event_handler.h"

namespace game {
namespace {

using platform::Json;
using EventMatch = OnlineTest;

constexpr int onlineEvent = 1;

Json eventAccount() {
    const Event& event = EventHandler::Instance->getEventAtIndex(onlineEvent);
    return Json::object({{"tokens", event.CurrentToken}, {"tickets", event.eventTicket}});
}

TEST_F(EventMatch, OnTheCircularBoardPaysBothSides) {
    const Reports reports = run(2, [](Device& device) {
        device.becomeVeteran();
        device.wait(1.5f * static_cast<float>(device.number));
        device.report.set("before", eventAccount());
        const Json started = app::runCommand(device, "event 1");
        ASSERT_TRUE(started["ok"].asBool()) << started.dump();
        device.enterMatch();
        device.report.set("charged", eventAccount());
        device.finishMatch();
        device.report.set("after", eventAccount());
    });
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_GT(expectSameBoards(reports), 3);
    expectOneWinningSide(reports);
    for (const Json& report : reports) {
        const bool won = report["matches"][0]["won"].asBool();
        EXPECT_EQ(report["charged"]["tickets"].asInt(), report["before"]["tickets"].asInt() - 1);
        EXPECT_EQ(report["after"]["tokens"].asInt() - report["before"]["tokens"].asInt(), won ? 5 : 2);
        EXPECT_EQ(report["after"]["tickets"].asInt(), report["before"]["tickets"].asInt() - (won ? 0 : 1));
    }
}

} // namespace
} // namespace game
