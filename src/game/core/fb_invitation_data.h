#pragma once

#include <cstdint>
#include <string>

namespace game {

/// An invitation taken from an invite link.
struct FBInvitationData {
    static constexpr const char* Type_Return_Gift = "ReturnGift";
    static constexpr const char* Type_App_Invite = "AppInvite";

    std::string recievedFrom;
    std::string fromDeviceId;
    std::string fbId;
    std::int64_t fromUserId = 0;
    std::string picUrl;
    std::string type;
    std::string name;
    int avtarId = 0;
};

} // namespace game
