#pragma once

#include "game/prelude.h"

namespace platform {
struct RoomListing;
}

namespace game {

/// The labels of one arena's card.
struct AssignLobbyData {
    Ref<Label> nameText;
    Ref<Label> prizeValueText;
    Ref<Label> entryValueText;
    Ref<Label> onlinePlayerText;
    Ref<Label> RulesText;

    void describe(Fields& fields);
};

/// Fills the arena cards of the lobby screen. Card i shows arena i.
class LobbyData : public Component {
public:
    static inline Instance<LobbyData> instance;

    void AssignValueOfLobby();
    /// Shows how many players are in each arena, for the mode and play type being looked for.
    void RoomPlayerCount(const std::vector<platform::RoomListing>& roomList);
    void NetworkErrorToConnectPhoton();
    void ReConnectPhoton();
    void updateUseLobbyBoard();

    void describe(Fields& fields) override;

private:
    void onCreate() override;

    std::vector<AssignLobbyData> assignLobbyDatas;
    Ref<Node> lobbyBoardCheckBox;
};

} // namespace game
