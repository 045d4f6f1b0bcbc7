// The popups that ask whether to leave the match, or to come back to it after a cut.
#pragma once

#include "game/core/match_door.h"

namespace engine {
class Node;
}

namespace game {

class MatchQuitPopups {
public:
    static constexpr MatchDoor<MatchQuitPopups> instance{};

    static inline bool isDisconnectPopup = false;
    bool isGamePause = false; ///< the quit popup is open

    virtual engine::Node& quitPopup() const = 0;
    /// Leaving while cut off.
    virtual engine::Node& confirmLeavingPopup() const = 0;
    virtual void Button_KeepPlaying() = 0;
    virtual void Button_LeaveMatch() = 0;
    virtual void Button_ConnectAfterComfirm() = 0;

protected:
    ~MatchQuitPopups() = default;
};

} // namespace game
