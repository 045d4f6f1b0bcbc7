/*
 * Performs the welcome call repeatedly and counts, from the requests recorded on the wire, whether
 * each one is followed by a thanks to an inviter or by a fetch of gifts. The counts are never
 * reset, so every expected pair includes the earlier welcomes. The steps must keep their order,
 * because the stored device list and the reward flag carry over from one to the next.
 */
#include "flows/backend/backend_flow.h"

#include "game/core/fb_invitation_data.h"
#include "platform/preferences.h"

#include <fmt/format.h>

namespace game {
namespace {

using InviteCheck = BackendFlow;

FBInvitationData invitationFrom(int inviter, const char* device) {
    FBInvitationData invitation;
    invitation.type = FBInvitationData::Type_App_Invite;
    invitation.fromUserId = inviter;
    invitation.fromDeviceId = device;
    return invitation;
}

TEST_F(InviteCheck, EachWelcomeThanksANewInvitingDeviceOnceOrElseFetchesTheGifts) {
    startRegistered();
    // The inviter is a second player, registered through a raw welcome with userId -1, so the
    // backend knows the id when the gift is addressed to it.
    const int inviter =
        askBackend(WELCOME_API, {{"userId", -1}, {"data", Json::object()}})["Data"]["Profile"]["Data"]["userId"]
            .asInt();
    const auto counts = [&] {
        return std::pair(wire->sent(SEND_GIFT_TO_INVITED_USER_ID).size(),
                         wire->sent(RECIEVE_GIFTS_WITH_USER_ID).size());
    };
    perform(WELCOME_API);
    EXPECT_EQ(counts(), std::pair(0ul, 1ul)) << "no invitation: the gifts are fetched";

    // A device that was thanked before is not thanked again, and the flag stays as it was.
    platform::preferences().setString("fromDeviceID", ",device-X");
    PlayerProfileManager::addInvite(invitationFrom(inviter, "device-X"));
    perform(WELCOME_API);
    EXPECT_EQ(counts(), std::pair(0ul, 2ul));
    EXPECT_FALSE(PlayerProfileManager::InviteRewardGiven());

    PlayerProfileManager::addInvite(invitationFrom(inviter, "device-Y"));
    perform(WELCOME_API);
    EXPECT_EQ(counts(), std::pair(1ul, 2ul)) << "a thanks fetches no gifts";
    EXPECT_EQ(platform::preferences().getString("fromDeviceID"), ",device-X,device-Y");
    EXPECT_TRUE(PlayerProfileManager::InviteRewardGiven());
    const Json gift = wire->sent(SEND_GIFT_TO_INVITED_USER_ID).front().body;
    EXPECT_EQ(gift["toUserId"].dump(), fmt::format("[{}]", inviter));
    EXPECT_EQ(gift["giftId"].asInt(), 100);
    EXPECT_EQ(gift["giftOtherInformation"]["userId"].asInt(), userId());
    EXPECT_FALSE(gift["giftOtherInformation"].has("fb_id")) << "a guest has no Facebook id to send";
    // Asking as the inviter shows that the backend kept the gift for that player, not merely that
    // a request went out.
    EXPECT_EQ(backend()
                  .answer("/" + scriptPathOf(RECIEVE_GIFTS_WITH_USER_ID),
                          HttpRequestHandler::newRequestBody().set("userId", inviter))["gifts"][0]["giftId"]
                  .asInt(),
              100);

    // Device-Z was never thanked, but device-Y's welcome has set the flag, so this one only
    // fetches gifts.
    PlayerProfileManager::addInvite(invitationFrom(inviter, "device-Z"));
    perform(WELCOME_API);
    EXPECT_EQ(counts(), std::pair(1ul, 3ul)) << "one player thanks one invitation";
}

} // namespace
} // namespace game
