#include "game/localisation/text_formats.h"

#include "game/localisation/string_constants.h"

namespace game {

std::string rankOutOf(int rank, int places) {
    return composedText(StringConstants::Format_Rank, rank, places);
}

std::string captionedText(std::string_view caption, std::string_view value) {
    return composedText(StringConstants::Format_Caption, caption, value);
}

std::string shownPlayerName(std::string_view name) {
    return name == StringConstants::Guest_Non_Loclaised ? StringConstants::Guest_Name : std::string(name);
}

} // namespace game
