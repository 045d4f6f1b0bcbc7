// Push messages as the stand-in hands them over.
#include "app/driver/menu_tour.h"
#include "flows/backend/backend_flow.h"
#include "game/social/enums_and_variables.h"
#include "services/push_stand_in.h"

namespace game {
namespace {

using Push = BackendFlow;

TEST_F(Push, AMessageThatCannotBeReadGivesWayToTheNext) {
    startRegistered();
    app::enterMenu(*this);
    auto& service = dynamic_cast<services::PushStandIn&>(platform::pushMessaging());
    service.deliver({{"senderId", "x"}, {"senderName", "Forged"}, {"pushType", "2"}});
    service.deliver({{"senderId", "1042"}, {"senderName", "Asha"}, {"pushType", "9"}});
    service.deliver({{"senderId", "1042"}, {"senderName", "Asha"}, {"pushType", "2"}});
    EXPECT_TRUE(waitUntil([&] { return shows("Wants to add you."); }, 5));
    EXPECT_FALSE(shows("Forged"));
    wait(1); // it slides in
    EXPECT_TRUE(shows("Asha"));
    EXPECT_TRUE(waitUntil([] { return EnumsAndVariables::IsNotifyReceived; }, 10)) << "the popup goes by itself";
}

TEST_F(Push, ASearchForNobodySaysSoAndOpensNoProfile) {
    startRegistered();
    app::openMenuView(*this, "SocialSearch");
    EnumsAndVariables::IsProfileOpen = true;
    tap("FriendId");
    type("999999");
    tap("Search");
    EXPECT_TRUE(waitUntil([&] { return shows("user not found"); }, 10));
    EXPECT_FALSE(canTap("AddFriend"));
    EXPECT_FALSE(EnumsAndVariables::IsProfileOpen);
}

} // namespace
} // namespace game
