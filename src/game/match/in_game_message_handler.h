#pragma once

#include "game/prelude.h"

#include <string>

namespace game {

// TODO(match): the banners that open and close a match. None shows.
class InGameMessageHandler : public Component {
public:
    /// A banner's layout.
    enum class Panel {
        Plain = 0, ///< a challenge's goal, and every result
        YouStart = 1,
        OnlineOpponentStarts = 2,
        OpponentStarts = 3,
        YourTeamStarts = 4,
        OtherTeamStarts = 5,
        FreeStyle = 6,
        FreeStyleOpponentStarts = 8,
        FreeStyleTeams = 9,
        FreeStyleOtherTeamStarts = 10,
        EventChallenge = 11,
    };
    /// The picture behind it.
    enum class Backing { Loss = 0, Win = 1, Opening = 2 };
    static constexpr int noPuck = -1;

    static inline Instance<InGameMessageHandler> insatnce;

    /// With `blockFutureMsg`, no banner follows this one.
    Task OpenMessagePanel(Panel /*panelNumber*/, Backing /*LabelImage*/, int /*potSpieceImage*/,
                          std::string /*textMessage*/, bool /*blockFutureMsg*/) {
        co_return;
    }
    void disableMsg() {}
    void enableOppLeftObject(bool /*enable*/) {}

    /// Seconds left of the opening banner, which the devices of an online match close together.
    float openMessagePanelTimer = 0;

private:
    void onCreate() override { insatnce = this; }
};

} // namespace game
