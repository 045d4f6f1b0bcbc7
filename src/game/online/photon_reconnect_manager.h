#pragma once

#include "game/prelude.h"

#include <optional>

namespace game {

/// Takes this device out of a match of the newer message layer and back in. PhotonCallbacks tells it what happens.
class PhotonReconnectManager : public Component {
public:
    void OnApplicationPauseCall();
    void AttemptReconnect();
    void OnDisconnected();
    void OnJoinRoomFailed();
    void OnJoinedRoom();
    static void OnPlayerLeftRoom(int seat);

private:
    void onFrame() override;

    static void ShowReconnectPopup();
    static void ShowPleaseWaitPopup();
    static Task disconnectWhenSettled();
    static Task rejoinWhenDisconnected();
    static Task resumeAgainstBot();

    bool isTryingToReconnect = false;
    TaskHandle disconnectCoroutineVar;
    TaskHandle reconnectCoroutineVar;
    std::optional<float> awaySince;
    float lastTimeChecked = 0;
};

} // namespace game
