#pragma once

#include "game/core/stand_in.h"
#include "platform/json.h"

#include <vector>

namespace game {

// TODO(social): the friends screen. It never opens.
class SocialManager {
public:
    static inline AbsentStandIn<SocialManager> Instance;
    /// The friends screen or a push message started the current matchmaking.
    static inline bool open_MatchMakingPanel = false;

    int addableFriendID = -1;
    std::vector<int> removableIDs;
    std::vector<int> giftAutoIdList;
    bool hasCalledFromSocial = false;
    bool isPopUpOpened = false;

    void OnProfileRecieved(const platform::Json& /*result*/) {}
    void onClickBackFromPopUp() {}
    void onBackpressed() {}
};

} // namespace game
