#include "game/localisation/text_formats.h"

#include "game/localisation/string_constants.h"

#include <cctype>

namespace game {

std::string rankOutOf(int rank, int places) {
    return composedText(StringConstants::Format_Rank, rank, places);
}

std::string captionedText(std::string_view caption, std::string_view value) {
    return composedText(StringConstants::Format_Caption, caption, value);
}

std::string shownUserId(int userId) {
    // The services issue positive ids; a peer's card may carry anything.
    return userId > 0 ? std::to_string(userId) : StringConstants::text("User_Id_None");
}

std::string shownPlayerName(std::string_view name) {
    // The computer's seats are "Computer", or "Computer" and the seat's number, unless the scene names them.
    constexpr std::string_view computer = "Computer";
    if (name == StringConstants::Guest_Non_Loclaised)
        return StringConstants::Guest_Name;
    if (name == computer)
        return StringConstants::Computer_Name;
    if (name.size() == computer.size() + 1 && name.starts_with(computer) &&
        std::isdigit(static_cast<unsigned char>(name.back())))
        return composedText(StringConstants::Format_Computer_Name, name.back() - '0');
    return std::string(name);
}

} // namespace game
