#pragma once

#include "game/prelude.h"

#include <cstdint>
#include <string>

namespace game {

// TODO(match): the quick chat. It never opens, and what it receives is not shown.
class ChatUiHandler {
public:
    /// Null while no match scene holds one.
    static ChatUiHandler* Instance() { return nullptr; }

    /// `data` is the message's kind, `userId` the seat that sent it.
    void recievedMessege(std::uint8_t /*data*/, int /*userId*/, std::string /*messege*/) {}
    /// For the backend's text check: what the player has typed, which empties the input.
    std::string takeTypedText() { return {}; }
    /// The text as that check gave it back.
    void sendActualTExt(std::string /*text*/) {}
    void closeUIWithoutSave() {}
    void setBottomPanelRectForWinScreen() {}

    Ref<Node> chatUI;
    bool gameOverCalled = false;
};

} // namespace game
