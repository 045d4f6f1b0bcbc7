#pragma once

#include "game/prelude.h"

#include <cstdint>
#include <vector>

namespace game {

/// How often the player has pressed one preset or emoticon, over all matches.
class ChatCounter : public Component {
public:
    using List = std::vector<Ref<ChatCounter>>;

    // Stored counts belong to their controls by position, so a new control goes at the end of its list.
    static void load(const List& presets, const List& emoticons);
    static void saveChatCounter(const List& presets, const List& emoticons);
    /// Puts the controls of one list in order of use, the favourite last.
    static void orderByUse(List controls);

    void IncrementCount() { ++count; }
    void describe(Fields& fields) override;

    std::int64_t count = 0;
};

} // namespace game
