// What the match asks of the popups that the online play shows over it while a seat is gone or the room is cut off.
#pragma once

#include "game/prelude.h"

#include <cstdint>
#include <span>

namespace game {

/// The online play's component derives from this and sets `popups` when it is created.
class RoomPopups : public Component {
public:
    static inline Instance<RoomPopups> popups;

    bool isPermissionAsking = false;   ///< the microphone question is open, so a pause is no absence
    bool isJoinChannelCalling = false; ///< and it was asked in order to start voice chat

    virtual void OnApplicationPause(bool paused) = 0;
    /// The older layer's handling of a seat whose player is gone.
    virtual void OnPlayerLeftRoomImpl(int seat) = 0;

    /// The note that slides in while the opponent keeps a turn's end waiting.
    virtual void EnablePleaseWait() = 0;
    virtual void DisablePleaseWait(bool fourceDisable) = 0;
    virtual void HidePleaseWaitPopup() = 0;
    virtual void disbaleRetryAndPleaseWait() = 0;
    /// Stops the countdown.
    virtual void disableGameOverTimerFourPlayer() = 0;
    virtual void reconnectTryAgain() = 0;
    /// Takes down the note and the newer layer's popups of a room that is cut off.
    virtual void hideCutOffPopups() = 0;

    /// At each turn's start: sends the board to the devices that were told to wait for it.
    virtual void clearWaitingForTurnData(float timer) = 0;
    /// Applies a state reply.
    virtual void dataReceived(std::span<const std::uint8_t> dataPassed) = 0;
};

} // namespace game
