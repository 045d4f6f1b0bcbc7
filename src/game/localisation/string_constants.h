#pragma once

#include "game/localisation/languages.h"
#include "game/prelude.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Every text of the user interface, in the current language. Each is English until the first refill.
class StringConstants {
public:
#define KEYED_UI_TEXT(member, key) static std::string member;
#include "game/localisation/text_table.inc"

    /// The backend's season configuration replaces it; a refill does not.
    static inline std::string season_available_txt = "New season available";

    // The same in every language.
    static inline const std::string from_friend_list = "from your friend list?";
    static inline const std::string Guest_Non_Loclaised = "Guest";
    static inline const std::string ClassicHindi = "Classic";
    static inline const std::string Diwali_Wish = "Wishing you a blessed and beautiful Diwali!.";
    static inline const std::string Best_wishes_from_Zyndar_Team = "Zyndar Team";
    static inline const std::string Delete_Profile = "Delete Profile";
    static inline const std::string Are_you_sure_you_want_to_delete_your_account =
        " Are you sure you want to delete your account?";
    static inline const std::string Lvl = "Lvl";
    static inline const std::string NotificationGift_tittle = "A gift for you!";
    static inline const std::string NotificationGift_msg = "has sent you gift!";
    static inline const std::string InviteMessege = "has accepted your invite! Please collect your gift.";
    static inline const std::string Tapjoy_offers = "Tapjoy offers";
    static inline const std::string Coins = "Coins";
    static inline const std::string Energies = "Energies";
    static inline const std::string star = "star";
    static inline const std::string policyUrl = "https://tarnwick.example/privacy";
    static inline const std::string Underscore = "_";
    static inline const std::string Space = " ";

    // Rich-text tags. The word in parentheses is a placeholder.
    static inline const std::string hrefStart = "<a href=(url)>";
    static inline const std::string hrefEnd = "</a>";
    static inline const std::string sizeStart = "<size=(color)>";
    static inline const std::string sizeEnd = "</size>";
    static inline const std::string COlorStart = "<color=(color)>";
    static inline const std::string COlorEnd = "</color>";

    /// Texts that other subsystems compose from these, each refilled in turn after the members and before
    /// `languageEvent`. The subsystem that owns them registers its refill.
    static inline std::vector<void (*)()> composedTextRefills;
    /// Raised after every complete refill.
    static inline Signal<> languageEvent;

    /// Refills the members from the sheet. Throws at the first missing key, and then tells nobody.
    static void reloadText();

    /// The text of a member's name or of any key of the sheet, such as a screen's own caption.
    /// Throws std::out_of_range for an unknown name.
    static std::string text(std::string_view name);
    static bool hasText(std::string_view name);

    static constexpr int keepSize = -1;
    /// Shows a text in the current language's font, and bold if its script needs that.
    static void setString(Label& text, std::string_view textToSet, int fontSize = keepSize);
    static void setString(const Ref<Label>& text, std::string_view textToSet, int fontSize = keepSize);

    static Font getFont();
    /// For what stays in Latin letters and digits: prices and typed texts.
    static Font getEnglishFont();
    /// The separator between a caption and its value.
    static std::string getColun() { return ":"; }
    static const std::string& getLanguageSelected();

    // The current text for an English name or id. Any other input comes back unchanged.
    static std::string getLocalisedName(std::string_view key);
    static std::string getLocalisedMessege(std::string_view key);
    static std::string getCountryNameLocalised(std::string_view key);
    static std::string getLeagueName(std::string_view key);
    static std::string getFrameNameLocalised(std::string_view key);
};

} // namespace game
