#pragma once

#include <cstdint>
#include <string>

namespace game {

/// A tab of the chat box, and the kind of message that is sent from it. The values travel and are stored.
enum class CHAT_BOX : std::uint8_t {
    MESSEGES = 0,  ///< a preset, by its English text
    EMOTICONS = 1, ///< an emoticon, by its name
    TYPED = 2,     ///< a text that the backend has checked
};

/// A message that waits for its bubble, or is in it.
struct RecievedMessege {
    int userID = 0; ///< the sender's local index (see local_index.h), not the seat
    CHAT_BOX type = CHAT_BOX::MESSEGES;
    std::string messege;
};

} // namespace game
