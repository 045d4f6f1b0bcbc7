#pragma once

#include "game/core/stand_in.h"
#include "game/prelude.h"
#include "platform/json.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

struct GetFriendProfile {
    int userId = -1;
    /// 1 if that player's app takes friend requests.
    int socialKey = 0;
};

struct ChallengableFriends {
    int userId = -1;
};

// TODO(social): friends, gifts and challenges. The lists stay empty and no request is sent.
class SocialNetworkHandler {
public:
    static inline StandIn<SocialNetworkHandler> Instance;
    static inline bool needToInitExclaim = false;
    static constexpr int requestFailed = -1;

    std::vector<ChallengableFriends> finalPlayersList;
    std::vector<int> giftableUserIds;
    int giftItemId = 0;
    std::int64_t giftTotlAmount = 0;
    std::int64_t currentServerTime = 0;

    /// The callback gets null if there is no such player.
    Task callFoundProfileAPI(int /*userId*/, std::function<void(const GetFriendProfile*)> callback) {
        callback(nullptr);
        co_return;
    }
    Task callfriendRequestAPI(int /*userId*/, std::function<void(int)> callback) {
        callback(requestFailed);
        co_return;
    }
    Task callCustomProfileAPI() { co_return; }
    Task updateChallengedList() { co_return; }

    void loadAPIDataInit(const platform::Json& /*data*/) {}
    void giftSentResponseHandle() {}
    void handleNewExclaimObject() {}
    void openPlayerOnlinePopUps() {}
    /// Records the coins won or lost against a friend.
    void addScoreInfo(int /*userId*/, int /*amount*/) {}
};

} // namespace game
