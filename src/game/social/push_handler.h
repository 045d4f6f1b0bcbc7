#pragma once

#include "game/core/stand_in.h"
#include "platform/json.h"

namespace game {

// TODO(social): push messages. None is sent or received.
class PushHandler {
public:
    static inline StandIn<PushHandler> Instance;

    int challengeState = 0;

    void onSentPushNotification(bool /*success*/) {}
    void onGiftRespReceived(const platform::Json& /*result*/) {}
};

} // namespace game
