#pragma once

#include "game/core/match_types.h"
#include "game/prelude.h"

#include <string>
#include <vector>

namespace platform {
struct RoomPlayer;
}

namespace game {

/// Who of the online room sits where and plays with what. The four look-ups answer 0 when nothing matches. The
/// shared state's start-up renews it.
class RoomActors {
public:
    /// Which actor of the room sits where.
    struct PlayerMapping {
        int index = 0; // the seat
        int actorNumber = 0;
    };

    /// The striker that an online seat plays with.
    struct OnlineStrikerData {
        std::string name;
        int userId = 0;
        int strikerSkin = -1; // none
        int upgradeLevel = 0; // from the seat's player card
    };

    static RoomActors& current() {
        static RoomActors actors;
        return actors;
    }

    int getPlayerIndex(int actorNumber) const;
    int getActorIndex(int seat) const;
    int getPlayerIndexClone(int actorNumber) const;
    int getActorIndexClone(int seat) const;
    const PlayerMapping* getActorMapping(int actorNumber) const;
    static const platform::RoomPlayer* getPlayerFromActorId(int actorNumber);
    bool hasAllOpponenetsLeft() const;
    static void updateGameWinLostOnServer(int winningSeat);
    MatchOutcome getGameWinLostOnServer() const;

    // This device's seat plays with the player's own striker; an unknown seat gives none.
    Picture getOnlineStrikerPrefeb(int seat) const;
    int getOnlineStrikerSkinValue(int seat) const;
    std::string getOnlineStrikerName(int seat) const;

    std::vector<PlayerMapping> actorMappingList;
    std::vector<PlayerMapping> actorMappingListClone; // kept for reconnection
    std::vector<OnlineStrikerData> onlineStrikerData;
    std::vector<int> usersLeft; // seats

private:
    const OnlineStrikerData* findStrikerData(int seat) const;
};

} // namespace game
