#pragma once

#include "game/match/other_players.h"
#include "game/prelude.h"

#include <string>

namespace game {

class MatchMakingSeat;

/// The menu's search screen: the seats, the stakes, and the countdown that calls bots in and ends the search.
class MatchMakingDataAssign : public Component {
public:
    static inline Instance<MatchMakingDataAssign> instance;
    // While an event's match is searched: its logo, and the events' screens hidden. The events register them.
    static inline Picture (*eventLogo)() = nullptr;
    static inline void (*hideEventScreens)() = nullptr;

    /// A downloaded picture for the partner (0), or for opponent 1 or 2.
    void setProfilePic(Picture picture, int slot);
    /// Four seats: shows the player who has come, or the search again for one who has left.
    void assignSeat(OtherPlayer who, bool assign);
    /// Each shows the other players and takes the entry fee. The result is the coins taken.
    int Assign2x2OpponentData();
    int Assign4x4OpponentData();
    void handleBackButton(bool enable);

    void describe(Fields& fields) override;

    /// While it is hidden, the back key does nothing.
    Ref<Node> backButton;

private:
    /// One of the two arrangements of seats.
    struct Layout {
        void describe(Fields& fields);
        /// Empty for a seat that this arrangement lacks.
        Ref<MatchMakingSeat> seatOf(OtherPlayer who) const;

        Ref<MatchMakingSeat> player;
        Ref<MatchMakingSeat> opponent1;
        Ref<MatchMakingSeat> player2;
        Ref<MatchMakingSeat> opponent2;
        Ref<Node> stakes;
        Ref<Label> playerBetValueText;
        Ref<Label> opponentBetValueText;
        Ref<Label> totalBetValueText;
        Ref<ParticleSystem> coinReduceParticleSystem;
    };

    void onCreate() override;
    void onEnable() override;

    void showRoomKind();
    void showEvent();
    void Assign2x2MyData();
    void Assign4x4MyData();
    static void beginSearch(Layout& layout, const PlayerLook& own);
    void showOpponents(Layout& layout, int seats);
    static int chargeEntryFee(Layout& layout, const std::string& analyticsSource);
    Task timerRourne();

    Layout twoSeats;
    Layout fourSeats;
    Ref<Image> lobbyImage;
    Ref<Node> timerObject;
    Ref<Label> timeText;
    Ref<Label> roomCode;
    Ref<Node> roomCodeUI;
    Ref<Node> titleLabel;
    Ref<Node> eventWinLooseData;
    Ref<Image> EventImage;
    int timeToCheck = 30; ///< seconds
    TaskHandle rutine;
};

} // namespace game
