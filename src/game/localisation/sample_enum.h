#pragma once

namespace game {

/// The key of a label's text: the name of a member of StringConstants, or `Unkonwn` for no text.
enum class sampleEnum {
#define KEYED_UI_TEXT(member, key) member,
#include "game/localisation/text_table.inc"
    from_friend_list,
    Unkonwn,
};

} // namespace game
