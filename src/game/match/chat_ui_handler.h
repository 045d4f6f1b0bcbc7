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
    void closeUIWithoutSave() {}
    void setBottomPanelRectForWinScreen() {}

    Ref<Node> chatUI;
    bool gameOverCalled = false;
};

} // namespace game
